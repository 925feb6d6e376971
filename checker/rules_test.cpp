// rules_test.cpp: the qlvl spread, class fit and combination rules, and the
// drop estimate.
#include "checker/evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/checker_world.h"

TEST(RulesTest, QlvlSpreadPairs) {
  const struct { int p, s; bool ok; } cases[] = {
      {5, 11, true},  {5, 12, false}, {12, 5, false}, {50, 25, true},
      {25, 50, true}, {60, 24, false}, {49, 20, false}, {1, 3, true},
      {0, 1, true},   {0, 2, false},
  };
  for (const auto& c : cases) {
    Evaluation e;
    e.hasPrefix = e.hasSuffix = true;
    e.prefixQlvl = c.p;
    e.suffixQlvl = c.s;
    checkQlvlSpread(e);
    EXPECT_EQ(c.ok, e.qlvlSpreadOk) << c.p << " " << c.s;
  }
  Evaluation single;  // one affix always passes
  single.hasSuffix = true;
  single.suffixQlvl = 90;
  checkQlvlSpread(single);
  EXPECT_TRUE(single.qlvlSpreadOk);
}

TEST(RulesTest, ClassFitTable) {
  const struct { ItemClass itemClass; OccursMask bit; } cases[] = {
      {kClassWeapon, kOccursWeapon}, {kClassBow, kOccursBow},
      {kClassShield, kOccursShield}, {kClassArmor, kOccursArmor},
      {kClassStaff, kOccursStaff},   {kClassJewelry, kOccursJewelry},
  };
  for (const auto& c : cases) {
    Evaluation e;
    e.hasPrefix = e.hasSuffix = true;
    e.baseClass = c.itemClass;
    e.prefixOccurs = c.bit;
    e.suffixOccurs = 0x3F & ~c.bit;
    checkClassFit(e);
    EXPECT_TRUE(e.prefixFitsBase) << c.itemClass;
    EXPECT_FALSE(e.suffixFitsBase) << c.itemClass;
  }
  Evaluation other;  // class other takes no affix at all
  other.hasPrefix = true;
  other.prefixOccurs = 0x3F;
  checkClassFit(other);
  EXPECT_FALSE(other.prefixFitsBase);
  EXPECT_TRUE(other.suffixFitsBase);  // no suffix
}

TEST(RulesTest, CombinationConflictsOnlyAtSeventeen) {
  const struct { int p, s; bool conflict; } cases[] = {
      {1, 16, true}, {16, 1, true}, {16, 16, false}, {0, 0, false},
      {1, 1, false}, {0, 17, true}, {10, 8, false},
  };
  for (const auto& c : cases) {
    Evaluation e;
    e.prefixComboGroup = c.p;
    e.suffixComboGroup = c.s;
    checkCombination(e);
    EXPECT_EQ(c.conflict, e.comboConflict) << c.p << " " << c.s;
  }
}

TEST(RulesTest, EvaluationDoesNotDependOnThePreviousItem) {
  GameTables tables = loadTables(checkerWorld());
  Evaluation e;
  evaluateRules(e, tables, ParsedItem{5, 2, 2, false});  // combo conflict
  EXPECT_TRUE(e.comboConflict);
  evaluateRules(e, tables, ParsedItem{0, -1, 0, false});  // flail of the hawk
  EXPECT_FALSE(e.comboConflict);
  EXPECT_TRUE(e.valid);
  EXPECT_EQ("none", e.prefixName);
  EXPECT_EQ("flail of the hawk", e.displayName);
  evaluateRules(e, tables, ParsedItem{0, -1, -1, true});
  EXPECT_TRUE(e.isUnique);
  EXPECT_TRUE(e.valid);
  EXPECT_EQ("tidecaller", e.displayName);
  EXPECT_EQ(kClassOther, e.baseClass);
  EXPECT_EQ(30, e.baseQlvl);
  evaluateRules(e, tables, ParsedItem{1, -1, 200, false});  // spell on weapon
  EXPECT_EQ(kOccursStaff, e.suffixOccurs);
  EXPECT_EQ(10, e.suffixQlvl);
  EXPECT_FALSE(e.suffixFitsBase);
  EXPECT_FALSE(e.valid);
}

