// drop_rules_e2e_test.cpp: where items drop, as v1.09 places and equips its
// monsters, and the droppers that line 9 names, through the whole program
// on a world that shows each rule.
#include <gtest/gtest.h>

#include "tests/e2e/answer_texts.h"
#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

constexpr int W = 0x10;  // the weapon bit of an occurrence byte

// Monster types live on the five levels from their first (the builder's
// last level) unless their row says otherwise, never past 15; level 16
// holds rows 96, 108 and 110. Boss rows 0 to 9 are placed by quests.
GameFileRows dropWorld() {
  GameFileRows w;
  w.version = GameVersion::kDiablo109;
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {{"Keen", 2, 0, W, 0, 0, 1}, {"Dull", 3, 0, W, 0, 0, 0}};
  w.suffixes = {{"the Deep", 45, 0, W, 0, 0, 1},
                {"the Abyss", 30, 0, W, 0, 0, 1}};
  // name, itemType, qlvl, findable, short name, itemId
  w.items = {
      {"Club", 1, 1, 1, "", 1},         {"Reed Flail", 2, 5, 1, "", 2},
      {"Kit", 0, 1, 0, "", 3},          {"Kit", 0, 4, 1, "", 3},
      {"Ring", 12, 5, 1, "", 4},        {"Rod of Ember", 10, 1, 0, "", 8},
      {"Rod", 10, 2, 1, "", 7},         {"Charm", 12, 3, 0, "", 9},
      {"Great Maul", 2, 45, 1, "", 10}, {"Iron Maul", 2, 20, 1, "", 11},
  };
  w.uniqueItems = {
      {"Rodsong", 10, 7}, {"Charmed Life", 5, 9}, {"Colossus Heart", 60, 9}};
  w.spells = {{"Ember", 2}};
  // name, minLevel, mlvl, available, maxLevel, treasure
  w.monsters = {
      {"Husk", 0, 1, 1, 8, kTreasureNone},                 // 0: drops nothing
      {"Mite", 0, 2, 1},                                   // 1: levels 1 to 5
      {"Gnawer", 4, 6, 1},                                 // 2: 3 to 7
      {"Lurker", 8, 9, 1},                                 // 3: 5 to 9
      {"Ghoul", 10, 20, 1},                                // 4: 6 to 10
      {"Warden", 14, 41, 1, 18},                           // 5: 8 to 10
      {"Tusker", 8, 12, 1, 10},                            // 6: 5 to 6
      {"Colossus", 16, 62, 1, 24, kTreasureBossOnly | 2},  // 7: 9 to 13
      {"Mite", 20, 2, 1, 24},       // 8: 11 to 13, a Mite again
      {"", 2, 2, 1},                // 9: 2 to 6, no name
      {"Deep Eel", 26, 30, 1, 40},  // 10: 14 to 21, so 14 and 15
      {"", 2, 2, 1},                // 11: no name either
      {"Stray", 30, 47, 1, 34},     // 12: 16 and 17: nowhere
  };
  w.monsters.resize(112, {"Unseen", 0, 60, 0});
  w.monsters[96] = {"Blood Sentinel", 24, 44, 1, 26};  // 13, 14 and 16
  w.monsters[108] = {"Pale Advocate", 0, 45, 0};       // not activated: 16
  w.monsters[110] = {"Dusk Lord", 30, 50, 1, 30, kTreasureNone};
  w.bosses.assign(10, {"Silent One", 0, 0, 0});  // quests: Husks, items at 5
  w.bosses[1] = {"Reed Butcher", 3, 0, 0};       // quest level 3
  w.bosses.push_back({"Warden Lord", 5, 4, 0});  // its type lives on 8-10
  w.bosses.push_back({"Tusk Chief", 6, 6, 0});
  w.bosses.push_back({"Mite Queen", 1, 2, 0});  // level 2, items at 6
  w.bosses.push_back({"Colossus King", 7, 10, 0});
  w.bosses.push_back({"Husk Father", 0, 5, 0});   // a Husk: it drops
  w.bosses.push_back({"Eel Mother", 10, 15, 0});  // 15: its type lives there
  w.bosses.push_back({"Stray Lord", 12, 16, 0});  // never on 16
  w.bosses.push_back({"Advocate Prime", 108, 16, 0});
  return w;
}

