// suggest_e2e_test.cpp: zolt in the sample folder, where line 8 is on: what
// follows a name that matches nothing, and that nothing of it is logged.
#include <gtest/gtest.h>

#include <filesystem>

#include "sample/sample_world.h"
#include "checker/texts.h"
#include "tests/e2e/run_program.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kPrompt{kPromptText};
const std::string kNoBase{kNoBaseItemMessage};
const std::string kNoAffix{kNoAffixMessage};

// The sample folder's lines 1 to 6, then `more`.
std::string sampleConfigWith(const std::string& more) {
  return "Diablo Version (1.01 = Hellfire 1.01, 1.07 or 1.09)\r\n1.09\r\n"
         "Path of the game executable\r\nsample_game.exe\r\n"
         "Show item information (1 = yes, 0 = no) = 1\r\n"
         "Show location information (1 = yes, 0 = no) = 1\r\n" +
         more;
}

struct SampleScene {
  TempDir dir;
  fs::path run = dir.path / "run";
  SampleScene() {
    fs::create_directory(run);
    EXPECT_TRUE(
        writeGameFile((run / "sample_game.exe").string(), sampleWorld()));
  }
  // What follows each prompt, up to the next, for `typed` names under the
  // configuration `config` (the sample folder's own when empty).
  std::vector<std::string> answers(const std::vector<std::string>& typed,
                                   const std::string& config = "") {
    if (config.empty()) {
      fs::copy_file(fs::path(SAMPLE_SOURCE_DIR) / "zolt.cfg", run / "zolt.cfg",
                    fs::copy_options::overwrite_existing);
    } else {
      writeFileBytes((run / "zolt.cfg").string(), config);
    }
    std::string input;
    for (const std::string& line : typed) input += line + "\n";
    ProgramResult r = runProgram(ZOLT_PROGRAM, {"-f:answers.log"}, run,
                                 input + "exit\n");
    EXPECT_EQ(0, r.status);
    std::vector<std::string> pieces;
    std::size_t at = r.output.find(kPrompt);
    while (at != std::string::npos) {
      const std::size_t start = at + kPrompt.size();
      at = r.output.find(kPrompt, start);
      if (at != std::string::npos) {
        pieces.push_back(r.output.substr(start, at - start));
      }
    }
    log = readFileBytes((run / "answers.log").string());
    return pieces;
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
  const struct { const char* typed; std::string answer; } cases[] = {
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
      "Match names as the game shows them (1 = yes, 0 = no) = 0\r\n";
  const std::vector<std::string> answers = s.answers(
      {"Staff of Tidal Surge", "Driftwood Staf of Tidal Surge",
       "Staff of Tidal Sugre"},
      sampleConfigWith(line7Off + "Suggest = 1\r\n"));
  ASSERT_EQ(3u, answers.size());
  EXPECT_EQ(kNoBase +
                "\nThis looks like a name as the game shows it: set line 7 "
                "of zolt.cfg to 1 to check such names.\n",
            answers[0]);
  EXPECT_EQ(kNoBase + didYouMean("driftwood staff of tidal surge"),
            answers[1]);
  // Without line 7 no short name is a candidate.
  EXPECT_EQ(kNoBase, answers[2]);
  EXPECT_EQ("", s.log);
}

// With line 8 off or missing, every answer stays as it was.
TEST(SuggestE2eTest, Line8OffChangesNothing) {
  SampleScene s;
  const std::vector<std::string> typed = {
      "Staff of Tidal Sugre", "Pale Orery", "Brinewoven Reed Flail of the Hawk",
      "Staff of Tidal Surge"};
  const std::string line7 =
      "Match names as the game shows them (1 = yes, 0 = no) = 1\r\n";
  const std::vector<std::string> missing =
      s.answers(typed, sampleConfigWith(line7));
  const std::string missingLog = s.log;
  ASSERT_EQ(4u, missing.size());
  EXPECT_EQ(kNoAffix, missing[0]);
  EXPECT_EQ(kNoBase, missing[1]);
  EXPECT_NE(std::string::npos, missing[2].find(" is a valid item."));
  for (const char* line8 : {"Suggest = 0\r\n", "Suggest = 1 \r\n", "\r\n"}) {
    EXPECT_EQ(missing, s.answers(typed, sampleConfigWith(line7 + line8)))
        << line8;
    EXPECT_EQ(missingLog, s.log) << line8;
  }
  // On, the valid answers and the log stay the same too.
  const std::vector<std::string> on =
      s.answers(typed, sampleConfigWith(line7 + "Suggest = 1\r\n"));
  EXPECT_EQ(missing[2], on[2]);
  EXPECT_EQ(missing[3], on[3]);
  EXPECT_EQ(missingLog, s.log);
}
