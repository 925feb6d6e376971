// game_file_builder.h: writes files laid out like the game executable of any
// of the three releases, from table rows stated in a few lines.
//
// Every table sits at its profile's offset; rows not given stay zero (a zero
// name pointer, which leads outside the file). Names are stored, each with a
// zero byte, in a string area behind the last table, and each record holds
// the name's file offset plus the release's image base delta.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/config.h"
#include "gamedata/version_profile.h"

struct AffixRow {
  std::string name;
  int qlvl = 0;
  int occursBowJewelry = 0;   // 0x10 bow, 0x01 jewelry
  int occursWeaponStaff = 0;  // 0x10 weapon, 0x01 staff
  int occursArmorShield = 0;  // 0x10 armor, 0x01 shield
  int comboGroup = 0;
  int notCursed = 1;
};

struct ItemRow {
  std::string name;
  int itemType = 0;
  int qlvl = 0;
  int findable = 1;
};

struct UniqueItemRow {
  std::string name;
  int qlvl = 0;
};

struct MonsterRow {
  std::string name;
  int minLevel = 0;
  int mlvl = 0;
  int available = 1;  // the first byte of its availability entry
};

struct BossRow {
  std::string name;
  int baseType = 0;
  int level = 0;
  int excluded = 0;
};

struct SpellRow {
  std::string name;
  int staffQlvl = 0;
};

struct GameFileRows {
  GameVersion version = kDiablo109;
  std::vector<AffixRow> prefixes;       // up to 83
  AffixRow skippedAffix;                // the record between the two tables
  std::vector<AffixRow> suffixes;       // up to 95
  std::vector<ItemRow> items;           // up to 156
  std::vector<UniqueItemRow> uniqueItems;  // up to 90
  std::vector<MonsterRow> monsters;     // up to 112
  std::vector<BossRow> bosses;          // up to 97
  std::vector<SpellRow> spells;         // up to 36
  int nightmareBonus = 0;               // v1.09 only
  int hellBonus = 0;                    // v1.09 only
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

// Stores `value` little-endian at `offset`, growing `bytes` as needed.
void putUint32(std::string& bytes, int64_t offset, uint32_t value);

// Stores one byte at `offset`, growing `bytes` as needed.
void putByte(std::string& bytes, int64_t offset, int value);
