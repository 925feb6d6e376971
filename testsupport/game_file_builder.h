// game_file_builder.h: writes files laid out like the game executable of any
// of the three releases, from table rows stated in a few lines.
//
// Every table sits at its profile's offset. Rows not given are named, as in
// a real release ("Item 40", "Monster 7": the table's word and the row
// number), with every other field 0; a test that wants empty names gives
// such rows. Names are stored, each with a zero byte, in a string area
// behind the last table, and each record holds the name's file offset plus
// the release's image base delta. An empty short name of a base item is
// stored as a zero pointer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/config.h"
#include "gamedata/records.h"
#include "gamedata/version_profile.h"

// The rows of one game file; each table holds at most the release's rows.
struct GameFileRows {
  GameVersion version = GameVersion::kDiablo109;
  std::vector<AffixRecord> prefixes;
  AffixRecord skippedAffix;  // the terminating record behind the prefixes
  std::vector<AffixRecord> suffixes;
  std::vector<ItemRecord> items;  // the dumper's rows
  std::vector<UniqueItemRecord> uniqueItems;
  std::vector<MonsterRecord> monsters;
  std::vector<UniqueMonsterRecord> bosses;
  std::vector<SpellRecord> spells;
  int nightmareBonus = 0;  // v1.09 only
  int hellBonus = 0;       // v1.09 only
};

// Returns the bytes of the game file for `rows`, laid out by the profile of
// rows.version.
std::string buildGameFile(const GameFileRows& rows);

// The same, laid out by `profile`: a made-up profile packs the tables closer
// together; rows.version is then not looked at.
std::string buildGameFileForProfile(const GameFileRows& rows,
                                    const VersionProfile& profile);

// Writes buildGameFile(rows) to `path`. Returns false when writing fails.
bool writeGameFile(const std::string& path, const GameFileRows& rows);

// Writes raw bytes to `path`. Returns false when writing fails.
bool writeBytesFile(const std::string& path, const std::string& bytes);
