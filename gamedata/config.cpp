// config.cpp: reading the configuration file line by line, as raw bytes.
#include "gamedata/config.h"

#include <algorithm>
#include <cstdio>

namespace {

// Takes the next line from `text` at `pos`: up to and including the first
// line feed, at most kConfigLinePiece characters. Past the end: empty.
std::string_view takeLine(std::string_view text, std::size_t& pos) {
  std::size_t start = pos;
  std::size_t limit = std::min(text.size(), start + kConfigLinePiece);
  while (pos < limit) {
    if (text[pos++] == '\n') break;
  }
  return text.substr(start, pos - start);
}

GameVersion versionOfLine(std::string_view line) {
  std::string_view head = line.substr(0, 4);
  if (head == "1.01") return kHellfire101;
  if (head == "1.07") return kDiablo107;
  if (head == "1.09") return kDiablo109;
  return kUnknownVersion;
}

// A switch is off when the third character from the end of its line as read
// (the last one before CR LF) is the digit 0.
bool switchOfLine(std::string_view line) {
  return !(line.size() >= 3 && line[line.size() - 3] == '0');
}

}  // namespace

void parseConfigText(std::string_view text, int lineCount, Config& config) {
  std::size_t pos = 0;
  takeLine(text, pos);  // caption
  GameVersion version = versionOfLine(takeLine(text, pos));
  if (version != kUnknownVersion) config.gameVersion = version;
  takeLine(text, pos);  // caption
  std::string_view pathLine = takeLine(text, pos);
  // The path loses its last two characters, the CR and LF of its line.
  config.gameExePath.assign(
      pathLine.substr(0, pathLine.size() >= 2 ? pathLine.size() - 2 : 0));
  if (lineCount < kCheckerConfigLines) return;
  if (!switchOfLine(takeLine(text, pos))) config.showItemInfo = false;
  if (!switchOfLine(takeLine(text, pos))) config.showLocation = false;
}

bool readConfig(Config& config, const std::string& fileName, int lineCount) {
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) return false;
  // Nothing beyond the lines read matters, and each line takes at most one
  // piece, so a bounded prefix of the file is all that is read.
  std::string text(static_cast<std::size_t>(lineCount) * kConfigLinePiece,
                   '\0');
  std::size_t got = std::fread(text.data(), 1, text.size(), file);
  bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  if (readFailed) return false;
  text.resize(got);
  Config filled = config;
  parseConfigText(text, lineCount, filled);
  config = filled;
  return true;
}
