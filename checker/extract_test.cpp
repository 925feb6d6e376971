// extract_test.cpp: what the checker keeps of each table, and its progress.
#include <gtest/gtest.h>

#include <cstdint>

#include "checker/extract.h"
#include "checker/tables.h"
#include "tests/checker_world.h"
#include "tests/test_files.h"

// The odd rows are appended, so the world's own rows keep their indices and the new ones come
// right after them: prefix 7, base item 8, spell 3, monsters 5 and 6. Adding a row to the world
// shifts these numbers.
TEST(ExtractTest, EntriesFollowTheirRecords) {
  GameFileRows rows = checkerWorld(GameVersion::kHellfire101);
  // The numbers all differ, so two swapped fields cannot pass unseen. The minimum of 300 lies
  // above the maximum of -900, and both must come through without being sorted or clamped.
  rows.prefixes.push_back(
      {"Odd", 3, 0x11, 0x12, 0x01, 9, 0, 15, -4, 7, 300, -900, INT32_MIN});
  rows.items.push_back({"Crooked Thing", 11, 4, 0, "", 77, -1250});
  // The most charges lie below the fewest here; the table keeps them so, and the item box widens
  // the range itself.
  rows.spells.push_back({"Odd Bolt", 6, 12, -40, INT32_MAX});
  rows.uniqueItems[1].itemId = 77;
  rows.monsters.push_back({"Old One", 255, 7, 0});
  rows.monsters.push_back({"Pale One", 6, 8, 1, 30, 0x8123});
  // Level 9 and damage 7 differ, so reading the level from the damage byte would fail the last
  // check.
  rows.bosses = {{"Damaging", 4, 9, 7}};  // byte 18 is its damage
  GameTables t = loadTables(rows);

  const AffixEntry& odd = t.prefixes[7];
  EXPECT_EQ("odd", odd.name);  // kept lower-cased
  EXPECT_EQ(3, odd.qlvl);
  EXPECT_EQ(9, odd.comboGroup);
  // The 0 after the combination group 9 is the record's not-cursed flag.
  EXPECT_TRUE(odd.cursed);
  EXPECT_EQ(15, odd.power);
  EXPECT_EQ(-4, odd.param1);
  EXPECT_EQ(7, odd.param2);
  EXPECT_EQ(300, odd.minValue);
  EXPECT_EQ(-900, odd.maxValue);
  EXPECT_EQ(INT32_MIN, odd.multiplier);
  EXPECT_FALSE(t.prefixes[0].cursed);
  // 0x11: bow and jewelry; 0x12: nothing; 0x01: shield.
  EXPECT_EQ(classFitBit(ItemClass::kBow) | classFitBit(ItemClass::kJewelry) |
                classFitBit(ItemClass::kShield),
            odd.occursMask);
  EXPECT_EQ("the hawk", t.suffixes[0].name);
  EXPECT_EQ(ItemClass::kOther, t.baseItems[8].itemClass);  // type 11
  EXPECT_EQ(ItemClass::kWeapon, t.baseItems[0].itemClass);
  EXPECT_EQ(ItemClass::kStaff, t.baseItems[3].itemClass);
  EXPECT_EQ(4, t.baseItems[8].qlvl);
  EXPECT_FALSE(t.baseItems[8].findable);
  EXPECT_TRUE(t.baseItems[0].findable);
  EXPECT_EQ(77, t.baseItems[8].itemId);
  EXPECT_EQ(-1250, t.baseItems[8].cost);
  EXPECT_EQ(0, t.baseItems[0].cost);
  const SpellEntry& oddBolt = t.spells[3];
  EXPECT_EQ(6, oddBolt.staffQlvl);
  EXPECT_EQ(12, oddBolt.fewestCharges);
  EXPECT_EQ(-40, oddBolt.mostCharges);
  EXPECT_EQ(INT32_MAX, oddBolt.costPerCharge);
  EXPECT_EQ(30, t.uniqueItems[0].qlvl);
  EXPECT_EQ(77, t.uniqueItems[1].itemId);

  // The level byte 255 gives level 128, the highest that a byte can yield.
  EXPECT_EQ(128, t.monsters[5].firstLevel);
  EXPECT_EQ(128, t.monsters[5].lastLevel);  // the builder's 255 at most
  EXPECT_EQ(0, t.monsters[5].available);
  EXPECT_EQ(4, t.monsters[6].firstLevel);
  EXPECT_EQ(16, t.monsters[6].lastLevel);
  // The top bit of the 16-bit value is set, so a sign-extending read would give a negative number
  // and fail.
  EXPECT_EQ(0x8123, t.monsters[6].treasure);
  EXPECT_EQ(1, t.monsters[6].available);  // read with the stride of 4
  EXPECT_EQ(3, t.monsters[1].firstLevel);
  EXPECT_EQ(7, t.monsters[1].lastLevel);  // the builder's minLevel + 8

  EXPECT_EQ("damaging", t.bosses[0].name);
  EXPECT_EQ(4, t.bosses[0].baseType);
  EXPECT_EQ(9, t.bosses[0].level);
}

TEST(ExtractTest, BonusesAreReadOnV109Only) {
  GameTables v109 = loadTables(checkerWorld(GameVersion::kDiablo109));
  EXPECT_EQ(15, v109.nightmareBonus);
  EXPECT_EQ(30, v109.hellBonus);
  GameTables v107 = loadTables(checkerWorld(GameVersion::kDiablo107));
  EXPECT_EQ(0, v107.nightmareBonus);  // the file's first byte
  EXPECT_EQ(0, v107.hellBonus);
}

