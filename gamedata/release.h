// release.h: the releases that both programs serve, each one record that
// holds all that is its own: how line 2 names it, its names in the
// programs' texts, its table offsets and the constants of its code.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "gamedata/config.h"
#include "gamedata/version_profile.h"

struct Release {
  GameVersion version;
  std::string_view versionLine;    // what line 2 begins with: "1.09"
  std::string_view versionChoice;  // how the line-2 hint offers it
  std::string_view gameName;       // "Diablo v1.09": the banner, the checks
  std::string_view locationName;   // "v1.09": the location texts
  VersionProfile profile;
};

// Every release, in the order in which the table check tries them when the
// configured one does not fit: v1.09, v1.07, Hellfire 1.01.
std::span<const Release> releases();

// The release of `version`, or of a line 2 that begins with its text; null
// when there is none.
const Release* releaseOf(GameVersion version);
const Release* releaseOfVersionLine(std::string_view line);

// "Configured for <gameName> (and mods)\n".
std::string bannerLineOf(const Release& release);

// The location section of a valid item under a release whose drops are not
// modelled, naming those whose are.
std::string_view locationsUnavailableText();

// The releases whose chests, shops and quests zolt names (line 10), by
// their location names, in the table's order: "v1.09", or "v1.09 and
// Hellfire 1.01".
std::string itemSourceReleasesText();

// The releases as the line-2 hint offers them, by their line 2:
// "1.01 (Hellfire 1.01), 1.07 or 1.09".
std::string versionChoicesText();
