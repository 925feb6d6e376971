// parser_test.cpp: typed names split into unique, base, prefix and suffix.
#include "checker/parser.h"

#include <gtest/gtest.h>

#include "tests/checker_world.h"

namespace {

class ParserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables_ = new GameTables(loadTables(checkerWorld()));
  }
  static void TearDownTestSuite() { delete tables_; }
  static GameTables* tables_;
};

GameTables* ParserTest::tables_ = nullptr;

constexpr int U = -2;  // marks a unique match in the table below

}  // namespace

TEST_F(ParserTest, SplitsTypedNames) {
  const struct {
    const char* typed;
    int base, prefix, suffix;  // prefix U: a unique match of number `base`
  } cases[] = {
      {"Flail", 0, -1, -1},
      {"Reed Flail", 1, -1, -1},  // "flail" occurs first but cannot match
      {"KEEN Reed Flail of the Hawk", 1, 0, 0},
      {"keen flail", 0, 0, -1},
      {"Flail of the Hawk", 0, -1, 0},
      {"Keen-Flail", 0, 0, -1},         // any one character before the base
      {"Flail XYZthe hawk", 0, -1, 0},  // any four characters behind it
      {"Fine Quilted Vest", 2, 4, -1},  // the second Fine is for armor
      {"Fine Flail", 0, 3, -1},
      {"Fine Pale Tonic", 4, 3, -1},    // neither fits: the first
      {"Heron Bow of Sparks", 6, -1, 3},
      {"Driftwood Staff of Sparks", 3, -1, 200},  // the spell fits a staff
      {"Flail of Sparks", 0, -1, 3},    // neither fits: the suffix first
      {"Driftwood Staff of Ember Dart", 3, -1, 201},
      {"Tidecaller", 0, U, 0},
      {"tIDECALLER of the Storm", 0, U, 0},  // no base item: unique anywhere
      {"Iron Maul of Ruin", 5, -1, 2},  // a base item before a unique
      {"Ruin", 1, U, 0},
      {"the ruin of all", 1, U, 0},
  };
  for (const auto& c : cases) {
    std::string line = c.typed;
    ParsedItem item;
    std::string message;
    ASSERT_TRUE(parseItemName(*tables_, line, item, message)) << c.typed;
    EXPECT_EQ(c.base, item.baseIndex) << c.typed;
    EXPECT_EQ(c.prefix == U, item.isUnique) << c.typed;
    if (c.prefix == U) {
      EXPECT_EQ(-1, item.prefixIndex) << c.typed;
      EXPECT_EQ(-1, item.suffixIndex) << c.typed;
    } else {
      EXPECT_EQ(c.prefix, item.prefixIndex) << c.typed;
      EXPECT_EQ(c.suffix, item.suffixIndex) << c.typed;
    }
  }
}

TEST_F(ParserTest, FailuresNameTheMissingPart) {
  const struct { const char* typed; const char* message; } cases[] = {
      {"", kNoBaseItemMessage},
      {"Nothing here", kNoBaseItemMessage},
      {"Reed Flai", kNoBaseItemMessage},
      {"Dull Flail", kNoAffixMessage},
      {" Flail", kNoAffixMessage},          // an empty prefix text
      {"Flail of ", kNoAffixMessage},       // an empty suffix text
      {"Flail o", kNoAffixMessage},         // fewer than four characters
      {"Keen  Flail", kNoAffixMessage},     // a space too many
      {"Flail of the hawk ", kNoAffixMessage},
      {"Keen Flail of Nothing", kNoAffixMessage},
      {"Dull Flail of the Hawk", kNoAffixMessage},
  };
  for (const auto& c : cases) {
    std::string line = c.typed;
    ParsedItem item;
    std::string message;
    EXPECT_FALSE(parseItemName(*tables_, line, item, message)) << c.typed;
    EXPECT_EQ(c.message, message) << c.typed;
  }
}

TEST_F(ParserTest, LowersTheLineInPlace) {
  std::string line = "KEEN Flail \xC4";
  ParsedItem item;
  std::string message;
  parseItemName(*tables_, line, item, message);
  EXPECT_EQ("keen flail \xC4", line);
}

TEST(ParserEmptyTablesTest, EmptyNamesNeverMatch) {
  GameTables empty;  // as after a failed open of the executable
  for (const char* typed : {"", "Flail", "anything at all"}) {
    std::string line = typed;
    ParsedItem item;
    std::string message;
    EXPECT_FALSE(parseItemName(empty, line, item, message)) << typed;
    EXPECT_EQ(kNoBaseItemMessage, message) << typed;
  }
}
