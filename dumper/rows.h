// rows.h: the heading lines and row lines of the five dump reports.
//
// Each writer appends one line for one record to `out`, its line feeds as
// "\n"; the run turns them into CR LF on disk. Names longer than their
// column push the rest of the row right.
#pragma once

#include <string>

#include "gamedata/records.h"

void writeAffixRow(const AffixRecord& record, std::string* out);
void writeItemRow(const ItemRecord& record, std::string* out);
void writeUniqueItemRow(const UniqueItemRecord& record, std::string* out);
// The record's `available` is the monster type's availability byte.
void writeMonsterRow(const MonsterRecord& record, std::string* out);
// `baseTypeAvailable` is the availability byte of the boss's base type.
void writeUniqueMonsterRow(const UniqueMonsterRecord& record,
                           int baseTypeAvailable, std::string* out);

// The lines that open each report (or the affix report's sections); `path`
// is the configured executable path.
std::string affixReportHeading(const std::string& path);
std::string prefixSectionHeading();
std::string suffixSectionHeading();
std::string itemReportHeading(const std::string& path);
std::string uniqueItemReportHeading(const std::string& path);
std::string monsterReportHeading(const std::string& path);
std::string uniqueMonsterReportHeading(const std::string& path);
