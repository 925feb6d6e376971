// rules_test.cpp: the qlvl spread, class fit and combination rules, and
// their precedence.
#include "checker/rules.h"

#include <gtest/gtest.h>

#include "tests/checker_world.h"

namespace {

constexpr OccursMask kEveryClass = 0x7E;  // the bits of classes 1 to 6

// Tables of one base item, one prefix and one suffix, for the rules alone.
struct OneItem {
  GameTables tables;
  OneItem(ItemClass baseClass, AffixEntry prefix, AffixEntry suffix) {
    tables.baseItems = {{"base", 1, baseClass, ""}};
    tables.prefixes = {prefix};
    tables.suffixes = {suffix};
  }
  Verdict verdict(bool withPrefix = true, bool withSuffix = true) const {
    ParsedItem item;
    item.prefixIndex = withPrefix ? 0 : -1;
    item.suffixIndex = withSuffix ? 0 : -1;
    return evaluateRules(tables, item);
  }
};

AffixEntry affix(int qlvl, OccursMask occurs = kEveryClass, int combo = 0) {
  return {"affix", qlvl, combo, occurs};
}

}  // namespace

TEST(RulesTest, QlvlSpreadPairs) {
  const struct { int p, s; bool ok; } cases[] = {
      {5, 11, true},  {5, 12, false}, {12, 5, false}, {50, 25, true},
      {25, 50, true}, {60, 24, false}, {49, 20, false}, {1, 3, true},
      {0, 1, true},   {0, 2, false},
  };
  for (const auto& c : cases) {
    const OneItem item(ItemClass::kWeapon, affix(c.p), affix(c.s));
    EXPECT_EQ(c.ok ? Reason::kNone : Reason::kSpread, item.verdict().reason)
        << c.p << " " << c.s;
  }
  // One affix always passes.
  const OneItem single(ItemClass::kWeapon, affix(0), affix(90));
  EXPECT_EQ(Reason::kNone, single.verdict(false, true).reason);
}

TEST(RulesTest, ClassFitOfEveryClass) {
  const ItemClass classes[] = {ItemClass::kWeapon, ItemClass::kBow,
                               ItemClass::kShield, ItemClass::kArmor,
                               ItemClass::kStaff,  ItemClass::kJewelry};
  for (ItemClass c : classes) {
    SCOPED_TRACE(static_cast<int>(c));
    const OccursMask bit = classFitBit(c);
    const OccursMask others = kEveryClass & ~bit;
    EXPECT_EQ(Reason::kSuffixMisfit,
              OneItem(c, affix(1, bit), affix(1, others)).verdict().reason);
    EXPECT_EQ(Reason::kPrefixMisfit,
              OneItem(c, affix(1, others), affix(1, bit)).verdict().reason);
    EXPECT_EQ(Reason::kBothMisfit,
              OneItem(c, affix(1, others), affix(1, others)).verdict().reason);
    EXPECT_EQ(Reason::kNone,
              OneItem(c, affix(1, bit), affix(1, bit)).verdict().reason);
  }
  // Class other takes no affix at all.
  const OneItem other(ItemClass::kOther, affix(1), affix(1));
  EXPECT_EQ(Reason::kPrefixMisfit, other.verdict(true, false).reason);
}

TEST(RulesTest, CombinationConflictsOnlyAtSeventeen) {
  const struct { int p, s; bool conflict; } cases[] = {
      {1, 16, true}, {16, 1, true}, {16, 16, false}, {0, 0, false},
      {1, 1, false}, {0, 17, true}, {10, 8, false},
  };
  for (const auto& c : cases) {
    const OneItem item(ItemClass::kWeapon, affix(1, kEveryClass, c.p),
                       affix(1, kEveryClass, c.s));
    EXPECT_EQ(c.conflict ? Reason::kCombination : Reason::kNone,
              item.verdict().reason)
        << c.p << " " << c.s;
  }
}

TEST(RulesTest, FirstBrokenRuleGivesTheReason) {
  // A conflict, a spread too wide and both misfits at once: the conflict.
  OneItem all(ItemClass::kArmor, affix(1, classFitBit(ItemClass::kBow), 1),
              affix(40, classFitBit(ItemClass::kBow), 16));
  EXPECT_EQ(Reason::kCombination, all.verdict().reason);
  all.tables.prefixes[0].comboGroup = 0;
  EXPECT_EQ(Reason::kSpread, all.verdict().reason);
  all.tables.suffixes[0].qlvl = 2;
  EXPECT_EQ(Reason::kBothMisfit, all.verdict().reason);
}

TEST(RulesTest, VerdictNamesTheParts) {
  const GameTables tables = loadTables(checkerWorld());
  Verdict v = evaluateRules(tables, ParsedItem{0, -1, 0, false, false});
  EXPECT_EQ(Reason::kNone, v.reason);  // flail of the hawk
  EXPECT_EQ("none", v.prefixName);
  EXPECT_EQ("flail", v.baseName);
  EXPECT_EQ("the hawk", v.suffixName);
  EXPECT_FALSE(v.isBareBase);

  v = evaluateRules(tables, ParsedItem{0, -1, -1, false, true});
  EXPECT_TRUE(v.isUnique);
  EXPECT_EQ(Reason::kNone, v.reason);
  EXPECT_EQ("tidecaller", v.baseName);
  EXPECT_EQ(30, v.baseQlvl);

  // A spell on a weapon: spells occur on staves only.
  v = evaluateRules(tables, ParsedItem{1, -1, 0, true, false});
  EXPECT_TRUE(v.hasSpell);
  EXPECT_EQ("sparks", v.suffixName);
  EXPECT_EQ(10, v.suffixQlvl);
  EXPECT_EQ(Reason::kSuffixMisfit, v.reason);
  // On a staff it fits; a spell without a staff level fits nothing.
  EXPECT_EQ(Reason::kNone,
            evaluateRules(tables, ParsedItem{3, -1, 0, true, false}).reason);
  EXPECT_EQ(Reason::kSuffixMisfit,
            evaluateRules(tables, ParsedItem{3, -1, 2, true, false}).reason);

  v = evaluateRules(tables, ParsedItem{2, -1, -1, false, false});
  EXPECT_TRUE(v.isBareBase);
  EXPECT_EQ(Reason::kNone, v.reason);
}
