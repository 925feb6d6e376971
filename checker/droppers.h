// droppers.h: the monsters that drop items, placed and equipped as the game
// does it, and what the droppers of an item have in common: the earliest
// dungeon level on which one can drop it, and the lowest mlvls.
//
// Built once after the extraction, so that a drop estimate costs about the
// same whatever the tables hold.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "checker/affix_roll.h"
#include "checker/tables.h"
#include "gamedata/version_profile.h"

// A boss without a level byte picks its base by its type's mlvl plus this;
// one with a level byte by twice that byte.
constexpr int kBossBaseLevelBonus = 5;
constexpr int kBossBaseLevelFactor = 2;

// A monster type or boss that drops items where the game places it.
struct Dropper {
  int row = 0;          // its row in the monster table, or the boss table
  uint32_t levels = 0;  // bit L: it lives (a boss: appears) on level L
  int mlvl = 0;         // its monster type's mlvl
  int itemLevel = 0;    // the level its affixes and unique items are made at
  int baseLevel = 0;    // the level its base item is picked by
  bool isBoss = false;
  int ownUnique = -1;  // the unique item row this boss always drops; -1 none
};

// The earliest dungeon level of `dropper`.
inline int earliestLevelOf(const Dropper& dropper) {
  return std::countr_zero(dropper.levels);
}

// No limit to a level that a need sets.
constexpr int kNoLevelLimit = 1 << 28;

// What an item asks of a dropper on one difficulty.
struct DropNeed {
  int lowItemLevel = 0;
  int highItemLevel = kNoLevelLimit;
  int lowBaseLevel = 0;  // the lowest qlvl of a findable base, less the bonus
  bool byMonsterTypes = true;
  bool byBosses = true;
  int uniqueRow = -1;  // a unique item: the boss whose own it is drops it
  // A plain base item that the game may make magic: the item levels at
  // which the monster types' roll, and the bosses', leave it plain; null:
  // every item level does.
  const PlainLevels* typePlainLevels = nullptr;
  const PlainLevels* bossPlainLevels = nullptr;
};

// Whether `dropper` can drop an item that needs `need`.
inline bool canDrop(const Dropper& dropper, const DropNeed& need) {
  if (dropper.ownUnique >= 0 && dropper.ownUnique == need.uniqueRow) {
    return true;
  }
  const PlainLevels* plain =
      dropper.isBoss ? need.bossPlainLevels : need.typePlainLevels;
  const bool leftPlain =
      plain == nullptr ||
      (dropper.itemLevel >= 0 && dropper.itemLevel < kItemLevels &&
       (*plain)[static_cast<std::size_t>(dropper.itemLevel)]);
  return (dropper.isBoss ? need.byBosses : need.byMonsterTypes) &&
         dropper.itemLevel >= need.lowItemLevel &&
         dropper.itemLevel <= need.highItemLevel &&
         dropper.baseLevel >= need.lowBaseLevel && leftPlain;
}

// The lowest qlvl of a findable base row with the wanted name or item id;
// kNeverFound when there is none.
constexpr int kNeverFound = 1 << 20;

struct DropperIndex {
  static constexpr int kMlvls = 256;
  static constexpr int kItemLevels = ::kItemLevels;
  static constexpr int kNoLevel = 1 << 30;
  static constexpr int kNoMlvl = 1 << 30;
  std::vector<Dropper> types;   // the monster types that drop, table order
  std::vector<Dropper> bosses;  // the bosses that are placed, table order
  // Per entry of `types`: the first entry with the same name as read, which
  // line 9's list merges it into; an empty name merges with none.
  std::vector<int> typeNameGroup;
  // A monster type's two levels are both its mlvl: typeMinima[k][m] is the
  // earliest level among the types of mlvls m to m + 2^k - 1, kNoLevel when
  // there is none; nextTypeMlvl[m] the lowest mlvl of a type from m up,
  // kNoMlvl when there is none.
  std::vector<std::array<int, kMlvls>> typeMinima;
  std::array<int, kMlvls + 1> nextTypeMlvl{};
  // Entries of `bosses` by their earliest level, and by their item level
  // with the position of the first of each item level m or more.
  std::vector<int> bossesByLevel;
  std::vector<int> bossesByItemLevel;
  std::array<int, kItemLevels + 1> firstBossFromItemLevel{};
  std::vector<int> ownUniqueBosses;  // entries of `bosses` with an own unique
  // Per base row: the lowest qlvl of a findable row with its full name.
  std::vector<int> baseFindableQlvl;
  // Per unique row: the lowest qlvl of a findable base row with its itemId.
  std::vector<int> uniqueFindableQlvl;
  bool staffNeedsSpell = false;  // the release drops no staff without one
};

// Every dropper of `tables`, monster types first, then bosses, in table
// order, as `profile` places them: a type on the levels it lives on, the
// quest bosses on their quest levels, the other bosses on their level byte
// where their type lives. The profile's rows that never drop as types, and
// its bosses with loot of their own, are left out.
std::vector<Dropper> listDroppers(const GameTables& tables,
                                  const VersionProfile& profile);

// Per unique row of `tables`, the lowest qlvl of a findable base row with
// its itemId; kNeverFound where there is none.
std::vector<int> uniqueFindableQlvlOf(const GameTables& tables);

// Builds the index of the droppers of `tables`.
DropperIndex buildDropperIndex(const GameTables& tables,
                               const VersionProfile& profile);

// What the droppers of one need have in common; each -1 when none.
struct DropSummary {
  int earliestLevel = -1;  // of any dropper
  int typeMlvl = -1;       // the lowest mlvl of a monster type that drops it
  int bossMlvl = -1;       // the lowest type mlvl of a boss that drops it
};

// The droppers of `need` in `index`: all -1 when none, and always before
// the index is built.
DropSummary summarizeDrop(const DropperIndex& index, const DropNeed& need);
