// text_file.cpp: line feeds reach the disk as CR LF, written explicitly so
// that the bytes are the same on every platform.
#include "base/text_file.h"

#include <algorithm>
#include <cstring>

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

bool writeCrLfText(std::FILE* file, std::string_view text) {
  // Translated a line at a time through a small buffer of its own: no
  // allocation, and one write for a text of up to a few kilobytes.
  char buffer[8192];
  std::size_t used = 0;
  bool ok = true;
  auto flush = [&]() {
    ok = std::fwrite(buffer, 1, used, file) == used && ok;
    used = 0;
  };
  while (!text.empty()) {
    const void* feed = std::memchr(text.data(), '\n', text.size());
    const std::size_t line =
        feed != nullptr ? static_cast<std::size_t>(
                              static_cast<const char*>(feed) - text.data())
                        : text.size();
    // The line's bytes, in pieces as large as the buffer takes.
    for (std::size_t from = 0; from < line;) {
      if (used == sizeof buffer) flush();
      const std::size_t piece = std::min(line - from, sizeof buffer - used);
      std::memcpy(buffer + used, text.data() + from, piece);
      used += piece;
      from += piece;
    }
    text.remove_prefix(line);
    if (feed == nullptr) break;
    if (used + 2 > sizeof buffer) flush();
    buffer[used++] = '\r';
    buffer[used++] = '\n';
    text.remove_prefix(1);
  }
  if (used > 0) flush();
  return ok;
}

bool finishStandardOutput(std::FILE* out, const char* program, bool lost) {
  if (std::fflush(out) == 0 && std::ferror(out) == 0 && !lost) return true;
  std::fprintf(stderr, "%s: cannot write to standard output\n", program);
  return false;
}
