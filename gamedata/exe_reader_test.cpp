// exe_reader_test.cpp: byte, pointer and name reads, walks and the
// availability stride, on files built by the game file builder.
#include "gamedata/exe_reader.h"
#include "gamedata/records.h"
#include "gamedata/table_layout.h"

#include <gtest/gtest.h>

#include "tests/test_files.h"
#include "testsupport/game_file_builder.h"

namespace {

// A reader opened on `bytes`, written into a temporary folder.
struct ReaderOnBytes {
  // Members are destroyed in reverse order of declaration, so the reader goes before the folder
  // that holds its file.
  TempDir dir;
  GameExeReader reader;
  // The file must be written before it is opened. The check is an EXPECT because a fatal ASSERT
  // returns from the function, which a constructor does not allow.
  ReaderOnBytes(const std::string& bytes, uint32_t delta) {
    writeFileBytes(dir.file("game.exe"), bytes);
    EXPECT_TRUE(openGameExe(reader, dir.file("game.exe"), delta));
  }
};

}  // namespace

TEST(ExeReaderTest, BytesAreLittleEndianAndZeroOutsideTheFile) {
  // The length is passed explicitly, so the string holds exactly these five bytes; the delta of 0
  // makes stored pointers equal file offsets.
  ReaderOnBytes f(std::string("\x01\x02\x03\x84\xff", 5), 0);
  EXPECT_EQ(5, f.reader.fileSize);
  EXPECT_EQ(0x84030201u, readUint32At(f.reader, 0));
  // Byte 0xff must come back as 255, not as -1, which a signed char would give.
  EXPECT_EQ(255, readByteAt(f.reader, 4));
  EXPECT_EQ(0, readByteAt(f.reader, 5));
  EXPECT_EQ(0, readByteAt(f.reader, -1));
  // Offset 4 holds 0xff and offsets 5 to 7 count as zero, so the bytes inside the file still
  // contribute to the value.
  EXPECT_EQ(0x000000ffu, readUint32At(f.reader, 4));  // runs off the end
  // An offset of 2^40 cut to 32 bits would become 0, where the file holds 1, so the expected 0
  // shows that the full 64-bit offset is compared with the size.
  EXPECT_EQ(0, readByteAt(f.reader, int64_t{1} << 40));
}

TEST(ExeReaderTest, LittleEndianValuesOfOneToFourBytes) {
  ReaderOnBytes f(std::string("\x01\x02\x03\x84\xff", 5), 0);
  EXPECT_EQ(0x01u, readLittleEndianAt(f.reader, 0, 1));
  EXPECT_EQ(0x0201u, readLittleEndianAt(f.reader, 0, 2));
  // The byte at the lower offset is the low one: 0x84 at 3 and 0xff at 4 make 0xff84.
  EXPECT_EQ(0xff84u, readLittleEndianAt(f.reader, 3, 2));
  EXPECT_EQ(0x840302u, readLittleEndianAt(f.reader, 1, 3));
  EXPECT_EQ(0xffu, readLittleEndianAt(f.reader, 4, 2));  // runs off the end
}

TEST(ExeReaderTest, PointersTranslatePerRelease) {
  const struct {
    GameVersion version;
    uint32_t delta;
  } releases[] = {{GameVersion::kHellfire101, 0x401600},
                  {GameVersion::kDiablo107, 0x402200},
                  {GameVersion::kDiablo109, 0x402200}};
  // The reader is not opened here; translating a pointer is expected to need imageBaseDelta and no
  // file.
  for (const auto& r : releases) {
    VersionProfile profile = selectVersionProfile(r.version);
    EXPECT_EQ(r.delta, profile.imageBaseDelta);
    GameExeReader reader;
    reader.imageBaseDelta = profile.imageBaseDelta;
    EXPECT_EQ(0x1234, toFileOffset(reader, r.delta + 0x1234));
    // A pointer just below the delta must give -1; subtracting in unsigned 32 bits would give
    // 0xFFFFFFFF, which looks like a large but valid offset.
    EXPECT_EQ(-1, toFileOffset(reader, r.delta - 1));  // no wrap-around
    // The delta is widened before it is negated, since negating a uint32_t wraps. For 0x401600 a
    // null pointer lands at -4199936, outside the file.
    EXPECT_EQ(-int64_t{r.delta}, toFileOffset(reader, 0));
  }
}

