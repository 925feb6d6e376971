// item_sources_e2e_test.cpp: the chests, shops and quests that line 10 names
// for an item, or the line that the game never makes it, and plain staves,
// rings and armor from monsters only where the game's affix roll leaves them
// plain, through the whole program on a world that shows each rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "checker/texts.h"
#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

// The class bits of the three occurrence bytes: bow and jewelry, weapon and
// staff, armor and shield.
constexpr int kJewelry = 0x01;  // of the first byte
constexpr int kWeapon = 0x10;   // of the second
constexpr int kStaff = 0x01;    // of the second
constexpr int kShield = 0x01;   // of the third
constexpr int kGood = 0x10;     // good/evil bytes
constexpr int kEvil = 0x01;
constexpr int kChargesPower = 15;

AffixRecord affix(const char* name, int qlvl, int bowJewelry, int weaponStaff,
                  int armorShield) {
  return {name, qlvl, bowJewelry, weaponStaff, armorShield, 0, 1};
}

// An affix whose price adds `minValue` to `maxValue` and `multiplier` times
// the base's cost, rolled from param1 to param2.
AffixRecord priced(AffixRecord a, int32_t minValue, int32_t maxValue,
                   int32_t multiplier, int32_t param1 = 0, int32_t param2 = 0) {
  a.minValue = minValue;
  a.maxValue = maxValue;
  a.multiplier = multiplier;
  a.param1 = param1;
  a.param2 = param2;
  return a;
}

AffixRecord cursed(AffixRecord a) {
  a.notCursed = 0;
  return a;
}

AffixRecord goodEvil(AffixRecord a, int byte) {
  a.comboGroup = byte;
  return a;
}

AffixRecord givesCharges(AffixRecord a) {
  a.power = kChargesPower;
  return a;
}

