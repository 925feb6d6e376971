// drop_estimate.h: the lowest monster level and the difficulty for a drop,
// and the earliest dungeon level where such monsters live.
#pragma once

#include "checker/parser.h"
#include "checker/rules.h"
#include "checker/tables.h"

enum class Difficulty { kNormal, kNightmare, kHell };

struct DropEstimate {
  bool droppable = false;  // some monster can drop the item
  int requiredMlvl = 0;    // the lowest mlvl that drops it
  int earliestLevel = 0;   // the earliest dungeon level of such a monster
  Difficulty difficulty = Difficulty::kNormal;
};

// No upper limit to the mlvl of a monster that drops an item.
constexpr int kNoMlvlBound = 1 << 30;

// Estimates the drop of a valid item from the qlvls of `verdict`, the two
// difficulty bonuses and the monster tables. Not droppable when no
// difficulty allows the drop, or when no available monster or boss has an
// mlvl in the range the item needs; an invalid item is never droppable.
DropEstimate estimateDrop(const GameTables& tables, const ParsedItem& item,
                          const Verdict& verdict);
