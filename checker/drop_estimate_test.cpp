// drop_estimate_test.cpp: the droppers, what each can drop, the estimate,
// and the index of droppers against a plain scan of them.
#include "checker/drop_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const VersionProfile kV109 = selectVersionProfile(kDiablo109);

MonsterEntry monsterType(int mlvl, int first, int last, int available = 1,
                         int treasure = 0) {
  return {"type", mlvl, first, last, available, treasure};
}

bool sameDropper(const Dropper& a, const Dropper& b) {
  return a.level == b.level && a.itemLevel == b.itemLevel &&
         a.baseLevel == b.baseLevel && a.isBoss == b.isBoss &&
         a.ownUnique == b.ownUnique;
}

}  // namespace

TEST(DropperTest, MonsterTypesAndBossesThatDrop) {
  GameTables t;
  t.uniqueItems.resize(3);
  t.monsters = {
      monsterType(9, 3, 5),                       // 0 drops
      monsterType(14, 4, 6, 0),                   // 1 not activated
      monsterType(20, 8, 7),                      // 2 first above last
      monsterType(22, 8, 10, 1, kTreasureNone),   // 3 drops nothing
      monsterType(12, 5, 6),                      // 4 drops
      monsterType(30, 9, 11, 1, kTreasureBossOnly | 2),  // 5 boss only
      monsterType(31, 9, 11, 1, kTreasureBossOnly | 3),  // 6 row 3: none
  };
  t.bosses.assign(10, BossEntry{"quest", 3, 0});  // placed, but type 3
  t.bosses[1] = {"quest", 0, 0};   // quest row 1: level 3
  t.bosses[9] = {"quest", 1, 7};   // quest row 9 of a type not activated
  t.bosses.push_back({"outside", 2, 4});  // 10: type 2 lives nowhere
  t.bosses.push_back({"early", 3 - 3 + 2, 4});  // 11: type 2 again
  t.bosses.push_back({"level 0", 4, 0});   // 12: not a quest row
  t.bosses.push_back({"beside", 4, 6});    // 13: levels 5 to 6
  t.bosses.push_back({"below", 4, 4});     // 14: type lives from 5
  t.bosses.push_back({"own", 5, 10});      // 15: drops unique 2 too
  t.bosses.push_back({"own none", 6, 10});  // 16: unique row 3 is outside
  t.bosses.push_back({"no type", 7, 6});   // 17: no monster row 7
  const Dropper expected[] = {
      {3, 9, 9, false, -1},  {5, 12, 12, false, -1},
      {3, 13, 14, true, -1},  // quest row 1: type mlvl 9, byte 0
      {2, 18, 14, true, -1},  // quest row 9: its byte 7 picks bases
      {6, 16, 12, true, -1},  {10, 34, 20, true, 2}, {10, 35, 20, true, -1},
  };
  const std::vector<Dropper> got = listDroppers(t, kV109);
  ASSERT_EQ(std::size(expected), got.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_TRUE(sameDropper(expected[i], got[i])) << i;
  }
  // Without a quest table, the quest rows are placed by their bytes alone.
  EXPECT_EQ(std::size(expected) - 2,
            listDroppers(t, selectVersionProfile(kDiablo107)).size());
}

TEST(DropperTest, WhatADropperCanDrop) {
  const Dropper type{3, 10, 10, false, -1};
  const Dropper boss{3, 10, 10, true, 4};
  const struct {
    DropNeed need;
    bool byType, byBoss;
  } cases[] = {
      {{}, true, true},
      {{10, 10, 10}, true, true},
      {{11}, false, false},                  // item level too low
      {{0, 9}, false, false},                // too high
      {{0, kNoLevelLimit, 11}, false, false},  // the base level too low
      {{0, kNoLevelLimit, 0, true, false}, true, false},  // no bosses
      {{0, kNoLevelLimit, 0, false, true}, false, true},  // bosses only
      {{50, kNoLevelLimit, 90, true, true, 4}, false, true},  // its own
      {{50, kNoLevelLimit, 90, true, true, 3}, false, false},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].byType, canDrop(type, cases[i].need)) << i;
    EXPECT_EQ(cases[i].byBoss, canDrop(boss, cases[i].need)) << i;
  }
}