// The world, for any release. What decides the window rolls:
// - shields take good affixes of qlvl 6, 14 and 30 (prefixes and suffixes
//   alike), so that a plain shield's roll fails in every window that holds
//   one of them: in each premium window of a shield of qlvl 6 or 7, in
//   every Wirt window from character level 6, and for every item level
//   from 6;
// - jewelry takes good affixes of qlvl 5 and 20: a plain ring's roll holds
//   where the window misses both, for item levels up to 4, 12 to 19 and
//   from 42;
// - staves take the good prefixes 4, 8 and 10 (and Charged, 23, which gives
//   charges and so never counts in a staff's window roll) and the good
//   suffixes 6 and 20: a plain staff's roll fails at item levels 6 to 13
//   and 20 to 21 alone. The Leech (3, cursed) changes no plain roll, as
//   the game turns onlyGood on two times in three, nor does the Maelstrom
//   (12), good and evil, which fits nothing;
// - armor takes no affix at all: its roll always holds;
// - weapons take Keen (5), Dull (3, cursed), Hallowed (3, good), Twilight
//   (3, good and evil), Malice (3, evil) and five suffixes of qlvl 40,
//   which only Wirt's windows reach, priced around his cap of 90000.
// Monster types (item level = base level = mlvl): Reef Crab 4 on levels
// 2-6, Coral Brute 8 on 5-9, Salt Wraith 12 on 6-10, Deep Maw 22 on 11-15.
// Bosses: the ten quest rows, Hollow Husks (a type that drops nothing
// itself) of items at 4 and bases at 5, on levels 4, 3, 8, 4, 15, 15, 15,
// 14, 13 and 2; the Coral Tyrant, a Coral Brute on level 7, items at 12 and
// bases at 14.
GameFileRows sourcesWorld(GameVersion version) {
  GameFileRows w;
  w.version = version;
  w.prefixes = {
      affix("Sturdy", 6, 0, 0, kShield),
      affix("Braced", 14, 0, 0, kShield),
      affix("Towering", 30, 0, 0, kShield),
      affix("Gleaming", 5, kJewelry, 0, 0),
      affix("Starlit", 20, kJewelry, 0, 0),
      priced(affix("Glowing", 4, 0, kStaff, 0), 1000, 1000, 1),
      priced(affix("Sunken", 8, 0, kStaff, 0), 150000, 150000, -1),
      priced(affix("Radiant", 10, 0, kStaff, 0), 2000, 2000, 1),
      givesCharges(priced(affix("Charged", 23, 0, kStaff, 0), 500, 500, 1)),
      priced(affix("Keen", 5, 0, kWeapon, 0), 100000, 100000, 1),
      cursed(priced(affix("Dull", 3, 0, kWeapon, 0), 10, 10, 1)),
      goodEvil(priced(affix("Hallowed", 3, 0, kWeapon, 0), 10, 10, 1), kGood),
      goodEvil(priced(affix("Twilight", 3, 0, kWeapon, 0), 10, 10, 1),
               kGood | kEvil),
  };
  w.suffixes = {
      affix("the Wall", 6, 0, 0, kShield),
      affix("the Rampart", 14, 0, 0, kShield),
      affix("the Citadel", 30, 0, 0, kShield),
      affix("the Reef", 5, kJewelry, 0, 0),
      affix("the Shoal", 20, kJewelry, 0, 0),
      affix("the Tide", 6, 0, kStaff, 0),
      affix("the Depths", 20, 0, kStaff, 0),
      cursed(affix("the Leech", 3, 0, kStaff, 0)),
      goodEvil(affix("the Maelstrom", 12, 0, kStaff, 0), kGood | kEvil),
      goodEvil(priced(affix("Malice", 3, 0, kWeapon, 0), 100, 100, 1), kEvil),
      priced(affix("the Titan", 40, 0, kWeapon, 0), 1000, 1000, 1),
      priced(affix("the Colossus", 40, 0, kWeapon, 0), 88000, 150000, 1, 1, 10),
      priced(affix("the Leviathan", 40, 0, kWeapon, 0), 150000, 88000, 1, 1,
             10),
      priced(affix("the Kraken", 40, 0, kWeapon, 0), 88001, 1000, 1, 10, 1),
      priced(affix("the Drowned", 40, 0, kWeapon, 0), 90667, 1, -3),
  };
  // name, itemType, qlvl, findable, short name, itemId, cost
  w.items = {
      {"Reed Buckler", 5, 6, 1, "", 10, 1500},
      {"Salt Shield", 5, 7, 1, "", 11, 140000},
      {"Tower Pavise", 5, 7, 1, "", 12, 140001},
      {"Kelp Vest", 6, 7, 1, "", 23, 50},
      {"Murk Draught", 0, 5, 1, "", 13, 30},
      {"Brine Loop", 12, 3, 1, "", 14, 1000},
      {"Coral Band", 12, 13, 1, "", 15, 1000},
      {"Twin Band", 12, 14, 1, "", 16, 1000},  // a ring...
      {"Twin Band", 6, 31, 1, "", 16, 1000},   // ...and armor of one name
      {"Driftwood Rod", 10, 2, 1, "Rod", 17, 200},
      {"Gnarled Rod", 10, 6, 1, "Rod", 18, 500},
      {"Elder Rod", 10, 24, 1, "Rod", 19, 3000},
      {"Reed Spear", 1, 11, 1, "", 20, 2000},
      {"Bone Pike", 2, 14, 1, "", 21, 3500},
      {"Bone Knife", 4, 3, 1, "", 22, 100},
      {"Training Blade", 1, 1, 0, "", 24, 10},  // starting gear: never found
  };
  // name, qlvl, itemId (40 to 42: on no base); rows 2 to 8 are the
  // quests' rewards
  w.uniqueItems = {
      {"Shellbreaker", 9, 21},      // on the Bone Pike
      {"Bonecrown", 70, 40},        // the Skeleton King's row
      {"Stormheart", 60, 41},       // The Magic Rock
      {"Saltglass Eye", 99, 42},    // Halls of the Blind
      {"Wellspring Vial", 99, 42},  // Poisoned Water Supply
      {"Tavern Board", 99, 42},     // Ogden's Sign
      {"Ashen Oath", 99, 42},       // Lachdanan
      {"Valorguard", 99, 42},       // Valor
      {"Anvilborn", 5, 23},         // Anvil of Fury; on the Kelp Vest
      {"Nullshard", 5, 41},
  };
  // name, staff qlvl, fewest and most charges, cost per charge
  w.spells = {{"Ember", 2, 4, 8, 100},
              {"Starfall", 16, 10, 20, 500},
              {"Tidal Wave", 3, 10, 50, 1000},
              {"Undertow", 3, 50, 10, 1000},
              {"Riptide", 3, 10, 5, 1000}};
  // name, minLevel, mlvl, available, maxLevel, treasure
  w.monsters = {
      {"Hollow Husk", 0, 0, 0, -1, kTreasureNone},
      {"Reef Crab", 2, 4, 1},      // levels 2 to 6
      {"Coral Brute", 8, 8, 1},    // 5 to 9
      {"Salt Wraith", 10, 12, 1},  // 6 to 10
      {"Deep Maw", 20, 22, 1},     // 11 to 15
  };
  // The rest, level 16's rows among them, drop nothing.
  w.monsters.resize(112, {"Unseen", 0, 0, 0, -1, kTreasureNone});
  w.bosses.assign(10, {"Hollow One", 0, 0, 0});
  w.bosses.push_back({"Coral Tyrant", 2, 7, 0});
  return w;
}

const std::string kPrompt{kPromptText};
const std::string kFarewell{kFarewellText};

// Lines 9 and 10 of zolt.cfg.
const char* const kLine10On =
    "Name the shops, chests and quests that make it (1 = yes, 0 = no) = 1";
const char* const kLine9On =
    "Name the monsters that drop it (1 = yes, 0 = no) = 1";
const char* const kLine9Off =
    "Name the monsters that drop it (1 = yes, 0 = no) = 0";

// zolt.cfg as most tests here want it: v1.09, the location section alone
// on the screen, line 9 off and line 10 on.
ConfigLines sourcesConfig() {
  return {.itemInfo = "Info = 0",
          .location = "Location = 1",
          .shownNames = "Shown names = 0",
          .suggestions = "Suggestions = 0",
          .droppers = kLine9Off,
          .sources = kLine10On};
}

class ItemSourceLinesTest : public ::testing::Test {
 protected:
  void SetUp() override { useWorld(GameVersion::kDiablo109); }
  void useWorld(GameVersion version) {
    ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), sourcesWorld(version)));
  }
  void configure(const ConfigLines& lines) { writeConfig(scene_, lines); }
  ProgramResult zolt(const std::string& input,
                     const std::vector<std::string>& args = {}) {
    return scene_.zolt(input + "exit\n", args);
  }
  Scene scene_;
};

