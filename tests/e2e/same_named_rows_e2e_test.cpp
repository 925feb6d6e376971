// same_named_rows_e2e_test.cpp: a typed name whose prefix or suffix is the
// name of several affix rows stands for each of them: it is valid when the
// rules accept any combination, and its qlvls, drop and droppers are those
// of every combination they accept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

constexpr int W = 0x10;  // the weapon bit of the second occurrence byte
constexpr int A = 0x10;  // the armor bit of the third

// Three Crimson prefixes fit weapons (qlvl 10, 16 and 16 again) and one
// armor alone (3, between them in the table); the Odd ones fit armor only.
// The Bear is a suffix of qlvl 4 and one of 30.
// Monster types (item level = mlvl): Imp 12 on levels 3-7, Brute 18 on
// 6-10, Wyrm 33 on 9-13, Ogre 40 on 10-14. Bosses: the ten quest rows on
// Husks (items at 5) and the Brute Chief (items at 22) on level 7.
GameFileRows sameNameWorld() {
  GameFileRows w;
  w.version = GameVersion::kDiablo109;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {{"Crimson", 10, 0, W, 0, 0, 1}, {"Crimson", 3, 0, 0, A, 0, 1},
                {"Crimson", 16, 0, W, 0, 0, 1}, {"Crimson", 16, 0, W, 0, 0, 1},
                {"Sharp", 20, 0, W, 0, 0, 1},   {"Odd", 5, 0, 0, A, 0, 1},
                {"Odd", 7, 0, 0, A, 0, 1}};
  w.suffixes = {{"the Zodiac", 33, 0, W, 0, 0, 1},
                {"the Fox", 12, 0, W, 0, 0, 1},
                {"the Giant", 60, 0, W, 0, 0, 1},
                {"the Bear", 4, 0, W, 0, 0, 1},
                {"the Bear", 30, 0, W, 0, 0, 1}};
  // name, itemType, qlvl, findable, short name, itemId, cost
  w.items = {{"Sword", 1, 5, 1, "", 1, 100},
             {"Blade", 1, 5, 1, "", 2, 100},
             {"War Blade", 1, 5, 1, "Blade", 3, 100}};
  // name, minLevel, mlvl, available, maxLevel, treasure
  w.monsters = {{"Husk", 0, 1, 1, 8, kTreasureNone},
                {"Imp", 4, 12, 1},
                {"Brute", 10, 18, 1},
                {"Wyrm", 16, 33, 1},
                {"Ogre", 18, 40, 1}};
  w.monsters.resize(112, {"Unseen", 0, 60, 0, 8, kTreasureNone});
  w.bosses.assign(10, {"Silent One", 0, 0, 0});
  w.bosses.push_back({"Brute Chief", 2, 7, 0});
  return w;
}

std::string results(const std::string& item, bool valid = true) {
  return "\nResults\n~~~~~~~\nThe item " + item +
         (valid ? " is a valid item.\n" : " is not a valid item.\n");
}

std::string info(const std::string& lines) {
  return "\nItem Information\n~~~~~~~~~~~~~~~~\n" + lines +
         "Base item type sword qlvl: 5\n";
}

class SameNamedRowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), sameNameWorld()));
  }
  // Lines 5, 6 and 9 on; line 7 and line 10 as given.
  void configure(const char* shownNames, const char* sources) {
    writeConfig(scene_, {.itemInfo = "Info = 1",
                         .location = "Location = 1",
                         .shownNames = shownNames,
                         .suggestions = "Suggestions = 0",
                         .droppers = "Droppers = 1",
                         .sources = sources});
  }
  std::vector<std::string> answers(const std::string& input) {
    const ProgramResult r = scene_.zolt(input + "exit\n");
    EXPECT_EQ(0, r.status);
    return answersIn(r.output);
  }
  Scene scene_;
};

}  // namespace