const char* const kLine9On =
    "Name the monsters that drop it (1 = yes, 0 = no) = 1";

// No item information, no shown names, no suggestions; line 6 as given.
ConfigLines dropConfig(const char* location = "Location = 1") {
  return {.itemInfo = "Info = 0",
          .location = location,
          .shownNames = "Shown names = 0",
          .suggestions = "Suggestions = 0"};
}

class DropRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), dropWorld()));
    configure(dropConfig());
  }
  void configure(const ConfigLines& lines) { writeConfig(scene_, lines); }
  ProgramResult zolt(const std::string& input,
                     const std::vector<std::string>& args = {}) {
    return scene_.zolt(input + "exit\n", args);
  }
  Scene scene_;
};

}  // namespace

TEST_F(DropRulesTest, EachRuleInItsAnswer) {
  const std::vector<AnswerEnding> cases = {
      // No boss takes a cursed affix; the Gnawer is the lowest type of
      // mlvl 3 to 7.
      {"Dull Club", dropsAt("dull club", 6, kNoBoss, 3)},
      // No type makes items from 2 to 5 and picks bases at 5; the quest's
      // Silent Ones (Husks, which drop nothing themselves) make items at 5
      // and pick bases at 6.
      {"Keen Reed Flail", onlyBosses("keen reed flail", 1, 2)},
      // The first Kit row is never found, the second (qlvl 4) is; no boss
      // drops a plain base.
      {"Kit", dropsAt("kit", 6, kNoBoss, 3)},
      // No affix of this world fits a ring, so every roll leaves it plain,
      // a boss's too.
      {"Ring", dropsAt("ring", 6, 1, 2)},
      // Made on a base that is never found.
      {"Charmed Life", neverDrops("charmed life")},
      // Made on a base never found too, but its own boss drops it.
      {"Colossus Heart", onlyBosses("colossus heart", 62, 10)},
      // The quest places the Reed Butcher (a Lurker, items at 13) on
      // level 3; the Tusker is the lowest type of mlvl 10 or more.
      {"Rodsong", dropsAt("rodsong", 12, 9, 3)},
      // No boss drops a staff with a spell alone: the Gnawer on level 3.
      {"Rod of Ember", dropsAt("rod of ember", 6, kNoBoss, 3)},
      // Its base asks for 45: only the Pale Advocate, on level 16 though
      // not activated, picks it; no boss picks bases that high.
      {"Great Maul of the Abyss",
       dropsAt("great maul of the abyss", 45, kNoBoss, 16)},
      // Its base asks for 20 - 15 on nightmare.
      {"Dull Iron Maul", dropsAt("dull iron maul", 6, kNoBoss, 3, "nightmare")},
  };
  expectAnswerEndings(scene_, cases);
}

