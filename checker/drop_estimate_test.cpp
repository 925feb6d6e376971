// drop_estimate_test.cpp: the droppers, what each can drop, the estimate,
// and the index of droppers against a plain scan of them.
#include "checker/drop_estimate.h"
#include "gamedata/release.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const VersionProfile kV109 = selectVersionProfile(GameVersion::kDiablo109);

MonsterEntry monsterType(int mlvl, int first, int last, int available = 1,
                         int treasure = 0) {
  MonsterEntry type;
  type.name = "type";
  type.mlvl = mlvl;
  type.firstLevel = first;
  type.lastLevel = last;
  type.available = available;
  type.treasure = treasure;
  return type;
}

BossEntry boss(int baseType, int level) {
  BossEntry b;
  b.name = "boss";
  b.baseType = baseType;
  b.level = level;
  return b;
}

// Levels from..to as a level mask.
uint32_t levels(int from, int to) {
  uint32_t mask = 0;
  for (int l = from; l <= to; ++l) mask |= uint32_t{1} << l;
  return mask;
}

struct Expected {
  int row;
  uint32_t levels;
  int mlvl, itemLevel, baseLevel;
  bool isBoss;
  int ownUnique;
};

bool same(const Expected& e, const Dropper& d) {
  return e.row == d.row && e.levels == d.levels && e.mlvl == d.mlvl &&
         e.itemLevel == d.itemLevel && e.baseLevel == d.baseLevel &&
         e.isBoss == d.isBoss && e.ownUnique == d.ownUnique;
}

}  // namespace

TEST(DropperTest, MonsterTypesAndBossesThatDrop) {
  GameTables t;
  t.uniqueItems.resize(3);
  t.monsters = {
      monsterType(9, 3, 5),                              // 0 drops
      monsterType(14, 4, 6, 0),                          // 1 not activated
      monsterType(20, 8, 7),                             // 2 first above last
      monsterType(22, 8, 10, 1, kTreasureNone),          // 3 drops nothing
      monsterType(12, 14, 19),                           // 4 lives on 14 and 15
      monsterType(30, 9, 11, 1, kTreasureBossOnly | 2),  // 5 boss only
      monsterType(31, 9, 11, 1, kTreasureBossOnly | 3),  // 6 row 3: none
      monsterType(40, 16, 18),                           // 7 lives nowhere
  };
  t.monsters.resize(112, monsterType(50, 1, 4, 0));  // not activated
  t.monsters[96] = monsterType(33, 13, 14);          // and level 16
  t.monsters[108] = monsterType(34, 20, 22, 0);      // level 16 alone
  t.monsters[110] = monsterType(35, 16, 16, 1, kTreasureNone);
  t.bosses.assign(10, boss(3, 0));    // quest rows: type 3 drops nothing
  t.bosses[1] = boss(0, 0);           // quest row 1: level 3
  t.bosses[9] = boss(1, 7);           // quest row 9 of a type not activated
  t.bosses.push_back(boss(2, 4));     // 10: type 2 lives nowhere
  t.bosses.push_back(boss(0, 0));     // 11: not a quest row, no level
  t.bosses.push_back(boss(4, 15));    // 12: on 15, where its type lives
  t.bosses.push_back(boss(4, 16));    // 13: its type never lives on 16
  t.bosses.push_back(boss(0, 2));     // 14: type lives from 3
  t.bosses.push_back(boss(5, 10));    // 15: drops unique 2 too
  t.bosses.push_back(boss(6, 10));    // 16: unique row 3 is outside
  t.bosses.push_back(boss(112, 6));   // 17: no such monster row
  t.bosses.push_back(boss(108, 16));  // 18: level 16's row
  t.bosses.push_back(boss(3, 9));     // 19: a type that drops nothing
  const Expected expected[] = {
      {0, levels(3, 5), 9, 9, 9, false, -1},
      {4, levels(14, 15), 12, 12, 12, false, -1},
      {96, levels(13, 14) | levels(16, 16), 33, 33, 33, false, -1},
      {108, levels(16, 16), 34, 34, 34, false, -1},
      // The quest rows drop whatever their type's treasure says.
      {0, levels(4, 4), 22, 26, 27, true, -1},
      {1, levels(3, 3), 9, 13, 14, true, -1},
      {2, levels(8, 8), 22, 26, 27, true, -1},
      {3, levels(4, 4), 22, 26, 27, true, -1},
      {4, levels(15, 15), 22, 26, 27, true, -1},
      {5, levels(15, 15), 22, 26, 27, true, -1},
      {6, levels(15, 15), 22, 26, 27, true, -1},
      {7, levels(14, 14), 22, 26, 27, true, -1},
      {8, levels(13, 13), 22, 26, 27, true, -1},
      {9, levels(2, 2), 14, 18, 14, true, -1},  // its byte 7 picks bases
      {12, levels(15, 15), 12, 16, 30, true, -1},
      {15, levels(10, 10), 30, 34, 20, true, 2},
      {16, levels(10, 10), 31, 35, 20, true, -1},
      {18, levels(16, 16), 34, 38, 32, true, -1},
      {19, levels(9, 9), 22, 26, 18, true, -1},
  };
  const std::vector<Dropper> got = listDroppers(t, kV109);
  ASSERT_EQ(std::size(expected), got.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(same(expected[i], got[i])) << i;
  }
}

