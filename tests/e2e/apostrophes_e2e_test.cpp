// apostrophes_e2e_test.cpp: a name typed or pasted with typographic
// apostrophes (UTF-8 ‘ and ’, Windows-1252 0x91 and 0x92) is answered as the
// name with straight ones; a name that matches as typed is answered as
// typed.
#include <gtest/gtest.h>

#include "checker/texts.h"
#include "gamedata/config_hints.h"
#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

// zolt's answers to `typed`, then exit, in the sample folder (lines 8 to 10
// on), and the log they leave.
struct Answers {
  std::vector<std::string> screen;
  std::string log;
};

Answers answersOf(const Scene& scene, const std::vector<std::string>& typed) {
  std::string input;
  for (const std::string& line : typed) input += line + "\n";
  ProgramResult r = scene.zolt(input + "exit\n", {"-f:answers.log"});
  EXPECT_EQ(0, r.status);
  return {answersIn(r.output), scene.read("answers.log")};
}

}  // namespace

TEST(ApostrophesE2eTest, TypographicOnesReadAsStraight) {
  Scene scene;
  scene.copySampleFolder();
  const std::string straight = "The Salt King's Ring";
  const Answers expected = answersOf(scene, {straight});
  ASSERT_EQ(1u, expected.screen.size());
  ASSERT_NE(std::string::npos, expected.screen[0].find(" is a valid item."));
  for (const char* apostrophe :
       {"\xE2\x80\x99", "\xE2\x80\x98", "\x92", "\x91"}) {
    const std::string typed =
        std::string("The Salt King") + apostrophe + "s Ring";
    const Answers got = answersOf(scene, {typed});
    EXPECT_EQ(expected.screen, got.screen) << printableText(typed);
    EXPECT_EQ(expected.log, got.log) << printableText(typed);
  }
  // Several in one line, and a name that still matches nothing: the
  // suggestion is that of the straightened line.
  const Answers got =
      answersOf(scene, {"The Salt King\xE2\x80\x99\x92s Ring",
                        "The Salt Kng\xE2\x80\x99s Ring", "asdf\x92gh"});
  ASSERT_EQ(3u, got.screen.size());
  EXPECT_EQ(std::string::npos, got.screen[0].find(" is a valid item."));
  EXPECT_EQ(std::string(kNoAffixMessage) +
                "\nDid you mean \"the salt king's ring\"?\n",
            got.screen[1]);
  EXPECT_EQ(std::string(kNoBaseItemMessage), got.screen[2]);
  EXPECT_EQ("", got.log);
}

TEST(ApostrophesE2eTest, ANameThatMatchesAsTypedIsAnsweredAsTyped) {
  GameFileRows w;
  w.items = {{"Ring", 12, 1, 1, "Ring", 26}};
  // Two unique items whose names differ only in the apostrophe.
  w.uniqueItems = {{"Wirt's Ring", 5, 26}, {"Wirt\x92s Ring", 7, 26}};
  Scene scene;
  ASSERT_TRUE(writeGameFile(scene.file("game.exe"), w));
  writeConfig(scene, {.itemInfo = "Info = 1", .location = "Location = 1"});
  const Answers got = answersOf(
      scene, {"Wirt\x92s Ring", "Wirt's Ring", "Wirt\xE2\x80\x99s Ring"});
  ASSERT_EQ(3u, got.screen.size());
  // A table name's byte outside 0x20-0x7E shows as \xHH.
  EXPECT_NE(std::string::npos,
            got.screen[0].find("The item wirt\\x92s ring is a valid item."))
      << got.screen[0];
  EXPECT_NE(std::string::npos,
            got.screen[1].find("The item wirt's ring is a valid item."))
      << got.screen[1];
  EXPECT_EQ(got.screen[1], got.screen[2]);
}
