// item_sources_test.cpp: the window roll, the lowest value, each source's
// line and the never line, on small hand-filled tables.
#include "checker/item_sources.h"

#include "checker/text_append.h"
#include "gamedata/release.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace {

// The profile that linesOf uses when a case names none.
const VersionProfile kV109 = selectVersionProfile(GameVersion::kDiablo109);

constexpr ItemClass kWeapon = ItemClass::kWeapon;
constexpr ItemClass kArmor = ItemClass::kArmor;
constexpr ItemClass kStaff = ItemClass::kStaff;
constexpr ItemClass kJewelry = ItemClass::kJewelry;
constexpr ItemClass kOther = ItemClass::kOther;

// Ors the classes' fit bits into one mask; an empty list gives 0, an affix that occurs on nothing.
OccursMask on(std::initializer_list<ItemClass> classes) {
  OccursMask mask = 0;
  for (ItemClass c : classes) mask |= classFitBit(c);
  return mask;
}

// A normal affix of no price.
AffixEntry affix(const char* name, int qlvl, OccursMask occurs) {
  // The fields not set here keep AffixEntry's defaults, so tests set a curse, a price or a power
  // on top where a case needs it.
  AffixEntry a;
  a.name = name;
  a.qlvl = qlvl;
  a.occursMask = occurs;
  return a;
}

AffixEntry cursed(AffixEntry a) {
  a.cursed = true;
  return a;
}

// The roll ors the bytes of prefix and suffix. 0x10 and 0x01 exclude each other because they make
// 0x11, and a suffix with 0x11 is excluded by itself.
AffixEntry goodEvil(AffixEntry a, int byte) {
  a.comboGroup = byte;
  return a;
}

// An affix that adds `multiplier` times the cost and `minValue` to
// `maxValue`, rolled from param1 to param2.
AffixEntry priced(AffixEntry a, int32_t multiplier, int32_t minValue,
                  int32_t maxValue, int32_t param1 = 1, int32_t param2 = 2) {
  // The default params 1 and 2 put the affix in the rolled case, where the lower of the two values
  // counts. The affix is taken by value, so a shared one such as `none` can be priced differently
  // in each case.
  a.multiplier = multiplier;
  a.minValue = minValue;
  a.maxValue = maxValue;
  a.param1 = param1;
  a.param2 = param2;
  return a;
}

// By default a row can be found. The item id matters only to the uniques, which find their base
// rows by it.
BaseItemEntry base(const char* name, ItemClass c, int qlvl, int32_t cost,
                   bool findable = true, int itemId = 0) {
  BaseItemEntry b;
  b.name = name;
  b.itemClass = c;
  b.qlvl = qlvl;
  b.cost = cost;
  b.findable = findable;
  b.itemId = itemId;
  return b;
}

SpellEntry spell(const char* name, int staffQlvl, int32_t fewest, int32_t most,
                 int32_t costPerCharge) {
  return {name, staffQlvl, fewest, most, costPerCharge};
}

// An index of -1 stands for no prefix or no suffix.
ParsedItem parsed(int baseRow, int prefix = -1, int suffix = -1) {
  return baseItem(baseRow, prefix, suffix);
}

ParsedItem withSpell(int baseRow, int prefix, int spellRow) {
  return staffWithSpell(baseRow, prefix, spellRow);
}

ParsedItem uniqueRow(int row) { return uniqueItem(row); }

// Runs the whole path from tables to text: index, resolved item, sources, lines. The index is
// built here, after the case has filled its tables, because it is counted once and would not
// follow later changes.
std::string linesOf(const GameTables& t, const ParsedItem& item,
                    bool cannotBeDropped,
                    const VersionProfile& profile = kV109) {
  const SourceIndex index = buildSourceIndex(t, profile);
  std::string out;
  appendItemSourceLines(findItemSources(t, index, resolveItem(t, item)),
                        cannotBeDropped, &out);
  return out;
}

// Written out in full, so that a change to the wording in kNeverMadeText fails here.
const char kNever[] =
    "No monster, chest, shop or quest makes it: the game never makes this "
    "item.\n";

}  // namespace

