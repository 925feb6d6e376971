// rules_test.cpp: the qlvl spread, class fit and combination rules, and
// their precedence.
#include "checker/rules.h"

#include <gtest/gtest.h>

#include "tests/checker_world.h"

namespace {

constexpr OccursMask kEveryClass = 0x7E;  // the bits of classes 1 to 6

// Tables of one base item, one prefix and one suffix, for the rules alone.
struct OneItem {
  // Open to the tests, which may change a row between two verdicts.
  GameTables tables;
  OneItem(ItemClass baseClass, AffixEntry prefix, AffixEntry suffix) {
    tables.baseItems.resize(1);
    tables.baseItems[0].name = "base";
    tables.baseItems[0].qlvl = 1;
    tables.baseItems[0].itemClass = baseClass;
    tables.prefixes = {prefix};
    tables.suffixes = {suffix};
  }
  // Resolves the item anew on each call, so a change to `tables` shows in the next verdict. A part
  // switched off gets row -1, which resolves to null.
  Verdict verdict(bool withPrefix = true, bool withSuffix = true) const {
    const ParsedItem item =
        baseItem(0, withPrefix ? 0 : -1, withSuffix ? 0 : -1);
    return evaluateRules(resolveItem(tables, item));
  }
};

// The defaults keep the fit rules (on classes 1 to 6) and the combination rule quiet, so that a
// test sees only the rule it varies.
AffixEntry affix(int qlvl, OccursMask occurs = kEveryClass, int combo = 0) {
  AffixEntry a;
  a.name = "affix";
  a.qlvl = qlvl;
  a.comboGroup = combo;
  a.occursMask = occurs;
  return a;
}

}  // namespace

TEST(RulesTest, QlvlSpreadPairs) {
  // Pairs on both sides of the limit: for 5 and 11, 11 - 1 = 10 is not above 2 * 5, while 12 gives
  // 11 and breaks the rule. For 60 and 24 the high-qlvl exemption fails by one, and 59 > 48.
  const struct {
    int p, s;
    bool ok;
  } cases[] = {
      {5, 11, true},  {5, 12, false},  {12, 5, false},  {50, 25, true},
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
  // With its prefix this item would break the spread rule, as 89 > 0 and qlvl 0 is too low for the
  // exemption.
  EXPECT_EQ(Reason::kNone, single.verdict(false, true).reason);
}

TEST(RulesTest, ClassFitOfEveryClass) {
  const ItemClass classes[] = {ItemClass::kWeapon, ItemClass::kBow,
                               ItemClass::kShield, ItemClass::kArmor,
                               ItemClass::kStaff,  ItemClass::kJewelry};
  for (ItemClass c : classes) {
    SCOPED_TRACE(static_cast<int>(c));
    const OccursMask bit = classFitBit(c);
    // Every class bit but the one under test, so an affix with this mask fits all the other
    // classes and still has to be refused here.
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
  // The suffix is left out because it would misfit too, and the reason would then be kBothMisfit,
  // which comes before kPrefixMisfit.
  EXPECT_EQ(Reason::kPrefixMisfit, other.verdict(true, false).reason);
}

TEST(RulesTest, CombinationConflictsOnlyAtSeventeen) {
  // Sums on and around 17: 10 + 8 = 18 and 16 + 16 = 32 pass, and 0 + 17 conflicts though one side
  // is 0. Equal qlvls and full class masks keep the later rules from giving a reason of their own.
  const struct {
    int p, s;
    bool conflict;
  } cases[] = {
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
  // Each step mends only the rule that answered last, so the next in precedence shows: the sum
  // falls from 17 to 16, leaving the spread, where 40 - 1 = 39 > 2 * 1.
  all.tables.prefixes[0].comboGroup = 0;
  EXPECT_EQ(Reason::kSpread, all.verdict().reason);
  // Now 2 - 1 = 1 is within 2 * 1, and what remains is that both affixes fit bows only, on an
  // armor base.
  all.tables.suffixes[0].qlvl = 2;
  EXPECT_EQ(Reason::kBothMisfit, all.verdict().reason);
}

// Through the parts of the checker world's items: a unique item goes
// through the rules and breaks none; a spell occurs on staves only, and
// not at all without a staff level.
TEST(RulesTest, RulesOnTheWorldsItems) {
  const GameTables tables = loadTables(checkerWorld());
  // The spell cases fail in two ways: sparks has the staff bit, which the flail's class lacks,
  // while null hex gets an empty mask and so fits no base, not even a staff.
  const struct {
    const char* what;
    ParsedItem item;
    Reason reason;
  } cases[] = {
      {"flail of the hawk", baseItem(0, -1, 0), Reason::kNone},
      {"tidecaller", uniqueItem(0), Reason::kNone},
      {"reed flail of sparks", staffWithSpell(1, -1, 0), Reason::kSuffixMisfit},
      {"driftwood staff of sparks", staffWithSpell(3, -1, 0), Reason::kNone},
      {"driftwood staff of null hex", staffWithSpell(3, -1, 2),
       Reason::kSuffixMisfit},
      {"quilted vest", baseItem(2), Reason::kNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.reason, evaluateRules(resolveItem(tables, c.item)).reason)
        << c.what;
  }
}

// The parts that a parse names, looked up.
TEST(ResolvedItemTest, NamesAndQlvlsOfTheParts) {
  const GameTables tables = loadTables(checkerWorld());
  // `r` holds pointers into `tables`, which therefore has to outlive it.
  ResolvedItem r = resolveItem(tables, baseItem(0, -1, 0));
  EXPECT_EQ(nullptr, r.prefix);
  EXPECT_EQ("flail", baseNameOf(r));
  EXPECT_EQ("the hawk", suffixNameOf(r));
  EXPECT_FALSE(isBareBase(r));
  r = resolveItem(tables, uniqueItem(0));
  EXPECT_EQ("tidecaller", baseNameOf(r));
  EXPECT_EQ(30, baseQlvlOf(r));
  EXPECT_FALSE(hasSuffixOrSpell(r));
  r = resolveItem(tables, staffWithSpell(3, -1, 0));
  // The same two functions serve suffix and spell; for a spell the qlvl is its staffQlvl.
  EXPECT_EQ("sparks", suffixNameOf(r));
  EXPECT_EQ(10, suffixQlvlOf(r));
  EXPECT_TRUE(isBareBase(resolveItem(tables, baseItem(2))));
}