TEST(DropperTest, WhatADropperCanDrop) {
  Dropper type;
  type.levels = levels(3, 3);
  type.mlvl = type.itemLevel = type.baseLevel = 10;
  Dropper own = type;
  own.isBoss = true;
  own.ownUnique = 4;
  const struct {
    DropNeed need;
    bool byType, byBoss;
  } cases[] = {
      {{}, true, true},
      {{10, 10, 10}, true, true},
      {{11}, false, false},                    // item level too low
      {{0, 9}, false, false},                  // too high
      {{0, kNoLevelLimit, 11}, false, false},  // the base level too low
      {{0, kNoLevelLimit, 0, true, false}, true, false},      // no bosses
      {{0, kNoLevelLimit, 0, false, true}, false, true},      // bosses only
      {{50, kNoLevelLimit, 90, true, true, 4}, false, true},  // its own
      {{50, kNoLevelLimit, 90, true, true, 3}, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].byType, canDrop(type, cases[i].need)) << i;
    EXPECT_EQ(cases[i].byBoss, canDrop(own, cases[i].need)) << i;
  }
}

namespace {

AffixEntry affix(const char* name, int qlvl, bool cursed = false) {
  AffixEntry a;
  a.name = name;
  a.qlvl = qlvl;
  a.occursMask = 0x7E;
  a.cursed = cursed;
  return a;
}

BaseItemEntry base(const char* name, int qlvl, ItemClass itemClass,
                   bool findable, int itemId = 0) {
  BaseItemEntry b;
  b.name = name;
  b.qlvl = qlvl;
  b.itemClass = itemClass;
  b.findable = findable;
  b.itemId = itemId;
  return b;
}

// A world for the estimate: its rows are named by what the cases need.
struct EstimateWorld {
  GameTables t;
  EstimateWorld() {
    t.nightmareBonus = 15;
    t.hellBonus = 30;
    t.prefixes = {affix("keen", 2), affix("dull", 3, true), affix("high", 30)};
    t.suffixes = {affix("hawk", 9), affix("deep", 45)};
    t.spells = {{"ember", 2}};
    t.baseItems = {
        base("club", 1, ItemClass::kWeapon, true),
        base("reed flail", 5, ItemClass::kWeapon, true),
        base("kit", 1, ItemClass::kOther, false),  // starting gear...
        base("kit", 4, ItemClass::kOther, true),   // ...found as well
        base("ring", 5, ItemClass::kJewelry, true),
        base("rod", 2, ItemClass::kStaff, true, 7),
        base("charm", 3, ItemClass::kJewelry, false, 9),
        base("maul", 40, ItemClass::kWeapon, true),
    };
    t.uniqueItems = {{"on rod", 10, 7}, {"on charm", 5, 9}, {"own", 60, 9}};
    t.monsters = {monsterType(2, 1, 2), monsterType(6, 3, 4),
                  monsterType(20, 6, 8),
                  monsterType(62, 9, 10, 1, kTreasureBossOnly | 2),
                  monsterType(1, 1, 1, 1, kTreasureNone)};
    t.bosses.resize(10, boss(9, 0));  // type 9: none
    t.bosses.push_back(boss(0, 2));   // level 2: items 6, bases 4
    t.bosses.push_back(boss(3, 10));  // items 66, drops "own"
    t.bosses.push_back(boss(4, 1));   // items 5, bases 2; type drops none
    index = buildCheckerIndex(t, kV109);
  }
  DropEstimate estimate(int base, int prefix, int suffix, bool spell = false,
                        bool unique = false) const {
    const ParsedItem item = unique  ? uniqueItem(base)
                            : spell ? staffWithSpell(base, prefix, suffix)
                                    : baseItem(base, prefix, suffix);
    const ResolvedItem resolved = resolveItem(t, item);
    return estimateDrop(t, index, resolved, evaluateRules(resolved));
  }
  CheckerIndex index;
};

}  // namespace

