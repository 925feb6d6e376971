// rows.h: the heading lines and row lines of the five dump reports.
//
// Each writer reads its record's fields from the executable at absolute
// offsets and appends one line to `out`, its line feeds as "\n"; the run
// turns them into CR LF on disk. Names longer than their column push the
// rest of the row right.
#pragma once

#include <cstdint>
#include <string>

#include "gamedata/exe_reader.h"
#include "gamedata/version_profile.h"

void writeAffixRow(GameExeReader& reader, int64_t recordStart,
                   std::string& out);
void writeItemRow(GameExeReader& reader, int64_t recordStart,
                  std::string& out);
void writeUniqueItemRow(GameExeReader& reader, int64_t recordStart,
                        std::string& out);
// `monsterIndex` (0 to 111) also selects the monster type's availability.
void writeMonsterRow(GameExeReader& reader, const VersionProfile& profile,
                     int64_t recordStart, int monsterIndex, std::string& out);
void writeUniqueMonsterRow(GameExeReader& reader,
                           const VersionProfile& profile, int64_t recordStart,
                           std::string& out);

// The lines that open each report (or the affix report's sections); `path`
// is the configured executable path.
std::string affixReportHeading(const std::string& path);
std::string prefixSectionHeading();
std::string suffixSectionHeading();
std::string itemReportHeading(const std::string& path);
std::string uniqueItemReportHeading(const std::string& path);
std::string monsterReportHeading(const std::string& path);
std::string uniqueMonsterReportHeading(const std::string& path);
