// extract_test.cpp: what the checker keeps of each table, and its progress.
#include <gtest/gtest.h>

#include "checker/tables.h"
#include "tests/checker_world.h"
#include "tests/test_files.h"

TEST(ExtractTest, EntriesFollowTheirRecords) {
  GameFileRows rows = checkerWorld(kHellfire101);
  rows.prefixes.push_back({"Odd", 3, 0x11, 0x12, 0x01, 9});
  rows.items.push_back({"Crooked Thing", 11, 4});
  rows.monsters.push_back({"Old One", 255, 7, 0});
  rows.monsters.push_back({"Pale One", 6, 8, 1});
  rows.bosses.push_back({"Beyond", 200, 3, 0});  // no such monster type
  rows.bosses.push_back({"Kept", 3, 9, 0});      // base type not activated
  rows.bosses.push_back({"Hidden", 5, 9, 7});    // excluded
  GameTables t = loadTables(rows);

  const AffixEntry& odd = t.prefixes[7];
  EXPECT_EQ("odd", odd.name);  // kept lower-cased
  EXPECT_EQ(3, odd.qlvl);
  EXPECT_EQ(9, odd.comboGroup);
  // 0x11: bow and jewelry; 0x12: nothing; 0x01: shield.
  EXPECT_EQ(kOccursBow | kOccursJewelry | kOccursShield, odd.occursMask);
  EXPECT_EQ("the hawk", t.suffixes[0].name);
  EXPECT_EQ(kClassOther, t.baseItems[8].itemClass);  // type 11
  EXPECT_EQ(kClassWeapon, t.baseItems[0].itemClass);
  EXPECT_EQ(kClassStaff, t.baseItems[3].itemClass);
  EXPECT_EQ(4, t.baseItems[8].qlvl);
  EXPECT_EQ(30, t.uniqueItems[0].qlvl);

  EXPECT_EQ(128, t.monsters[3].firstLevel);
  EXPECT_EQ(0, t.monsters[3].available);
  EXPECT_EQ(4, t.monsters[4].firstLevel);
  EXPECT_EQ(1, t.monsters[4].available);  // read with the stride of 4
  EXPECT_EQ(3, t.monsters[1].firstLevel);

  EXPECT_EQ(13, t.bosses[0].mlvl);  // its base type's mlvl plus 4
  EXPECT_EQ(2, t.bosses[0].level);
  EXPECT_EQ(1, t.bosses[0].available);
  EXPECT_EQ(0, t.bosses[1].available);  // excluded
  EXPECT_EQ(0, t.bosses[2].available);  // base type beyond the table
  EXPECT_EQ(0, t.bosses[3].available);
  EXPECT_EQ(11, t.bosses[3].mlvl);
  EXPECT_EQ(0, t.bosses[4].available);

  EXPECT_EQ("ember dart", t.spells[1].name);
  EXPECT_EQ(2, t.spells[1].staffQlvl);
}

TEST(ExtractTest, BonusesAreReadOnV109Only) {
  GameTables v109 = loadTables(checkerWorld(kDiablo109));
  EXPECT_EQ(15, v109.nightmareBonus);
  EXPECT_EQ(30, v109.hellBonus);
  GameTables v107 = loadTables(checkerWorld(kDiablo107));
  EXPECT_EQ(0, v107.nightmareBonus);  // the file's first byte
  EXPECT_EQ(0, v107.hellBonus);
}

TEST(ExtractTest, ProgressShowsADotPerEntry) {
  TempDir dir;
  writeGameFile(dir.file("game.exe"), checkerWorld());
  Config config;
  config.gameExePath = dir.file("game.exe");
  GameTables tables;
  std::FILE* out = std::tmpfile();
  ASSERT_TRUE(extractGameTables(config, selectVersionProfile(kDiablo109),
                                tables, out));
  std::rewind(out);
  std::string progress;
  for (int c; (c = std::fgetc(out)) != EOF;) progress += static_cast<char>(c);
  std::fclose(out);
  EXPECT_EQ(extractionProgress(), progress);
}

TEST(ExtractTest, FailedOpenPrintsNothingAndLeavesTablesEmpty) {
  TempDir dir;
  Config config;
  config.gameExePath = dir.file("absent.exe");
  GameTables tables;
  std::FILE* out = std::tmpfile();
  EXPECT_FALSE(extractGameTables(config, selectVersionProfile(kDiablo109),
                                 tables, out));
  EXPECT_EQ(0L, std::ftell(out));
  std::fclose(out);
  EXPECT_EQ("", tables.prefixes[0].name);
}
