// drop_rules_e2e_test.cpp: where items drop, as v1.09 places and equips its
// monsters, through the whole program on a world that shows each rule.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/e2e/run_program.h"
#include "tests/test_files.h"
#include "testsupport/game_file_builder.h"

namespace {

namespace fs = std::filesystem;

constexpr int W = 0x10;  // the weapon bit of an occurrence byte

// Monster types live on the five levels from their first (the builder's
// last level); boss rows 0 to 9 are placed by quests.
GameFileRows dropWorld() {
  GameFileRows w;
  w.version = kDiablo109;
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {{"Keen", 2, 0, W, 0, 0, 1}, {"Dull", 3, 0, W, 0, 0, 0}};
  w.suffixes = {{"the Deep", 45, 0, W, 0, 0, 1}};
  // name, itemType, qlvl, findable, short name, itemId
  w.items = {
      {"Club", 1, 1, 1, "", 1},       {"Reed Flail", 2, 5, 1, "", 2},
      {"Kit", 0, 1, 0, "", 3},        {"Kit", 0, 4, 1, "", 3},
      {"Ring", 12, 5, 1, "", 4},      {"Rod", 10, 2, 1, "", 7},
      {"Charm", 12, 3, 0, "", 9},
  };
  w.uniqueItems = {{"Rodsong", 10, 7}, {"Charmed Life", 5, 9},
                   {"Colossus Heart", 60, 9}};
  w.spells = {{"Ember", 2}};
  // name, minLevel, mlvl, available, maxLevel, treasure
  w.monsters = {
      {"Husk", 0, 1, 1, 8, kTreasureNone},  // drops nothing
      {"Mite", 0, 2, 1},                    // levels 1 to 5
      {"Gnawer", 4, 6, 1},                  // 3 to 7
      {"Lurker", 8, 9, 1},                  // 5 to 9
      {"Ghoul", 10, 20, 1},                 // 6 to 10
      {"Warden", 14, 41, 1, 18},            // 8 to 10
      {"Tusker", 8, 12, 1, 10},             // 5 to 6
      {"Colossus", 16, 62, 1, 24, kTreasureBossOnly | 2},
  };
  w.bosses.assign(10, {"Silent One", 0, 0, 0});  // quests; Husks
  w.bosses[1] = {"Reed Butcher", 3, 0, 0};        // quest level 3
  w.bosses.push_back({"Warden Lord", 5, 4, 0});   // its type lives on 8-10
  w.bosses.push_back({"Tusk Chief", 6, 6, 0});
  w.bosses.push_back({"Mite Queen", 1, 2, 0});    // level 2, items at 6
  w.bosses.push_back({"Colossus King", 7, 10, 0});
  return w;
}

class DropRulesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(run_);
    ASSERT_TRUE(writeGameFile((run_ / "game.exe").string(), dropWorld()));
    writeFileBytes((run_ / "zolt.cfg").string(),
                   "Diablo version\r\n1.09\r\nGame executable\r\ngame.exe\r\n"
                   "Info = 0\r\nLocation = 1\r\n");
  }
  TempDir dir_;
  fs::path run_ = dir_.path / "run";
};

std::string dropsAt(const std::string& item, int mlvl, int bossMlvl,
                    int level, const char* difficulty = "normal") {
  return "\nThe item " + item +
         " can be dropped by monsters which are at least mlvl " +
         std::to_string(mlvl) + " (mlvl " + std::to_string(bossMlvl) +
         " if a boss), the earliest it can drop is level " +
         std::to_string(level) + ", on " + difficulty + " difficulty.\n";
}

std::string neverDrops(const std::string& item) {
  return "\nThe item " + item +
         " cannot be dropped by monsters on any difficulty.\n";
}

}  // namespace

TEST_F(DropRulesTest, EachRuleInItsAnswer) {
  const struct {
    const char* typed;
    std::string location;
  } cases[] = {
      // Mite Queen (level 2) makes items at 6 but takes no cursed affix.
      {"Dull Club", dropsAt("dull club", 3, 1, 3)},
      // Only the Mite makes items from 2 to 5; its base level 2 picks the
      // reed flail (qlvl 5) with nightmare's bonus.
      {"Keen Reed Flail", dropsAt("keen reed flail", 2, 1, 1, "nightmare")},
      // The first Kit row is never found, the second (qlvl 4) is.
      {"Kit", dropsAt("kit", 1, 1, 3)},
      {"Ring", neverDrops("ring")},
      // Made on a base that is never found.
      {"Charmed Life", neverDrops("charmed life")},
      // Made on a base never found too, but its own boss drops it.
      {"Colossus Heart", dropsAt("colossus heart", 60, 56, 10)},
      // The quest places the Reed Butcher (items at 13) on level 3.
      {"Rodsong", dropsAt("rodsong", 10, 6, 3)},
      // No boss drops a staff with a spell alone: the Gnawer on level 3.
      {"Rod of Ember", dropsAt("rod of ember", 4, 1, 3)},
      // Warden Lord (items at 45) is never placed on level 4.
      {"Club of the Deep", dropsAt("club of the deep", 45, 41, 10)},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.typed) + "\n";
  const ProgramResult r = runProgram(ZOLT_PROGRAM, {}, run_, input + "exit\n");
  EXPECT_EQ(0, r.status);
  std::size_t at = 0;
  for (const auto& c : cases) {
    const std::size_t found = r.output.find(c.location, at);
    EXPECT_NE(std::string::npos, found) << c.typed << "\n" << r.output;
    if (found != std::string::npos) at = found;
  }
}
