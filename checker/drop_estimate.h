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

// Estimates the drop of a valid item as v1.09 makes items: the first
// difficulty on which some dropper (droppers.h) can drop it, the earliest
// level of such a dropper, and the lowest mlvl that the answer states for
// it: the highest qlvl the item needs, or the base's qlvl less the
// difficulty's bonus where that is higher; the own qlvl of a unique or a
// plain base item. Not droppable when no dropper can drop it on any
// difficulty; an invalid item is never droppable.
DropEstimate estimateDrop(const GameTables& tables, const ParsedItem& item,
                          const Verdict& verdict);
