// text_file.cpp: line feeds reach the disk as CR LF, written explicitly so
// that the bytes are the same on every platform.
#include "base/text_file.h"

#include "base/platform.h"

void printText(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
}

bool mayCreate(const std::string& path, const SparedFiles& spared) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  for (const std::string& input : spared.paths) {
    if (isSameFile(path, input)) return false;
  }
  if (spared.standardInput &&
      isStandardStreamFile(StandardStream::kInput, path, spared.streamKinds)) {
    return false;
  }
  return !(
      spared.standardOutput &&
      isStandardStreamFile(StandardStream::kOutput, path, spared.streamKinds));
}

bool openLockedFile(OutputFile& file, const std::string& path,
                    const SparedFiles& spared) {
  if (!mayCreate(path, spared) || !openOutputFile(file, path)) return false;
  // A file that cannot be locked at all (a device, a FIFO) is written
  // without the lock.
  if (lockOutputFile(file) == FileLock::kHeldElsewhere) {
    closeOutputFile(file);
    return false;
  }
  return true;
}

void appendCrLfText(std::string_view text, std::string* out) {
  std::size_t from = 0;
  for (std::size_t feed = text.find('\n'); feed != std::string_view::npos;
       feed = text.find('\n', from)) {
    out->append(text, from, feed - from);
    *out += "\r\n";
    from = feed + 1;
  }
  out->append(text, from);
}

bool finishStandardOutput(std::FILE* out, const char* program, bool lost) {
  if (std::fflush(out) == 0 && std::ferror(out) == 0 && !lost) return true;
  std::fprintf(stderr, "%s: cannot write to standard output\n", program);
  return false;
}
