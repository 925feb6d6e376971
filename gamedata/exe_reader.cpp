// exe_reader.cpp: positioned reads through a few 16 KB windows.
//
// The tables are read field by field; the windows keep the neighbouring bytes
// of a table and of its name area at hand, so each window is fetched once,
// and a table of the game takes one or two reads.
#include "gamedata/exe_reader.h"

#include <algorithm>
#include <cstring>

#include "base/platform.h"

namespace {

bool holds(const ReadWindow& window, int64_t offset) {
  return offset >= window.start && offset - window.start < window.length;
}

// Fills `window` with the bytes of the aligned block that holds `offset`.
// Bytes that a failed read leaves out are zero.
void fillWindow(GameExeReader& reader, ReadWindow& window, int64_t offset) {
  window.start = offset - offset % ReadWindow::kSize;
  window.length = std::min(ReadWindow::kSize, reader.fileSize - window.start);
  const auto length = static_cast<std::size_t>(window.length);
  const std::size_t got =
      readFileAt(reader.file, window.start, window.bytes.data(), length);
  if (got < length) std::memset(window.bytes.data() + got, 0, length - got);
}

// The window that holds `offset` (inside the file): `hint` when it does,
// else another that holds it already, else the next in turn, refilled.
// `hint` is left at the window found.
const ReadWindow& windowAt(GameExeReader& reader, const ReadWindow*& hint,
                           int64_t offset) {
  if (holds(*hint, offset)) return *hint;
  for (const ReadWindow& window : reader.windows) {
    if (holds(window, offset)) {
      hint = &window;
      return window;
    }
  }
  ReadWindow& window = reader.windows[reader.nextWindow];
  reader.nextWindow = (reader.nextWindow + 1) % reader.windows.size();
  fillWindow(reader, window, offset);
  hint = &window;
  return window;
}

void closeGameExe(GameExeReader& reader) {
  if (reader.file != nullptr) std::fclose(reader.file);
  reader.file = nullptr;
}

}  // namespace

GameExeReader::~GameExeReader() { closeGameExe(*this); }

bool openGameExe(GameExeReader& reader, const std::string& path,
                 uint32_t imageBaseDelta) {
  closeGameExe(reader);
  for (ReadWindow& window : reader.windows) {
    window.start = -1;
    window.length = 0;
  }
  reader.lastWindow = &reader.windows[0];
  reader.lastNameWindow = &reader.windows[0];
  reader.nextWindow = 0;
  // A zero byte would end the name early and open another file.
  if (path.find('\0') != std::string::npos) return false;
  reader.file = std::fopen(path.c_str(), "rb");
  if (reader.file == nullptr) return false;
  // Every read is a positioned read into a window: the stream needs no
  // buffer of its own.
  std::setvbuf(reader.file, nullptr, _IONBF, 0);
  // A folder opens on some systems but cannot be read.
  const int64_t size = sizeOfOpenFile(reader.file);
  if (size < 0) {
    closeGameExe(reader);
    return false;
  }
  reader.fileSize = size;
  reader.imageBaseDelta = imageBaseDelta;
  return true;
}

int readByteAtOtherWindow(GameExeReader& reader, int64_t offset) {
  if (offset < 0 || offset >= reader.fileSize) return 0;
  const ReadWindow& window = windowAt(reader, reader.lastWindow, offset);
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

uint32_t readUint32AtOtherWindow(GameExeReader& reader, int64_t offset) {
  if (offset >= 0 && offset <= reader.fileSize - 4) {
    const ReadWindow& window = windowAt(reader, reader.lastWindow, offset);
    if (offset - window.start <= window.length - 4) {
      return littleEndianUint32(
          window.bytes.data() +
          static_cast<std::size_t>(offset - window.start));
    }
  }
  // Across the end of a window or of the file.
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
    const ReadWindow& window =
        windowAt(reader, reader.lastNameWindow, at + length);
    const int64_t from = at + length - window.start;
    const auto count = static_cast<std::size_t>(
        std::min(limit - length, window.length - from));
    const unsigned char* bytes =
        window.bytes.data() + static_cast<std::size_t>(from);
    const void* zero = std::memchr(bytes, '\0', count);
    const std::size_t kept =
        zero != nullptr ? static_cast<std::size_t>(
                              static_cast<const unsigned char*>(zero) - bytes)
                        : count;
    const void* lineFeed = std::memchr(bytes, '\n', kept);
    const std::size_t taken =
        lineFeed != nullptr
            ? static_cast<std::size_t>(
                  static_cast<const unsigned char*>(lineFeed) - bytes) +
                  1
            : kept;
    std::memcpy(name + length, bytes, taken);
    length += static_cast<int64_t>(taken);
    if (zero != nullptr || lineFeed != nullptr) break;
  }
  return std::string(name, static_cast<std::size_t>(length));
}
