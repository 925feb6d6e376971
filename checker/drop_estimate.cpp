// drop_estimate.cpp: the lowest monster level and the difficulty for a drop,
// and the earliest dungeon level where such monsters live.
//
// A monster of level m drops an affix of qlvl q when q <= m <= 2q + 1, and
// picks a base item only when the base's qlvl is at most m plus the
// difficulty's bonus. A staff's spell needs an mlvl of twice its staff
// level (at least 1) and sets no upper limit.
#include "checker/drop_estimate.h"

#include <algorithm>

namespace {

// The mlvl that a staff's spell needs.
int spellNeed(int staffQlvl) {
  return staffQlvl <= 1 ? 1 : 2 * staffQlvl;
}

}  // namespace

DropEstimate estimateDrop(const GameTables& tables, const ParsedItem&,
                          const Verdict& v) {
  DropEstimate estimate;
  if (!isValid(v)) return estimate;
  const int b = v.baseQlvl;
  int high = b;
  int bound = b;
  // A unique item and a base item without affixes drop where their own qlvl
  // is met; only the base's qlvl then counts.
  const bool ownQlvlOnly = v.isUnique || v.isBareBase;
  if (v.hasSpell) {
    high = spellNeed(v.suffixQlvl);
    if (v.hasPrefix) high = std::max(high, v.prefixQlvl);
    bound = kNoMlvlBound;
  } else if (!ownQlvlOnly) {
    int lowest = kNoMlvlBound;
    high = 0;
    if (v.hasPrefix) {
      high = std::max(high, v.prefixQlvl);
      lowest = std::min(lowest, v.prefixQlvl);
    }
    if (v.hasSuffix) {
      high = std::max(high, v.suffixQlvl);
      lowest = std::min(lowest, v.suffixQlvl);
    }
    bound = 2 * lowest + 1;
  }
  const struct {
    Difficulty difficulty;
    int bonus;
  } difficulties[] = {{Difficulty::kNormal, 0},
                      {Difficulty::kNightmare, tables.nightmareBonus},
                      {Difficulty::kHell, tables.hellBonus}};
  for (const auto& d : difficulties) {
    if (b - d.bonus > bound) continue;
    estimate.difficulty = d.difficulty;
    estimate.requiredMlvl = ownQlvlOnly ? high : std::max(high, b - d.bonus);
    // Only the unique item, the bare base item and the spell drop from
    // every monster at or above their need.
    const int mlvlBound = ownQlvlOnly ? kNoMlvlBound : bound;
    estimate.earliestLevel = earliestLevelBetween(
        tables.dropLevels, estimate.requiredMlvl, mlvlBound);
    estimate.droppable = estimate.earliestLevel >= 0;
    break;
  }
  return estimate;
}
