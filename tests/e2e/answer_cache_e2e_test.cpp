// answer_cache_e2e_test.cpp: a line typed again, in any case, is answered
// on the screen and in the log as it was the first time, whatever the
// switches.
#include <gtest/gtest.h>

#include <cctype>

#include "sample/sample_world.h"
#include "tests/e2e/scene.h"

namespace {

// Valid and invalid items, a shown name, a unique item, parse failures,
// typos, an empty line and a line too long to be kept.
const char* const kTyped[] = {
    "Brinewoven Reed Flail of the Hawk",
    "Keen Glass Dirk of the Deep",
    "Sword of Nothing",
    "Shiny Tortoise Shield",
    "Pale Orrery",
    "Pale Orery",
    "Staff of Tidal Sugre",
    "Driftwood Staff of Tidal Surge",
    "Ironclad Scale Hauberk of Warding",
    "Tidecaller",
    "",
    "asdfgh",
};

std::string upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(c));
  return text;
}

struct Answered {
  std::vector<std::string> answers;
  std::string log;
};

Answered runOf(const Scene& scene, const std::string& input) {
  ProgramResult r = scene.zolt(input + "exit\n", {"-f:answers.log"});
  EXPECT_EQ(0, r.status);
  return {answersIn(r.output), scene.read("answers.log")};
}

}  // namespace

TEST(AnswerCacheE2eTest, ARepeatedLineIsAnsweredAsTheFirstTime) {
  Scene scene;
  ASSERT_TRUE(writeGameFile(scene.file("game.exe"), sampleWorld()));
  std::string once;
  for (const char* typed : kTyped) once += std::string(typed) + "\n";
  once += std::string(300, 'k') + " flail\n";
  std::string again;
  for (const char* typed : kTyped) again += upper(typed) + "\n";
  again += std::string(300, 'K') + " FLAIL\n";
  // Lines 5 to 10 each on and off, one at a time, all on and all off.
  for (int off = -1; off <= 6; ++off) {
    ConfigLines lines;
    std::optional<std::string>* switches[] = {
        &lines.itemInfo,    &lines.location, &lines.shownNames,
        &lines.suggestions, &lines.droppers, &lines.sources};
    for (int i = 0; i < 6; ++i) {
      const bool on = off == 6 ? false : i != off;
      *switches[i] = on ? "= 1" : "= 0";
    }
    writeConfig(scene, lines);
    const Answered first = runOf(scene, once);
    const Answered twice = runOf(scene, once + again + once);
    std::vector<std::string> expected = first.answers;
    expected.insert(expected.end(), first.answers.begin(), first.answers.end());
    expected.insert(expected.end(), first.answers.begin(), first.answers.end());
    EXPECT_EQ(expected, twice.answers) << "off: " << off;
    EXPECT_EQ(first.log + first.log + first.log, twice.log) << "off: " << off;
  }
}
