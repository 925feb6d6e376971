// config.h: the configuration file that both programs read at start-up.
//
// The file is plain text with CR LF or LF line ends, read as raw bytes.
// Line 2 names the game version, line 4 the path of the game executable, and
// (checker only) lines 5 and 6 end in the two screen switches, line 7 in
// the shown-names switch, line 8 in the suggestion switch, line 9 in the
// switch that names the droppers and line 10 in the one that names the
// chests, shops and quests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The configured release, numbered by the last digit of its version number;
// GameVersion::kUnknownVersion when the configuration names none of them. Each
// has its record in release.h.
enum class GameVersion : int {
  kUnknownVersion = 0,
  kHellfire101 = 1,
  kDiablo107 = 7,
  kDiablo109 = 9,
};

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
};

// How many lines each program reads of its configuration file.
constexpr int kCheckerConfigLines = 10;
constexpr int kDumperConfigLines = 4;

// The longest line piece that the reader takes at once, line end included;
// a longer line is read as several lines.
constexpr std::size_t kConfigLinePiece = 127;

// Fills `config` from the text of a configuration file, reading `lineCount`
// lines (4 or 10). Missing lines read as empty. Never fails.
void parseConfigText(std::string_view text, int lineCount, Config* config);

// Opens `fileName` for binary reading and fills `config` from its first
// `lineCount` lines. Returns false, leaving `config` unchanged, when the file
// cannot be opened or read (a directory counts as unreadable); true otherwise,
// also when the version line names no known version.
bool readConfig(const std::string& fileName, int lineCount, Config* config);