// One jewelry prefix and suffix of qlvl 10 leave a ring plain only in
// windows without 10; onlyGood leaves cursed rows out, and a staff's window
// the charges prefix.
TEST(ItemSourcesTest, PlainRoll) {
  GameTables t;
  t.prefixes = {affix("bright", 10, on({kJewelry})),
                affix("grim", 4, on({kJewelry})),
                priced(affix("plenty", 6, on({kStaff})), 0, 0, 0),
                affix("wise", 12, on({kStaff}))};
  t.prefixes[1].cursed = true;
  // This power marks "plenty" as the prefix that gives charges, which a staff's window roll leaves
  // out.
  t.prefixes[2].power = 15;
  t.suffixes = {affix("the owl", 10, on({kJewelry})),
                goodEvil(affix("both", 3, on({kJewelry, kStaff})), 0x11),
                cursed(affix("ill", 5, on({kJewelry}))),
                affix("sparks", 3, on({kStaff}))};
  // The curse and the power are set before this line, since the index counts the affixes once.
  const SourceIndex index = buildSourceIndex(t, kV109);
  // Plain holds when the prefixes or the suffixes have no row that fits. For a staff in 3-6,
  // "plenty" is left out and "wise" is too high, so no prefix fits; in 3-12 "wise" and "sparks"
  // both fit and plain fails. The window with the extreme int bounds covers every qlvl without
  // overflowing.
  const struct {
    ItemClass c;
    int lo, hi;
    bool onlyGood, holds;
  } cases[] = {
      {kJewelry, 5, 9, false, true},   // no prefix fits
      {kJewelry, 3, 4, false, true},   // grim; "both" is good and evil
      {kJewelry, 4, 5, false, true},   // grim and ill, but onlyGood may be on
      {kJewelry, 4, 5, true, true},    // neither counts
      {kJewelry, 9, 11, true, false},  // bright and the owl
      {kJewelry, 10, 10, false, false},
      {kJewelry, 11, 9, false, true},  // an empty window
      {kJewelry, INT32_MIN, INT32_MAX, true, false},
      {kStaff, 3, 6, true, true},     // plenty gives charges
      {kStaff, 3, 12, true, false},   // wise and sparks
      {kStaff, 6, 12, true, true},    // no suffix
      {kOther, 0, 255, false, true},  // nothing occurs on it
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.holds, plainRollHolds(index.rolls, c.c, c.lo, c.hi, c.onlyGood))
        << static_cast<int>(c.c) << " " << c.lo << "-" << c.hi << " "
        << c.onlyGood;
  }
}

TEST(ItemSourcesTest, LowestValue) {
  // Carries no price and occurs on nothing; lowestValue reads neither the name nor the classes.
  const AffixEntry none = affix("none", 1, 0);
  // Ten charges at 50 add 500 / 5 = 100, so a cost of 1000 becomes 1100, and 2200 with a
  // multiplier of 2. Without affixes the multiplier sum is 0, the cost drops out and the minimum
  // of 1 is left.
  const SpellEntry bolt = spell("bolt", 2, 10, 20, 50);
  // Five charges would give 1050 x 2 = 2100. The expected 2200 shows that they are ignored.
  const SpellEntry fewer = spell("bolt", 2, 10, 5, 50);  // most below fewest
  // Twenty charges at -50 lower the cost to 800, so 1600 beats the 1800 of ten charges.
  const SpellEntry cheaper = spell("bolt", 2, 10, 20, -50);
  // The fewest charges times the cost per charge is exactly 2^62, the largest product that is not
  // cut off.
  const SpellEntry hostile = spell("bolt", 2, INT32_MIN, INT32_MAX, INT32_MIN);
  const int64_t k62 = int64_t{1} << 62;
  // The hostile rows take the 32-bit extremes. Two INT32_MAX multipliers times an INT32_MAX cost
  // pass 2^62 and saturate, then the two low values of 5 are added: 2^62 + 10. Two INT32_MIN
  // multipliers sum to -2^32, which divides the cost down to 0 and leaves just the two added
  // values.
  const struct {
    const char* what;
    int32_t cost;
    AffixEntry prefix, suffix;
    bool hasPrefix, hasSuffix;
    const SpellEntry* spell;
    int64_t value;
  } cases[] = {
      {"plain: the cost, even below 1", -50, none, none, false, false, nullptr,
       -50},
      {"param2 > param1 takes the lower", 1000, priced(none, 2, 300, 100), none,
       true, false, nullptr, 2100},
      {"param2 < param1 takes min value", 1000, priced(none, 2, 300, 100, 5, 1),
       none, true, false, nullptr, 2300},
      {"both affixes add up", 1000, priced(none, 2, 300, 100),
       priced(none, 1, 50, 70), true, true, nullptr, 3150},
      {"a negative multiplier divides", 1003, priced(none, -4, 300, 400), none,
       true, false, nullptr, 50},  // 1003 / -4 = -250, toward zero
      {"at least 1", 1000, priced(none, -1, 300, 400), none, true, false,
       nullptr, 1},
      {"a negative cost times M, then divided", -100, priced(none, 2, 40, 50),
       none, true, false, nullptr, 40},
      {"a suffix of no multiplier", 1000, none, priced(none, 0, 7, 9), false,
       true, nullptr, 7},
      {"a spell alone", 1000, none, none, false, false, &bolt, 1},
      {"the fewest charges", 1000, priced(none, 2, 0, 0), none, true, false,
       &bolt, 2200},
      {"the most charges only above the fewest", 1000, priced(none, 2, 0, 0),
       none, true, false, &fewer, 2200},
      {"the most charges when cheaper", 1000, priced(none, 2, 0, 0), none, true,
       false, &cheaper, 1600},
      {"hostile: saturated", INT32_MAX, priced(none, INT32_MAX, 5, 6),
       priced(none, INT32_MAX, 5, 6), true, true, nullptr, k62 + 10},
      {"hostile: a negative product divided", INT32_MIN,
       priced(none, INT32_MAX, INT32_MIN, INT32_MIN), none, true, false,
       nullptr, 1},
      {"hostile: negative multipliers", INT32_MAX,
       priced(none, INT32_MIN, INT32_MAX, INT32_MAX),
       priced(none, INT32_MIN, INT32_MAX, INT32_MAX), true, true, nullptr,
       2 * int64_t{INT32_MAX}},
      // The fewest give (2^31 x 2^31) / 5 + 2^31 - 1; the most a negative
      // cost, times 1 and then divided by itself: 1.
      {"hostile: charges", INT32_MAX, priced(none, 1, 0, 0), none, true, false,
       &hostile, 1},
  };
  for (const auto& c : cases) {
    // The flags turn unused affixes into null pointers. Passing the unpriced `none` instead would
    // take the plain item off its early return and raise -50 to 1.
    EXPECT_EQ(c.value, lowestValue(c.cost, c.hasPrefix ? &c.prefix : nullptr,
                                   c.hasSuffix ? &c.suffix : nullptr, c.spell))
        << c.what;
  }
}