TEST(ExeReaderTest, NamesEndAtZeroLineFeedFortyNineCharactersOrFileEnd) {
  // The first 32 bytes hold the pointer fields, at 0, 4, 8, 12 and 16; the texts are appended from
  // offset 32 on.
  std::string bytes(32, '\0');
  const int64_t delta = 0x402200;
  // The pointer is stored before the text is appended, because the current size is where the text
  // will start. The first name begins at 32, so its field holds 0x402200 + 0x20 = 0x402220.
  auto addName = [&](int64_t field, const std::string& text) {
    putUint32(field, static_cast<uint32_t>(bytes.size() + delta), &bytes);
    bytes += text;
  };
  // The length of 15 keeps the zero byte and the junk after it; without it the literal would stop
  // at the zero and nothing would follow the name.
  addName(0, std::string("Reed Flail\0junk", 15));
  addName(4, "Two\nLines" + std::string(1, '\0'));
  // With 60 characters before its zero byte, this name can end only through the length limit.
  addName(8, std::string(60, 'x') + '\0');
  putUint32(12, 0, &bytes);  // a null pointer
  std::string tail = "Cut by the end";
  // This has to be the last addName call, or the text of the next one would follow it and the name
  // would no longer run into the end of the file.
  addName(16, tail);  // the last bytes of the file, no zero byte
  ReaderOnBytes f(bytes, delta);
  EXPECT_EQ("Reed Flail", readNameAt(f.reader, 0));
  // The line feed ends the name but is kept as its last character.
  EXPECT_EQ("Two\n", readNameAt(f.reader, 4));
  EXPECT_EQ(std::string(49, 'x'), readNameAt(f.reader, 8));
  EXPECT_EQ("", readNameAt(f.reader, 12));
  EXPECT_EQ(tail, readNameAt(f.reader, 16));
  // The file is 132 bytes long, so the four pointer bytes at 1000 read as zero and the field acts
  // like a null pointer.
  EXPECT_EQ("", readNameAt(f.reader, 1000));  // pointer field outside
}

TEST(ExeReaderTest, PointerBeyondTheEndGivesTheEmptyName) {
  std::string bytes(8, '\0');
  // This translates to offset 8, the first one past an 8-byte file, so it tests the boundary
  // itself.
  putUint32(0, 0x402200 + 8, &bytes);  // exactly at the end
  putUint32(4, 0xFFFFFFFFu, &bytes);   // far beyond
  ReaderOnBytes f(bytes, 0x402200);
  EXPECT_EQ("", readNameAt(f.reader, 0));
  EXPECT_EQ("", readNameAt(f.reader, 4));
}

TEST(ExeReaderTest, OpenFailsOnMissingFileAndDirectory) {
  TempDir dir;
  GameExeReader reader;
  EXPECT_FALSE(openGameExe(reader, dir.file("absent.exe"), 0));
  GameExeReader other;
  // On some POSIX systems a folder can be opened for reading like a file, so a successful open
  // alone does not prove that the path names a file.
  EXPECT_FALSE(openGameExe(other, dir.path.string(), 0));
  GameExeReader empty;
  writeFileBytes(dir.file("empty.exe"), "");
  // An empty file opens successfully. The check is an ASSERT because the reads below need an
  // opened reader.
  ASSERT_TRUE(openGameExe(empty, dir.file("empty.exe"), 0));
  EXPECT_EQ(0, readByteAt(empty, 0));
  // With a delta of 0 the zero pointer translates to offset 0 and not to a negative one; the name
  // is still empty because an empty file has no byte there.
  EXPECT_EQ("", readNameAt(empty, 0));
}

TEST(ExeReaderTest, WalkVisitsRowsByArithmetic) {
  std::vector<std::pair<int, int64_t>> seen;
  // No reader takes part: row n is visited at 1000 + 48 * n, in rising order, and the callback
  // gets both the row number and the offset.
  walkRecords(1000, 3, 48,
              [&](int row, int64_t record) { seen.emplace_back(row, record); });
  const std::vector<std::pair<int, int64_t>> expected = {
      {0, 1000}, {1, 1048}, {2, 1096}};
  EXPECT_EQ(expected, seen);
}

