// text_file.cpp: line feeds reach the disk as CR LF, written explicitly so
// that the bytes are the same on every platform.
#include "gamedata/text_file.h"

#include "gamedata/platform.h"

void printText(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
}

bool mayCreate(const std::string& path, const SparedFiles& spared) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  for (const std::string& input : spared.paths) {
    if (isSameFile(path, input)) return false;
  }
  if (spared.standardInput &&
      isStandardStreamFile(StandardStream::kInput, path)) {
    return false;
  }
  return !(spared.standardOutput &&
           isStandardStreamFile(StandardStream::kOutput, path));
}

std::FILE* createTextFile(const std::string& path, const SparedFiles& spared) {
  if (!mayCreate(path, spared)) return nullptr;
  return std::fopen(path.c_str(), "wb");
}

void appendCrLfText(std::string& out, std::string_view text) {
  std::size_t from = 0;
  for (std::size_t feed = text.find('\n'); feed != std::string_view::npos;
       feed = text.find('\n', from)) {
    out.append(text, from, feed - from);
    out += "\r\n";
    from = feed + 1;
  }
  out.append(text, from);
}

bool writeCrLfText(std::FILE* file, std::string_view text) {
  // Translated through a small buffer of its own: no allocation, and one
  // write for a text of up to a few kilobytes.
  char buffer[8192];
  std::size_t used = 0;
  bool ok = true;
  for (char c : text) {
    if (used + 2 > sizeof buffer) {
      ok = std::fwrite(buffer, 1, used, file) == used && ok;
      used = 0;
    }
    if (c == '\n') buffer[used++] = '\r';
    buffer[used++] = c;
  }
  if (used > 0) ok = std::fwrite(buffer, 1, used, file) == used && ok;
  return ok;
}

bool finishStandardOutput(std::FILE* out, const char* program, bool lost) {
  if (std::fflush(out) == 0 && std::ferror(out) == 0 && !lost) return true;
  std::fprintf(stderr, "%s: cannot write to standard output\n", program);
  return false;
}
