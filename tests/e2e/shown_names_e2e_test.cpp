// shown_names_e2e_test.cpp: with line 7 on, zolt answers the names that the
// game shows, short base names and "Staff of <spell>" included, with every
// base item that the shown name stands for.
#include <gtest/gtest.h>

#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

// Swords, helms and staves that share short names, as the game's do.
GameFileRows shownWorld() {
  GameFileRows w;
  w.prefixes = {{"Keen", 2, 0x10, 0x10, 0, 0}, {"Godly", 20, 0, 0x11, 0x10, 0}};
  w.suffixes = {{"the Fox", 3, 0, 0x10, 0, 0},
                {"the Whale", 10, 0, 0, 0x10, 0}};
  // name, itemType, qlvl, findable, short name
  w.items = {
      {"Short Sword", 1, 1, 1, "Sword"},
      {"Long Sword", 1, 5, 1, "Sword"},
      {"Short Sword", 1, 9, 1, "Sword"},  // the same full name: counted once
      {"Full Helm", 7, 5, 1, "Helm"},
      {"Helm", 7, 1, 1, "Helm"},  // a short name as a full name
      {"Oak Staff", 10, 2, 1, "Staff"},
      {"Elm Staff", 10, 10, 1, "Staff"},
      {"Lantern", 0, 1, 1, ""},
  };
  w.uniqueItems = {{"Inferno", 20}};
  w.spells = {{"Bolt", 3}, {"Inferno", 5}};
  w.monsters = {{"Imp", 0, 1, 1}, {"Ogre", 10, 25, 1}};
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  return w;
}

const char* const kOn =
    "Match names as the game shows them (1 = yes, 0 = no) = 1";

struct ShownScene {
  Scene scene;
  ShownScene() {
    EXPECT_TRUE(writeGameFile(scene.file("game.exe"), shownWorld()));
  }
  // The answer to `typed` (the output after the first prompt up to the
  // next one), and the log, under line 7 `line7` ended by `end`; with no
  // line 7 the file ends after line 6.
  std::pair<std::string, std::string> answer(
      const std::string& typed, const std::optional<std::string>& line7,
      const char* end = "\r\n") {
    writeConfig(scene, {.itemInfo = "Info = 1",
                        .location = "Location = 1",
                        .shownNames = line7,
                        .lastLineEnd = end});
    ProgramResult r = scene.zolt(typed + "\nexit\n", {"-f:answers.log"});
    EXPECT_EQ(0, r.status);
    const std::vector<std::string> answers = answersIn(r.output);
    EXPECT_EQ(1u, answers.size()) << r.output;
    return {answers.empty() ? "" : answers[0], scene.read("answers.log")};
  }
};

constexpr std::nullopt_t kOff = std::nullopt;  // line 7 missing: off

}  // namespace

TEST(ShownNamesTest, ANameForSeveralBaseItemsAnswersEach) {
  ShownScene s;
  const struct {
    const char* shown;
    std::string header;
    std::vector<const char*> fullNames;
  } cases[] = {
      {"Keen Sword of the Fox",
       "\nThe game shows this name for 2 base items: short sword, long "
       "sword.\n",
       {"Keen Short Sword of the Fox", "Keen Long Sword of the Fox"}},
      {"Godly Helm of the Whale",
       "\nThe game shows this name for 2 base items: full helm, helm.\n",
       {"Godly Full Helm of the Whale", "Godly Helm of the Whale"}},
      // The unique item Inferno is not taken: the staves show this name.
      {"Staff of Inferno",
       "\nThe game shows this name for 2 base items: oak staff, elm staff.\n",
       {"Oak Staff of Inferno", "Elm Staff of Inferno"}},
      {"Godly Staff of Bolt",
       "\nThe game shows this name for 2 base items: oak staff, elm staff.\n",
       {"Godly Oak Staff of Bolt", "Godly Elm Staff of Bolt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    auto [shown, shownLog] = s.answer(c.shown, kOn);
    std::string expected = c.header;
    std::string expectedLog = withCrLf(c.header);
    for (const char* full : c.fullNames) {
      auto [answer, log] = s.answer(full, kOff);
      EXPECT_NE(std::string::npos, answer.find(" is a valid item.")) << full;
      expected += answer;
      expectedLog += log;
    }
    EXPECT_EQ(expected, shown);
    EXPECT_EQ(expectedLog, shownLog);
  }
}

TEST(ShownNamesTest, OneCandidateIsTodaysAnswer) {
  ShownScene s;
  // A full name that only one base item shows, and a short name that only
  // one fits (the fox is for weapons): the answer of the full name.
  for (const char* name :
       {"Keen Long Sword of the Fox", "Oak Staff of Bolt", "Inferno"}) {
    EXPECT_EQ(s.answer(name, kOff).first, s.answer(name, kOn).first) << name;
  }
}

TEST(ShownNamesTest, NamesNoCandidateFits) {
  ShownScene s;
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"Nothing Here", "\nCould not match the base item!\n"},
      {"Keen Sword of Nothing", "\nCould not match the prefix or suffix!\n"},
      {"Keen Helm of Nothing", "\nCould not match the prefix or suffix!\n"},
      // No base item fits: the unique item named anywhere in the line.
      {"My Inferno", "\nResults\n~~~~~~~\nThe item inferno is a valid item.\n"},
  };
  for (const auto& c : cases) {
    auto [answer, log] = s.answer(c.typed, kOn);
    EXPECT_EQ(0u, answer.find(c.message)) << c.typed << "\n" << answer;
  }
}

// With line 7 off a name that only the game shows matches nothing; the
// switch line's rule is the one of every switch (switch_lines_e2e_test).
TEST(ShownNamesTest, OffMatchesOnlyFullNames) {
  ShownScene s;
  const std::string off = s.answer("Keen Sword of the Fox", kOff).first;
  EXPECT_EQ("\nCould not match the base item!\n", off);
  const std::string on = s.answer("Keen Sword of the Fox", kOn).first;
  EXPECT_EQ(0u, on.find("\nThe game shows this name for 2 base items"));
}
