// drop_estimate.cpp: the lowest monster level and the difficulty for a drop,
// and the earliest dungeon level where such monsters live.
//
// A monster of level m drops an affix of qlvl q when q <= m <= 2q + 1, and
// picks a base item only when the base's qlvl is at most m plus the
// difficulty's bonus. A staff's spell needs an mlvl of twice its staff
// level (at least 1) and sets no upper limit.
#include <algorithm>

#include "checker/evaluation.h"

namespace {

// The mlvl that a staff's spell needs.
int spellNeed(int staffQlvl) {
  return staffQlvl <= 1 ? 1 : 2 * staffQlvl;
}

}  // namespace

void estimateDrop(Evaluation& e, const GameTables& tables) {
  if (!e.valid) return;
  const int b = e.baseQlvl;
  int high = b;
  int bound = b;
  // A unique item and a base item without affixes drop where their own qlvl
  // is met; only the base's qlvl then counts.
  const bool ownQlvlOnly = e.isUnique || e.isBareBase;
  if (e.hasSpell) {
    high = spellNeed(e.suffixQlvl);
    if (e.hasPrefix) high = std::max(high, e.prefixQlvl);
    bound = kNoMlvlBound;
  } else if (!ownQlvlOnly) {
    int lowest = kNoMlvlBound;
    high = 0;
    if (e.hasPrefix) {
      high = std::max(high, e.prefixQlvl);
      lowest = std::min(lowest, e.prefixQlvl);
    }
    if (e.hasSuffix) {
      high = std::max(high, e.suffixQlvl);
      lowest = std::min(lowest, e.suffixQlvl);
    }
    bound = 2 * lowest + 1;
  }
  const int bonuses[] = {0, tables.nightmareBonus, tables.hellBonus};
  e.difficulty = kHell;
  e.requiredMlvl = -1;
  for (Difficulty d = kNormal; d <= kHell; ++d) {
    if (b - bonuses[d] <= bound) {
      e.difficulty = d;
      e.requiredMlvl = ownQlvlOnly ? high : std::max(high, b - bonuses[d]);
      break;
    }
  }
  // Only the unique item, the bare base item and the spell drop from every
  // monster at or above their need.
  e.mlvlBound = ownQlvlOnly ? kNoMlvlBound : bound;
  if (e.requiredMlvl < 0) return;
  e.earliestLevel =
      earliestLevelBetween(tables.dropLevels, e.requiredMlvl, e.mlvlBound);
  if (e.earliestLevel < 0) e.requiredMlvl = -1;
}

int findEarliestLevel(const GameTables& tables, int requiredMlvl,
                      int mlvlBound) {
  int level = -1;
  auto consider = [&](int available, int mlvl, int at) {
    if (available == 0 || mlvl < requiredMlvl || mlvl > mlvlBound) return;
    if (level < 0 || at < level) level = at;
  };
  for (const MonsterEntry& monster : tables.monsters) {
    consider(monster.available, monster.mlvl, monster.firstLevel);
  }
  for (const BossEntry& boss : tables.bosses) {
    consider(boss.available, boss.mlvl, boss.level);
  }
  return level;
}