TEST(ExeReaderTest, ItemTypeGroups) {
  // The index into this array is the item type byte, so the order of the entries matters; types 0,
  // 11 and 14 belong to no named group.
  const ItemClass expected[] = {
      ItemClass::kOther,   ItemClass::kWeapon,  ItemClass::kWeapon,
      ItemClass::kBow,     ItemClass::kWeapon,  ItemClass::kShield,
      ItemClass::kArmor,   ItemClass::kArmor,   ItemClass::kArmor,
      ItemClass::kArmor,   ItemClass::kStaff,   ItemClass::kOther,
      ItemClass::kJewelry, ItemClass::kJewelry, ItemClass::kOther};
  for (int type = 0; type < 15; ++type) {
    EXPECT_EQ(expected[type], itemClassOf(type)) << type;
  }
  // The largest value a type byte can hold must fall into the default group too.
  EXPECT_EQ(ItemClass::kOther, itemClassOf(255));
}

TEST(ExeReaderTest, UnknownVersionGivesAProfileOfZeros) {
  VersionProfile p = selectVersionProfile(GameVersion::kUnknownVersion);
  EXPECT_EQ(0u, p.prefixTableOffset + p.itemTableOffset +
                    p.uniqueItemTableOffset + p.monsterTableOffset +
                    p.monsterAvailabilityOffset + p.monsterAvailabilityStride +
                    p.uniqueMonsterTableOffset + p.spellTableOffset +
                    p.imageBaseDelta + p.nightmareBonusOffset +
                    p.hellBonusOffset);
  // The stride is the distance between availability entries: monster type 10 has its entry 40
  // bytes into the table with a stride of 4, and 10 bytes in with a stride of 1.
  EXPECT_EQ(4u, selectVersionProfile(GameVersion::kHellfire101)
                    .monsterAvailabilityStride);
  EXPECT_EQ(
      1u,
      selectVersionProfile(GameVersion::kDiablo107).monsterAvailabilityStride);
  EXPECT_EQ(
      1u,
      selectVersionProfile(GameVersion::kDiablo109).monsterAvailabilityStride);
}

// The last row of every table reads back through the typed readers from a
// builder-made file, for each release, at the release's layout.
class ExeReaderReleaseTest : public ::testing::TestWithParam<GameVersion> {};