TEST(ItemSourcesTest, LevelSets) {
  // Builds a set from runs that include both ends. The shifted one is a LevelSet so that level 63
  // can be set.
  const auto levels = [](std::initializer_list<std::pair<int, int>> runs) {
    LevelSet set = 0;
    for (auto [from, to] : runs) {
      for (int l = from; l <= to; ++l) set |= LevelSet{1} << l;
    }
    return set;
  };
  // Covers the empty set, the singular "level" for a single one, a run of just two levels,
  // separate runs, and the highest bit.
  const struct {
    LevelSet set;
    const char* text;
  } cases[] = {
      {0, ""},
      {levels({{7, 7}}), "level 7"},
      {levels({{5, 6}}), "levels 5-6"},
      {levels({{5, 5}, {8, 11}, {26, 50}}), "levels 5, 8-11, 26-50"},
      {levels({{1, 1}, {3, 3}, {63, 63}}), "levels 1, 3, 63"},
  };
  for (const auto& c : cases) {
    // Starting with some text shows that appendLevelRuns adds to the string rather than replacing
    // it, and adds nothing for an empty set.
    std::string out = "at ";
    appendLevelRuns(c.set, &out);
    EXPECT_EQ(std::string("at ") + c.text, out);
  }
}

// Each case fills its own tables, then checks one item's lines.
TEST(ItemSourcesTest, Lines) {
  using Fill = void (*)(GameTables&);
  // The lambdas capture nothing, so they convert to the plain function pointer Fill. In the first
  // case qlvl 3 needs item level 4, which dungeon level 2 gives. In the second, qlvl 12 means shop
  // level 12, told as dungeon level 10 and character level 20.
  const struct {
    const char* what;
    Fill fill;
    ParsedItem item;
    bool cannotBeDropped;
    const char* lines;
  } cases[] = {
      {"a plain weapon everywhere",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 3, 500)}; },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 2.\n"
       "Griswold sells it from the start.\n"
       "Griswold's premium items offer it at character levels 1-16.\n"
       "Wirt sells it at character levels 3-50.\n"},
      {"a later shop level",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 12, 500)}; },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 6.\n"
       "Griswold sells it once you have been to dungeon level 10 (character "
       "level 20 in multiplayer).\n"
       "Griswold's premium items offer it at character levels 10-50.\n"
       "Wirt sells it at character levels 12-50.\n"},
      {"Griswold's cap, not Wirt's",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 3, 140000)}; },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 2.\n"
       "Griswold sells it from the start.\n"
       "Griswold's premium items offer it at character levels 1-16.\n"},
      {"above every cap",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 3, 140001)}; },
       parsed(0), false, "Chests and barrels hold it from dungeon level 2.\n"},
      {"a hostile cost",
       [](GameTables& t) {
         // A plain item's value is its cost, so the lowest int passes both caps, and no step may
         // negate it as an int.
         t.baseItems = {base("blade", kWeapon, 3, INT32_MIN)};
       },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 2.\n"
       "Griswold sells it from the start.\n"
       "Griswold's premium items offer it at character levels 1-16.\n"
       "Wirt sells it at character levels 3-50.\n"},
      {"a plain ring: two runs, single player",
       [](GameTables& t) {
         // Both affixes have qlvl 10, so a plain ring needs a window without 10. Premium levels
         // 5-9 end below it, and 22-23 start at 11; levels from 24 on no longer take a base of
         // qlvl 5. That makes the two runs of character levels. Wirt rolls at twice the character
         // level, so he first clears 10 at character level 11.
         t.prefixes = {affix("bright", 10, on({kJewelry}))};
         t.suffixes = {affix("the owl", 10, on({kJewelry}))};
         t.baseItems = {base("ring", kJewelry, 5, 1000)};
       },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 3.\n"
       "Griswold's premium items offer it at character levels 3-10, 20-24 "
       "(single player).\n"
       "Wirt sells it at character levels 11-50 (single player).\n"},
      {"a chest rolls a ring with onlyGood off...",
       [](GameTables& t) {
         // Dungeon level 6 reaches qlvl 12, but its window still holds both affixes; the first
         // window above 10 belongs to item level 22, dungeon level 11. The cost of 100000 is
         // within Griswold's cap and over Wirt's, so Wirt has no line.
         t.prefixes = {affix("bright", 10, on({kJewelry}))};
         t.suffixes = {affix("the owl", 10, on({kJewelry}))};
         t.baseItems = {base("ring", kJewelry, 12, 100000)};
       },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 11.\n"
       "Griswold's premium items offer it at character levels 20-50 "
       "(single player).\n"},
      {"...which the game turns on: a cursed suffix does not count",
       [](GameTables& t) {
         t.prefixes = {affix("bright", 10, on({kJewelry}))};
         // With onlyGood on, the cursed suffix drops out and no suffix fits, so the ring can be
         // plain as soon as its qlvl is reached, at item level 12.
         t.suffixes = {cursed(affix("the owl", 10, on({kJewelry})))};
         t.baseItems = {base("ring", kJewelry, 12, 100000)};
       },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 6.\n"
       "Griswold's premium items offer it at character levels 10-50 "
       "(single player).\n"},
      {"a suffix good and evil never counts",
       [](GameTables& t) {
         t.prefixes = {affix("bright", 10, on({kJewelry}))};
         // The byte 0x11 is good and evil at once, so this suffix fits no roll, and the result
         // equals that of the cursed one.
         t.suffixes = {goodEvil(affix("the owl", 10, on({kJewelry})), 0x11)};
         t.baseItems = {base("ring", kJewelry, 12, 100000)};
       },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 6.\n"
       "Griswold's premium items offer it at character levels 10-50 "
       "(single player).\n"},
      {"one level",
       [](GameTables& t) { t.baseItems = {base("ring", kJewelry, 50, 10)}; },
       parsed(0), false,
       "Wirt sells it at character level 50 (single player).\n"},
      {"rows of one name, each with its class: not single player",
       [](GameTables& t) {
         // The ring row gives the lowest chest level and the armor row extends the premium levels
         // to 50. The armor also removes the single player note. Its qlvl 20 is past Griswold's
         // last shop level, so his basic stock has no line.
         t.baseItems = {base("band", kJewelry, 5, 10),
                        base("band", kArmor, 20, 10)};
       },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 3.\n"
       "Griswold's premium items offer it at character levels 3-50.\n"
       "Wirt sells it at character levels 5-50.\n"},
      {"rows never found are not checked",
       [](GameTables& t) {
         // The item parsed is the armor row, which is not findable, yet the lines come from the
         // ring row of the same name. Griswold's basic stock is absent because rings are not part
         // of it.
         t.baseItems = {base("band", kJewelry, 5, 10),
                        base("band", kArmor, 5, 10, false)};
       },
       parsed(1), false,
       "Chests and barrels hold it from dungeon level 3.\n"
       "Griswold's premium items offer it at character levels 3-24 "
       "(single player).\n"
       "Wirt sells it at character levels 5-50 (single player).\n"},
      {"other: chests only",
       [](GameTables& t) { t.baseItems = {base("tonic", kOther, 1, 20)}; },
       parsed(0), false, "Chests and barrels hold it from dungeon level 1.\n"},
      {"a cursed prefix: never in a shop",
       [](GameTables& t) {
         // The shops roll with onlyGood on, which leaves a cursed prefix out; a chest rolls with
         // it off.
         t.prefixes = {cursed(affix("grim", 3, on({kWeapon})))};
         t.baseItems = {base("blade", kWeapon, 3, 500)};
       },
       parsed(0, 0), false,
       "Chests and barrels hold it from dungeon level 2.\n"},
      {"good and evil exclude each other",
       [](GameTables& t) {
         // Each affix would fit alone at item level 4, but 0x10 or-ed with 0x01 is good and evil
         // both. An item with affixes is not one the game places itself, so the never line
         // follows.
         t.prefixes = {goodEvil(affix("holy", 3, on({kWeapon})), 0x10)};
         t.suffixes = {goodEvil(affix("ruin", 3, on({kWeapon})), 0x01)};
         t.baseItems = {base("blade", kWeapon, 3, 500)};
       },
       parsed(0, 0, 0), true, kNever},
      {"a plain staff",
       [](GameTables& t) { t.baseItems = {base("rod", kStaff, 2, 300)}; },
       parsed(0), false,
       "Chests and barrels hold it from dungeon level 1.\n"
       "Adria sells it from the start.\n"},
      {"a charges prefix without a spell: never",
       [](GameTables& t) {
         t.prefixes = {priced(affix("plenty", 6, on({kStaff})), 1, 100, 100)};
         // Without a spell a staff takes the window roll, where a prefix that gives charges does
         // not fit at any level.
         t.prefixes[0].power = 15;
         t.baseItems = {base("rod", kStaff, 2, 300)};
       },
       parsed(0, 0), true, kNever},
      {"a charges prefix with a spell",
       [](GameTables& t) {
         // The prefix of qlvl 6 decides: dungeon level 3 is the first with item level 6, where
         // spells up to staff level 3 are allowed. Adria's cheapest is 300 + 10 x 100 / 5 = 500,
         // plus 100 for the prefix.
         t.prefixes = {priced(affix("plenty", 6, on({kStaff})), 1, 100, 100)};
         t.prefixes[0].power = 15;
         t.baseItems = {base("rod", kStaff, 2, 300)};
         t.spells = {spell("bolt", 2, 10, 20, 100)};
       },
       withSpell(0, 0, 0), false,
       "Chests and barrels hold it from dungeon level 3.\n"
       "Adria sells it from the start.\n"},
      {"a spell without a prefix: not Adria's",
       [](GameTables& t) {
         // The same tables, with the prefix left off the item. Adria rolls with onlyGood on and
         // has to add a good staff prefix when one exists up to the item level, so she cannot sell
         // the staff without one. A chest can, from item level 4, where a spell of staff level 2
         // is allowed.
         t.prefixes = {priced(affix("plenty", 6, on({kStaff})), 1, 100, 100)};
         t.prefixes[0].power = 15;
         t.baseItems = {base("rod", kStaff, 2, 300)};
         t.spells = {spell("bolt", 2, 10, 20, 100)};
       },
       withSpell(0, -1, 0), false,
       "Chests and barrels hold it from dungeon level 2.\n"},
      {"a spell without a prefix, and no good staff prefix up to lvl",
       [](GameTables& t) {
         // The spell's staff level 8 needs item level 16: dungeon level 8, or shop level 8, told
         // as dungeon level 6. At 16 "wise" is still too high and "grim" is cursed, so Adria has
         // no good prefix that she must add.
         t.prefixes = {affix("wise", 20, on({kStaff})),
                       cursed(affix("grim", 1, on({kStaff})))};
         t.baseItems = {base("rod", kStaff, 2, 300)};
         t.spells = {spell("bolt", 8, 10, 20, 100)};
       },
       withSpell(0, -1, 0), false,
       "Chests and barrels hold it from dungeon level 8.\n"
       "Adria sells it once you have been to dungeon level 6 (character "
       "level 12 in multiplayer).\n"},
      {"a spell on no staff",
       [](GameTables& t) {
         t.baseItems = {base("rod", kStaff, 2, 300)};
         // Half an item level does not reach 255 at any source, so nothing makes this staff.
         t.spells = {spell("null", 255, 1, 1, 1)};
       },
       withSpell(0, -1, 0), true, kNever},
      {"Adria's cap with the charges",
       [](GameTables& t) {
         // Ten charges add 40002, for a value of 140002, just over the shop cap of 140000. The
         // chest line stays because chests have no cap.
         t.prefixes = {priced(affix("wise", 3, on({kStaff})), 1, 0, 0)};
         t.baseItems = {base("rod", kStaff, 2, 100000)};
         t.spells = {spell("bolt", 2, 10, 20, 20001)};
       },
       withSpell(0, 0, 0), false,
       "Chests and barrels hold it from dungeon level 2.\n"},
      {"Adria's cap with the fewest charges",
       [](GameTables& t) {
         t.prefixes = {priced(affix("wise", 3, on({kStaff})), 1, 0, 0)};
         t.baseItems = {base("rod", kStaff, 2, 100000)};
         // One less per charge adds 40000, and a value equal to the cap is still sold.
         t.spells = {spell("bolt", 2, 10, 20, 20000)};
       },
       withSpell(0, 0, 0), false,
       "Chests and barrels hold it from dungeon level 2.\n"
       "Adria sells it from the start.\n"},
      {"Adria's cap met by the most charges",
       [](GameTables& t) {
         // Sixty charges at -1000 take off 12000, which brings the lowest value under the cap of
         // 140000, although the fewest charges leave it above.
         t.prefixes = {priced(affix("wise", 3, on({kStaff})), 1, 0, 0)};
         t.baseItems = {base("rod", kStaff, 2, 150000)};
         t.spells = {spell("bolt", 2, 10, 60, -1000)};  // 148000, 138000
       },
       withSpell(0, 0, 0), false,
       "Chests and barrels hold it from dungeon level 2.\n"
       "Adria sells it from the start.\n"},
      {"the most charges count only above the fewest",
       [](GameTables& t) {
         // The most charges are below the fewest, so ten charges set the value: 148000, over the
         // cap, and Adria has no line.
         t.prefixes = {priced(affix("wise", 3, on({kStaff})), 1, 0, 0)};
         t.baseItems = {base("rod", kStaff, 2, 150000)};
         t.spells = {spell("bolt", 2, 10, 5, -1000)};
       },
       withSpell(0, 0, 0), false,
       "Chests and barrels hold it from dungeon level 2.\n"},
      {"a unique: its bases' qlvl, no shop",
       [](GameTables& t) {
         // Of the two rows with item id 7, the one with qlvl 1 is not findable, so 20 counts. It
         // outweighs the unique's own qlvl 4, and item level 20 is dungeon level 10.
         t.baseItems = {base("blade", kWeapon, 20, 10, true, 7),
                        base("blade", kWeapon, 1, 10, false, 7)};
         t.uniqueItems = {{"edge", 4, 7}};
       },
       uniqueRow(0), false,
       "Chests and barrels hold it from dungeon level 10.\n"},
      {"a quest's unique",
       [](GameTables& t) {
         // The nine rows are identical, so the row number alone decides between a quest, a boss
         // and nothing. No base row has item id 9, and no chest line is expected.
         t.uniqueItems.assign(9, UniqueItemEntry{"reward", 40, 9});
       },
       uniqueRow(2), true, "A quest gives it: The Magic Rock.\n"},
      {"the last quest's",
       [](GameTables& t) {
         t.uniqueItems.assign(9, UniqueItemEntry{"reward", 40, 9});
       },
       uniqueRow(8), true, "A quest gives it: Anvil of Fury.\n"},
      {"a boss's unique, not a quest's",
       [](GameTables& t) {
         // Row 1 has no quest name. With no chest and no shop either, the never line is all that
         // remains.
         t.uniqueItems.assign(9, UniqueItemEntry{"reward", 40, 9});
       },
       uniqueRow(1), true, kNever},
      {"never made, but a monster drops it",
       [](GameTables& t) {
         // The same item as before, but cannotBeDropped is off: the never line needs that flag as
         // well as the lack of sources.
         t.uniqueItems.assign(9, UniqueItemEntry{"reward", 40, 9});
       },
       uniqueRow(1), false, ""},
      {"a base typed alone that the game places itself",
       [](GameTables& t) { t.baseItems = {base("rock", kOther, 1, 0, false)}; },
       parsed(0), true, ""},
      {"a never-found base with a prefix",
       [](GameTables& t) {
         // The name has no findable row, so no source is even tested. Unlike the rock typed alone,
         // the prefix keeps this from being an item the game places itself.
         t.prefixes = {affix("keen", 1, on({kWeapon}))};
         t.baseItems = {base("old blade", kWeapon, 1, 0, false)};
       },
       parsed(0, 0), true, kNever},
  };
  for (const auto& c : cases) {
    // Fresh tables for each case, so rows of one case cannot add affixes or names to the next.
    GameTables t;
    c.fill(t);
    EXPECT_EQ(c.lines, linesOf(t, c.item, c.cannotBeDropped)) << c.what;
  }
}

