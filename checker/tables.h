// tables.h: the checker's in-memory copies of the game tables.
//
// Filled once at start-up (extract.h), in table order; row i of each array
// is row i of the game's table. Names are kept lower-cased: matching ignores
// the case of ASCII letters, and every name an answer shows has been matched
// first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "checker/drop_level_index.h"
#include "checker/name_index.h"
#include "gamedata/records.h"

// The classes of base item on which an affix can occur: one bit per
// ItemClass (classFitBit).
using OccursMask = uint32_t;

// Returns the bit that lets an affix occur on `itemClass`; 0 for other,
// which takes no affix.
OccursMask classFitBit(ItemClass itemClass);

struct AffixEntry {
  std::string name;
  int qlvl = 0;
  int comboGroup = 0;
  OccursMask occursMask = 0;
};

struct BaseItemEntry {
  std::string name;
  int qlvl = 0;
  ItemClass itemClass = ItemClass::kOther;
  std::string shortName;  // shown where the full name is too wide
};

struct UniqueItemEntry {
  std::string name;
  int qlvl = 0;
};

struct MonsterEntry {
  std::string name;
  int mlvl = 0;
  int firstLevel = 0;  // first dungeon level of the monster type
  int available = 0;   // raw availability byte; 0 = not activated
};

struct BossEntry {
  std::string name;
  int mlvl = 0;       // the boss's base type's mlvl plus 4
  int level = 0;      // the dungeon level on which it appears
  // 0 = the boss never appears on a dungeon level: its base type is not
  // activated, or it is placed by a quest (level 0).
  int available = 0;
};

struct SpellEntry {
  std::string name;
  int staffQlvl = 0;  // qlvl of a staff that carries the spell
};

// The staff level of a spell that occurs on no item.
constexpr int kNoStaffQlvl = 255;

// Whether the game puts `spell` on staves at all.
inline bool spellOccursOnStaves(const SpellEntry& spell) {
  return spell.staffQlvl != kNoStaffQlvl;
}

// Each table holds the release's rows (empty until extracted).
struct GameTables {
  std::vector<AffixEntry> prefixes;
  std::vector<AffixEntry> suffixes;
  std::vector<BaseItemEntry> baseItems;
  std::vector<UniqueItemEntry> uniqueItems;
  std::vector<MonsterEntry> monsters;
  std::vector<BossEntry> bosses;
  std::vector<SpellEntry> spells;
  int nightmareBonus = 0;
  int hellBonus = 0;
  // Built from the tables above once they are filled.
  NameIndex names;
  DropLevelIndex dropLevels;
};

// Lowers the ASCII capitals A to Z of `text` in place; other bytes stay.
void lowerAscii(std::string* text);