TEST_P(ExeReaderReleaseTest, ReadsTheLastRowOfEveryTable) {
  const VersionProfile p = selectVersionProfile(GetParam());
  const TableLayout t = tableLayoutOf(p);
  GameFileRows rows;
  rows.version = GetParam();
  // Each table gets the release's full row count, so back() is the row a wrong count or row size
  // would miss. Rows not set below keep their defaults.
  rows.prefixes.resize(static_cast<std::size_t>(p.prefixRows));
  // The values follow the member order of AffixRecord, so reordering that struct changes what they
  // mean. The three occurrence bytes differ, so a mix-up between those fields shows.
  rows.prefixes.back() = {"Last Prefix", 9, 0x10, 0x01, 0x11, 7, 0};
  rows.skippedAffix = {"Skipped", 1};
  rows.suffixes.resize(static_cast<std::size_t>(p.suffixRows));
  rows.suffixes.front() = {"First Suffix", 12, 0x11, 0, 0x01, 0x0a, 1};
  rows.suffixes.back() = {"Last Suffix", 3};
  rows.items.resize(static_cast<std::size_t>(p.dumperItemRows));
  rows.items.back() = {"Extra Item", 13, 104, 0, "Item"};
  rows.uniqueItems.resize(static_cast<std::size_t>(p.uniqueItemRows));
  rows.uniqueItems.back() = {"Pale Orrery", 8};
  rows.monsters.resize(static_cast<std::size_t>(p.monsterRows));
  // This entry tests the stride. If Hellfire were read with a stride of 1, type 4 would give the
  // byte at 4, which is the entry of type 1 and holds the default 1 instead of 0.
  rows.monsters[4].available = 0;
  // An availability of 3 differs from the default 1 and shows that the byte is returned as stored,
  // not reduced to yes or no.
  rows.monsters.back() = {"Grave Moth", 9, 14, 3};
  rows.bosses.resize(static_cast<std::size_t>(p.bossRows));
  rows.bosses.back() = {"Old Mossjaw", 5, 6, 1};
  rows.spells.resize(static_cast<std::size_t>(p.spellRows));
  rows.spells.back() = {"Ember Dart", 2};
  rows.nightmareBonus = 15;
  rows.hellBonus = 30;
  // The file must be opened with the delta of the release it was built for, or its name pointers
  // would translate to the wrong offsets.
  ReaderOnBytes f(buildGameFile(rows), p.imageBaseDelta);
  GameExeReader& r = f.reader;

  AffixRecord prefix = readAffixRecord(r, t.prefixes, p.prefixRows - 1);
  EXPECT_EQ("Last Prefix", prefix.name);
  EXPECT_EQ(9, prefix.qlvl);
  EXPECT_EQ(0x10, prefix.occursBowJewelry);
  EXPECT_EQ(0x01, prefix.occursWeaponStaff);
  EXPECT_EQ(0x11, prefix.occursArmorShield);
  EXPECT_EQ(7, prefix.comboGroup);
  EXPECT_EQ(0, prefix.notCursed);
  // Row prefixRows is one past the last prefix: the skipped affix lies directly behind the
  // prefixes, at the same row size.
  EXPECT_EQ("Skipped", readAffixRecord(r, t.prefixes, p.prefixRows).name);
  AffixRecord suffix = readAffixRecord(r, t.suffixes, 0);
  EXPECT_EQ("First Suffix", suffix.name);
  EXPECT_EQ(12, suffix.qlvl);
  EXPECT_EQ(0x0a, suffix.comboGroup);
  EXPECT_EQ("Last Suffix",
            readAffixRecord(r, t.suffixes, p.suffixRows - 1).name);

  ItemRecord item = readItemRecord(r, t.dumperItems, p.dumperItemRows - 1);
  EXPECT_EQ("Extra Item", item.name);
  EXPECT_EQ("Item", item.shortName);
  EXPECT_EQ(13, item.itemType);
  EXPECT_EQ(104, item.qlvl);
  EXPECT_EQ(0, item.findable);
  // An empty short name is stored as a zero pointer and reads as empty.
  EXPECT_EQ("", readItemRecord(r, t.dumperItems, 0).shortName);

  UniqueItemRecord unique = readUniqueItemRecord(r, t, p.uniqueItemRows - 1);
  EXPECT_EQ("Pale Orrery", unique.name);
  EXPECT_EQ(8, unique.qlvl);

  const int last = p.monsterRows - 1;
  MonsterRecord monster = readMonsterRecord(r, t, last);
  EXPECT_EQ("Grave Moth", monster.name);
  EXPECT_EQ(9, monster.minLevel);
  EXPECT_EQ(14, monster.mlvl);
  EXPECT_EQ(3, monster.available);
  // The same byte is reached in two ways, as part of the monster record and by itself, and both
  // must agree.
  EXPECT_EQ(3, readAvailability(r, t, last));
  EXPECT_EQ(0, readAvailability(r, t, 4));

  UniqueMonsterRecord boss = readUniqueMonsterRecord(r, t, p.bossRows - 1);
  EXPECT_EQ("Old Mossjaw", boss.name);
  EXPECT_EQ(5, boss.baseType);
  EXPECT_EQ(6, boss.level);
  EXPECT_EQ(1, boss.minDamage);

  SpellRecord spell = readSpellRecord(r, t, p.spellRows - 1);
  EXPECT_EQ("Ember Dart", spell.name);
  EXPECT_EQ(2, spell.staffQlvl);

  if (rows.version == GameVersion::kDiablo109) {
    EXPECT_EQ(15, readByteAt(r, p.nightmareBonusOffset));
    EXPECT_EQ(30, readByteAt(r, p.hellBonusOffset));
  }
}

// A release runs through the parameterised test only when it is listed here, so a new GameVersion
// value needs an entry.
INSTANTIATE_TEST_SUITE_P(AllReleases, ExeReaderReleaseTest,
                         ::testing::Values(GameVersion::kHellfire101,
                                           GameVersion::kDiablo107,
                                           GameVersion::kDiablo109));
