// text_file.cpp: line feeds reach the disk as CR LF, written explicitly so
// that the bytes are the same on every platform.
#include "gamedata/text_file.h"

std::FILE* createTextFile(const std::string& path) {
  if (path.empty()) return nullptr;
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
