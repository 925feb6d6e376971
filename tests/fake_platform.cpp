// fake_platform.cpp: the output file calls of base/platform.h over the one
// in-memory file of fake_platform.h, as POSIX behaves: a write at a
// position beyond the end fills the gap with zero bytes.
#include "tests/fake_platform.h"

#include "base/platform.h"

namespace {

// Where the next write goes when the file is not in append mode.
std::size_t position = 0;

}  // namespace

FakeFile& fakeFile() {
  static FakeFile file;
  return file;
}

bool isSameFile(const std::string&, const std::string&) {
  return fakeFile().spared;
}

bool isStandardStreamFile(StandardStream, const std::string&, StreamKinds) {
  return false;
}

bool openOutputFile(OutputFile& file, const std::string&) {
  FakeFile& f = fakeFile();
  if (f.failOpen) {
    f.failOpen = false;
    return false;
  }
  f.exists = true;
  ++f.openHandles;
  file.handle = 1;
  file.atEnd = false;
  position = 0;
  return true;
}

FileLock lockOutputFile(OutputFile&) {
  const FakeFile& f = fakeFile();
  if (!f.lockable) return FileLock::kNone;
  return f.lockedElsewhere ? FileLock::kHeldElsewhere : FileLock::kTaken;
}

bool writeAtEndOfOutputFile(OutputFile& file) {
  file.atEnd = true;
  return true;
}

bool writeOutputFile(OutputFile& file, const char* data, std::size_t size,
                     std::size_t* written) {
  FakeFile& f = fakeFile();
  ++f.writes;
  std::size_t take = size;
  bool ok = true;
  if (f.failWriteAfter != std::string::npos) {
    take = f.failWriteAfter < size ? f.failWriteAfter : size;
    ok = false;
    f.failWriteAfter = std::string::npos;
  }
  const std::size_t at = file.atEnd ? f.bytes.size() : position;
  if (f.bytes.size() < at + take) f.bytes.resize(at + take, '\0');
  f.bytes.replace(at, take, data, take);
  position = at + take;
  *written = take;
  return ok;
}

int64_t sizeOfOutputFile(const OutputFile&) {
  FakeFile& f = fakeFile();
  if (f.failSize) {
    f.failSize = false;
    return -1;
  }
  return static_cast<int64_t>(f.bytes.size());
}

bool cutOutputFile(OutputFile&, std::uint64_t size) {
  FakeFile& f = fakeFile();
  if (!f.cuttable) return false;
  if (f.failCut) {
    f.failCut = false;
    return false;
  }
  f.bytes.resize(static_cast<std::size_t>(size), '\0');
  position = static_cast<std::size_t>(size);
  return true;
}

bool closeOutputFile(OutputFile& file) {
  if (file.handle == -1) return true;
  FakeFile& f = fakeFile();
  --f.openHandles;
  file = OutputFile{};
  if (f.failClose) {
    f.failClose = false;
    return false;
  }
  return true;
}
