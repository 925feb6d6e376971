// drop_estimate.cpp: the lowest monster level and the difficulty for a drop,
// and the earliest dungeon level where such monsters live.
#include <algorithm>

#include "checker/evaluation.h"

void estimateDrop(Evaluation& e, const GameTables& tables) {
  if (!e.valid) return;
  const int p = e.prefixQlvl;
  const int s = e.suffixQlvl;
  const int b = e.baseQlvl;
  const int high = std::max(p, s);
  int bound = 2 * std::min(p, s);
  if (bound == 0) bound = 2 * high;  // one affix missing, or of qlvl 0
  e.requiredMlvl = high;
  // A unique item, and a base item without affixes, drop where their own
  // qlvl is met.
  if (e.isUnique || e.isBareBase) {
    e.requiredMlvl = b;
    bound = b;
  }
  if (b <= bound) {
    e.difficulty = kNormal;
  } else if (b - tables.nightmareBonus <= bound) {
    e.difficulty = kNightmare;
  } else if (b - tables.hellBonus <= bound) {
    e.difficulty = kHell;
  } else {
    e.difficulty = kHell;
    e.requiredMlvl = -1;
  }
}

int findEarliestLevel(const GameTables& tables, int requiredMlvl) {
  int level = 16;
  for (const MonsterEntry& monster : tables.monsters) {
    if (monster.available != 0 && monster.mlvl >= requiredMlvl) {
      level = std::min(level, monster.firstLevel);
    }
  }
  for (const BossEntry& boss : tables.bosses) {
    if (boss.available != 0 && boss.mlvl >= requiredMlvl) {
      level = std::min(level, boss.level);
    }
  }
  return level;
}
