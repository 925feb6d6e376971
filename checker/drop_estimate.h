// drop_estimate.h: the lowest monster level and the difficulty for a drop,
// and the earliest dungeon level where such monsters live.
#pragma once

#include "checker/checker_index.h"
#include "checker/resolved_item.h"
#include "checker/rules.h"
#include "checker/tables.h"

#include <string_view>

enum class Difficulty { kNormal, kNightmare, kHell };

// "normal", "nightmare" or "hell", as the answers name them.
inline std::string_view difficultyName(Difficulty difficulty) {
  switch (difficulty) {
    case Difficulty::kNormal: break;
    case Difficulty::kNightmare: return "nightmare";
    case Difficulty::kHell: return "hell";
  }
  return "normal";
}

struct DropEstimate {
  bool droppable = false;  // some monster can drop the item
  Difficulty difficulty = Difficulty::kNormal;  // the first with a dropper
  int earliestLevel = 0;  // the earliest dungeon level of a dropper there
  int typeMlvl = -1;      // the lowest mlvl of a monster type that drops it
  int bossMlvl = -1;      // the lowest type mlvl of a boss that drops it
  DropNeed need;          // what the item asks of a dropper there
};

// Estimates the drop of a valid item as v1.09 makes items: the first
// difficulty on which some dropper (droppers.h) can drop it, the earliest
// level of a dropper there, and the lowest mlvls of the monster types and
// of the bosses that drop it there (-1 where none does). Not droppable when
// no dropper can drop it on any difficulty; an invalid item is never
// droppable.
DropEstimate estimateDrop(const GameTables& tables, const CheckerIndex& index,
                          const ResolvedItem& item, const Verdict& verdict);