std::string valid(const std::string& item) {
  return "\nResults\n~~~~~~~\nThe item " + item + " is a valid item.\n";
}

constexpr int kNoBoss = -1;

std::string dropsAt(const std::string& item, int mlvl, int bossMlvl,
                    int level) {
  const std::string boss =
      bossMlvl < 0 ? std::string("(no boss drops it)")
                   : "(mlvl " + std::to_string(bossMlvl) + " if a boss)";
  return "\nThe item " + item +
         " can be dropped by monsters which are at least mlvl " +
         std::to_string(mlvl) + " " + boss +
         ", the earliest it can drop is level " + std::to_string(level) +
         ", on normal difficulty.\n";
}

std::string onlyBosses(const std::string& item, int mlvl, int level) {
  return "\nThe item " + item +
         " can be dropped only by bosses, which are at least mlvl " +
         std::to_string(mlvl) + ", the earliest it can drop is level " +
         std::to_string(level) + ", on normal difficulty.\n";
}

std::string neverDrops(const std::string& item) {
  return "\nThe item " + item +
         " cannot be dropped by monsters on any difficulty.\n";
}

// The lines of line 10.
std::string chests(int level) {
  return "Chests and barrels hold it from dungeon level " +
         std::to_string(level) + ".\n";
}

// Griswold's basic stock, or Adria, from shop level `shopLevel`.
std::string sells(const std::string& who, int shopLevel) {
  if (shopLevel == 6) return who + " sells it from the start.\n";
  const int dungeon = shopLevel - 2;
  return who + " sells it once you have been to dungeon level " +
         std::to_string(dungeon) + " (character level " +
         std::to_string(2 * dungeon) + " in multiplayer).\n";
}

std::string premium(const std::string& levels) {
  return "Griswold's premium items offer it at character " + levels + ".\n";
}

std::string wirt(const std::string& levels) {
  return "Wirt sells it at character " + levels + ".\n";
}

std::string quest(const std::string& name) {
  return "A quest gives it: " + name + ".\n";
}

const std::string kNever =
    "No monster, chest, shop or quest makes it: the game never makes this "
    "item.\n";

// The answer to an item that nothing makes: not valid, for that reason,
// and so no location section.
std::string neverMade(const std::string& item) {
  return "\nResults\n~~~~~~~\nThe item " + item + " is not a valid item.\n" +
         kNever;
}

// The Kelp Vest, a plain armor that every source but Adria and the quests
// makes: no affix occurs on armor, so every roll leaves it plain.
// - Chests: a plain armor of qlvl 7 from item level 8, dungeon level 4.
// - Griswold: shop level 7, so dungeon level 5, character level 10.
// - Premium levels 7 to 30 (P / 4 <= 7 <= P): character levels 5-8 for 7
//   ... 28-50 for 30, the highest, which every character level from 28 on
//   gets.
// - Wirt: character levels 7 to 50, the cost of 50 far below his cap.
// - Monsters: every type whose base level reaches 7 (the Coral Brute, mlvl
//   8, on level 5 first); a boss now too, as its roll leaves armor plain:
//   the Coral Tyrant (mlvl 8, bases at 14). The quest Husks' bases, 5, are
//   too low.
const std::string kKelpVestLocation =
    dropsAt("kelp vest", 8, 8, 5) + chests(4) + sells("Griswold", 7) +
    premium("levels 5-50") + wirt("levels 7-50");

}  // namespace

