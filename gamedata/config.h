// config.h: the configuration file that both programs read at start-up.
//
// The file is plain text with CR LF or LF line ends, read as raw bytes.
// Line 2 names the game version, line 4 the path of the game executable, and
// (checker only) lines 5 and 6 end in the two screen switches, line 7 in
// the shown-names switch, line 8 in the suggestion switch, line 9 in the
// switch that names the droppers, line 10 in the one that names the
// chests, shops and quests and line 11 in the one that shows what the game
// shows on the item.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/release.h"

// How the bytes read of a configuration file are laid out, as far as the
// line after an unknown version cares.
enum class ConfigTextForm {
  kUsual,    // none of the below
  kUtf16,    // begins with a UTF-16 byte order mark, FF FE or FE FF
  kCrAlone,  // holds a CR and no LF: lines ended by CR alone
};

struct Config {
  GameVersion gameVersion = GameVersion::kUnknownVersion;
  // Line 2 as read, without its line end, for the message after an unknown
  // version; none when the file ends before line 2.
  std::optional<std::string> versionLineText;
  ConfigTextForm textForm = ConfigTextForm::kUsual;
  std::string gameExePath;
  bool showItemInfo = true;  // checker only
  bool showLocation = true;  // checker only
  // Checker only: match the names that the game shows (short base names).
  bool matchShownNames = false;
  // Checker only: after a name that matches nothing, suggest the closest.
  bool suggestNames = false;
  // Checker only: name the bosses and monster types that drop an item.
  bool nameDroppers = false;
  // Checker only: name the chests, shops and quests that make an item.
  bool nameSources = false;
  // Checker only: end the item information with the game's item box.
  bool showGameBox = false;
};

// How a switch line reads: off only for a last "0" (the screen switches of
// lines 5 and 6), or on only for a last "1" (lines 7 on).
enum class SwitchRule { kOffOnlyForZero, kOnOnlyForOne };

// One switch line of zolt.cfg: its number, the member of Config it sets,
// its rule, and its part of zolt's usage text, where "%r" stands for the
// releases that the switch covers when only some do.
struct SwitchLine {
  int line;
  bool Config::*member;
  SwitchRule rule;
  std::string_view usage;
};

// The switch lines 5 to 11, in their order: a new switch is one row here.
std::span<const SwitchLine> switchLines();

// How many lines each program reads of its configuration file.
constexpr int kCheckerConfigLines = 11;
constexpr int kDumperConfigLines = 4;

// The longest line piece that the reader takes at once, line end included;
// a longer line is read as several lines.
constexpr std::size_t kConfigLinePiece = 127;

// Fills `config` from the text of a configuration file, reading `lineCount`
// lines (4 or 11). Missing lines read as empty. Never fails.
void parseConfigText(std::string_view text, int lineCount, Config* config);

// Opens `fileName` for binary reading and fills `config` from its first
// `lineCount` lines. Returns false, leaving `config` unchanged, when the file
// cannot be opened or read (a directory counts as unreadable); true otherwise,
// also when the version line names no known version.
bool readConfig(const std::string& fileName, int lineCount, Config* config);
