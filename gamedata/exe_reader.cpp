// exe_reader.cpp: positioned reads through a few 4 KB windows.
//
// The tables are read field by field; the windows keep the neighbouring bytes
// of a table and of its name area at hand, so each window is fetched once.
#include "gamedata/exe_reader.h"

#include <algorithm>

namespace {

// Fills `window` with the bytes of the aligned block that holds `offset`.
// A failed read leaves zero bytes.
void fillWindow(GameExeReader& reader, ReadWindow& window, int64_t offset) {
  window.start = offset - offset % ReadWindow::kSize;
  window.length = std::min(ReadWindow::kSize, reader.fileSize - window.start);
  window.bytes.fill(0);
  reader.file.clear();
  reader.file.seekg(window.start);
  reader.file.read(reinterpret_cast<char*>(window.bytes.data()),
                   window.length);
  if (!reader.file) reader.file.clear();
}

}  // namespace

bool openGameExe(GameExeReader& reader, const std::string& path,
                 uint32_t imageBaseDelta) {
  // A zero byte would end the name early and open another file.
  if (path.find('\0') != std::string::npos) return false;
  reader.file.open(path, std::ios::binary);
  if (!reader.file.is_open()) return false;
  // A folder opens on some systems but cannot be read: the first read fails
  // outright, where an empty file only meets its end.
  reader.file.peek();
  if (reader.file.bad()) {
    reader.file.close();
    return false;
  }
  reader.file.clear();
  reader.file.seekg(0, std::ios::end);
  std::streamoff size = reader.file.tellg();
  if (!reader.file || size < 0) {
    reader.file.close();
    return false;
  }
  reader.fileSize = size;
  reader.imageBaseDelta = imageBaseDelta;
  for (ReadWindow& window : reader.windows) window.start = -1;
  return true;
}

int readByteAt(GameExeReader& reader, int64_t offset) {
  if (offset < 0 || offset >= reader.fileSize) return 0;
  for (ReadWindow& window : reader.windows) {
    if (window.start >= 0 && offset >= window.start &&
        offset < window.start + window.length) {
      return window.bytes[static_cast<std::size_t>(offset - window.start)];
    }
  }
  ReadWindow& window = reader.windows[reader.nextWindow];
  reader.nextWindow = (reader.nextWindow + 1) % reader.windows.size();
  fillWindow(reader, window, offset);
  return window.bytes[static_cast<std::size_t>(offset - window.start)];
}

uint32_t power256(int i) {
  uint32_t result = 1;
  for (int k = 0; k < i && k < 3; ++k) result *= 256;
  return result;
}

uint32_t readUint32At(GameExeReader& reader, int64_t offset) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    value += static_cast<uint32_t>(readByteAt(reader, offset + i)) *
             power256(i);
  }
  return value;
}

int64_t toFileOffset(const GameExeReader& reader, uint32_t storedPointer) {
  return static_cast<int64_t>(storedPointer) -
         static_cast<int64_t>(reader.imageBaseDelta);
}

std::string readNameAt(GameExeReader& reader, int64_t pointerFieldOffset) {
  int64_t at = toFileOffset(reader, readUint32At(reader, pointerFieldOffset));
  std::string name;
  if (at < 0) return name;
  for (int i = 0; i < kMaxNameLength && at + i < reader.fileSize; ++i) {
    char c = static_cast<char>(readByteAt(reader, at + i));
    if (c == '\0') break;
    name += c;
    if (c == '\n') break;
  }
  return name;
}