// A lowest value under the cap only at its lowest roll: min value below
// max value, or param2 not above param1; a negative multiplier.
TEST(ItemSourcesTest, CapsTestTheLowestRoll) {
  // The prefix's qlvl 10 sets these levels, not the blade's 3. Dungeon level 5 gives item level
  // 10. Premium levels 10-15 hold both the prefix and the base, which is character levels 8-16.
  // Wirt's window starts above 10 from item level 22, so he stops at character level 10.
  // Griswold's basic stock takes no prefix.
  const char kAll[] =
      "Chests and barrels hold it from dungeon level 5.\n"
      "Griswold's premium items offer it at character levels 8-16.\n"
      "Wirt sells it at character levels 5-10.\n";
  // The value is over Wirt's cap but within Griswold's.
  const char kPremium[] =
      "Chests and barrels hold it from dungeon level 5.\n"
      "Griswold's premium items offer it at character levels 8-16.\n";
  // The value is over both caps, and chests do not test it.
  const char kChest[] = "Chests and barrels hold it from dungeon level 5.\n";
  // The params choose which value counts. With 200000 and 80000, params 1 and 10 take 80000, while
  // 10 and 1 fix it at 200000. A multiplier of 0 drops the cost of 1000, and -4 takes 250 off,
  // which is just enough to pass Wirt's cap.
  const struct {
    int32_t multiplier, minValue, maxValue, param1, param2;
    const char* lines;
  } cases[] = {
      {1, 80000, 200000, 1, 10, kAll},       // 81000
      {1, 200000, 80000, 1, 10, kAll},       // min above max: 81000
      {1, 200000, 80000, 10, 1, kChest},     // param1 always: 201000
      {1, 100000, 80000, 10, 10, kPremium},  // 101000
      {0, 90200, 90200, 1, 2, kPremium},     // 90200
      {-4, 90200, 90200, 1, 2, kAll},        // 90200 + 1000 / -4 = 89950
  };
  for (const auto& c : cases) {
    GameTables t;
    t.prefixes = {priced(affix("rich", 10, on({kWeapon})), c.multiplier,
                         c.minValue, c.maxValue, c.param1, c.param2)};
    t.baseItems = {base("blade", kWeapon, 3, 1000)};
    EXPECT_EQ(c.lines, linesOf(t, parsed(0, 0), false))
        << c.multiplier << " " << c.minValue << " " << c.maxValue << " "
        << c.param1 << " " << c.param2;
  }
}

