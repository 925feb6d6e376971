// text_file.cpp: line feeds reach the disk as CR LF, written explicitly so
// that the bytes are the same on every platform.
#include "gamedata/text_file.h"

#include "gamedata/platform.h"

void printText(std::FILE* out, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), out);
}

std::FILE* createTextFile(const std::string& path,
                          const std::vector<std::string>& spared) {
  if (path.empty() || path.find('\0') != std::string::npos) return nullptr;
  for (const std::string& input : spared) {
    if (isSameFile(path, input)) return nullptr;
  }
  return std::fopen(path.c_str(), "wb");
}

bool writeCrLfText(std::FILE* file, std::string_view text) {
  std::string translated;
  translated.reserve(text.size() + text.size() / 16 + 8);
  for (char c : text) {
    if (c == '\n') translated += '\r';
    translated += c;
  }
  return std::fwrite(translated.data(), 1, translated.size(), file) ==
         translated.size();
}

bool finishStandardOutput(std::FILE* out, const char* program) {
  if (std::fflush(out) == 0 && std::ferror(out) == 0) return true;
  std::fprintf(stderr, "%s: cannot write to standard output\n", program);
  return false;
}
