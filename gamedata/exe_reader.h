// exe_reader.h: the game executable read as plain bytes at absolute offsets.
//
// Values are little-endian. Reads outside the file yield zero bytes; names
// behind pointers that lead outside the file are empty. The reader fetches
// only the bytes it needs, through a few windows of one positioned read
// each, so a file of any size opens at once.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "gamedata/version_profile.h"

// The longest name read, in characters.
constexpr int kMaxNameLength = 49;

// One aligned block of the file. Its bytes are filled when it is fetched;
// until then it holds nothing (length 0).
struct ReadWindow {
  static constexpr int64_t kSize = 16384;
  int64_t start = -1;
  int64_t length = 0;
  std::array<unsigned char, kSize> bytes;  // [0, length) filled
};

// The open game file. Closes the file when it goes.
struct GameExeReader {
  std::FILE* file = nullptr;
  int64_t fileSize = 0;
  uint32_t imageBaseDelta = 0;
  std::array<ReadWindow, 4> windows;
  // The windows that served the last field and the last name: a record's
  // fields lie side by side, and so do the names of a table.
  const ReadWindow* lastWindow = &windows[0];
  const ReadWindow* lastNameWindow = &windows[0];
  std::size_t nextWindow = 0;  // the window to refill on the next miss

  GameExeReader() = default;
  GameExeReader(const GameExeReader&) = delete;
  GameExeReader& operator=(const GameExeReader&) = delete;
  ~GameExeReader();
};

// Opens `path` for binary reading. Returns false when it cannot be opened or
// read, names a directory, or holds a zero byte.
bool openGameExe(GameExeReader& reader, const std::string& path,
                 uint32_t imageBaseDelta);

// readByteAt for an offset that the window of the last read does not hold.
int readByteAtOtherWindow(GameExeReader& reader, int64_t offset);

// Returns the byte at `offset` as 0..255; outside the file, 0. Most reads
// find their byte in the window of the last field, without a call.
inline int readByteAt(GameExeReader& reader, int64_t offset) {
  const ReadWindow& last = *reader.lastWindow;
  if (offset >= last.start && offset - last.start < last.length) {
    return last.bytes[static_cast<std::size_t>(offset - last.start)];
  }
  return readByteAtOtherWindow(reader, offset);
}

// Returns the unsigned little-endian value of `byteCount` bytes (1 to 4) at
// `offset`.
uint32_t readLittleEndianAt(GameExeReader& reader, int64_t offset,
                            int byteCount);

inline uint32_t littleEndianUint32(const unsigned char* bytes) {
  return static_cast<uint32_t>(bytes[0]) |
         static_cast<uint32_t>(bytes[1]) << 8 |
         static_cast<uint32_t>(bytes[2]) << 16 |
         static_cast<uint32_t>(bytes[3]) << 24;
}

// readUint32At for a value that the window of the last field does not hold
// whole.
uint32_t readUint32AtOtherWindow(GameExeReader& reader, int64_t offset);

// Returns the little-endian unsigned 32-bit value at `offset`; bytes
// outside the file count as 0.
inline uint32_t readUint32At(GameExeReader& reader, int64_t offset) {
  const ReadWindow& last = *reader.lastWindow;
  if (offset >= last.start && offset - last.start <= last.length - 4) {
    return littleEndianUint32(last.bytes.data() +
                              static_cast<std::size_t>(offset - last.start));
  }
  return readUint32AtOtherWindow(reader, offset);
}

// Returns the little-endian signed (two's complement) 32-bit value at
// `offset`; bytes outside the file count as 0.
inline int32_t readInt32At(GameExeReader& reader, int64_t offset) {
  return static_cast<int32_t>(readUint32At(reader, offset));
}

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