// Line 10 on, line 9 off: each line alone where it can be, the lines
// together, the never line, and where each rule changes what is made.
TEST_F(ItemSourceLinesTest, EachSourceInItsAnswer) {
  configure(sourcesConfig());
  const struct {
    const char* typed;
    std::string answer;
  } cases[] = {
      // Class none, plain, qlvl 5: chests from item level 6, and no shop.
      // Monsters: the types of base level 5 or more; no boss drops gold,
      // potions or scrolls.
      {"Murk Draught", valid("murk draught") +
                           dropsAt("murk draught", 8, kNoBoss, 5) + chests(3)},
      // A cursed prefix: the chests' roll may leave onlyGood off, the
      // shops' never does (Dull, qlvl 3, in [2, 4] at dungeon level 2).
      {"Dull Bone Knife", valid("dull bone knife") +
                              dropsAt("dull bone knife", 4, kNoBoss, 2) +
                              chests(2)},
      // Griswold from the start, with the chests (dungeon level 3 for qlvl
      // 6): every premium window of levels 6 to 27 holds a shield affix of
      // 6 or 14, every Wirt window from level 6 one of 6, 14 or 30.
      {"Reed Buckler", valid("reed buckler") +
                           dropsAt("reed buckler", 8, kNoBoss, 5) + chests(3) +
                           sells("Griswold", 6)},
      // Qlvl 7: shop level 7, dungeon level 5, character level 10; a cost
      // of 140000 is within the cap, and 140001 is not. The premium
      // windows of 7 to 30 each hold 6, 14 or 30. No boss: a boss's roll
      // fails for shields from item level 6.
      {"Salt Shield", valid("salt shield") +
                          dropsAt("salt shield", 8, kNoBoss, 5) + chests(4) +
                          sells("Griswold", 7)},
      {"Tower Pavise", valid("tower pavise") +
                           dropsAt("tower pavise", 8, kNoBoss, 5) + chests(4)},
      // Premium alone: Keen (5) on a base of qlvl 11 fits premium level 11
      // alone ([5, 11]; 12 gives [6, 12]), character levels 9-12; at a value
      // of 100000 + 2000 within the cap of 140000. The chests' windows from
      // dungeon level 6 ([6, 12]) and Wirt's from 11 start above 5; no
      // monster has items of 5 to 11 and bases of 11.
      {"Keen Reed Spear", valid("keen reed spear") +
                              neverDrops("keen reed spear") +
                              premium("levels 9-12")},
      // Adria alone: a spell of staff level 16 needs item level 32 (shop
      // level 16: dungeon level 14, character level 28), which no chest
      // reaches; the prefix asks only qlvl 4 <= 32. Value: 1000 + 1 x
      // (200 + 10 x 500 / 5) = 2200.
      {"Glowing Driftwood Rod of Starfall",
       valid("glowing driftwood rod of starfall") +
           neverDrops("glowing driftwood rod of starfall") +
           sells("Adria", 16)},
      // Wirt alone: a suffix of qlvl 40 is in his window [min(c, 25), 2c]
      // from character level 20 (base qlvl 11), in no chest's or premium
      // window (at most 30). Value 1000 + 2000.
      {"Reed Spear of the Titan", valid("reed spear of the titan") +
                                      neverDrops("reed spear of the titan") +
                                      wirt("levels 20-50")},
      // The caps: param2 > param1 rolls the value from the lower of min
      // and max, 88000 + 2000 = 90000, within Wirt's 90000 though the
      // highest roll is not; the same with min value > max value.
      {"Reed Spear of the Colossus",
       valid("reed spear of the colossus") +
           neverDrops("reed spear of the colossus") + wirt("levels 20-50")},
      {"Reed Spear of the Leviathan",
       valid("reed spear of the leviathan") +
           neverDrops("reed spear of the leviathan") + wirt("levels 20-50")},
      // param2 < param1: always param1, worth the min value 88001 although
      // the max value is 1000: 90001, over the cap, and nothing else makes
      // it.
      {"Reed Spear of the Kraken", neverMade("reed spear of the kraken")},
      // A multiplier of -3: v = cost / -3, truncated toward zero. Cost
      // 2000: 90667 - 666 = 90001, cut off by Wirt's cap (90000 if it
      // rounded down); cost 3500: 90667 - 1166 = 89501, within it (base
      // qlvl 14, so again from character level 20). Param2 = param1 rolls
      // param1 too: worth the min value, 90667, not the max value, 1.
      {"Reed Spear of the Drowned", neverMade("reed spear of the drowned")},
      {"Bone Pike of the Drowned", valid("bone pike of the drowned") +
                                       neverDrops("bone pike of the drowned") +
                                       wirt("levels 20-50")},
      // Malice (3) on a base of qlvl 3: chests from dungeon level 2 ([2, 4]),
      // premium levels 3 to 7, so character levels 1-8, and Wirt at
      // character level 3 alone ([3, 6]; from 4 the window starts above
      // 3). Monsters of items 3 to 7 and bases of 3: the Reef Crab and the
      // quest Husks.
      {"Bone Knife of Malice", valid("bone knife of malice") +
                                   dropsAt("bone knife of malice", 4, 0, 2) +
                                   chests(2) + premium("levels 1-8") +
                                   wirt("level 3")},
      // Twilight's good/evil byte 0x11 or-ed with Malice's 0x01 is 0x11: the
      // game's roll never puts them together, although their sum (18) is
      // valid. The monsters' sentence does not look at that byte.
      {"Twilight Bone Knife of Malice",
       valid("twilight bone knife of malice") +
           dropsAt("twilight bone knife of malice", 4, 0, 2)},
      // Their sum is 17: not valid, so no lines.
      {"Hallowed Bone Knife of Malice",
       "\nResults\n~~~~~~~\nThe item hallowed bone knife of malice is not a "
       "valid item.\nThe combination of hallowed and malice cannot occur on "
       "the same item.\n"},
      // Radiant (10) on a staff: chests from dungeon level 5 ([5, 10]) and
      // Adria from the start ([6, 12]), value 2000 + 200.
      {"Radiant Driftwood Rod", valid("radiant driftwood rod") +
                                    dropsAt("radiant driftwood rod", 12, 8, 6) +
                                    chests(5) + sells("Adria", 6)},
      // A negative multiplier on a spell staff: 150000 + c / -1, with c =
      // 200 + 10 x 1000 / 5 = 2200 for the fewest charges (147800, over
      // the cap) and 200 + 50 x 1000 / 5 = 10200 for the most (139800,
      // within it): only the most charges' roll gets under. Undertow has
      // its 50 as the fewest, 10 as the most: only the fewest count,
      // 139800 again. Riptide's most, 5, is below its fewest, 10: 147800
      // alone, and Adria's cap cuts her off. Chests: staff level 3 <= d and
      // prefix 8 <= 2d, from dungeon level 4; Adria at shop level 6 (3 <=
      // 6, 8 <= 12).
      {"Sunken Driftwood Rod of Tidal Wave",
       valid("sunken driftwood rod of tidal wave") +
           dropsAt("sunken driftwood rod of tidal wave", 8, 8, 5) + chests(4) +
           sells("Adria", 6)},
      {"Sunken Driftwood Rod of Undertow",
       valid("sunken driftwood rod of undertow") +
           dropsAt("sunken driftwood rod of undertow", 8, 8, 5) + chests(4) +
           sells("Adria", 6)},
      {"Sunken Driftwood Rod of Riptide",
       valid("sunken driftwood rod of riptide") +
           dropsAt("sunken driftwood rod of riptide", 8, 8, 5) + chests(4)},
      // A charges prefix without a spell: no staff's window roll gives it,
      // so nothing makes it. With a spell it needs only qlvl 23 <= the item
      // level: chests from dungeon level 12, Adria from shop level 12
      // (dungeon level 10, character level 20), at 500 + 200 + 4 x 100 / 5.
      {"Charged Driftwood Rod", neverMade("charged driftwood rod")},
      {"Charged Driftwood Rod of Ember",
       valid("charged driftwood rod of ember") +
           neverDrops("charged driftwood rod of ember") + chests(12) +
           sells("Adria", 12)},
      // A spell staff without a prefix: chests from dungeon level 2 (staff
      // level 2 <= 2); Adria never, as a good staff prefix (Glowing, 4)
      // always exists within her item levels.
      {"Driftwood Rod of Ember",
       valid("driftwood rod of ember") +
           dropsAt("driftwood rod of ember", 4, kNoBoss, 2) + chests(2)},
      // Every source of armor together.
      {"Kelp Vest", valid("kelp vest") + kKelpVestLocation},
      // Two rows of one name, each with its own class and qlvl. The ring
      // (14): chests from dungeon level 7 ([7, 14]), premium levels 14 to 19
      // (20 to 30 hold 20), so character levels 12-20, and Wirt from 21
      // (14 to 20 hold 20). The armor (31): no chest or premium level
      // reaches it, Wirt from 31. So the ring alone makes it at Griswold's,
      // single player, but not at Wirt's. The location sentence takes the
      // parsed row, the ring: the Deep Maw (22) picks the base but its roll
      // holds 20; the Coral Tyrant's (12) leaves it plain.
      {"Twin Band", valid("twin band") + onlyBosses("twin band", 8, 7) +
                        chests(7) + premium("levels 12-20 (single player)") +
                        wirt("levels 21-50")},
      // Uniques: row 0 (the chests need a base: the Bone Pike, 14, so
      // dungeon level 7) gets no quest; rows 1 and 9 on no base get the
      // never line; rows 2 and 8 are the first and the last quest.
      {"Shellbreaker",
       valid("shellbreaker") + dropsAt("shellbreaker", 22, 8, 7) + chests(7)},
      {"Bonecrown", neverMade("bonecrown")},
      {"Stormheart", valid("stormheart") + neverDrops("stormheart") +
                         quest("The Magic Rock")},
      {"Anvilborn", valid("anvilborn") + dropsAt("anvilborn", 8, 8, 5) +
                        chests(4) + quest("Anvil of Fury")},
      {"Nullshard", neverMade("nullshard")},
      // A base whose rows are all never found is placed by the game: no
      // line. With a prefix it checks no row, and so the never line.
      {"Training Blade",
       valid("training blade") + neverDrops("training blade")},
      {"Keen Training Blade", neverMade("keen training blade")},
      {"Nosuch Thing", "\nCould not match the base item!\n"},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.typed) + "\n";
  const ProgramResult r = zolt(input);
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(std::size(cases), answers.size()) << r.output;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].answer, answers[i]) << cases[i].typed;
  }
  EXPECT_TRUE(endsWith(r.output, kPrompt + kFarewell)) << r.output;
}

