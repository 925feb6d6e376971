// rows_test.cpp: one report line per record, piece by piece.
#include "dumper/rows.h"

#include <gtest/gtest.h>

#include "gamedata/table_layout.h"
#include "tests/dump_world.h"
#include "tests/test_files.h"
#include "testsupport/game_file_builder.h"

namespace {

// A reader opened on a builder-made file of `rows`; each row is read with
// the typed record readers and written by its row writer.
struct DumpFixture {
  // Members are destroyed in reverse order, so the reader goes before the folder that holds its
  // file.
  TempDir dir;
  GameExeReader reader;
  // Must stay above `layout`: members are initialised in declaration order, and the layout is
  // computed from this profile.
  VersionProfile profile;
  TableLayout layout;
  explicit DumpFixture(const GameFileRows& rows)
      : profile(selectVersionProfile(rows.version)),
        layout(tableLayoutOf(profile)) {
    writeGameFile(dir.file("game.exe"), rows);
    // EXPECT_TRUE records a failed open but does not stop the test, so row mismatches after it may
    // only be a consequence.
    EXPECT_TRUE(
        openGameExe(reader, dir.file("game.exe"), profile.imageBaseDelta));
  }
  // Record `row` of the prefix and suffix run.
  std::string affix(int row) {
    std::string out;
    // Passes the prefix span even for suffixes, which are reached by row numbers beyond the last
    // prefix.
    writeAffixRow(readAffixRecord(reader, layout.prefixes, row), &out);
    return out;
  }
  std::string item(int row) {
    std::string out;
    writeItemRow(readItemRecord(reader, layout.dumperItems, row), &out);
    return out;
  }
  std::string unique(int row) {
    std::string out;
    writeUniqueItemRow(readUniqueItemRecord(reader, layout, row), &out);
    return out;
  }
  std::string monster(int row) {
    std::string out;
    writeMonsterRow(readMonsterRecord(reader, layout, row), &out);
    return out;
  }
  std::string boss(int row) {
    std::string out;
    // The record is read first because its baseType selects the availability entry, the same two
    // steps as in the dumper's run.
    UniqueMonsterRecord record = readUniqueMonsterRecord(reader, layout, row);
    writeUniqueMonsterRow(
        record, readAvailability(reader, layout, record.baseType), &out);
    return out;
  }
};

}  // namespace

TEST(RowsTest, AffixPieces) {
  GameFileRows rows;
  rows.prefixes = {
      {std::string(16, 'n'), 100, 0x13, 0x01, 0x10, 0, 1},  // odd byte: no pair
      {std::string(20, 'l'), 5, 0x11, 0x11, 0x11, 10, 0},
      {"Gilded", 9, 0, 0, 0, 255, 1},
  };
  DumpFixture f(rows);
  // 0x13 is no recognised occurrence value, so the first pair vanishes and four letters remain of
  // six. The full 16-character name gets no fill, and 100 takes a third digit.
  EXPECT_EQ(std::string(16, 'n') + " 100     no    -TA-     00\n", f.affix(0));
  // The name is four characters too long and pushes everything right. 0x11 selects both letters of
  // each pair, and combo group 10 shows the added zero in "0a".
  EXPECT_EQ(std::string(20, 'l') + "  5     yes   BJWTAS     0a\n", f.affix(1));
  EXPECT_EQ("Gilded            9     no    ------     ff\n", f.affix(2));
}

