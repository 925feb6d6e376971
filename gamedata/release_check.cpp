// release_check.cpp: counting readable base item names, and the warning.
#include "gamedata/release_check.h"

#include "base/require.h"
#include "gamedata/records.h"
#include "gamedata/release.h"
#include "gamedata/table_layout.h"

// Judges whether an executable fits the configured release by counting the base item names that
// are plain printable ASCII. releaseMismatchOf drives the check: it takes the release's profile,
// counts the names, and stops with an empty string when at least half are readable. Otherwise it
// repeats the count with the other releases' profiles and words a warning that names the first one
// that fits. All counts share one reader, whose pointer delta is switched for each count and then
// put back.
bool isReadableName(std::string_view name) {
  if (name.empty()) return false;
  for (char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte > 0x7E) return false;
  }
  return true;
}

int itemRowsOf(const VersionProfile& profile, ItemRowsOf program) {
  return program == ItemRowsOf::kChecker ? profile.checkerItemRows
                                         : profile.dumperItemRows;
}

int countReadableItemNames(GameExeReader& reader, const VersionProfile& profile,
                           ItemRowsOf program) {
  const uint32_t delta = reader.imageBaseDelta;
  // Must come before the reads: a stored name pointer becomes a file offset by subtracting this
  // delta, so another release's delta would look for the names in the wrong place.
  reader.imageBaseDelta = profile.imageBaseDelta;
  const TableLayout layout = tableLayoutOf(profile);
  TableSpan items = layout.dumperItems;
  // Both programs' item tables start at the same offset with the same stride, so changing the row
  // count is enough to serve either.
  items.rows = itemRowsOf(profile, program);
  int readable = 0;
  for (int row = 0; row < items.rows; ++row) {
    if (isReadableName(readItemRecord(reader, items, row).name)) ++readable;
  }
  reader.imageBaseDelta = delta;
  return readable;
}

GameVersion releaseThatReads(GameExeReader& reader, GameVersion configured,
                             ItemRowsOf program) {
  for (const Release& release : releases()) {
    // The caller has already counted this release and found too few names.
    if (release.version == configured) continue;
    const int readable =
        countReadableItemNames(reader, release.profile, program);
    if (looksLikeRelease(readable, itemRowsOf(release.profile, program))) {
      return release.version;
    }
  }
  return GameVersion::kUnknownVersion;
}

std::string releaseMismatchText(const std::string& path, GameVersion configured,
                                int readable, int rows, const char* configFile,
                                GameVersion other) {
  // The pointer is dereferenced just below, so a version without a record must stop here.
  ZG_REQUIRE(releaseOf(configured) != nullptr);
  std::string text = "The tables in " + path + " do not look like those of " +
                     std::string(releaseOf(configured)->gameName) + ": " +
                     std::to_string(readable) + " of " + std::to_string(rows) +
                     " base items have a readable name.\n";
  text += "Check lines 2 and 4 of " + std::string(configFile) + ".\n";
  if (other != GameVersion::kUnknownVersion) {
    const Release& release = *releaseOf(other);
    text += "They read like those of " + std::string(release.gameName) +
            ": set line 2 of " + configFile + " to " +
            std::string(release.versionLine) + ".\n";
  }
  return text;
}

std::string releaseMismatchOf(GameExeReader& reader, const Config& config,
                              ItemRowsOf program, const char* configFile) {
  const VersionProfile profile = selectVersionProfile(config.gameVersion);
  const int rows = itemRowsOf(profile, program);
  const int readable = countReadableItemNames(reader, profile, program);
  // An unknown version has an empty profile, and 0 of 0 rows passes, so it returns here and never
  // reaches the requirement in releaseMismatchText.
  if (looksLikeRelease(readable, rows)) return std::string();
  return releaseMismatchText(
      config.gameExePath, config.gameVersion, readable, rows, configFile,
      releaseThatReads(reader, config.gameVersion, program));
}