// Plain rings and staves from monsters only where the roll leaves them
// plain, and line 10's lines after line 9's lists.
TEST_F(ItemSourceLinesTest, PlainRingsAndStavesWithTheLists) {
  ConfigLines lines = sourcesConfig();
  lines.droppers = kLine9On;
  configure(lines);
  const std::string bosses = "Bosses that drop it on normal difficulty: ";
  const std::string types = "Monster types that drop it on normal difficulty: ";
  // The quest Husks by level, then by row.
  const std::string hollowOnes =
      "Hollow One (level 2), Hollow One (level 3), Hollow One (level 4), "
      "Hollow One (level 4), ";
  const struct {
    const char* typed;
    std::string answer;
  } cases[] = {
      // A ring of qlvl 3: a roll at item level 4 ([2, 4]) or 12 ([6, 12])
      // leaves it plain, not at 8 ([4, 8] holds 5) or 22 ([11, 22] holds
      // 20). So the Reef Crab and the Salt Wraith, not the Coral Brute or
      // the Deep Maw; every quest Husk (bases at 5) and the Coral Tyrant.
      // Chests from dungeon level 2 ([2, 4]). Premium levels 3, 4 and 12 to
      // 15 (5 to 11 hold 5): two runs; Wirt at 6 to 9 and 21 to 50 (3 to 5
      // hold 5, 10 to 20 hold 20); jewelry alone, so single player.
      {"Brine Loop",
       valid("brine loop") + dropsAt("brine loop", 4, 0, 2) + bosses +
           hollowOnes +
           "Coral Tyrant (level 7), Hollow One (level 8), and 5 more.\n" +
           types + "Reef Crab (levels 2-6), Salt Wraith (levels 6-10).\n" +
           chests(2) + premium("levels 1-5, 10-16 (single player)") +
           wirt("levels 6-9, 21-50 (single player)")},
      // Qlvl 13: only the Deep Maw's and the Coral Tyrant's bases reach it,
      // and only the Tyrant's roll (12) leaves it plain. Chests from dungeon
      // level 7 ([7, 14]); premium levels 13 to 19 (20 to 30 hold 20),
      // character levels 11-20; Wirt from 21.
      {"Coral Band", valid("coral band") + onlyBosses("coral band", 8, 7) +
                         bosses + "Coral Tyrant (level 7).\n" + chests(7) +
                         premium("levels 11-20 (single player)") +
                         wirt("levels 21-50 (single player)")},
      // A staff of qlvl 2: plain at item levels 4 and 22, not 8 or 12, so
      // the Reef Crab, the Deep Maw and the quest Husks. Chests at dungeon
      // level 1 ([1, 2]); Adria at shop level 7 ([7, 14] has no suffix;
      // [6, 12] has the Tide).
      {"Driftwood Rod",
       valid("driftwood rod") + dropsAt("driftwood rod", 4, 0, 2) + bosses +
           hollowOnes +
           "Hollow One (level 8), Hollow One (level 13), and 4 more.\n" +
           types + "Reef Crab (levels 2-6), Deep Maw (levels 11-15).\n" +
           chests(1) + sells("Adria", 7)},
      // Qlvl 6: no quest Husk picks it, the Tyrant's roll fails, the Deep
      // Maw alone. Chests from dungeon level 7 (item level 14; 6 to 12 fail).
      {"Gnarled Rod",
       valid("gnarled rod") + dropsAt("gnarled rod", 22, kNoBoss, 11) + types +
           "Deep Maw (levels 11-15).\n" + chests(7) + sells("Adria", 7)},
      // Qlvl 24: no monster picks it, yet chests from dungeon level 12 hold
      // it, as [12, 24] holds no staff prefix but Charged, which gives
      // charges and does not count.
      {"Elder Rod", valid("elder rod") + neverDrops("elder rod") + chests(12)},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.typed) + "\n";
  const ProgramResult r = zolt(input);
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(std::size(cases), answers.size()) << r.output;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].answer, answers[i]) << cases[i].typed;
  }
}

