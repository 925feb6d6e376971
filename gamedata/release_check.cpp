// release_check.cpp: counting readable base item names, and the warning.
#include "gamedata/release_check.h"

#include "gamedata/records.h"
#include "gamedata/table_layout.h"

namespace {

// The line 2 text that selects `version`.
const char* versionLineOf(GameVersion version) {
  switch (version) {
    case kHellfire101: return "1.01";
    case kDiablo107: return "1.07";
    default: return "1.09";
  }
}

}  // namespace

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
  reader.imageBaseDelta = profile.imageBaseDelta;
  const TableLayout layout = tableLayoutOf(profile);
  TableSpan items = layout.dumperItems;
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
  for (GameVersion version : {kDiablo109, kDiablo107, kHellfire101}) {
    if (version == configured) continue;
    const VersionProfile profile = selectVersionProfile(version);
    const int readable = countReadableItemNames(reader, profile, program);
    if (looksLikeRelease(readable, itemRowsOf(profile, program))) {
      return version;
    }
  }
  return kUnknownVersion;
}

const char* releaseName(GameVersion version) {
  switch (version) {
    case kHellfire101: return "Diablo Hellfire 1.01";
    case kDiablo107: return "Diablo v1.07";
    default: return "Diablo v1.09";
  }
}

std::string releaseMismatchText(const std::string& path,
                                GameVersion configured, int readable,
                                int rows, const char* configFile,
                                GameVersion other) {
  std::string text = "The tables in " + path + " do not look like those of " +
                     releaseName(configured) + ": " + std::to_string(readable) +
                     " of " + std::to_string(rows) +
                     " base items have a readable name.\n";
  text += "Check lines 2 and 4 of " + std::string(configFile) + ".\n";
  if (other != kUnknownVersion) {
    text += "They read like those of " + std::string(releaseName(other)) +
            ": set line 2 of " + configFile + " to " + versionLineOf(other) +
            ".\n";
  }
  return text;
}

std::string releaseMismatchOf(GameExeReader& reader, const Config& config,
                              ItemRowsOf program, const char* configFile) {
  const VersionProfile profile = selectVersionProfile(config.gameVersion);
  const int rows = itemRowsOf(profile, program);
  const int readable = countReadableItemNames(reader, profile, program);
  if (looksLikeRelease(readable, rows)) return std::string();
  return releaseMismatchText(
      config.gameExePath, config.gameVersion, readable, rows, configFile,
      releaseThatReads(reader, config.gameVersion, program));
}