// Hellfire 1.01's rules, each case on its own tables: premium level P at
// character levels max(1, P - 3) to P + 2 (30 from 27 on), staves that
// always carry a spell where spells are allowed, the caps that the premium
// items and Wirt only try, the Crypt's item levels, the Bovine Plate.
TEST(ItemSourcesTest, HellfireLines) {
  const VersionProfile hellfire =
      selectVersionProfile(GameVersion::kHellfire101);
  using Fill = void (*)(GameTables&);
  // There is no cannotBeDropped here, because the loop passes true for each case; a case with a
  // source thus also shows that the never line stays away.
  const struct {
    const char* what;
    Fill fill;
    ParsedItem item;
    const char* lines;
  } cases[] = {
      {"a plain weapon everywhere: premium levels 3-15, character levels 1-17",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 3, 500)}; },
       parsed(0),
       "Chests and barrels hold it from dungeon level 2.\n"
       "Griswold sells it from the start.\n"
       "Griswold's premium items offer it at character levels 1-17.\n"
       "Wirt sells it at character levels 3-50.\n"},
      {"a later shop level, the Hive or the Crypt",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 12, 500)}; },
       parsed(0),
       "Chests and barrels hold it from dungeon level 6.\n"
       "Griswold sells it once you have been to dungeon level 10, the Hive "
       "or the Crypt (character level 20 in multiplayer).\n"
       "Griswold's premium items offer it at character levels 9-50.\n"
       "Wirt sells it at character levels 12-50.\n"},
      {"the Crypt's item levels 32 and 34",
       [](GameTables& t) {
         // Both bases are above the highest premium level, 30, so there is no premium line. Item
         // level 32 is enough for the maul but not for the pike, and the different names keep
         // their rows apart.
         t.baseItems = {base("maul", kWeapon, 31, 10),
                        base("pike", kWeapon, 33, 10)};
       },
       parsed(0),
       "Chests and barrels hold it from dungeon level 23.\n"
       "Wirt sells it at character levels 31-50.\n"},
      {"the Crypt's last level",
       [](GameTables& t) {
         // The same rows, asked about the pike: qlvl 33 needs item level 34, one dungeon level
         // deeper.
         t.baseItems = {base("maul", kWeapon, 31, 10),
                        base("pike", kWeapon, 33, 10)};
       },
       parsed(1),
       "Chests and barrels hold it from dungeon level 24.\n"
       "Wirt sells it at character levels 33-50.\n"},
      {"a plain staff: Griswold and his premium items, no chest",
       [](GameTables& t) { t.baseItems = {base("rod", kStaff, 2, 300)}; },
       parsed(0),
       "Griswold sells it from the start.\n"
       "Griswold's premium items offer it at character levels 1-13.\n"},
      {"a staff prefix without a spell: the premium items alone",
       [](GameTables& t) {
         // A premium window runs from half the level to the level, so qlvl 4 fits levels 4-9,
         // character levels 1-11. Chests, Adria and Wirt need a spell on the staff, and the basic
         // stock takes no prefix.
         t.prefixes = {affix("wise", 4, on({kStaff}))};
         t.baseItems = {base("rod", kStaff, 2, 300)};
       },
       parsed(0, 0),
       "Griswold's premium items offer it at character levels 1-11.\n"},
      {"a spell staff: chests, Adria, and Wirt to a monk",
       [](GameTables& t) {
         // With no staff prefix in the tables, a shop may sell the spell staff without one. Staff
         // level 2 needs item level 4, which is dungeon level 2 and, for Wirt, character level 2.
         t.baseItems = {base("rod", kStaff, 2, 300)};
         t.spells = {spell("bolt", 2, 10, 20, 100)};
       },
       withSpell(0, -1, 0),
       "Chests and barrels hold it from dungeon level 2.\n"
       "Adria sells it from the start.\n"
       "Wirt sells it at character levels 2-50, to a monk (other classes "
       "only after 199 failed tries).\n"},
      {"over every cap: the last tries",
       [](GameTables& t) { t.baseItems = {base("blade", kWeapon, 3, 200001)}; },
       parsed(0),
       "Chests and barrels hold it from dungeon level 2.\n"
       "Griswold's premium items offer it at character levels 1-17, only as "
       "the last of 150 tries (its value is over 200000).\n"
       "Wirt sells it at character levels 3-50, only as the last of 250 "
       "tries (its value is over 200000).\n"},
      {"a spell staff over the cap: Adria never, Wirt's both phrases",
       [](GameTables& t) {
         // A multiplier of 0 drops the cost and the charges, so the value is the prefix's 200001.
         // Adria has no last try and no line. The premium items do not roll spells, so Wirt alone
         // remains of the shops, with the staff phrase before the cap phrase.
         t.baseItems = {base("rod", kStaff, 2, 300)};
         t.spells = {spell("bolt", 2, 10, 20, 100)};
         t.prefixes = {
             priced(affix("wise", 1, on({kStaff})), 0, 200001, 200001)};
       },
       withSpell(0, 0, 0),
       "Chests and barrels hold it from dungeon level 2.\n"
       "Wirt sells it at character levels 2-50, to a monk (other classes "
       "only after 199 failed tries), only as the last of 250 tries (its "
       "value is over 200000).\n"},
      {"the rolls within the cap alone, with their rows' single player",
       [](GameTables& t) {
         // The armor row is over the cap and goes to the over-cap offers, which are not printed
         // while the ring row is within it. The note therefore describes the ring alone. The cost
         // has no effect on the chest level.
         t.baseItems = {base("band", kJewelry, 5, 10),
                        base("band", kArmor, 20, 300000)};
       },
       parsed(0),
       "Chests and barrels hold it from dungeon level 3.\n"
       "Griswold's premium items offer it at character levels 2-25 (single "
       "player).\n"
       "Wirt sells it at character levels 5-50 (single player).\n"},
      {"premium level 30 from character level 27",
       [](GameTables& t) { t.baseItems = {base("plate", kArmor, 30, 10)}; },
       parsed(0),
       "Chests and barrels hold it from dungeon level 15.\n"
       "Griswold's premium items offer it at character levels 27-50.\n"
       "Wirt sells it at character levels 30-50.\n"},
      {"the Bovine Plate",
       [](GameTables& t) {
         // Ten rows, one more than the v1.09 cases use, so that row 9 exists.
         t.uniqueItems.assign(10, UniqueItemEntry{"reward", 40, 9});
       },
       uniqueRow(9),
       "A quest gives it: The Jersey's Jersey (only when the game starts "
       "with Cowquest on its command line or in command.txt).\n"},
      {"a quest of v1.09's",
       [](GameTables& t) {
         // The same row number names the same quest as in the v1.09 case.
         t.uniqueItems.assign(10, UniqueItemEntry{"reward", 40, 9});
       },
       uniqueRow(8), "A quest gives it: Anvil of Fury.\n"},
      {"a spell on no staff",
       [](GameTables& t) {
         t.baseItems = {base("rod", kStaff, 2, 300)};
         // Staves must carry a spell for chests, Adria and Wirt, but this one's staff level is out
         // of reach for each of them.
         t.spells = {spell("null", 255, 1, 1, 1)};
       },
       withSpell(0, -1, 0), kNever},
  };
  for (const auto& c : cases) {
    GameTables t;
    c.fill(t);
    EXPECT_EQ(c.lines, linesOf(t, c.item, true, hellfire)) << c.what;
  }
}

