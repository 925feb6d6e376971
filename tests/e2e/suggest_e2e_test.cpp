// suggest_e2e_test.cpp: zolt in the sample folder, where line 8 is on: what
// follows a name that matches nothing, and that nothing of it is logged.
#include <gtest/gtest.h>

#include "checker/texts.h"
#include "sample/sample_world.h"
#include "tests/e2e/scene.h"

namespace {

const std::string kNoBase{kNoBaseItemMessage};
const std::string kNoAffix{kNoAffixMessage};

// The sample folder's lines 2, 4, 5 and 6; the rest as the test sets it.
ConfigLines sampleConfig() {
  return {.path = "sample_game.exe",
          .itemInfo = "Show item information (1 = yes, 0 = no) = 1",
          .location = "Show location information (1 = yes, 0 = no) = 1"};
}

struct SampleScene {
  Scene scene;
  SampleScene() {
    EXPECT_TRUE(writeGameFile(scene.file("sample_game.exe"), sampleWorld()));
  }
  // What follows each prompt, up to the next, for `typed` names under the
  // configuration `lines` (the sample folder's own zolt.cfg when none).
  std::vector<std::string> answers(
      const std::vector<std::string>& typed,
      const std::optional<ConfigLines>& lines = std::nullopt) {
    if (lines) {
      writeConfig(scene, *lines);
    } else {
      scene.write("zolt.cfg",
                  readFileBytes(std::string(SAMPLE_SOURCE_DIR) + "/zolt.cfg"));
    }
    std::string input;
    for (const std::string& line : typed) input += line + "\n";
    ProgramResult r = scene.zolt(input + "exit\n", {"-f:answers.log"});
    EXPECT_EQ(0, r.status);
    log = scene.read("answers.log");
    return answersIn(r.output);
  }
  std::string log;
};

std::string didYouMean(const std::string& name) {
  return "\nDid you mean \"" + name + "\"?\n";
}

}  // namespace

// Each kind of slip, on names of the sample world.
TEST(SuggestE2eTest, SuggestsTheClosestName) {
  SampleScene s;
  const struct {
    const char* typed;
    std::string answer;
  } cases[] = {
      // A space missing inside the base name.
      {"Brinewoven Reedflail of the Hawk",
       kNoAffix + didYouMean("brinewoven reed flail of the hawk")},
      // An apostrophe missing.
      {"The Salt Kings Ring", kNoAffix + didYouMean("the salt king's ring")},
      // A letter dropped from a unique item's name.
      {"Pale Orery", kNoBase + didYouMean("pale orrery")},
      // Two letters swapped in a spell, behind a short base name.
      {"Staff of Tidal Sugre", kNoAffix + didYouMean("staff of tidal surge")},
      // Two spaces between words.
      {"Ironclad  Plate of Warding",
       kNoAffix + didYouMean("ironclad plate of warding")},
      // Nothing close.
      {"asdfgh", kNoBase},
  };
  std::vector<std::string> typed;
  for (const auto& c : cases) typed.push_back(c.typed);
  const std::vector<std::string> answers = s.answers(typed);
  ASSERT_EQ(typed.size(), answers.size());
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_EQ(cases[i].answer, answers[i]) << cases[i].typed;
  }
  EXPECT_EQ("", s.log);
}

TEST(SuggestE2eTest, HintsAtLine7WhenItIsOff) {
  SampleScene s;
  const std::string line7Off =
      "Match names as the game shows them (1 = yes, 0 = no) = 0";
  ConfigLines lines = sampleConfig();
  lines.shownNames = line7Off;
  lines.suggestions = "Suggest = 1";
  const std::vector<std::string> answers =
      s.answers({"Staff of Tidal Surge", "Driftwood Staf of Tidal Surge",
                 "Staff of Tidal Sugre"},
                lines);
  ASSERT_EQ(3u, answers.size());
  EXPECT_EQ(kNoBase +
                "\nThis looks like a name as the game shows it: set line 7 "
                "of zolt.cfg to 1 to check such names.\n",
            answers[0]);
  EXPECT_EQ(kNoBase + didYouMean("driftwood staff of tidal surge"), answers[1]);
  // Without line 7 no short name is a candidate.
  EXPECT_EQ(kNoBase, answers[2]);
  EXPECT_EQ("", s.log);
}

// With line 8 off or missing, every answer stays as it was.
TEST(SuggestE2eTest, Line8OffChangesNothing) {
  SampleScene s;
  const std::vector<std::string> typed = {"Staff of Tidal Sugre", "Pale Orery",
                                          "Brinewoven Reed Flail of the Hawk",
                                          "Staff of Tidal Surge"};
  ConfigLines lines = sampleConfig();
  lines.shownNames = "Match names as the game shows them (1 = yes, 0 = no) = 1";
  const std::vector<std::string> missing = s.answers(typed, lines);
  const std::string missingLog = s.log;
  ASSERT_EQ(4u, missing.size());
  EXPECT_EQ(kNoAffix, missing[0]);
  EXPECT_EQ(kNoBase, missing[1]);
  EXPECT_NE(std::string::npos, missing[2].find(" is a valid item."));
  for (const char* line8 : {"Suggest = 0", "Suggest = 1 ", ""}) {
    lines.suggestions = line8;
    EXPECT_EQ(missing, s.answers(typed, lines)) << line8;
    EXPECT_EQ(missingLog, s.log) << line8;
  }
  // On, the valid answers and the log stay the same too.
  lines.suggestions = "Suggest = 1";
  const std::vector<std::string> on = s.answers(typed, lines);
  EXPECT_EQ(missing[2], on[2]);
  EXPECT_EQ(missing[3], on[3]);
  EXPECT_EQ(missingLog, s.log);
}
