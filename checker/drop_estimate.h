// drop_estimate.h: the lowest monster level and the difficulty for a drop,
// and the earliest dungeon level where such monsters live.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "checker/checker_index.h"
#include "checker/resolved_item.h"
#include "checker/rules.h"
#include "checker/tables.h"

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
};

// Estimates the drop of a valid item as v1.09 makes items: the first
// difficulty on which some dropper (droppers.h) can drop it, the earliest
// level of a dropper there, and the lowest mlvls of the monster types and
// of the bosses that drop it there (-1 where none does). Not droppable when
// no dropper can drop it on any difficulty; an invalid item is never
// droppable.
DropEstimate estimateDrop(const GameTables& tables, const CheckerIndex& index,
                          const ResolvedItem& item, const Verdict& verdict);

// The same for an item that is any of `items`, each valid: the first
// difficulty on which a dropper can drop one of them, and the earliest
// level and the lowest mlvls among the droppers of any of them there.
// Fills `needs` with what each that drops there asks of a dropper on that
// difficulty (line 9's lists read them), keeping its storage; empty when
// none is droppable.
DropEstimate estimateDropOfAny(const GameTables& tables,
                               const CheckerIndex& index,
                               std::span<const ResolvedItem> items,
                               std::vector<DropNeed>* needs);
