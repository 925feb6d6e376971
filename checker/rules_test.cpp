// rules_test.cpp: the qlvl spread, class fit and combination rules, and the
// drop estimate.
#include "checker/evaluation.h"

#include <gtest/gtest.h>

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

TEST(DropEstimateTest, LevelsAndDifficulty) {
  GameTables tables;
  tables.nightmareBonus = 15;
  tables.hellBonus = 30;
  const struct {
    bool unique;
    int p, s, b;
    int mlvl;
    Difficulty difficulty;
  } cases[] = {
      {false, 10, 20, 20, 20, kNormal},
      {false, 10, 20, 21, 20, kNightmare},
      {false, 7, 0, 14, 7, kNormal},   // a single affix: bound 14
      {false, 7, 0, 15, 7, kNightmare},
      {false, 0, 7, 44, 7, kHell},
      {false, 0, 7, 45, -1, kHell},    // above the bound even in hell
      {true, 0, 0, 30, 30, kNormal},
  };
  for (const auto& c : cases) {
    Evaluation e;
    e.valid = true;
    e.isUnique = c.unique;
    e.prefixQlvl = c.p;
    e.suffixQlvl = c.s;
    e.baseQlvl = c.b;
    estimateDrop(e, tables);
    EXPECT_EQ(c.mlvl, e.requiredMlvl) << c.p << " " << c.s << " " << c.b;
    EXPECT_EQ(c.difficulty, e.difficulty) << c.p << " " << c.s << " " << c.b;
  }
  Evaluation invalid;
  invalid.prefixQlvl = 9;
  estimateDrop(invalid, tables);
  EXPECT_EQ(0, invalid.requiredMlvl);
  EXPECT_EQ(kNormal, invalid.difficulty);
}

TEST(DropEstimateTest, EarliestLevelOfAvailableMonstersAndBosses) {
  GameTables tables;
  tables.monsters.resize(2);
  tables.bosses.resize(2);
  tables.monsters[0] = {"a", 12, 3, 1};
  tables.monsters[1] = {"b", 40, 1, 0};  // not activated
  tables.bosses[0] = {"c", 12, 2, 1};
  tables.bosses[1] = {"d", 50, 1, 0};    // never appears
  EXPECT_EQ(2, findEarliestLevel(tables, 12));
  EXPECT_EQ(16, findEarliestLevel(tables, 13));
  EXPECT_EQ(2, findEarliestLevel(tables, -1));
}
