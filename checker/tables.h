// tables.h: the checker's in-memory copies of the game tables.
//
// Filled once at start-up (extract.h), in table order; row i of each array
// is row i of the game's table. Names are kept lower-cased: matching ignores
// the case of ASCII letters, and every name an answer shows has been matched
// first. The indexes built from the tables are checker_index.h's.
//
// Throughout the code, a function's outputs come last, as pointers; only
// the handle that it works on (a reader, a file, a log) comes first.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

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
  bool cursed = false;  // bosses never drop it
  // What the shops' prices and the window roll read (records.h); the
  // comboGroup byte is also the good/evil byte.
  int32_t power = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
  int32_t minValue = 0;
  int32_t maxValue = 0;
  int32_t multiplier = 0;
};

// Whether `affix` may occur on a base item of `itemClass`.
inline bool affixOccursOn(const AffixEntry& affix, ItemClass itemClass) {
  return (affix.occursMask & classFitBit(itemClass)) != 0;
}

struct BaseItemEntry {
  std::string name;
  int qlvl = 0;
  ItemClass itemClass = ItemClass::kOther;
  std::string shortName;  // shown where the full name is too wide
  bool findable = true;   // monsters can drop it
  int itemId = 0;         // the unique items made on it share it
  int32_t cost = 0;       // the price of the plain item, as read
  // What the game's item box shows of it (records.h).
  int boxClass = 0;  // kBoxWeapon, kBoxArmor or another (misc)
  int32_t durability = 0;
  int32_t minDamage = 0;
  int32_t maxDamage = 0;
  int32_t minArmor = 0;
  int32_t maxArmor = 0;
  int minStrength = 0;
  int minMagic = 0;
  int minDexterity = 0;
  int32_t miscId = 0;  // kMiscStaff for a staff
  int32_t spell = 0;
  std::string shownName{};  // the name as read, not lowered
};

struct UniqueItemEntry {
  std::string name;
  int qlvl = 0;
  int itemId = 0;      // made on the base rows with this itemId
  int powerCount = 0;  // power k is used when powerCount > k - 1; 1 always
  std::array<UniquePowerRecord, kUniquePowerSlots> powers{};
};

struct MonsterEntry {
  std::string name;
  int mlvl = 0;
  int firstLevel = 0;     // first dungeon level of the monster type
  int lastLevel = 0;      // last dungeon level of the monster type
  int available = 0;      // raw availability byte; 0 = not activated
  int treasure = 0;       // the treasure word: kTreasure... bits
  std::string shownName;  // the name as read, not lowered
};

struct BossEntry {
  std::string name;
  int baseType = 0;       // row of its monster type
  int level = 0;          // its level byte: the dungeon level it is made for
  std::string shownName;  // the name as read, not lowered
};

struct SpellEntry {
  std::string name;
  int staffQlvl = 0;          // qlvl of a staff that carries the spell
  int32_t fewestCharges = 0;  // a staff of the spell gets these charges...
  int32_t mostCharges = 0;
  int32_t costPerCharge = 0;  // ...each adding a fifth of this to its price
  int32_t staffMagic = 0;     // the magic a staff of it requires
  std::string shownName{};    // as read, as the item texts print it;
                              // "(null)" for a null name pointer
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
};

// Lowers the ASCII capitals A to Z of `text` in place; other bytes stay.
void lowerAscii(std::string* text);