// Line 7: each candidate's answer has its own lines, by its own row.
TEST_F(ItemSourceLinesTest, EachShownNameCandidateHasItsOwnLines) {
  ConfigLines lines = sourcesConfig();
  lines.shownNames = "Shown names = 1";
  configure(lines);
  const ProgramResult r = zolt("Rod of Ember\n");
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(1u, answers.size()) << r.output;
  // Ember (staff level 2) without a prefix: chests from dungeon level 2
  // and the base's qlvl (6: 3; 24: 12); monster types of items from 4 and
  // bases from the qlvl, no boss.
  EXPECT_EQ(
      "\nThe game shows this name for 3 base items: driftwood rod, gnarled "
      "rod, elder rod.\n" +
          valid("driftwood rod of ember") +
          dropsAt("driftwood rod of ember", 4, kNoBoss, 2) + chests(2) +
          valid("gnarled rod of ember") +
          dropsAt("gnarled rod of ember", 8, kNoBoss, 5) + chests(3) +
          valid("elder rod of ember") + neverDrops("elder rod of ember") +
          chests(12),
      answers[0]);
}

// The switch: on for a last character 1, with either line end or none;
// off for anything else, and when missing.
TEST_F(ItemSourceLinesTest, Line10Switch) {
  const std::string withoutLines =
      valid("kelp vest") + dropsAt("kelp vest", 8, 8, 5);
  const std::string withLines = valid("kelp vest") + kKelpVestLocation;
  const struct {
    std::optional<std::string> line10;  // none: the file ends after line 9
    const char* lineEnd;
    const std::string& answer;
  } cases[] = {
      {kLine10On, "\r\n", withLines},
      {"Name the shops = 1", "\n", withLines},
      {"Name the shops = 1", "", withLines},
      {"Name the shops = 0", "\r\n", withoutLines},
      {"Name the shops = 1 ", "\r\n", withoutLines},
      {std::nullopt, "\r\n", withoutLines},
  };
  for (const auto& c : cases) {
    ConfigLines lines = sourcesConfig();
    lines.sources = c.line10;
    lines.lastLineEnd = c.lineEnd;
    configure(lines);
    const ProgramResult r = zolt("Kelp Vest\n");
    const std::vector<std::string> answers = answersIn(r.output);
    ASSERT_EQ(1u, answers.size()) << r.output;
    EXPECT_EQ(c.answer, answers[0])
        << c.line10.value_or("(none)") << " ended by " << c.lineEnd;
  }
}