TEST(DropEstimateTest, WhereAndOnWhichDifficulty) {
  const EstimateWorld w;
  constexpr int kNone = -1;
  const struct {
    const char* what;
    DropEstimate got;
    int level, typeMlvl, bossMlvl;
    Difficulty difficulty;
  } cases[] = {
      // The bosses make items at 5 and 6 but take no cursed affix.
      {"dull club", w.estimate(0, 1, -1), 3, 6, kNone, Difficulty::kNormal},
      // The boss on level 1 is of a type that drops nothing; it drops.
      {"keen club", w.estimate(0, 0, -1), 1, 2, 1, Difficulty::kNormal},
      // Only mlvl 2 makes items from 2 to 5, and its base level 2 picks
      // the reed flail (qlvl 5) on nightmare alone; the bosses pick bases
      // by 2 and 4.
      {"keen reed flail", w.estimate(1, 0, -1), 1, 2, 1,
       Difficulty::kNightmare},
      {"kit", w.estimate(2, -1, -1), 3, 6, kNone, Difficulty::kNormal},
      // No affix fits a ring in the window [3, 6] of item level 6, so the
      // roll leaves it plain; the boss making items at 66 finds both.
      {"ring", w.estimate(4, -1, -1), 3, 6, kNone, Difficulty::kNormal},
      {"keen ring", w.estimate(4, 0, -1), 1, 2, 1, Difficulty::kNightmare},
      // Affixes of qlvl 25 or more have no upper limit off a staff: only
      // the boss on level 10 makes items at 66.
      {"high club of the deep", w.estimate(0, 2, 1), 10, kNone, 62,
       Difficulty::kNormal},
      {"high club", w.estimate(0, 2, -1), 10, kNone, 62, Difficulty::kNormal},
      // On a staff, qlvl 30 stops at item level 61.
      {"high rod", w.estimate(5, 2, -1), kNone, 0, 0, Difficulty::kNormal},
      // A spell without a prefix is never a boss's: mlvl 6 on level 3.
      {"rod of ember", w.estimate(5, -1, 0, true), 3, 6, kNone,
       Difficulty::kNormal},
      // With a prefix, the boss on level 1 (items at 5) drops it.
      {"keen rod of ember", w.estimate(5, 0, 0, true), 1, 6, 1,
       Difficulty::kNormal},
      {"on rod", w.estimate(0, -1, -1, false, true), 6, 20, 62,
       Difficulty::kNormal},
      {"on charm", w.estimate(1, -1, -1, false, true), kNone, 0, 0,
       Difficulty::kNormal},
      // Made on the charm, never found, but its boss drops it.
      {"own", w.estimate(2, -1, -1, false, true), 10, kNone, 62,
       Difficulty::kNormal},
      // Its base asks for 40: the boss on level 10 picks bases by 20, which
      // reaches it in hell only.
      {"high maul", w.estimate(7, 2, -1), 10, kNone, 62, Difficulty::kHell},
      {"keen maul", w.estimate(7, 0, -1), kNone, 0, 0, Difficulty::kNormal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.level != kNone, c.got.droppable);
    if (!c.got.droppable) continue;
    EXPECT_EQ(c.level, c.got.earliestLevel);
    EXPECT_EQ(c.typeMlvl, c.got.typeMlvl);
    EXPECT_EQ(c.bossMlvl, c.got.bossMlvl);
    EXPECT_EQ(c.difficulty, c.got.difficulty);
  }
  // Qlvls 2 and 45 lie too far apart: an item that is not valid.
  const ResolvedItem invalid = resolveItem(w.t, baseItem(0, 0, 1));
  const Verdict spread = evaluateRules(invalid);
  ASSERT_EQ(Reason::kSpread, spread.reason);
  EXPECT_FALSE(estimateDrop(w.t, w.index, invalid, spread).droppable);
  EXPECT_FALSE(estimateDrop(w.t, CheckerIndex{}, invalid, Verdict{}).droppable);
}

// The index answers every need as a plain scan of the droppers does.
TEST(DropEstimateTest, IndexAgreesWithAScanOfTheDroppers) {
  uint32_t seed = 99;
  auto next = [&](uint32_t range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % range);
  };
  GameTables t;
  t.uniqueItems.resize(8);
  for (int i = 0; i < 112; ++i) {
    const int first = 1 + next(17);
    const int treasure = next(8) == 0 ? kTreasureBossOnly | next(12) : 0;
    t.monsters.push_back(
        monsterType(next(256), first, first + next(5) - 1, next(3), treasure));
  }
  for (int i = 0; i < 97; ++i) t.bosses.push_back(boss(next(120), next(18)));
  const DropperIndex index = buildDropperIndex(t, kV109);
  const std::vector<Dropper> droppers = listDroppers(t, kV109);
  for (int n = 0; n < 20000; ++n) {
    DropNeed need;
    need.lowItemLevel = next(280) - 10;
    need.highItemLevel =
        next(4) == 0 ? kNoLevelLimit : need.lowItemLevel + next(60);
    need.lowBaseLevel = next(300) - 20;
    need.byMonsterTypes = next(4) != 0;
    need.byBosses = next(3) != 0;
    need.uniqueRow = next(3) == 0 ? next(8) : -1;
    DropSummary scan;
    auto lower = [](int& held, int value) {
      if (held < 0 || value < held) held = value;
    };
    for (const Dropper& d : droppers) {
      if (!canDrop(d, need)) continue;
      lower(scan.earliestLevel, earliestLevelOf(d));
      lower(d.isBoss ? scan.bossMlvl : scan.typeMlvl, d.mlvl);
    }
    const DropSummary got = summarizeDrop(index, need);
    ASSERT_EQ(scan.earliestLevel, got.earliestLevel) << n;
    ASSERT_EQ(scan.typeMlvl, got.typeMlvl) << n;
    ASSERT_EQ(scan.bossMlvl, got.bossMlvl) << n;
  }
}
