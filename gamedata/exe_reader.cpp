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

// The window that holds `offset` (inside the file), fetched when no window
// holds it yet.
const ReadWindow& windowAt(GameExeReader& reader, int64_t offset) {
  for (const ReadWindow& window : reader.windows) {
    if (window.start >= 0 && offset >= window.start &&
        offset < window.start + window.length) {
      return window;
    }
  }
  ReadWindow& window = reader.windows[reader.nextWindow];
  reader.nextWindow = (reader.nextWindow + 1) % reader.windows.size();
  fillWindow(reader, window, offset);
  return window;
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
  const ReadWindow& window = windowAt(reader, offset);
  return window.bytes[static_cast<std::size_t>(offset - window.start)];
}

uint32_t readLittleEndianAt(GameExeReader& reader, int64_t offset,
                            int byteCount) {
  uint32_t value = 0;
  for (int i = 0; i < byteCount; ++i) {
    value |= static_cast<uint32_t>(readByteAt(reader, offset + i)) << (8 * i);
  }
  return value;
}

uint32_t readUint32At(GameExeReader& reader, int64_t offset) {
  return readLittleEndianAt(reader, offset, 4);
}

int64_t toFileOffset(const GameExeReader& reader, uint32_t storedPointer) {
  return static_cast<int64_t>(storedPointer) -
         static_cast<int64_t>(reader.imageBaseDelta);
}

std::string readNameAt(GameExeReader& reader, int64_t pointerFieldOffset) {
  int64_t at = toFileOffset(reader, readUint32At(reader, pointerFieldOffset));
  if (at < 0 || at >= reader.fileSize) return std::string();
  const int64_t limit = std::min<int64_t>(kMaxNameLength, reader.fileSize - at);
  char name[kMaxNameLength];
  int64_t length = 0;
  // A window at a time: a name seldom crosses the end of one.
  while (length < limit) {
    const ReadWindow& window = windowAt(reader, at + length);
    const int64_t from = at + length - window.start;
    const int64_t count = std::min(limit - length, window.length - from);
    for (int64_t i = 0; i < count; ++i) {
      const char c = static_cast<char>(
          window.bytes[static_cast<std::size_t>(from + i)]);
      if (c == '\0') return std::string(name, static_cast<std::size_t>(length));
      name[length++] = c;
      if (c == '\n') return std::string(name, static_cast<std::size_t>(length));
    }
  }
  return std::string(name, static_cast<std::size_t>(length));
}