// With line 6 off the screen shows no location section; the log gets the
// whole of it, line 10's lines included.
TEST_F(ItemSourceLinesTest, LinesGoToTheLogWithLine6Off) {
  ConfigLines lines = sourcesConfig();
  lines.location = "Location = 0";
  configure(lines);
  const ProgramResult r = zolt("Kelp Vest\n", {"-f"});
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(1u, answers.size()) << r.output;
  EXPECT_EQ(valid("kelp vest"), answers[0]);
  const std::string log = scene_.read("iteminfo.txt");
  const std::string answer =
      withCrLf(valid("kelp vest") +
               "\nItem Information\n~~~~~~~~~~~~~~~~\nBase item type kelp "
               "vest qlvl: 7\n" +
               kKelpVestLocation);
  EXPECT_TRUE(endsWith(log, answer)) << log;
}

// The verdict that nothing makes an item does not hang on the location
// section: with line 6 off the screen and the log get it too, and the log
// no location section. With line 10 off the item is valid, as the rules
// say.
TEST_F(ItemSourceLinesTest, NeverMadeIsTheVerdictWhateverLine6Says) {
  ConfigLines lines = sourcesConfig();
  lines.location = "Location = 0";
  configure(lines);
  ProgramResult r = zolt("Reed Spear of the Drowned\n", {"-f"});
  EXPECT_EQ(0, r.status);
  std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(1u, answers.size()) << r.output;
  EXPECT_EQ(neverMade("reed spear of the drowned"), answers[0]);
  EXPECT_TRUE(endsWith(scene_.read("iteminfo.txt"),
                       withCrLf(neverMade("reed spear of the drowned") +
                                "\nItem Information\n~~~~~~~~~~~~~~~~\n"
                                "suffix the drowned qlvl: 40\n"
                                "Base item type reed spear qlvl: 11\n")))
      << scene_.read("iteminfo.txt");
  lines.sources = "Sources = 0";
  configure(lines);
  r = zolt("Reed Spear of the Drowned\n");
  answers = answersIn(r.output);
  ASSERT_EQ(1u, answers.size()) << r.output;
  EXPECT_EQ(valid("reed spear of the drowned"), answers[0]);
}

// v1.07 has no sources: no location section, even where nothing makes the
// item.
TEST_F(ItemSourceLinesTest, NoLinesUnderV107) {
  const std::string v107 =
      "\nLocation information only available for v1.09 and Hellfire 1.01\n";
  useWorld(GameVersion::kDiablo107);
  ConfigLines lines = sourcesConfig();
  lines.version = "1.07";
  configure(lines);
  const ProgramResult r = zolt("Kelp Vest\nReed Spear of the Drowned\n");
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(2u, answers.size()) << r.output;
  EXPECT_EQ(valid("kelp vest") + v107, answers[0]);
  EXPECT_EQ(valid("reed spear of the drowned") + v107, answers[1]);
}

namespace {

// The world under Hellfire 1.01, with a maul and a halberd and a spell that
// only its Crypt and Wirt reach. Beside the rolls above, under Hellfire:
// - its caps are 200000, and the premium items and Wirt keep their last
//   roll after 150 and 250 tries, whatever its value;
// - premium level P is on offer at character levels max(1, P - 3) to
//   P + 2, 30 from 27 on;
// - every staff rolled where spells are allowed carries one, so no chest,
//   no monster, no Adria and no Wirt makes a staff without a spell;
// - chests on levels 17-20 and 21-24 make items at 2 x (d - 8) and
//   2 x (d - 7): the Hive's item levels are all reached above it, and the
//   Crypt adds 32 and 34 on levels 23 and 24;
// - the bosses of rows 10 on (the Coral Tyrant) have loot of their own;
// - unique row 9 (the Nullshard) is the Bovine Plate's row.
GameFileRows hellfireSourcesWorld() {
  GameFileRows w = sourcesWorld(GameVersion::kHellfire101);
  // name, itemType, qlvl, findable, short name, itemId, cost
  w.items.push_back({"Crypt Maul", 1, 31, 1, "", 25, 10});
  w.items.push_back({"Gilded Halberd", 1, 9, 1, "", 26, 200001});
  w.spells.push_back({"Abyssal Call", 20, 1, 1, 10});
  return w;
}

// The last-try phrases and the monk phrase.
std::string lastOf(int tries) {
  return ", only as the last of " + std::to_string(tries) +
         " tries (its value is over 200000)";
}
const std::string kToAMonk =
    ", to a monk (other classes only after 199 failed tries)";

// Griswold's basic stock, or Adria, from shop level `shopLevel`, under
// Hellfire.
std::string sellsInHellfire(const std::string& who, int shopLevel) {
  if (shopLevel == 6) return who + " sells it from the start.\n";
  const int dungeon = shopLevel - 2;
  return who + " sells it once you have been to dungeon level " +
         std::to_string(dungeon) + ", the Hive or the Crypt (character level " +
         std::to_string(2 * dungeon) + " in multiplayer).\n";
}

}  // namespace

