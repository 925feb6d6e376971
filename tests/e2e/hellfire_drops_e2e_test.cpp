// hellfire_drops_e2e_test.cpp: where items drop under Hellfire 1.01, as
// Hellfire places and equips its monsters, through the whole program.
#include <gtest/gtest.h>

#include "tests/e2e/answer_texts.h"
#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

constexpr int W = 0x10;  // the first class of an occurrence byte
constexpr int B = 0x11;  // both classes

// Monster types live on the five levels from their first unless their row
// says otherwise, up to 24 (the Hive 17-20, the Crypt 21-24) but never on
// 16, which holds rows 96, 108 and 110. Rows 109 and 117 never drop as
// types; boss rows 0 to 9 are placed by quests, 10 to 12 drop nothing.
GameFileRows hellfireWorld() {
  GameFileRows w;
  w.version = GameVersion::kHellfire101;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {{"Keen", 2, 0, B, 0, 0, 1}, {"Dull", 3, 0, W, 0, 0, 0}};
  w.suffixes = {{"the Deep", 45, 0, W, 0, 0, 1}, {"Stone", 4, 0, B, 0, 0, 1}};
  // name, itemType, qlvl, findable, short name, itemId
  w.items = {{"Club", 1, 1, 1, "", 1},
             {"Rod", 10, 2, 1, "", 7},
             {"Iron Maul", 2, 20, 1, "", 8}};
  w.uniqueItems = {{"Rodsong", 10, 7}};
  w.spells = {{"Ember", 2}};
  // name, minLevel, mlvl, available, maxLevel, treasure
  w.monsters = {
      {"Husk", 0, 1, 1, 8, kTreasureNone},  // 0: 1 to 5, drops nothing
      {"Mite", 0, 2, 1},                    // 1: 1 to 5
      {"Gnawer", 4, 6, 1},                  // 2: 3 to 7
      {"Hive Bug", 32, 30, 1, 38},          // 3: 17 to 20
      {"Crypt Wraith", 40, 35, 1, 46},      // 4: 21 to 24
      {"Deep Walker", 28, 25, 1, 36},       // 5: 15, then 17 to 19
      {"Stray", 30, 47, 1, 30},             // 6: 16 alone: nowhere
  };
  w.monsters.resize(138, {"Unseen", 0, 60, 0});
  w.monsters[96] = {"Blood Sentinel", 24, 44, 1, 26};  // 13, 14 and 16
  w.monsters[108] = {"Pale Advocate", 0, 45, 0};       // not activated: 16
  w.monsters[110] = {"Dusk Lord", 30, 50, 1, 30};      // 16
  w.monsters[109] = {"Golem", 0, 5, 1};                // 1 to 5, as a boss
  w.monsters[117] = {"Hork Spawn", 0, 7, 1};           // 1 to 5, never
  w.bosses.assign(10, {"Silent One", 0, 0, 0});  // quests: Husks, items at 5
  w.bosses.push_back({"Hork Demon", 1, 3, 0});   // 10 to 12: loot of their own
  w.bosses.push_back({"Defiler", 3, 18, 0});
  w.bosses.push_back({"Na-Krul", 4, 24, 0});
  w.bosses.push_back({"Golem Lord", 109, 3, 0});  // items at 9
  w.bosses.push_back({"Hive Queen", 3, 19, 0});   // items at 34
  return w;
}

ConfigLines hellfireConfig() {
  return {.version = "1.01",
          .itemInfo = "Info = 0",
          .location = "Location = 1",
          .shownNames = "Shown names = 0",
          .suggestions = "Suggestions = 0",
          .droppers = "Name the monsters that drop it (1 = yes, 0 = no) = 1"};
}

std::string location(const std::string& item, const std::string& figures,
                     int level, const char* difficulty = "normal") {
  return "\nThe item " + item +
         " can be dropped by monsters which are at "
         "least mlvl " +
         figures + ", the earliest it can drop is level " +
         std::to_string(level) + ", on " + difficulty + " difficulty.\n";
}

}  // namespace

TEST(HellfireDropsTest, EachRuleInItsAnswer) {
  Scene scene;
  ASSERT_TRUE(writeGameFile(scene.file("game.exe"), hellfireWorld()));
  writeConfig(scene, hellfireConfig());
  const std::vector<AnswerEnding> cases = {
      // The quest's Silent Ones and the Golem Lord, a boss of a Golem;
      // neither the Golem nor the Hork Spawn drops as a type, nor the Hork
      // Demon as a boss.
      {"Club of Stone",
       location("club of stone", "6 (mlvl 1 if a boss)", 2) +
           "Bosses that drop it on normal difficulty: Silent One (level 2), "
           "Silent One (level 3), Golem Lord (level 3), Silent One (level "
           "4), Silent One (level 4), Silent One (level 8), and 5 more.\n"
           "Monster types that drop it on normal difficulty: Gnawer (levels "
           "3-7).\n"},
      // Level 16's rows, the Hive and the Crypt; the Defiler and Na-Krul
      // drop nothing of their own choosing.
      {"Rodsong",
       location("rodsong", "25 (mlvl 30 if a boss)", 13) +
           "Bosses that drop it on normal difficulty: Hive Queen (level "
           "19).\n"
           "Monster types that drop it on normal difficulty: Blood Sentinel "
           "(levels 13-14, 16), Deep Walker (levels 15, 17-19), Pale Advocate "
           "(level 16), Dusk Lord (level 16), Hive Bug (levels 17-20), Crypt "
           "Wraith (levels 21-24).\n"},
      {"Club of the Deep",
       location("club of the deep", "45 (no boss drops it)", 16) +
           "Monster types that drop it on normal difficulty: Pale Advocate "
           "(level 16), Dusk Lord (level 16).\n"},
      // Every staff that monsters drop carries a spell.
      {"Rod", neverDrops("rod")},
      {"Keen Rod", neverDrops("keen rod")},
      {"Rod of Stone", neverDrops("rod of stone")},
      // A spell sets no upper limit.
      {"Rod of Ember",
       location("rod of ember", "6 (no boss drops it)", 3) +
           "Monster types that drop it on normal difficulty: Gnawer (levels "
           "3-7), Blood Sentinel (levels 13-14, 16), Deep Walker (levels 15, "
           "17-19), Pale Advocate (level 16), Dusk Lord (level 16), Hive Bug "
           "(levels 17-20), and 1 more.\n"},
      // Nightmare's bonus is 15: the maul's qlvl 20 less 15 fits item
      // levels 3 to 7.
      {"Dull Iron Maul",
       location("dull iron maul", "6 (no boss drops it)", 3, "nightmare") +
           "Monster types that drop it on nightmare difficulty: Gnawer "
           "(levels 3-7).\n"},
  };
  expectAnswerEndings(scene, cases);
}
