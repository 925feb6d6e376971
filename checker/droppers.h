// droppers.h: the monsters that drop items, placed and equipped as v1.09
// does it, and the earliest dungeon level on which one can drop an item.
//
// Built once after the extraction, so that a drop estimate costs about the
// same whatever the tables hold.
#pragma once

#include <array>
#include <vector>

#include "gamedata/version_profile.h"

struct GameTables;

// A monster type or boss that drops items where the game places it.
struct Dropper {
  int level = 0;      // the dungeon level on which it appears
  int itemLevel = 0;  // the level its affixes and unique items are made at
  int baseLevel = 0;  // the level its base item is picked by
  bool isBoss = false;
  int ownUnique = -1;  // the unique item row this boss always drops; -1 none
};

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
};

// Whether `dropper` can drop an item that needs `need`.
inline bool canDrop(const Dropper& dropper, const DropNeed& need) {
  if (dropper.ownUnique >= 0 && dropper.ownUnique == need.uniqueRow) {
    return true;
  }
  return (dropper.isBoss ? need.byBosses : need.byMonsterTypes) &&
         dropper.itemLevel >= need.lowItemLevel &&
         dropper.itemLevel <= need.highItemLevel &&
         dropper.baseLevel >= need.lowBaseLevel;
}

// The lowest qlvl of a findable base row with the wanted name or item id;
// kNeverFound when there is none.
constexpr int kNeverFound = 1 << 20;

struct DropperIndex {
  // The monster types' droppers, whose two levels are both their mlvl:
  // typeMinima[k][m] is the earliest level among mlvls m to m + 2^k - 1,
  // kNoLevel when none has one of them.
  static constexpr int kMlvls = 256;
  static constexpr int kNoLevel = 1 << 30;
  std::vector<std::array<int, kMlvls>> typeMinima;
  std::vector<Dropper> bosses;  // sorted by level
  // Per base row: the lowest qlvl of a findable row with its full name.
  std::vector<int> baseFindableQlvl;
  // Per unique row: the lowest qlvl of a findable base row with its itemId.
  std::vector<int> uniqueFindableQlvl;
};

// Every dropper of `tables`, monster types first, then bosses, in table
// order; the quest bosses of `profile` are placed on their quest levels.
std::vector<Dropper> listDroppers(const GameTables& tables,
                                  const VersionProfile& profile);

// Builds the index of the droppers of `tables`.
DropperIndex buildDropperIndex(const GameTables& tables,
                               const VersionProfile& profile);

// The earliest level on which a dropper can drop an item that needs
// `need`; -1 when none can, and always before the index is built.
int earliestDropLevel(const DropperIndex& index, const DropNeed& need);