// Each combination of the rows counts; the answer names the rows the rules
// accept and the droppers of any of them.
TEST_F(SameNamedRowsTest, AnyAcceptedCombinationMakesTheItemValid) {
  configure("Shown names = 0", "Sources = 0");
  const struct {
    const char* typed;
    std::string answer;
  } cases[] = {
      // Crimson 10 and the Zodiac (33) lie too far apart, the Crimson 16s
      // do not; both 16s read alike, so one line. Only item level 33 takes
      // a prefix of 16 and a suffix of 33: the Wyrm.
      {"Crimson Sword of the Zodiac",
       results("crimson sword of the zodiac") +
           info("Prefix crimson qlvl: 16\nsuffix the zodiac qlvl: 33\n") +
           "\nThe item crimson sword of the zodiac can be dropped by monsters "
           "which are at least mlvl 33 (no boss drops it), the earliest it "
           "can drop is level 9, on normal difficulty.\n"
           "Monster types that drop it on normal difficulty: Wyrm (levels "
           "9-13).\n"},
      // Every Crimson fits the Fox (12): item levels 12-21 with the 10,
      // 16-25 with a 16. The Imp takes the first alone, the Brute Chief
      // (22) a 16 alone: both figures come from the union.
      {"Crimson Sword of the Fox",
       results("crimson sword of the fox") +
           info("Prefix crimson qlvl: 10\nPrefix crimson qlvl: 16\n"
                "suffix the fox qlvl: 12\n") +
           "\nThe item crimson sword of the fox can be dropped by monsters "
           "which are at least mlvl 12 (mlvl 18 if a boss), the earliest it "
           "can drop is level 3, on normal difficulty.\n"
           "Bosses that drop it on normal difficulty: Brute Chief (level "
           "7).\n"
           "Monster types that drop it on normal difficulty: Imp (levels "
           "3-7), Brute (levels 6-10).\n"},
      // No Crimson comes near the Giant (60): the answer of the row the
      // parse takes, the first that fits weapons.
      {"Crimson Sword of the Giant",
       results("crimson sword of the giant", false) +
           "The qlvl of the prefix crimson and the qlvl of the suffix the "
           "giant are too far apart\n" +
           info("Prefix crimson qlvl: 10\nsuffix the giant qlvl: 60\n")},
      // Two suffix rows: the Bear 4 (item levels 4-9: the quest bosses,
      // the first on level 2) and the Bear 30 (30 and up: the Wyrm and the
      // Ogre).
      {"Sword of the Bear",
       results("sword of the bear") +
           info("suffix the bear qlvl: 4\nsuffix the bear qlvl: 30\n") +
           "\nThe item sword of the bear can be dropped by monsters which "
           "are at least mlvl 33 (mlvl 1 if a boss), the earliest it can "
           "drop is level 2, on normal difficulty.\n"
           "Bosses that drop it on normal difficulty: Silent One (level 2), "
           "Silent One (level 3), Silent One (level 4), Silent One (level "
           "4), Silent One (level 8), Silent One (level 13), and 4 more.\n"
           "Monster types that drop it on normal difficulty: Wyrm (levels "
           "9-13), Ogre (levels 10-14).\n"},
      // Sharp (20) and the Bear 4 lie too far apart; the Bear 30 alone.
      {"Sharp Sword of the Bear",
       results("sharp sword of the bear") +
           info("Prefix sharp qlvl: 20\nsuffix the bear qlvl: 30\n") +
           "\nThe item sharp sword of the bear can be dropped by monsters "
           "which are at least mlvl 33 (no boss drops it), the earliest it "
           "can drop is level 9, on normal difficulty.\n"
           "Monster types that drop it on normal difficulty: Wyrm (levels "
           "9-13), Ogre (levels 10-14).\n"},
      // No Odd row fits weapons: the first one is the answer.
      {"Odd Sword", results("odd sword", false) +
                        "The prefix odd cannot occur with the base type "
                        "sword.\n" +
                        info("Prefix odd qlvl: 5\n")},
  };
  std::string input;
  for (const auto& c : cases) input += std::string(c.typed) + "\n";
  const std::vector<std::string> got = answers(input);
  ASSERT_EQ(std::size(cases), got.size());
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(cases[i].answer, got[i]) << cases[i].typed;
  }
}

// Line 10 names what any accepted combination gets from each source, and
// line 7's candidates each take every row. Crimson 10 alone: Wirt's window
// [min(c, 25), 2c] from character level 5 to 10, the Imp, not the Wyrm;
// the 16s: Wirt up to 16, the Wyrm and the Brute Chief.
TEST_F(SameNamedRowsTest, SourcesAndShownNamesTakeEveryRow) {
  configure("Shown names = 1", "Sources = 1");
  auto answer = [](const std::string& item, const std::string& base) {
    return results(item) + "\nItem Information\n~~~~~~~~~~~~~~~~\n" +
           "Prefix crimson qlvl: 10\nPrefix crimson qlvl: 16\n" +
           "Base item type " + base + " qlvl: 5\n" + "\nThe item " + item +
           " can be dropped by monsters which are at least mlvl 12 (mlvl 18 "
           "if a boss), the earliest it can drop is level 3, on normal "
           "difficulty.\n"
           "Bosses that drop it on normal difficulty: Brute Chief (level "
           "7).\n"
           "Monster types that drop it on normal difficulty: Imp (levels "
           "3-7), Brute (levels 6-10), Wyrm (levels 9-13).\n"
           "Chests and barrels hold it from dungeon level 5.\n"
           "Griswold's premium items offer it at character levels 8-24.\n"
           "Wirt sells it at character levels 5-16.\n";
  };
  const std::vector<std::string> got =
      answers("Crimson Sword\nCrimson Blade\n");
  ASSERT_EQ(2u, got.size());
  EXPECT_EQ(answer("crimson sword", "sword"), got[0]);
  EXPECT_EQ("\nThe game shows this name for 2 base items: blade, war blade.\n" +
                answer("crimson blade", "blade") +
                answer("crimson war blade", "war blade"),
            got[1]);
}