// Line 9: the bosses and monster types by name, in their lists.
TEST_F(DropRulesTest, Line9NamesTheDroppers) {
  ConfigLines lines = dropConfig();
  lines.droppers = kLine9On;
  configure(lines);
  const std::vector<AnswerEnding> cases = {
      // Six entries and the rest counted: the two Mites merge into one
      // entry of two runs, the nameless rows stay apart, and the Deep Eel
      // lives on 14 and 15 only. A boss's roll leaves a club plain where no
      // suffix fits, as here.
      {"Club",
       dropsAt("club", 2, 1, 1) +
           "Bosses that drop it on normal difficulty: Silent One (level 2), "
           "Mite Queen (level 2), Reed Butcher (level 3), Silent One (level "
           "4), Silent One (level 4), Husk Father (level 5), and 10 more.\n"
           "Monster types that drop it on normal difficulty: Mite (levels "
           "1-5, 11-13), row 9 (levels 2-6), row 11 (levels 2-6), Gnawer "
           "(levels 3-7), Lurker (levels 5-9), Tusker (levels 5-6), and 5 "
           "more.\n"},
      {"Keen Reed Flail",
       onlyBosses("keen reed flail", 1, 2) +
           "Bosses that drop it on normal difficulty: Silent One (level 2), "
           "Silent One (level 4), Silent One (level 4), Husk Father (level "
           "5), Silent One (level 8), Silent One (level 13), and 4 more.\n"},
      // Level 16: the Blood Sentinel beside its own levels, the Pale
      // Advocate though not activated, and its boss; the Dusk Lord drops
      // nothing there, and the Stray Lord is never placed. The Deep Eel
      // lives on 14 and 15 alone, and so its Eel Mother appears on 15.
      {"Club of the Abyss",
       dropsAt("club of the abyss", 30, 30, 8) +
           "Bosses that drop it on normal difficulty: Colossus King (level "
           "10), Eel Mother (level 15), Advocate Prime (level 16).\n"
           "Monster types that drop it on normal difficulty: Warden (levels "
           "8-10), Blood Sentinel (levels 13-14, 16), Deep Eel (levels "
           "14-15), Pale Advocate (level 16).\n"},
      {"Charmed Life", neverDrops("charmed life")},
  };
  expectAnswerEndings(scene_, cases);
}

// With line 6 off the screen shows no location section, yet the log gets
// the whole of it, lists included; v1.07 names no droppers.
TEST_F(DropRulesTest, ListsGoToTheLogAndNotUnderV107) {
  ConfigLines lines = dropConfig("Location = 0");
  lines.droppers = kLine9On;
  configure(lines);
  ProgramResult r = zolt("Colossus Heart\n", {"-f"});
  const std::string location =
      onlyBosses("colossus heart", 62, 10) +
      "Bosses that drop it on normal difficulty: Colossus King (level 10).\n";
  EXPECT_EQ(std::string::npos, r.output.find("Colossus King")) << r.output;
  const std::string log = scene_.read("iteminfo.txt");
  EXPECT_NE(std::string::npos, log.find(withCrLf(location))) << log;

  GameFileRows rows107 = dropWorld();
  rows107.version = GameVersion::kDiablo107;
  ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), rows107));
  lines = dropConfig();
  lines.version = "1.07";
  lines.droppers = kLine9On;
  configure(lines);
  r = zolt("Colossus Heart\n");
  EXPECT_NE(std::string::npos,
            r.output.find("\nLocation information only available for v1.09 "
                          "and Hellfire 1.01\n"
                          "\nWhat is the item"))
      << r.output;
}

// A row that is never found gives way to a later row of the same text
// that is found: "Rod of Ember" is the rod with its spell, with line 7 off
// and on, and the Kit is the found one.
TEST_F(DropRulesTest, ANeverFoundRowGivesWay) {
  const std::string rodInfo =
      "\nItem Information\n~~~~~~~~~~~~~~~~\nPrefix keen qlvl: 2\n"
      "suffix ember qlvl: 2\nBase item type rod qlvl: 2\n";
  for (const char* line7 : {"0", "1"}) {
    SCOPED_TRACE(line7);
    ConfigLines lines = dropConfig();
    lines.itemInfo = "Info = 1";
    lines.shownNames = std::string("Shown names = ") + line7;
    configure(lines);
    const ProgramResult r = zolt("Keen Rod of Ember\nKit\n");
    EXPECT_NE(std::string::npos, r.output.find(rodInfo)) << r.output;
    EXPECT_NE(std::string::npos, r.output.find("Base item type kit qlvl: 4\n"))
        << r.output;
    EXPECT_EQ(std::string::npos, r.output.find("The game shows this name"));
  }
}