// Hellfire 1.01's lines, each alone where it can be, with line 10 on and
// line 9 off; and none with line 10 off.
TEST_F(ItemSourceLinesTest, HellfireSources) {
  ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), hellfireSourcesWorld()));
  ConfigLines lines = sourcesConfig();
  lines.version = "1.01";
  configure(lines);
  const struct {
    const char* typed;
    std::string answer;
  } cases[] = {
      // A plain staff: Griswold sells it (qlvl 2, from the start), and the
      // premium items: P from 2 to 11, whose plain roll over [P / 2, P]
      // holds for 2 to 5 (from 6 a window holds a staff prefix and the
      // Tide), so character levels 1-7. No chest, monster, Adria or Wirt:
      // their staves carry a spell.
      {"Driftwood Rod", valid("driftwood rod") + neverDrops("driftwood rod") +
                            sells("Griswold", 6) + premium("levels 1-7")},
      // A staff prefix without a spell: the premium items alone, P 4 to 9
      // with Glowing (4) in [P / 2, P]: character levels 1-11.
      {"Glowing Driftwood Rod", valid("glowing driftwood rod") +
                                    neverDrops("glowing driftwood rod") +
                                    premium("levels 1-11")},
      // A spell staff: chests from item level 4 (Ember, staff level 2),
      // Adria from the start (a good staff prefix within 12), and Wirt from
      // character level 2 (2 <= c), to a monk. Monsters of items from 4:
      // the Reef Crab and the quest Husks.
      {"Glowing Driftwood Rod of Ember",
       valid("glowing driftwood rod of ember") +
           dropsAt("glowing driftwood rod of ember", 4, 0, 2) + chests(2) +
           sells("Adria", 6) + wirt("levels 2-50" + kToAMonk)},
      // Staff level 16: item level 32, which only the Crypt's level 23
      // reaches; Adria at shop level 16, from dungeon level 14, the Hive or
      // the Crypt; Wirt from character level 16.
      {"Glowing Driftwood Rod of Starfall",
       valid("glowing driftwood rod of starfall") +
           neverDrops("glowing driftwood rod of starfall") + chests(23) +
           sellsInHellfire("Adria", 16) + wirt("levels 16-50" + kToAMonk)},
      // Staff level 20: Wirt alone, from character level 20.
      {"Glowing Driftwood Rod of Abyssal Call",
       valid("glowing driftwood rod of abyssal call") +
           neverDrops("glowing driftwood rod of abyssal call") +
           wirt("levels 20-50" + kToAMonk)},
      // A plain weapon of qlvl 31: chests from the Crypt's level 23, and
      // Wirt, whose windows from 16 hold no weapon prefix. Monsters: the
      // Deep Maw's bases on nightmare (22 + 15).
      {"Crypt Maul",
       valid("crypt maul") +
           "\nThe item crypt maul can be dropped by monsters which are at "
           "least mlvl 22 (no boss drops it), the earliest it can drop is "
           "level 11, on nightmare difficulty.\n" +
           chests(23) + wirt("levels 31-50")},
      // Over every cap (200001): not Griswold's basic stock, the premium
      // items (P 9 to 30, whose windows hold no weapon suffix: character
      // levels 6-50) and Wirt (from 9) only as their last try. Monsters:
      // the Coral Brute's and Salt Wraith's bases reach 9.
      {"Gilded Halberd", valid("gilded halberd") +
                             dropsAt("gilded halberd", 12, kNoBoss, 6) +
                             chests(5) + premium("levels 6-50" + lastOf(150)) +
                             wirt("levels 9-50" + lastOf(250))},
      // A ring: premium P 3, 4 and 12 to 15 (5 to 11 hold 5), so character
      // levels 1-6 and 9-17; Wirt as under v1.09; single player both.
      {"Brine Loop", valid("brine loop") + dropsAt("brine loop", 4, 0, 2) +
                         chests(2) +
                         premium("levels 1-6, 9-17 (single player)") +
                         wirt("levels 6-9, 21-50 (single player)")},
      // Shop level 7: dungeon level 5, the Hive or the Crypt.
      {"Salt Shield", valid("salt shield") +
                          dropsAt("salt shield", 8, kNoBoss, 5) + chests(4) +
                          sellsInHellfire("Griswold", 7)},
      // Every source of armor: premium P 7 to 30, character levels 4-50.
      {"Kelp Vest", valid("kelp vest") + dropsAt("kelp vest", 8, kNoBoss, 5) +
                        chests(4) + sellsInHellfire("Griswold", 7) +
                        premium("levels 4-50") + wirt("levels 7-50")},
      // The quests: row 2, and row 9, the Bovine Plate's.
      {"Stormheart", valid("stormheart") + neverDrops("stormheart") +
                         quest("The Magic Rock")},
      {"Nullshard", valid("nullshard") + neverDrops("nullshard") +
                        quest("The Jersey's Jersey (only when the game starts "
                              "with Cowquest on its command line or in "
                              "command.txt)")},
      // Nothing makes it: not valid, for that reason.
      {"Bonecrown", neverMade("bonecrown")},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.typed) + "\n";
  ProgramResult r = zolt(input);
  EXPECT_EQ(0, r.status);
  std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(std::size(cases), answers.size()) << r.output;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].answer, answers[i]) << cases[i].typed;
  }
  // Line 10 off: the location sentence alone.
  lines.sources = "Name the shops, chests and quests that make it = 0";
  configure(lines);
  r = zolt("Kelp Vest\nBonecrown\n");
  answers = answersIn(r.output);
  ASSERT_EQ(2u, answers.size()) << r.output;
  EXPECT_EQ(valid("kelp vest") + dropsAt("kelp vest", 8, kNoBoss, 5),
            answers[0]);
  EXPECT_EQ(valid("bonecrown") + neverDrops("bonecrown"), answers[1]);
}