namespace {

// A world for the estimate: its rows are named by what the cases need.
struct EstimateWorld {
  GameTables t;
  EstimateWorld() {
    t.nightmareBonus = 15;
    t.hellBonus = 30;
    t.prefixes = {{"keen", 2, 0, 0x7E, false}, {"dull", 3, 0, 0x7E, true},
                  {"high", 30, 0, 0x7E, false}};
    t.suffixes = {{"hawk", 9, 0, 0x7E, false}, {"deep", 45, 0, 0x7E, false}};
    t.spells = {{"ember", 2}};
    t.baseItems = {
        {"club", 1, ItemClass::kWeapon, "", true, 0},
        {"reed flail", 5, ItemClass::kWeapon, "", true, 0},
        {"kit", 1, ItemClass::kOther, "", false, 0},  // starting gear...
        {"kit", 4, ItemClass::kOther, "", true, 0},   // ...found as well
        {"ring", 5, ItemClass::kJewelry, "", true, 0},
        {"rod", 2, ItemClass::kStaff, "", true, 7},
        {"charm", 3, ItemClass::kJewelry, "", false, 9},
    };
    t.uniqueItems = {{"on rod", 10, 7}, {"on charm", 5, 9}, {"own", 60, 9}};
    t.monsters = {monsterType(2, 1, 2), monsterType(6, 3, 4),
                  monsterType(20, 6, 8),
                  monsterType(62, 9, 10, 1, kTreasureBossOnly | 2)};
    t.bosses.resize(10, BossEntry{"quest", 9, 0});  // type 9: none
    t.bosses.push_back({"low boss", 0, 2});  // level 2: items 6, bases 4
    t.bosses.push_back({"own boss", 3, 10});  // items 66, drops "own"
    t.droppers = buildDropperIndex(t, kV109);
  }
  DropEstimate estimate(int base, int prefix, int suffix, bool spell = false,
                        bool unique = false) const {
    ParsedItem item{base, prefix, suffix, spell, unique};
    Verdict v;
    v.isUnique = unique;
    v.isBareBase = !unique && prefix < 0 && suffix < 0;
    v.hasPrefix = prefix >= 0;
    v.hasSuffix = suffix >= 0;
    v.hasSpell = spell;
    if (v.hasPrefix) v.prefixQlvl = t.prefixes[prefix].qlvl;
    if (spell) {
      v.suffixQlvl = t.spells[suffix].staffQlvl;
    } else if (v.hasSuffix) {
      v.suffixQlvl = t.suffixes[suffix].qlvl;
    }
    v.baseQlvl = unique ? t.uniqueItems[base].qlvl : t.baseItems[base].qlvl;
    return estimateDrop(t, item, v);
  }
};

}  // namespace

TEST(DropEstimateTest, WhereAndOnWhichDifficulty) {
  const EstimateWorld w;
  constexpr int kNone = -1;  // not droppable
  const struct {
    const char* what;
    DropEstimate got;
    int level, mlvl;
    Difficulty difficulty;
  } cases[] = {
      // The boss on level 2 makes items at 6, but never a cursed affix.
      {"dull club", w.estimate(0, 1, -1), 3, 3, Difficulty::kNormal},
      {"keen club", w.estimate(0, 0, -1), 1, 2, Difficulty::kNormal},
      // Only mlvl 2 makes items from 2 to 5, and its base level 2 picks
      // the reed flail (qlvl 5) on nightmare alone.
      {"keen reed flail", w.estimate(1, 0, -1), 1, 2, Difficulty::kNightmare},
      {"kit", w.estimate(2, -1, -1), 3, 1, Difficulty::kNormal},
      {"ring", w.estimate(4, -1, -1), kNone, 0, Difficulty::kNormal},
      {"keen ring", w.estimate(4, 0, -1), 1, 2, Difficulty::kNightmare},
      // Affixes of qlvl 25 or more have no upper limit off a staff: the
      // boss on level 10 makes items at 66.
      {"high club of the deep", w.estimate(0, 2, 1), 10, 45,
       Difficulty::kNormal},
      {"club of the deep", w.estimate(0, -1, 1), 10, 45, Difficulty::kNormal},
      {"high club", w.estimate(0, 2, -1), 10, 30, Difficulty::kNormal},
      // On a staff, qlvl 30 stops at item level 61.
      {"high rod", w.estimate(5, 2, -1), kNone, 0, Difficulty::kNormal},
      // A spell without a prefix is never a boss's: mlvl 6 on level 3.
      {"rod of ember", w.estimate(5, -1, 0, true), 3, 4, Difficulty::kNormal},
      {"keen rod of ember", w.estimate(5, 0, 0, true), 2, 4,
       Difficulty::kNormal},
      {"on rod", w.estimate(0, -1, -1, false, true), 6, 10,
       Difficulty::kNormal},
      {"on charm", w.estimate(1, -1, -1, false, true), kNone, 0,
       Difficulty::kNormal},
      // Made on the charm, never found, but its boss drops it.
      {"own", w.estimate(2, -1, -1, false, true), 10, 60,
       Difficulty::kNormal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.level != kNone, c.got.droppable);
    if (!c.got.droppable) continue;
    EXPECT_EQ(c.level, c.got.earliestLevel);
    EXPECT_EQ(c.mlvl, c.got.requiredMlvl);
    EXPECT_EQ(c.difficulty, c.got.difficulty);
  }
  Verdict invalid;
  invalid.reason = Reason::kSpread;
  EXPECT_FALSE(estimateDrop(w.t, ParsedItem{}, invalid).droppable);
  EXPECT_FALSE(estimateDrop(GameTables{}, ParsedItem{}, Verdict{}).droppable);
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
    const int first = 1 + next(16);
    const int treasure = next(8) == 0 ? kTreasureBossOnly | next(12) : 0;
    t.monsters.push_back(monsterType(next(256), first, first + next(5) - 1,
                                     next(3), treasure));
  }
  for (int i = 0; i < 97; ++i) {
    t.bosses.push_back({"b", next(120), next(17)});
  }
  t.droppers = buildDropperIndex(t, kV109);
  const std::vector<Dropper> droppers = listDroppers(t, kV109);
  for (int n = 0; n < 20000; ++n) {
    DropNeed need;
    need.lowItemLevel = next(280) - 10;
    need.highItemLevel = next(4) == 0 ? kNoLevelLimit : need.lowItemLevel + next(60);
    need.lowBaseLevel = next(300) - 20;
    need.byMonsterTypes = next(4) != 0;
    need.byBosses = next(3) != 0;
    need.uniqueRow = next(3) == 0 ? next(8) : -1;
    int level = -1;
    for (const Dropper& d : droppers) {
      if (canDrop(d, need) && (level < 0 || d.level < level)) level = d.level;
    }
    ASSERT_EQ(level, earliestDropLevel(t.droppers, need)) << n;
  }
}