// One monster of every mlvl from 1 to 70 on level 1, so that only the
// difficulty and the mlvl range decide.
GameTables everyMlvl() {
  GameTables tables;
  tables.nightmareBonus = 15;
  tables.hellBonus = 30;
  for (int mlvl = 1; mlvl <= 70; ++mlvl) {
    tables.monsters.push_back({"m", mlvl, 1, 1});
  }
  buildDropLevelIndex(tables);
  return tables;
}

TEST(DropEstimateTest, LevelsAndDifficulty) {
  const GameTables tables = everyMlvl();
  enum Kind { kAffixes, kSpell, kUnique };
  const struct {
    Kind kind;
    int p, s, b;  // -1: no such affix
    int mlvl, bound;
    Difficulty difficulty;
  } cases[] = {
      {kAffixes, 10, 20, 20, 20, 21, kNormal},
      {kAffixes, 10, 20, 21, 21, 21, kNormal},   // 2q + 1 at the edge
      {kAffixes, 10, 20, 22, 20, 21, kNightmare},
      {kAffixes, 7, -1, 15, 15, 15, kNormal},     // one affix: bound 15
      {kAffixes, 7, -1, 16, 7, 15, kNightmare},   // 16 - 15 = 1
      {kAffixes, -1, 7, 30, 15, 15, kNightmare},  // the edge of nightmare
      {kAffixes, -1, 7, 31, 7, 15, kHell},
      {kAffixes, -1, 7, 46, -1, 15, kHell},       // above the bound in hell
      {kAffixes, -1, 2, 4, 4, 5, kNormal},        // the base raises the mlvl
      {kAffixes, 25, 12, 40, 25, 25, kNightmare}, // 40 - 15 = 25
      {kSpell, -1, 7, 2, 14, kNoMlvlBound, kNormal},
      {kSpell, -1, 1, 2, 2, kNoMlvlBound, kNormal},   // the base's qlvl 2
      {kSpell, -1, 0, 0, 1, kNoMlvlBound, kNormal},   // at least mlvl 1
      {kSpell, 40, 3, 2, 40, kNoMlvlBound, kNormal},  // no spread, prefix 40
      {kSpell, -1, 40, 2, -1, kNoMlvlBound, kNormal}, // mlvl 80: no monster
      {kUnique, -1, -1, 30, 30, kNoMlvlBound, kNormal},
      {kUnique, -1, -1, 71, -1, kNoMlvlBound, kNormal},  // above every monster
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.p << " " << c.s << " " << c.b);
    Evaluation e;
    e.valid = true;
    e.isUnique = c.kind == kUnique;
    e.hasPrefix = c.p >= 0;
    e.hasSuffix = c.s >= 0;
    e.hasSpell = c.kind == kSpell;
    e.prefixQlvl = std::max(c.p, 0);
    e.suffixQlvl = std::max(c.s, 0);
    e.baseQlvl = c.b;
    estimateDrop(e, tables);
    EXPECT_EQ(c.mlvl, e.requiredMlvl);
    EXPECT_EQ(c.bound, e.mlvlBound);
    EXPECT_EQ(c.difficulty, e.difficulty);
    if (c.mlvl >= 0) {
      EXPECT_EQ(1, e.earliestLevel);
    }
  }
  Evaluation invalid;
  invalid.prefixQlvl = 9;
  estimateDrop(invalid, tables);
  EXPECT_EQ(0, invalid.requiredMlvl);
  EXPECT_EQ(kNormal, invalid.difficulty);
}

TEST(DropEstimateTest, EarliestLevelOfAvailableMonstersAndBosses) {
  GameTables tables;
  tables.monsters = {{"a", 12, 3, 1},
                     {"b", 40, 1, 0},    // not activated
                     {"c", 20, 2, 1}};
  tables.bosses = {{"d", 12, 2, 1}, {"e", 50, 1, 0}};  // e never appears
  EXPECT_EQ(2, findEarliestLevel(tables, 12, kNoMlvlBound));
  EXPECT_EQ(2, findEarliestLevel(tables, 12, 12));
  EXPECT_EQ(2, findEarliestLevel(tables, 13, 20));
  EXPECT_EQ(-1, findEarliestLevel(tables, 13, 19));  // none in the range
  EXPECT_EQ(-1, findEarliestLevel(tables, 21, kNoMlvlBound));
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
  buildDropLevelIndex(tables);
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