// The sources of two readings of one item together: the lower levels, the
// character levels of both, and the rolls within a cap before those over it.
TEST(ItemSourcesTest, AddedSources) {
  const VersionProfile hellfire =
      selectVersionProfile(GameVersion::kHellfire101);
  ItemSources a;
  // Both readings need constants: without them addItemSources would copy `b` whole or skip it, and
  // nothing would be merged.
  a.constants = &hellfire.itemSources;
  a.chestLevel = 5;
  a.griswold = {7, false};
  // These levels are over the cap and disappear from the text, because `b` brings premium levels
  // within it.
  a.premium.overCap = {LevelSet{1} << 3, true, true};
  // This reading has just jewelry at Wirt. The merge with `b`, whose rows include other classes,
  // must remove the single player note.
  a.wirt.withinCap = {LevelSet{1} << 4, false, true};
  ItemSources b;
  b.constants = &hellfire.itemSources;
  b.chestLevel = 3;
  // The lower level wins together with its flag, so the line says "from the start" and not a
  // dungeon level.
  b.griswold = {6, true};
  // `a` has no level for Adria, and 0 means none there, so 8 is taken rather than 0. It is told as
  // dungeon level 6.
  b.adria = {8, false};
  b.premium.withinCap = {LevelSet{1} << 9, false, true};
  b.wirt.withinCap = {LevelSet{1} << 6, true, true};
  b.questName = "a quest";
  // The first argument is read and the second is changed, so `a` holds the sum.
  addItemSources(b, &a);
  std::string out;
  appendItemSourceLines(a, true, &out);
  EXPECT_EQ(
      "Chests and barrels hold it from dungeon level 3.\n"
      "Griswold sells it from the start.\n"
      "Griswold's premium items offer it at character level 9 (single "
      "player).\n"
      "Adria sells it once you have been to dungeon level 6, the Hive or the "
      "Crypt (character level 12 in multiplayer).\n"
      "Wirt sells it at character levels 4, 6.\n"
      "A quest gives it: a quest.\n",
      out);
  // Into none yet: the other's alone, a base that the game places itself
  // included.
  ItemSources placed;
  placed.constants = &hellfire.itemSources;
  // No source is set, so this flag alone keeps the never line away below.
  placed.gamePlacesItself = true;
  ItemSources none;
  // `none` has null constants and takes the copy path; joining the flags with "and" would have
  // left it false.
  addItemSources(placed, &none);
  // The lines are appended, so the text of the first check has to go.
  out.clear();
  appendItemSourceLines(none, true, &out);
  EXPECT_EQ("", out);
  // Adding empty sources must change nothing. If it were merged, its false flag would clear
  // gamePlacesItself.
  addItemSources(ItemSources{}, &none);
  EXPECT_TRUE(none.gamePlacesItself);
  EXPECT_EQ(&hellfire.itemSources, none.constants);
}

// Under this profile the index has no sources and the constants stay null, so nothing is printed
// even with cannotBeDropped on: what is unknown is not called never made.
TEST(ItemSourcesTest, NoneUnderV107) {
  GameTables t;
  t.baseItems = {base("blade", kWeapon, 3, 500)};
  // Row 2 is a quest's unique under v1.09, so the empty text comes from the profile and not from
  // the row.
  t.uniqueItems.assign(9, UniqueItemEntry{"reward", 1, 0});
  const VersionProfile profile = selectVersionProfile(GameVersion::kDiablo107);
  EXPECT_EQ("", linesOf(t, parsed(0), true, profile));
  EXPECT_EQ("", linesOf(t, uniqueRow(2), true, profile));
}