TEST(RowsTest, ItemTypesAndFindable) {
  GameFileRows rows;
  rows.items = {{"A", 0, 1, 0},  {"B", 11, 1, 1}, {"C", 13, 1, 1},
                {"D", 14, 1, 1}, {"E", 3, 1, 1},  {"F", 5, 1, 1},
                {"G", 8, 1, 1},  {"H", 10, 1, 1}, {std::string(28, 'x'), 4, 7}};
  DumpFixture f(rows);
  // Listed in row order, for the type codes 0, 11, 13, 14, 3, 5, 8 and 10: 11 and 14 lie close to
  // the jewelry code 13 and still have to give "Other".
  const char* types[] = {"Other",   "Other",      "Jewelery (J)", "Other",
                         "Bow (B)", "Shield (S)", "Armor (A)",    "Staff (T)"};
  for (int i = 0; i < 8; ++i) {
    std::string name(1, static_cast<char>('A' + i));
    std::string findable = i == 0 ? "     no " : "     yes";
    // One letter and 27 blanks fill the 28-wide name column; the "  1" after it is the separator
    // and the padded qlvl.
    EXPECT_EQ(name + std::string(27, ' ') + "  1" + findable + "     " +
                  types[i] + "\n",
              f.item(i));
  }
  // This name fills its column exactly, and code 4 covers the weapon label missing from the loop.
  EXPECT_EQ(std::string(28, 'x') + "  7     yes     Weapon (W)\n", f.item(8));
}

TEST(RowsTest, MonsterAndBossLevels) {
  GameFileRows rows;
  rows.version =
      GameVersion::kHellfire101;  // availability entries 4 bytes wide
  rows.monsters = {
      {"M0", 0, 1, 0}, {"M1", 1, 100, 1}, {"M2", 2, 5, 0}, {"M3", 255, 5, 9}};
  rows.bosses = {{"Zero Level", 3, 0, 1}, {"Deep One", 2, 130, 0}};
  DumpFixture f(rows);
  // A stored minimum level of 0 appears as 1, so no monster row shows level 0 here.
  EXPECT_EQ("M0" + std::string(20, ' ') + "  1       1      no \n",
            f.monster(0));
  EXPECT_EQ("M1" + std::string(20, ' ') + " 100       1      yes\n",
            f.monster(1));
  EXPECT_EQ("M2" + std::string(20, ' ') + "  5       2      no \n",
            f.monster(2));
  // The top byte value 255 converts to 128, whose third digit widens the row. Availability 9
  // prints "yes" because the writer tests for nonzero, not for 1.
  EXPECT_EQ("M3" + std::string(20, ' ') + "  5      128      yes\n",
            f.monster(3));
  // Activated follows the base type alone, not byte 18.
  EXPECT_EQ("Zero Level" + std::string(15, ' ') + "    0       yes\n",
            f.boss(0));
  // 130 is printed unconverted, as is the 0 of the boss before it.
  EXPECT_EQ("Deep One" + std::string(17, ' ') + "   130       no \n",
            f.boss(1));
}

TEST(RowsTest, WorkedExamples) {
  DumpFixture f(dumpWorld(GameVersion::kDiablo109));
  EXPECT_EQ(kExampleAffixPrefixRows, f.affix(0) + f.affix(1));
  // Row 84 is the first suffix, read through the prefix span; this holds only while the suffixes
  // directly follow 84 prefixes.
  EXPECT_EQ(kExampleAffixSuffixRows, f.affix(84));
  EXPECT_EQ(kExampleItemRows, f.item(0) + f.item(1) + f.item(2));
  EXPECT_EQ(kExampleUniqueItemRows, f.unique(0) + f.unique(1));
  EXPECT_EQ(kExampleMonsterRows, f.monster(0) + f.monster(1));
  EXPECT_EQ(kExampleBossRows, f.boss(0) + f.boss(1));
  // Rows left out are named by the builder, their other fields 0.
  EXPECT_EQ("Prefix 3          0     yes   ------     00\n", f.affix(3));
  // All-zero fields do not print alike: a zero notCursed flag made the affix above "yes", while a
  // zero findable gives "no" here.
  EXPECT_EQ("Item 3                        0     no      Other\n", f.item(3));
  EXPECT_EQ("Unique 2                   0\n", f.unique(2));
  EXPECT_EQ("Monster 2               0       1      no \n", f.monster(2));
  // "yes" although the boss's own fields are 0: base type 0 refers to the first monster, and that
  // one is available.
  EXPECT_EQ("Boss 2                       0       yes\n", f.boss(2));
}
