// drop_estimate_test.cpp: the drop estimate, and the index of earliest
// levels against a plain scan of the tables.
#include "checker/drop_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The earliest dungeon level on which an available monster or boss whose
// mlvl lies from `requiredMlvl` to `mlvlBound` lives; -1 when there is none.
// The scan of the tables that the index must agree with.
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

// One monster of every mlvl from 1 to 70, each on the level that equals its
// mlvl, so that the earliest level shows the lowest mlvl in range.
GameTables everyMlvl() {
  GameTables tables;
  tables.nightmareBonus = 15;
  tables.hellBonus = 30;
  for (int mlvl = 1; mlvl <= 70; ++mlvl) {
    tables.monsters.push_back({"m", mlvl, mlvl, 1});
  }
  tables.dropLevels = buildDropLevelIndex(tables);
  return tables;
}

}  // namespace

TEST(DropEstimateTest, LevelsAndDifficulty) {
  const GameTables tables = everyMlvl();
  enum Kind { kAffixes, kSpell, kUnique };
  constexpr int kNone = -1;  // no such affix; no monster can drop it
  const struct {
    Kind kind;
    int p, s, b;
    int mlvl;
    Difficulty difficulty;
  } cases[] = {
      {kAffixes, 10, 20, 20, 20, Difficulty::kNormal},
      {kAffixes, 10, 20, 21, 21, Difficulty::kNormal},  // 2q + 1 at the edge
      {kAffixes, 10, 20, 22, 20, Difficulty::kNightmare},
      {kAffixes, 7, kNone, 15, 15, Difficulty::kNormal},   // one affix: to 15
      {kAffixes, 7, kNone, 16, 7, Difficulty::kNightmare},  // 16 - 15 = 1
      {kAffixes, kNone, 7, 30, 15, Difficulty::kNightmare},  // its edge
      {kAffixes, kNone, 7, 31, 7, Difficulty::kHell},
      {kAffixes, kNone, 7, 46, kNone, Difficulty::kNormal},  // above in hell
      {kAffixes, kNone, 2, 4, 4, Difficulty::kNormal},  // the base raises it
      {kAffixes, 25, 12, 40, 25, Difficulty::kNightmare},  // 40 - 15 = 25
      {kSpell, kNone, 7, 2, 14, Difficulty::kNormal},
      {kSpell, kNone, 1, 2, 2, Difficulty::kNormal},  // the base's qlvl 2
      {kSpell, kNone, 0, 0, 1, Difficulty::kNormal},  // at least mlvl 1
      {kSpell, 40, 3, 2, 40, Difficulty::kNormal},  // no spread, prefix 40
      {kSpell, kNone, 40, 2, kNone, Difficulty::kNormal},  // mlvl 80: none
      {kSpell, kNone, 30, 2, 60, Difficulty::kNormal},  // no upper bound
      {kUnique, kNone, kNone, 30, 30, Difficulty::kNormal},
      {kUnique, kNone, kNone, 71, kNone, Difficulty::kNormal},  // above all
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.s << " " << c.b);
    Verdict v;
    v.isUnique = c.kind == kUnique;
    v.hasPrefix = c.p >= 0;
    v.hasSuffix = c.s >= 0;
    v.hasSpell = c.kind == kSpell;
    v.prefixQlvl = std::max(c.p, 0);
    v.suffixQlvl = std::max(c.s, 0);
    v.baseQlvl = c.b;
    const DropEstimate e = estimateDrop(tables, ParsedItem{}, v);
    EXPECT_EQ(c.mlvl != kNone, e.droppable);
    if (!e.droppable) continue;
    EXPECT_EQ(c.mlvl, e.requiredMlvl);
    EXPECT_EQ(c.mlvl, e.earliestLevel);
    EXPECT_EQ(c.difficulty, e.difficulty);
  }
  Verdict invalid;
  invalid.reason = Reason::kSpread;
  invalid.prefixQlvl = 9;
  EXPECT_FALSE(estimateDrop(tables, ParsedItem{}, invalid).droppable);
}

TEST(DropEstimateTest, EarliestLevelOfAvailableMonstersAndBosses) {
  GameTables tables;
  tables.monsters = {{"a", 12, 3, 1},
                     {"b", 40, 1, 0},    // not activated
                     {"c", 20, 2, 1}};
  tables.bosses = {{"d", 12, 2, 1}, {"e", 50, 1, 0}};  // e never appears
  tables.dropLevels = buildDropLevelIndex(tables);
  const struct { int low, high, level; } cases[] = {
      {12, kNoMlvlBound, 2}, {12, 12, 2}, {13, 20, 2},
      {13, 19, -1},  // none in the range
      {21, kNoMlvlBound, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.level, findEarliestLevel(tables, c.low, c.high));
    EXPECT_EQ(c.level, earliestLevelBetween(tables.dropLevels, c.low, c.high));
  }
}

// The index of earliest levels answers every mlvl range as the scan of the
// tables does, bosses of mlvl 256 to 259 included.
TEST(DropEstimateTest, LevelIndexAgreesWithTheScan) {
  GameTables tables;
  uint32_t seed = 99;
  auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % range);
  };
  for (int i = 0; i < 112; ++i) {
    tables.monsters.push_back({"m", next(256), 1 + next(16), next(3)});
  }
  for (int i = 0; i < 97; ++i) {
    tables.bosses.push_back({"b", 4 + next(256), next(16), next(2)});
  }
  tables.dropLevels = buildDropLevelIndex(tables);
  for (int low = -2; low <= 262; ++low) {
    for (int high = low - 1; high <= 262; ++high) {
      ASSERT_EQ(findEarliestLevel(tables, low, high),
                earliestLevelBetween(tables.dropLevels, low, high))
          << low << " " << high;
    }
    ASSERT_EQ(findEarliestLevel(tables, low, kNoMlvlBound),
              earliestLevelBetween(tables.dropLevels, low, kNoMlvlBound))
        << low;
  }
}
