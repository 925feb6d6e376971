// release_check_test.cpp: which names count as readable, and how many of
// each program's base item rows must have one.
#include "gamedata/release_check.h"

#include <gtest/gtest.h>

#include "checker/table_check.h"
#include "tests/checker_world.h"
#include "tests/test_files.h"

// Pins down which bytes make a name readable, then tests the half-of-the-rows rule on both sides
// of its limit. The second test writes one set of rows to a game file for the dumper's count and
// also loads it directly for the checker's message, so the same data passes for one program and
// fails for the other.
TEST(ReleaseCheckTest, ReadableNames) {
  const struct {
    // A std::string with an explicit length keeps all three bytes of "a\0b"; from a plain literal
    // it would end at the zero and be the readable "a".
    std::string name;
    bool readable;
  } cases[] = {
      {"Reed Flail", true}, {" ", true},        {"~", true},
      {"", false},          {"Reed\n", false},  {"Reed\tFlail", false},
      {"\x7F", false},      {"Caf\xE9", false}, {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.readable, isReadableName(c.name)) << c.name;
  }
}

// 78 named rows of 156: the dumper's 156 rows pass, the checker's 155 (which
// lack the named last row) do not.
TEST(ReleaseCheckTest, HalfTheRowsEachProgramReadsMustBeNamed) {
  GameFileRows rows = checkerWorld(GameVersion::kDiablo109);
  rows.items.resize(156);
  for (std::size_t i = 0; i < rows.items.size(); ++i) {
    // Rows 0 to 76 and row 155 are named. The rest alternate between the two unreadable kinds,
    // empty on even rows and a control byte on odd ones.
    rows.items[i].name = i < 77 || i == 155 ? "Blade " + std::to_string(i)
                         : i % 2 == 0       ? ""
                                            : "Blade\x01";
  }
  TempDir dir;
  writeGameFile(dir.file("game.exe"), rows);
  GameExeReader reader;
  const VersionProfile p = selectVersionProfile(GameVersion::kDiablo109);
  ASSERT_TRUE(openGameExe(reader, dir.file("game.exe"), p.imageBaseDelta));
  EXPECT_EQ(78, countReadableItemNames(reader, p, ItemRowsOf::kDumper));
  EXPECT_EQ(77, countReadableItemNames(reader, p, ItemRowsOf::kChecker));
  EXPECT_TRUE(looksLikeRelease(78, 156));
  EXPECT_FALSE(looksLikeRelease(77, 155));
  Config config;
  config.gameVersion = GameVersion::kDiablo109;
  config.gameExePath = dir.file("game.exe");
  EXPECT_EQ(
      "", releaseMismatchOf(reader, config, ItemRowsOf::kDumper, "Gorvu.cfg"));
  EXPECT_EQ("\nThe tables in " + config.gameExePath +
                " do not look like those of Diablo v1.09: 77 of 155 base "
                "items have a readable name.\nCheck lines 2 and 4 of "
                "zolt.cfg.\n",
            tablesBuiltMessage(config, loadTables(rows)));
  // One more name within the checker's rows makes 78 of 155, and 2 x 78 = 156 reaches 155.
  rows.items[77].name = "Blade 77";
  EXPECT_EQ("\nData tables built successfully!\n",
            tablesBuiltMessage(config, loadTables(rows)));
}
