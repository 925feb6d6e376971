// exe_reader.h: the game executable read as plain bytes at absolute offsets.
//
// Values are little-endian. Reads outside the file yield zero bytes; names
// behind pointers that lead outside the file are empty. The reader fetches
// only the bytes it needs, through a few small windows, so a file of any size
// opens at once.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "gamedata/version_profile.h"

// The longest name read, in characters.
constexpr int kMaxNameLength = 49;

struct ReadWindow {
  static constexpr int64_t kSize = 4096;
  int64_t start = -1;  // -1: holds nothing yet
  int64_t length = 0;
  std::array<unsigned char, kSize> bytes{};
};

struct GameExeReader {
  std::ifstream file;
  int64_t fileSize = 0;
  uint32_t imageBaseDelta = 0;
  std::array<ReadWindow, 4> windows;
  std::size_t nextWindow = 0;  // the window to refill on the next miss
};

// Opens `path` for binary reading. Returns false when it cannot be opened or
// read, names a directory, or holds a zero byte.
bool openGameExe(GameExeReader& reader, const std::string& path,
                 uint32_t imageBaseDelta);

// Returns the byte at `offset` as 0..255; outside the file, 0.
int readByteAt(GameExeReader& reader, int64_t offset);

// Returns the unsigned little-endian value of `byteCount` bytes (1 to 4) at
// `offset`.
uint32_t readLittleEndianAt(GameExeReader& reader, int64_t offset,
                            int byteCount);

// Returns the little-endian unsigned 32-bit value at `offset`.
uint32_t readUint32At(GameExeReader& reader, int64_t offset);

// Returns the file offset a stored pointer refers to: pointer - delta,
// without 32-bit wrap-around, so a stray pointer gives a negative offset.
int64_t toFileOffset(const GameExeReader& reader, uint32_t storedPointer);

// Reads the pointer at `pointerFieldOffset` and returns the name it leads to:
// at most 49 characters, ending before a zero byte, after a line feed (which
// it keeps) or at the end of the file. A pointer outside the file: "".
std::string readNameAt(GameExeReader& reader, int64_t pointerFieldOffset);

// Visits `rowCount` records from `tableOffset`, handing each visit its row
// number from 0 and the file offset of its record (table offset + row *
// stride), whatever the visit read.
template <typename Visit>
void walkRecords(int64_t tableOffset, int rowCount, int64_t stride,
                 Visit&& visit) {
  for (int row = 0; row < rowCount; ++row) {
    visit(row, tableOffset + row * stride);
  }
}
