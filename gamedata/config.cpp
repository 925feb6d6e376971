// config.cpp: reading the configuration file line by line, as raw bytes.
#include "gamedata/config.h"

#include "gamedata/release.h"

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
  const Release* release = releaseOfVersionLine(line);
  return release != nullptr ? release->version : GameVersion::kUnknownVersion;
}

// The line without its line end: CR LF or a bare LF. A line, or a piece of
// a longer one, without a line feed has none.
std::string_view withoutLineEnd(std::string_view line) {
  if (line.empty() || line.back() != '\n') return line;
  line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The switch character of a line: the last one before the line end, or the
// last of a line without one; a zero byte for an empty line.
char switchCharacter(std::string_view line) {
  std::string_view content = withoutLineEnd(line);
  return content.empty() ? '\0' : content.back();
}

constexpr SwitchLine kSwitchLines[] = {
    {5, &Config::showItemInfo, SwitchRule::kOffOnlyForZero,
     "  5 ends in 0: no item information          "},
    {6, &Config::showLocation, SwitchRule::kOffOnlyForZero,
     "6 ends in 0: no location\n"},
    {7, &Config::matchShownNames, SwitchRule::kOnOnlyForOne,
     "  7 ends in 1: match names as the game shows them (short base names)\n"},
    {8, &Config::suggestNames, SwitchRule::kOnOnlyForOne,
     "  8 ends in 1: after a name that matches nothing, suggest the closest\n"},
    {9, &Config::nameDroppers, SwitchRule::kOnOnlyForOne,
     "  9 ends in 1: name the bosses and monster types that drop the item\n"},
    {10, &Config::nameSources, SwitchRule::kOnOnlyForOne,
     " 10 ends in 1: name the chests, shops and quests that make the item\n"
     "    (under %r only)\n"},
    {11, &Config::showGameBox, SwitchRule::kOnOnlyForOne,
     " 11 ends in 1: show what the game shows on the item, with its ranges\n"},
};

ConfigTextForm textFormOf(std::string_view text) {
  if (text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF") {
    return ConfigTextForm::kUtf16;
  }
  if (text.find('\r') != std::string_view::npos &&
      text.find('\n') == std::string_view::npos) {
    return ConfigTextForm::kCrAlone;
  }
  return ConfigTextForm::kUsual;
}

}  // namespace

void parseConfigText(std::string_view text, int lineCount, Config* out) {
  Config& config = *out;
  std::size_t pos = 0;
  config.textForm = textFormOf(text);
  takeLine(text, pos);  // caption
  config.versionLineText.reset();
  if (pos < text.size()) {
    config.versionLineText.emplace(withoutLineEnd(takeLine(text, pos)));
  }
  GameVersion version = versionOfLine(config.versionLineText.value_or(""));
  if (version != GameVersion::kUnknownVersion) config.gameVersion = version;
  takeLine(text, pos);  // caption
  config.gameExePath.assign(withoutLineEnd(takeLine(text, pos)));
  if (lineCount < kCheckerConfigLines) return;
  for (const SwitchLine& s : switchLines()) {
    const char c = switchCharacter(takeLine(text, pos));
    config.*s.member =
        s.rule == SwitchRule::kOffOnlyForZero ? c != '0' : c == '1';
  }
}

std::span<const SwitchLine> switchLines() { return kSwitchLines; }

bool readConfig(const std::string& fileName, int lineCount, Config* config) {
  std::FILE* file = std::fopen(fileName.c_str(), "rb");
  if (file == nullptr) return false;
  // Read straight into the text, without a buffer of the stream's own.
  std::setvbuf(file, nullptr, _IONBF, 0);
  // Nothing beyond the lines read matters, and each line takes at most one
  // piece, so a bounded prefix of the file is all that is read.
  std::string text(static_cast<std::size_t>(lineCount) * kConfigLinePiece,
                   '\0');
  std::size_t got = std::fread(text.data(), 1, text.size(), file);
  bool readFailed = std::ferror(file) != 0;
  std::fclose(file);
  if (readFailed) return false;
  text.resize(got);
  Config filled = *config;
  parseConfigText(text, lineCount, &filled);
  *config = filled;
  return true;
}