// The file and the profile have to be of the same release, since the profile decides where the
// tables are read and how many dots appear.
TEST(ExtractTest, ProgressShowsADotPerEntry) {
  TempDir dir;
  writeGameFile(dir.file("game.exe"), checkerWorld());
  Config config;
  config.gameExePath = dir.file("game.exe");
  GameTables tables;
  std::FILE* out = openScratchFile(dir, "progress.txt");
  ASSERT_NE(nullptr, out);
  ASSERT_TRUE(extractGameTables(
      config, selectVersionProfile(GameVersion::kDiablo109), out, &tables));
  // C requires a repositioning call between writing to a stream and reading from it, and this one
  // also goes back to the first caption.
  std::rewind(out);
  std::string progress;
  // The character stays an int until it is compared, so a byte of 0xFF is not taken for the end of
  // the file.
  for (int c; (c = std::fgetc(out)) != EOF;) progress += static_cast<char>(c);
  std::fclose(out);
  // Comparing the whole text checks the captions, their order, the newlines and the number of dots
  // together.
  EXPECT_EQ(extractionProgress(GameVersion::kDiablo109), progress);
}

TEST(ExtractTest, FailedOpenPrintsNothingAndLeavesTablesEmpty) {
  TempDir dir;
  Config config;
  config.gameExePath = dir.file("absent.exe");
  GameTables tables;
  std::FILE* out = openScratchFile(dir, "progress.txt");
  ASSERT_NE(nullptr, out);
  EXPECT_FALSE(extractGameTables(
      config, selectVersionProfile(GameVersion::kDiablo109), out, &tables));
  // The position counts buffered output too, so 0 means that not even a caption was written.
  EXPECT_EQ(0L, std::ftell(out));
  std::fclose(out);
  // Prefixes are filled first and spells last, so these two stand for both ends of the extraction.
  EXPECT_TRUE(tables.prefixes.empty());
  EXPECT_TRUE(tables.spells.empty());
}

// Under Hellfire the monster table has 138 rows, so bosses of base types 112
// to 137 name a monster and drop, and 138 does not.
TEST(ExtractTest, HellfireBossesOfTheLongerMonsterTable) {
  GameFileRows rows;
  rows.version = GameVersion::kHellfire101;
  // Rows 0 to 137 exist, so base type 137 names the last one and 138 lies just past the end.
  rows.monsters.resize(138);
  rows.monsters[112] = {"Late One", 0, 20, 1};
  rows.monsters[137] = {"Last One", 0, 30, 1};
  rows.bosses.resize(100);  // rows 0 to 9 are quest rows, 10 to 12 not droppers
  rows.bosses[20] = {"First Late", 112, 3};
  rows.bosses[21] = {"Last Late", 137, 4};
  rows.bosses[22] = {"Beyond", 138, 5};
  rows.bosses[99] = {"Last Boss", 137, 2};
  GameTables t = loadTables(rows);
  ASSERT_EQ(138u, t.monsters.size());
  ASSERT_EQ(100u, t.bosses.size());
  EXPECT_EQ("last boss", t.bosses[99].name);
  int bossDroppers = 0;
  // The list holds monster types as well as bosses, hence the filter below. It is returned by
  // value and its entries hold only plain values, so the temporary profile may end before the loop
  // starts.
  for (const Dropper& d :
       listDroppers(t, selectVersionProfile(GameVersion::kHellfire101))) {
    if (!d.isBoss || d.row < 20) continue;
    ++bossDroppers;
    // The item level is the base type's mlvl plus 4: 20 gives 24 for boss 20, and 30 gives 34 for
    // bosses 21 and 99.
    EXPECT_TRUE(d.itemLevel == 24 || d.itemLevel == 34) << d.itemLevel;
  }
  // The count shows that bosses 20, 21 and 99 were all listed and boss 22 was not; without it, an
  // empty list would pass.
  EXPECT_EQ(3, bossDroppers);
}

TEST(ExtractTest, RowCountsAndShortNamesPerRelease) {
  for (GameVersion version :
       {GameVersion::kHellfire101, GameVersion::kDiablo107,
        GameVersion::kDiablo109}) {
    SCOPED_TRACE(static_cast<int>(version));
    const VersionProfile p = selectVersionProfile(version);
    GameFileRows rows;
    rows.version = version;
    // The file gets the dumper's row count, while the checker may read fewer, which is what the
    // last check tells apart.
    rows.items.resize(static_cast<std::size_t>(p.dumperItemRows));
    rows.items[0] = {"Full Plate Mail", 9, 30, 1, "Plate"};
    rows.items.back() = {"Last Base", 12, 1, 1};
    rows.spells.resize(static_cast<std::size_t>(p.spellRows));
    rows.spells.back() = {"Last Spell", 7};
    GameTables t = loadTables(rows);
    // No prefix or suffix rows were set above, so these sizes follow from the profile and not from
    // the rows supplied.
    EXPECT_EQ(static_cast<std::size_t>(p.prefixRows), t.prefixes.size());
    EXPECT_EQ(static_cast<std::size_t>(p.suffixRows), t.suffixes.size());
    EXPECT_EQ(static_cast<std::size_t>(p.checkerItemRows), t.baseItems.size());
    EXPECT_EQ(static_cast<std::size_t>(p.uniqueItemRows), t.uniqueItems.size());
    EXPECT_EQ("plate", t.baseItems[0].shortName);  // lowered like the names
    EXPECT_EQ("", t.baseItems[1].shortName);
    EXPECT_EQ("last spell", t.spells.back().name);
    // The checker keeps the last base row only where it is a real base.
    EXPECT_EQ(version == GameVersion::kHellfire101 ? "last base" : "",
              t.baseItems.back().name);
  }
}
