// records_golden_test.cpp: the record layouts, the profiles and the table
// layouts pinned by literal numbers, written here byte by byte without the
// constants that the readers and the test file builder share.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/records.h"
#include "gamedata/release.h"
#include "gamedata/table_layout.h"
#include "tests/test_files.h"

namespace {

// Bytes placed by hand: a v1.09-style pointer delta of 0x402200.
struct HandMadeFile {
  // Every byte not set by hand stays 0, so a field the test never writes reads as 0, and two
  // buffers of this size can be compared whole. The records take up the part below offset 916 and
  // the name texts start at 3000, so text and fields never overlap.
  std::string bytes = std::string(4096, '\0');
  void byte(int offset, int value) {
    bytes[static_cast<std::size_t>(offset)] = static_cast<char>(value);
  }
  // Four bytes, lowest first.
  void bytes4(int offset, int b0, int b1, int b2, int b3) {
    byte(offset, b0);
    byte(offset + 1, b1);
    byte(offset + 2, b2);
    byte(offset + 3, b3);
  }
  // A pointer at `offset` to `name`, stored at `nameOffset`.
  void name(int offset, int nameOffset, const std::string& name) {
    // The stored pointer is a memory address: the file offset plus the delta. For nameOffset 3000
    // (0xBB8) it is 0x402DB8, stored as B8 2D 40 00. A reader opened with the same delta gets back
    // to offset 3000.
    const unsigned pointer = 0x402200u + static_cast<unsigned>(nameOffset);
    for (int i = 0; i < 4; ++i) byte(offset + i, (pointer >> (8 * i)) & 0xFF);
    // The replaced range and the new text have the same length, the name plus its closing zero
    // byte, so the file keeps its 4096 bytes and later offsets do not move.
    bytes.replace(static_cast<std::size_t>(nameOffset), name.size() + 1,
                  name + '\0');
  }
};

// Writes the bytes to a real file, because the readers work on an opened GameExeReader and not on
// a string. Members are destroyed in reverse order, so the reader goes before the directory that
// holds its file; keep `dir` declared first.
struct OpenedFile {
  TempDir dir;
  GameExeReader reader;
  explicit OpenedFile(const std::string& bytes) {
    writeFileBytes(dir.file("game.exe"), bytes);
    // The delta must equal the one HandMadeFile::name adds, or the name pointers lead elsewhere.
    // EXPECT is used since a gtest ASSERT cannot return from a constructor, so after a failed open
    // the test still runs on into its reads.
    EXPECT_TRUE(openGameExe(reader, dir.file("game.exe"), 0x402200));
  }
};

// Tables placed so that the records read lie at the hand-made offsets: row
// 1 of each at 100, 200, 300, 600 and 700, and row 3 of the monsters at 400
// with its availability entry of 4 bytes at 912.
TableLayout handMadeLayout() {
  // Each entry is start, row count and stride, and a record lies at start + row * stride: 52 + 48
  // = 100, 124 + 76 = 200, 16 + 3 * 128 = 400, 900 + 3 * 4 = 912. The tables themselves overlap
  // (item row 0 covers 124 to 199, prefix row 1 covers 100 to 147); just the chosen records are
  // disjoint. Check this before using another row.
  TableLayout t;
  t.prefixes = {52, 2, 48};
  t.dumperItems = {124, 2, 76};
  t.uniqueItems = {216, 2, 84};
  t.monsters = {16, 4, 128};
  t.availability = {900, 4, 4};
  t.bosses = {568, 2, 32};
  t.spells = {644, 2, 56};
  return t;
}

}  // namespace

// Checks the readers alone: the bytes are placed by literal offset and the expected values are
// literals too. A wrong offset, width, sign or byte order in a reader therefore shows up here even
// if the store functions share the mistake.
TEST(RecordsGoldenTest, FieldOffsets) {
  HandMadeFile f;
  // Affix record at 100: name at 0, power 4, param1 8, param2 12, qlvl 16,
  // occurs 20-22, combo (good/evil) 24, notCursed 32, min value 36, max
  // value 40, multiplier 44; the 4-byte fields signed.
  f.name(100, 3000, "Golden Prefix");
  f.bytes4(104, 15, 0, 0, 0);
  // Four different bytes prove the byte order: lowest first gives 0x04030201, while any other
  // order gives another number.
  f.bytes4(108, 0x01, 0x02, 0x03, 0x04);
  f.bytes4(112, 0xFE, 0xFF, 0xFF, 0xFF);
  // The two limits of a signed 4-byte field: 00 00 00 80 is INT32_MIN and FF FF FF 7F is
  // INT32_MAX. An unsigned or narrower read would miss at least one of them.
  f.bytes4(136, 0x00, 0x00, 0x00, 0x80);
  f.bytes4(140, 0xFF, 0xFF, 0xFF, 0x7F);
  f.bytes4(144, 0xFD, 0xFF, 0xFF, 0xFF);
  f.byte(116, 17);
  // The three occurrence bytes differ from each other, so a reader that swaps two of them fails.
  f.byte(120, 0x10);
  f.byte(121, 0x01);
  f.byte(122, 0x11);
  f.byte(124, 0x1b);
  f.byte(132, 0);
  // Item record at 200: findable 0, type 12, itemId 13, name 16, short name
  // 20, qlvl 24, cost 68 (4 bytes, signed).
  f.byte(200, 2);
  f.byte(212, 9);
  f.byte(213, 57);
  f.name(216, 3100, "Golden Plate Mail");
  f.name(220, 3200, "Plate");
  f.byte(224, 44);
  // 0x000222E0 is 2 * 65536 + 8928 = 140000. The value needs a third byte, so a 2-byte read would
  // give 8928.
  f.bytes4(268, 0xE0, 0x22, 0x02, 0x00);
  // Unique item record at 300: name 0, itemId 4, qlvl 5.
  f.name(300, 3300, "Golden Crown");
  f.byte(304, 58);
  f.byte(305, 61);
  // Monster record at 400: name 80, minLevel 84, maxLevel 85, mlvl 86,
  // treasure 120-121 (little-endian).
  f.name(480, 3400, "Golden Wight");
  f.byte(484, 7);
  f.byte(485, 19);
  f.byte(486, 33);
  // 05 80 reads as 0x8005. The top bit is set on purpose: a signed 16-bit read would give a
  // negative number, and swapped bytes would give 0x0580.
  f.byte(520, 0x05);
  f.byte(521, 0x80);
  // Boss record at 600: base type 0, name 4, level 12, min damage 18.
  f.byte(600, 111);
  f.name(604, 3500, "Golden Abbot");
  f.byte(612, 14);
  f.byte(618, 42);
  // Spell record at 700: name 4, staff qlvl 16, fewest charges 40, most
  // charges 44, cost per charge 52 (4 bytes each, signed).
  f.name(704, 3600, "Golden Bolt");
  // 255 tells an unsigned byte from a signed one, which would read as -1.
  f.byte(716, 255);
  f.bytes4(740, 40, 0, 0, 0);
  f.bytes4(744, 0xB0, 0xFF, 0xFF, 0xFF);
  f.bytes4(752, 0x2C, 0x01, 0x00, 0x00);
  // Availability entries of 4 bytes from 900: entry 3 at 912.
  f.byte(912, 5);
  OpenedFile file(f.bytes);
  GameExeReader& r = file.reader;

  const TableLayout t = handMadeLayout();
  AffixRecord affix = readAffixRecord(r, t.prefixes, 1);
  EXPECT_EQ("Golden Prefix", affix.name);
  EXPECT_EQ(17, affix.qlvl);
  EXPECT_EQ(0x10, affix.occursBowJewelry);
  EXPECT_EQ(0x01, affix.occursWeaponStaff);
  EXPECT_EQ(0x11, affix.occursArmorShield);
  EXPECT_EQ(0x1b, affix.comboGroup);
  EXPECT_EQ(0, affix.notCursed);
  EXPECT_EQ(15, affix.power);
  EXPECT_EQ(0x04030201, affix.param1);
  EXPECT_EQ(-2, affix.param2);
  EXPECT_EQ(INT32_MIN, affix.minValue);
  EXPECT_EQ(INT32_MAX, affix.maxValue);
  EXPECT_EQ(-3, affix.multiplier);

  ItemRecord item = readItemRecord(r, t.dumperItems, 1);
  EXPECT_EQ(2, item.findable);
  EXPECT_EQ(9, item.itemType);
  EXPECT_EQ("Golden Plate Mail", item.name);
  EXPECT_EQ("Plate", item.shortName);
  EXPECT_EQ(44, item.qlvl);
  EXPECT_EQ(57, item.itemId);
  EXPECT_EQ(140000, item.cost);

  UniqueItemRecord unique = readUniqueItemRecord(r, t, 1);
  EXPECT_EQ("Golden Crown", unique.name);
  EXPECT_EQ(61, unique.qlvl);
  EXPECT_EQ(58, unique.itemId);

  MonsterRecord monster = readMonsterRecord(r, t, 3);
  EXPECT_EQ("Golden Wight", monster.name);
  EXPECT_EQ(7, monster.minLevel);
  EXPECT_EQ(33, monster.mlvl);
  EXPECT_EQ(19, monster.maxLevel);
  EXPECT_EQ(0x8005, monster.treasure);
  EXPECT_EQ(5, monster.available);

  UniqueMonsterRecord boss = readUniqueMonsterRecord(r, t, 1);
  EXPECT_EQ(111, boss.baseType);
  EXPECT_EQ("Golden Abbot", boss.name);
  EXPECT_EQ(14, boss.level);
  EXPECT_EQ(42, boss.minDamage);

  SpellRecord spell = readSpellRecord(r, t, 1);
  EXPECT_EQ("Golden Bolt", spell.name);
  EXPECT_EQ(255, spell.staffQlvl);
  EXPECT_EQ(40, spell.fewestCharges);
  EXPECT_EQ(-80, spell.mostCharges);
  EXPECT_EQ(300, spell.costPerCharge);
}

// The counterpart of FieldOffsets for the store functions: they must produce the same bytes from
// the same values. Neither buffer holds any name text, since a store function is handed the
// pointer value and writes that alone.
TEST(RecordsGoldenTest, StoredRecordsMatchTheHandMadeBytes) {
  std::string stored(4096, '\0');
  const TableLayout t = handMadeLayout();
  // The braces follow the order of the struct's members, not the order of the fields in the file:
  // qlvl (17) comes first after the name, though it lies at offset 16, after power, param1 and
  // param2. Reordering the members of a record silently changes what these lists mean.
  storeAffixRecord(t.prefixes, 1,
                   {"", 17, 0x10, 0x01, 0x11, 0x1b, 0, 15, 0x04030201, -2,
                    INT32_MIN, INT32_MAX, -3},
                   0x402200u + 3000, &stored);
  storeItemRecord(t.dumperItems, 1, {"", 9, 44, 2, "", 57, 140000},
                  0x402200u + 3100, 0x402200u + 3200, &stored);
  storeUniqueItemRecord(t, 1, {"", 61, 58}, 0x402200u + 3300, &stored);
  // Member order here is name, minLevel, mlvl, available, maxLevel, treasure. One call fills two
  // places: the monster row at 400 and the availability entry at 912, which takes the 5.
  storeMonsterRecord(t, 3, {"", 7, 33, 5, 19, 0x8005}, 0x402200u + 3400,
                     &stored);
  storeUniqueMonsterRecord(t, 1, {"", 111, 14, 42}, 0x402200u + 3500, &stored);
  storeSpellRecord(t, 1, {"", 255, 40, -80, 300}, 0x402200u + 3600, &stored);

  HandMadeFile f;
  f.bytes4(104, 15, 0, 0, 0);
  f.bytes4(108, 0x01, 0x02, 0x03, 0x04);
  f.bytes4(112, 0xFE, 0xFF, 0xFF, 0xFF);
  f.bytes4(136, 0x00, 0x00, 0x00, 0x80);
  f.bytes4(140, 0xFF, 0xFF, 0xFF, 0x7F);
  f.bytes4(144, 0xFD, 0xFF, 0xFF, 0xFF);
  f.bytes4(268, 0xE0, 0x22, 0x02, 0x00);
  f.bytes4(740, 40, 0, 0, 0);
  f.bytes4(744, 0xB0, 0xFF, 0xFF, 0xFF);
  f.bytes4(752, 0x2C, 0x01, 0x00, 0x00);
  f.byte(116, 17);
  f.byte(120, 0x10);
  f.byte(121, 0x01);
  f.byte(122, 0x11);
  f.byte(124, 0x1b);
  f.byte(200, 2);
  f.byte(212, 9);
  f.byte(213, 57);
  f.byte(224, 44);
  f.byte(304, 58);
  f.byte(305, 61);
  f.byte(484, 7);
  f.byte(485, 19);
  f.byte(486, 33);
  f.byte(520, 0x05);
  f.byte(521, 0x80);
  f.byte(600, 111);
  f.byte(612, 14);
  f.byte(618, 42);
  f.byte(716, 255);
  f.byte(912, 5);
  // Where each record keeps a name pointer, and the text offset it stands for. The pointers are
  // written without HandMadeFile::name because that would also place the text, which the stored
  // buffer does not have.
  const struct {
    int at;
    int target;
  } pointers[] = {{100, 3000}, {216, 3100}, {220, 3200}, {300, 3300},
                  {480, 3400}, {604, 3500}, {704, 3600}};
  for (const auto& p : pointers) {
    const unsigned value = 0x402200u + static_cast<unsigned>(p.target);
    for (int i = 0; i < 4; ++i) f.byte(p.at + i, (value >> (8 * i)) & 0xFF);
  }
  // Compares all 4096 bytes, so a store function that writes outside its fields fails as well as
  // one that writes a wrong value. It also requires the record members left out of the lists above
  // to be stored as zero bytes.
  EXPECT_EQ(f.bytes, stored);
}

// The fields of the item box: a base item's class, durability, damage,
// armor class, requirements, misc id and spell; a unique item's powers; a
// spell's magic requirement on a staff.
TEST(RecordsGoldenTest, ItemBoxFieldOffsets) {
  HandMadeFile f;
  // Item record at 200: class 4 (signed), durability 28, damage 32 and 36,
  // armor class 40 and 44, strength 48 (signed), magic 49 (unsigned),
  // dexterity 50 (signed), misc id 56, spell 60.
  f.byte(204, 0xFF);
  f.bytes4(228, 0xFF, 0, 0, 0);
  f.bytes4(232, 3, 0, 0, 0);
  f.bytes4(236, 0xF6, 0xFF, 0xFF, 0xFF);
  f.bytes4(240, 0x2C, 0x01, 0, 0);
  // 00 00 01 00 is 0x10000, which a 2-byte read would turn into 0.
  f.bytes4(244, 0, 0, 1, 0);
  // The three requirement bytes show mixed signs: 0x80 is -128 as a signed byte, 0xC8 stays 200
  // because magic is unsigned (signed it would be -56), and 0x7F is the largest signed value, 127.
  f.byte(248, 0x80);
  f.byte(249, 0xC8);
  f.byte(250, 0x7F);
  f.bytes4(256, 23, 0, 0, 0);
  f.bytes4(260, 0xFE, 0xFF, 0xFF, 0xFF);
  // Unique item record at 300: number of powers 6 (signed); power k at 12k
  // (signed), its parameters at 12k + 4 and 12k + 8.
  f.byte(306, 0xFA);
  // Powers count from 1 in the offsets and from 0 in the array: k = 1 lies at 300 + 12 = 312 and
  // becomes powers[0], k = 6 lies at 300 + 72 = 372 and becomes powers[5]. The last one ends at
  // byte 383, the end of the 84-byte record.
  f.byte(312, 0x4F);
  f.bytes4(316, 5, 0, 0, 0);
  f.bytes4(320, 0xF0, 0xFF, 0xFF, 0xFF);
  f.byte(372, 0x90);
  f.bytes4(376, 0, 1, 0, 0);
  f.bytes4(380, 0, 0, 0, 0x80);
  // Spell record at 700: the magic a staff of it requires at 28.
  f.bytes4(728, 0x99, 0, 0, 0);
  OpenedFile file(f.bytes);
  const TableLayout t = handMadeLayout();

  const ItemRecord item = readItemRecord(file.reader, t.dumperItems, 1);
  EXPECT_EQ(-1, item.boxClass);
  EXPECT_EQ(255, item.durability);
  EXPECT_EQ(3, item.minDamage);
  EXPECT_EQ(-10, item.maxDamage);
  EXPECT_EQ(300, item.minArmor);
  EXPECT_EQ(0x10000, item.maxArmor);
  EXPECT_EQ(-128, item.minStrength);
  EXPECT_EQ(200, item.minMagic);
  EXPECT_EQ(127, item.minDexterity);
  EXPECT_EQ(23, item.miscId);
  EXPECT_EQ(-2, item.spell);
  const UniqueItemRecord unique = readUniqueItemRecord(file.reader, t, 1);
  EXPECT_EQ(-6, unique.powerCount);
  EXPECT_EQ(0x4F, unique.powers[0].id);
  EXPECT_EQ(5, unique.powers[0].param1);
  EXPECT_EQ(-16, unique.powers[0].param2);
  // A slot between the two filled ones must stay 0, which shows that neighbouring powers do not
  // run into each other.
  EXPECT_EQ(0, unique.powers[1].id);
  EXPECT_EQ(-112, unique.powers[5].id);
  EXPECT_EQ(256, unique.powers[5].param1);
  EXPECT_EQ(INT32_MIN, unique.powers[5].param2);
  const SpellRecord spell = readSpellRecord(file.reader, t, 1);
  EXPECT_EQ(0x99, spell.staffMagic);
  // No pointer was written at 704, so the name pointer is 0. The reader reports this in nullName
  // and still fills the other fields.
  EXPECT_TRUE(spell.nullName);

  // The store functions write the same bytes.
  std::string stored(4096, '\0');
  ItemRecord storedItem;
  storedItem.boxClass = -1;
  storedItem.durability = 255;
  storedItem.minDamage = 3;
  storedItem.maxDamage = -10;
  storedItem.minArmor = 300;
  storedItem.maxArmor = 0x10000;
  storedItem.minStrength = -128;
  storedItem.minMagic = 200;
  storedItem.minDexterity = 127;
  storedItem.miscId = 23;
  storedItem.spell = -2;
  // Byte 200 is 0 in the hand-made file, so findable is set to match. The members not assigned
  // here must be stored as zero bytes from their defaults, since the comparison below covers the
  // whole buffer.
  storedItem.findable = 0;
  storeItemRecord(t.dumperItems, 1, storedItem, 0, 0, &stored);
  UniqueItemRecord storedUnique;
  storedUnique.powerCount = -6;
  storedUnique.powers[0] = {0x4F, 5, -16};
  storedUnique.powers[5] = {-112, 256, INT32_MIN};
  storeUniqueItemRecord(t, 1, storedUnique, 0, &stored);
  SpellRecord storedSpell;
  storedSpell.staffMagic = 0x99;
  storeSpellRecord(t, 1, storedSpell, 0, &stored);
  EXPECT_EQ(f.bytes, stored);
}

// The test file builder's default last level: minLevel + 8, at most 255.
TEST(RecordsGoldenTest, StoredDefaultMaxLevel) {
  // The string starts empty, so the store function has to lengthen it before the bytes at 101 and
  // 229 can be read.
  std::string stored;
  const TableLayout t = handMadeLayout();
  // The list stops before maxLevel, which leaves it at its default and makes the store compute the
  // byte: 7 + 8 = 15. In the next call 250 + 8 = 258 does not fit a byte and is cut to 255. Offset
  // 85 within the row is maxLevel.
  storeMonsterRecord(t, 0, {"", 7, 1, 1}, 0, &stored);
  storeMonsterRecord(t, 1, {"", 250, 1, 1}, 0, &stored);
  EXPECT_EQ(15, static_cast<unsigned char>(stored[16 + 85]));
  EXPECT_EQ(255, static_cast<unsigned char>(stored[16 + 128 + 85]));
}

// The drop constants of the releases whose drops are modelled; v1.07 has
// none of them.
TEST(RecordsGoldenTest, DropConstantsOfV109AndHellfire) {
  const int levels[] = {4, 3, 8, 4, 15, 15, 15, 14, 13, 2};
  for (GameVersion version :
       {GameVersion::kDiablo109, GameVersion::kHellfire101}) {
    SCOPED_TRACE(static_cast<int>(version));
    const VersionProfile p = selectVersionProfile(version);
    EXPECT_TRUE(p.showsDropLocations);
    EXPECT_EQ(10, p.questBossRows);
    for (int row = 0; row < 10; ++row) {
      EXPECT_EQ(levels[row], p.questBossLevels[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(3, p.levelSixteenRowCount);
    // The extra parentheses keep the commas inside the braces from being taken as separators of
    // the macro's arguments.
    EXPECT_EQ((std::array<int, 3>{96, 108, 110}), p.levelSixteenRows);
  }
  const VersionProfile v109 = selectVersionProfile(GameVersion::kDiablo109);
  EXPECT_EQ(15, v109.deepestLevel);
  EXPECT_FALSE(v109.fixedBonuses);
  EXPECT_EQ(0, v109.neverDropTypeRowCount);
  EXPECT_EQ(0, v109.ownLootBossCount);
  EXPECT_FALSE(v109.staffNeedsSpell);
  const VersionProfile hellfire =
      selectVersionProfile(GameVersion::kHellfire101);
  EXPECT_EQ(24, hellfire.deepestLevel);
  EXPECT_TRUE(hellfire.fixedBonuses);
  EXPECT_EQ(15, hellfire.fixedNightmareBonus);
  EXPECT_EQ(30, hellfire.fixedHellBonus);
  EXPECT_EQ(2, hellfire.neverDropTypeRowCount);
  EXPECT_EQ((std::array<int, 2>{109, 117}), hellfire.neverDropTypeRows);
  // A first row and a count describe a run, here rows 10 to 12, which starts right after the ten
  // quest boss rows 0 to 9.
  EXPECT_EQ(10, hellfire.firstOwnLootBoss);
  EXPECT_EQ(3, hellfire.ownLootBossCount);
  EXPECT_TRUE(hellfire.staffNeedsSpell);
  const VersionProfile v107 = selectVersionProfile(GameVersion::kDiablo107);
  EXPECT_FALSE(v107.showsDropLocations);
  EXPECT_EQ(0, v107.questBossRows);
  EXPECT_EQ(0, v107.deepestLevel);
}

TEST(RecordsGoldenTest, ItemSourceConstantsOfV109AndHellfire) {
  const VersionProfile v109 = selectVersionProfile(GameVersion::kDiablo109);
  const VersionProfile hellfire =
      selectVersionProfile(GameVersion::kHellfire101);
  // ASSERT stops the test here, because the cases below read itemSources, which has meaning just
  // for a profile that has them.
  ASSERT_TRUE(v109.hasItemSources);
  ASSERT_TRUE(hellfire.hasItemSources);
  const struct {
    // A reference into one of the two profiles above, so those must be named variables that
    // outlive the table; a temporary profile would leave it dangling.
    const ItemSourceConstants& c;
    int caps[4];  // shops, Wirt, and the tries of the premium items and Wirt
    std::vector<std::array<int, 3>> chestRuns;
    std::vector<int> slotOffsets;
    int keptLevelUps;
    bool staves[3];  // Griswold's basic stock, his premium items, Wirt
    int wirtClassTries;
    std::string_view deepPlaces, staffClass, lastQuest;
  } cases[] = {
      {v109.itemSources,
       {140000, 90000, 0, 0},
       {{1, 15, 0}},
       {-1, -1, 0, 0, 1, 2},
       0,
       {false, false, false},
       0,
       "",
       "",
       ""},
      {hellfire.itemSources,
       {200000, 200000, 150, 250},
       {{1, 15, 0}, {17, 20, 8}, {21, 24, 7}},
       {-1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3},
       1,
       {true, true, true},
       199,
       ", the Hive or the Crypt",
       "a monk",
       "The Jersey's Jersey (only when the game starts with Cowquest on its "
       "command line or in command.txt)"},
  };
  for (const auto& e : cases) {
    const ItemSourceConstants& c = e.c;
    // The shop cap differs between the two cases (140000 and 200000), so it is enough to tell in a
    // failure message which release was being checked.
    SCOPED_TRACE(c.shopValueCap);
    EXPECT_EQ(e.caps[0], c.shopValueCap);
    EXPECT_EQ(e.caps[1], c.wirtValueCap);
    EXPECT_EQ(e.caps[2], c.premiumTries);
    EXPECT_EQ(e.caps[3], c.wirtTries);
    std::vector<std::array<int, 3>> runs;
    for (const ChestLevels& run : c.chestLevels) {
      // An entry whose first level is 0 is unused and is skipped. This lets a fixed array hold one
      // run for v1.09 and three for Hellfire, and comparing the collected vectors checks the
      // number of runs as well as their values.
      if (run.first != 0)
        runs.push_back({run.first, run.last, run.levelOffset});
    }
    EXPECT_EQ(e.chestRuns, runs);
    const int levels[] = {c.firstShopLevel,      c.lastShopLevel,
                          c.firstPremiumLevel,   c.lastPremiumLevel,
                          c.firstCharacterLevel, c.lastCharacterLevel};
    const int expected[] = {6, 16, 1, 30, 1, 50};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], levels[i]) << i;
    // Only the first premiumSlots offsets count: 6 in v1.09, 15 in Hellfire. Building a vector of
    // that length makes a wrong slot count fail too.
    EXPECT_EQ(e.slotOffsets,
              std::vector<int>(c.premiumSlotOffsets.begin(),
                               c.premiumSlotOffsets.begin() + c.premiumSlots));
    EXPECT_EQ(e.keptLevelUps, c.premiumKeptLevelUps);
    EXPECT_EQ(e.staves[0], c.griswoldSellsStaves);
    EXPECT_EQ(e.staves[1], c.premiumSellsStaves);
    EXPECT_EQ(e.staves[2], c.wirtSellsStaves);
    EXPECT_EQ(e.wirtClassTries, c.wirtClassTries);
    EXPECT_EQ(e.deepPlaces, c.deepShopPlaces);
    EXPECT_EQ(e.staffClass, c.staffClass);
    EXPECT_EQ(2, c.firstQuestUnique);
    EXPECT_EQ(2, c.premiumBaseShift);
    EXPECT_EQ("The Magic Rock", c.questNames[0]);
    EXPECT_EQ("Anvil of Fury", c.questNames[6]);
    EXPECT_EQ(e.lastQuest, c.questNames[7]);
  }
  EXPECT_FALSE(selectVersionProfile(GameVersion::kDiablo107).hasItemSources);
  // The affix roll constants are the same in all three releases, including v1.07, which has no
  // item sources.
  for (GameVersion v : {GameVersion::kHellfire101, GameVersion::kDiablo107,
                        GameVersion::kDiablo109}) {
    EXPECT_EQ(15, selectVersionProfile(v).affixRoll.chargesPower)
        << static_cast<int>(v);
    EXPECT_EQ(0x11, selectVersionProfile(v).affixRoll.goodAndEvil)
        << static_cast<int>(v);
    EXPECT_EQ(25, selectVersionProfile(v).affixRoll.windowFloorCap)
        << static_cast<int>(v);
  }
}

TEST(RecordsGoldenTest, ProfilesAndTableLayouts) {
  // One release's expected numbers, in the order of the positional lists below. The first group
  // holds file offsets, the availability stride and the pointer delta; the second holds row
  // counts. Adding a member in the middle shifts every value after it.
  struct Expected {
    GameVersion version;
    uint32_t prefix, item, unique, monster, availability, stride, boss, spell,
        delta, nightmare, hell;
    int prefixRows, suffixStart, suffixRows, checkerItems, dumperItems, uniques,
        monsters, bosses, spells;
  };
  // Offsets of 0 for nightmare and hell mean that there is none to read: Hellfire uses the fixed
  // bonuses 15 and 30 of its profile, and v1.07 has no drop constants. Only v1.09 reads the two
  // bonuses from the file.
  const Expected releases[] = {
      {GameVersion::kHellfire101,
       0x8A820,
       0xA05C8,
       0x8CB00,
       0xAA8F0,
       0xAF058,
       4,
       0xAF280,
       0xB6020,
       0x401600,
       0,
       0,
       86,
       87,
       98,
       166,
       166,
       110,
       138,
       100,
       52},
      {GameVersion::kDiablo107,
       0x7AAF8,
       0x8E448,
       0x7CCB8,
       0x96C70,
       0x9A4F0,
       1,
       0x9A560,
       0xA1288,
       0x402200,
       0,
       0,
       83,
       84,
       95,
       155,
       156,
       90,
       112,
       97,
       37},
      {GameVersion::kDiablo109,
       0x79AA8,
       0x8D408,
       0x7BC68,
       0x95C08,
       0x99488,
       1,
       0x994F8,
       0xA0200,
       0x402200,
       0x30D46,
       0x30DE5,
       83,
       84,
       95,
       155,
       156,
       90,
       112,
       97,
       37},
  };
  for (const Expected& e : releases) {
    SCOPED_TRACE(static_cast<int>(e.version));
    const VersionProfile p = selectVersionProfile(e.version);
    EXPECT_EQ(e.prefix, p.prefixTableOffset);
    EXPECT_EQ(e.item, p.itemTableOffset);
    EXPECT_EQ(e.unique, p.uniqueItemTableOffset);
    EXPECT_EQ(e.monster, p.monsterTableOffset);
    EXPECT_EQ(e.availability, p.monsterAvailabilityOffset);
    EXPECT_EQ(e.stride, p.monsterAvailabilityStride);
    EXPECT_EQ(e.boss, p.uniqueMonsterTableOffset);
    EXPECT_EQ(e.spell, p.spellTableOffset);
    EXPECT_EQ(e.delta, p.imageBaseDelta);
    EXPECT_EQ(e.nightmare, p.nightmareBonusOffset);
    EXPECT_EQ(e.hell, p.hellBonusOffset);

    // The profile gives the offsets, and tableLayoutOf adds row counts and strides. Two pairs of
    // spans come from one offset: the suffixes start suffixStart rows into the prefix table (84 *
    // 48 bytes in v1.09, after 83 prefixes and one record between), and the checker's and the
    // dumper's items share a start but may differ in length, 155 against 156 rows.
    const TableLayout t = tableLayoutOf(p);
    const struct {
      TableSpan span;
      int64_t offset;
      int rows;
      int64_t stride;
    } spans[] = {
        {t.prefixes, e.prefix, e.prefixRows, 48},
        {t.suffixes, e.prefix + e.suffixStart * 48, e.suffixRows, 48},
        {t.checkerItems, e.item, e.checkerItems, 76},
        {t.dumperItems, e.item, e.dumperItems, 76},
        {t.uniqueItems, e.unique, e.uniques, 84},
        {t.monsters, e.monster, e.monsters, 128},
        {t.availability, e.availability, e.monsters, e.stride},
        {t.bosses, e.boss, e.bosses, 32},
        {t.spells, e.spell, e.spells, 56},
    };
    for (const auto& s : spans) {
      EXPECT_EQ(s.offset, s.span.offset);
      EXPECT_EQ(s.rows, s.span.rows);
      EXPECT_EQ(s.stride, s.span.stride);
    }
    // The unique items follow the affix run and its closing record, and
    // the bosses follow the availability entries.
    EXPECT_EQ(int64_t{e.unique},
              e.prefix + int64_t{e.suffixStart + e.suffixRows + 1} * 48);
    // For Hellfire: 0xAF058 + 138 * 4 = 0xAF280. These two checks tie independent literals
    // together, so a mistyped offset or row count in the list is likely to be caught.
    EXPECT_EQ(int64_t{e.boss}, e.availability + int64_t{e.monsters} * e.stride);
  }
}

namespace {

// Checks that `fields` lay out `size` bytes, each in exactly one field, in
// offset order, with unused runs named by their offset and no name twice.
template <typename Record>
void expectWholeLayout(std::span<const RecordField<Record>> fields, int from,
                       int size) {
  // The offset where the next field must begin. A field that starts later leaves a gap, one that
  // starts earlier overlaps, and both fail. After a mismatch the count goes on from the field's
  // real end, so a single gap is reported once and not for all later fields.
  int next = from;
  std::vector<std::string_view> names;
  for (const RecordField<Record>& f : fields) {
    EXPECT_EQ(next, f.offset) << f.name;
    EXPECT_GT(widthOf(f), 0) << f.name;
    next = f.offset + widthOf(f);
    if (f.kind == FieldKind::kUnused) {
      EXPECT_EQ("unused" + std::to_string(f.offset), f.name);
    } else {
      // A used field must name a member of the record, a number or a text; otherwise its bytes
      // would be covered without anyone reading them.
      EXPECT_TRUE(f.number != nullptr || f.text != nullptr) << f.name;
    }
    EXPECT_EQ(names.end(), std::find(names.begin(), names.end(), f.name))
        << f.name;
    names.push_back(f.name);
  }
  // Catches a table that stops short of the record's end or runs past it, which the loop alone
  // cannot see.
  EXPECT_EQ(from + size, next);
}

// A value of a field's kind that no neighbour's bytes could give.
int sampleOf(FieldKind kind) {
  switch (kind) {
    // 0xA7 (167) and -89 are the same bits, so a byte field read with the wrong sign gives the
    // other number. 0xC35A has its top bit set and two different bytes, which shows sign and byte
    // order. -1234567 needs more than 16 bits, so a narrower read changes it.
    case FieldKind::kByte: return 0xA7;
    case FieldKind::kSignedByte: return -89;
    case FieldKind::kUint16: return 0xC35A;
    default: return -1234567;
  }
}

// Stores, for each number field of `fields` alone, a record holding a
// sample in that field, reads it back, and expects that field to hold the
// sample and every other number field 0.
template <typename Record, typename Store, typename Read>
void expectEachFieldReadsBack(std::span<const RecordField<Record>> fields,
                              Store store, Read read) {
  for (const RecordField<Record>& f : fields) {
    if (f.number == nullptr) continue;
    Record record;
    for (const RecordField<Record>& g : fields) {
      // Defaults need not be 0, so each number field is cleared before the sample is set. Without
      // this, a default could show up in the comparison below as a false failure.
      if (g.number != nullptr) record.*g.number = 0;
    }
    record.*f.number = sampleOf(f.kind);
    std::string bytes(4096, '\0');
    store(record, &bytes);
    TempDir dir;
    writeFileBytes(dir.file("game.exe"), bytes);
    GameExeReader reader;
    // ASSERT leaves this helper alone, not the test that called it; the caller carries on with its
    // next record.
    ASSERT_TRUE(openGameExe(reader, dir.file("game.exe"), 0x402200));
    const Record back = read(reader);
    for (const RecordField<Record>& g : fields) {
      if (g.number == nullptr) continue;
      // Both loops walk the same span by reference, so equal addresses mean the same field.
      // Reading back the others finds two rows that share bytes or name the same member.
      EXPECT_EQ(&g == &f ? sampleOf(f.kind) : 0, back.*g.number)
          << f.name << " stored, " << g.name << " read";
    }
  }
}

}  // namespace

// Every byte of every record is in one row of its table, and every row
// that names a member reads back what the store wrote, through the tables'
// one reader and one store.
TEST(RecordsGoldenTest, EachRecordIsItsTableOfFields) {
  expectWholeLayout(affixFields(), 0, 48);
  expectWholeLayout(itemFields(), 0, 76);
  // The unique item's own fields end where the power slots begin. The slots have a table of their
  // own, applied once per slot, and the literal sum of 84 below proves that head and slots
  // together fill the record.
  expectWholeLayout(uniqueItemFields(), 0, kUniquePowerSlotOffset);
  expectWholeLayout(uniquePowerFields(), 0, kUniquePowerSlotSize);
  EXPECT_EQ(84, kUniquePowerSlotOffset + kUniquePowerSlots * 12);
  expectWholeLayout(monsterFields(), 0, 128);
  // Only the first byte of an availability entry is a field, whatever the stride; the 4-byte
  // entries of handMadeLayout carry three further bytes outside the table.
  expectWholeLayout(availabilityFields(), 0, 1);
  expectWholeLayout(uniqueMonsterFields(), 0, 32);
  expectWholeLayout(spellFields(), 0, 56);

  const TableLayout t = handMadeLayout();
  expectEachFieldReadsBack(
      affixFields(),
      [&](const AffixRecord& r, std::string* b) {
        storeAffixRecord(t.prefixes, 1, r, 0, b);
      },
      [&](GameExeReader& reader) {
        return readAffixRecord(reader, t.prefixes, 1);
      });
  expectEachFieldReadsBack(
      itemFields(),
      [&](const ItemRecord& r, std::string* b) {
        storeItemRecord(t.dumperItems, 1, r, 0, 0, b);
      },
      [&](GameExeReader& reader) {
        return readItemRecord(reader, t.dumperItems, 1);
      });
  expectEachFieldReadsBack(
      uniqueItemFields(),
      [&](const UniqueItemRecord& r, std::string* b) {
        storeUniqueItemRecord(t, 1, r, 0, b);
      },
      [&](GameExeReader& reader) {
        return readUniqueItemRecord(reader, t, 1);
      });
  // Repeats the check for each slot because the same field table is moved by the slot's position:
  // a wrong step between slots would pass for slot 0 and fail for the later ones.
  for (int slot = 0; slot < kUniquePowerSlots; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    expectEachFieldReadsBack(
        uniquePowerFields(),
        [&](const UniquePowerRecord& r, std::string* b) {
          UniqueItemRecord unique;
          unique.powers[s] = r;
          storeUniqueItemRecord(t, 1, unique, 0, b);
        },
        [&](GameExeReader& reader) {
          // The lambda returns the power by value, so it is copied out before the temporary record
          // is destroyed.
          return readUniqueItemRecord(reader, t, 1).powers[s];
        });
  }
  // The monster's own fields and its availability entry's.
  for (auto fields : {monsterFields(), availabilityFields()}) {
    expectEachFieldReadsBack(
        fields,
        [&](MonsterRecord r, std::string* b) {
          // In the availability pass maxLevel is not among the fields that the helper clears, so
          // it still has its default, which would make the store compute minLevel + 8. The record
          // is taken by value so that this can be turned into a plain 0 here.
          if (r.maxLevel == MonsterRecord::kDefaultMaxLevel) r.maxLevel = 0;
          storeMonsterRecord(t, 3, r, 0, b);
        },
        [&](GameExeReader& reader) { return readMonsterRecord(reader, t, 3); });
  }
  expectEachFieldReadsBack(
      uniqueMonsterFields(),
      [&](const UniqueMonsterRecord& r, std::string* b) {
        storeUniqueMonsterRecord(t, 1, r, 0, b);
      },
      [&](GameExeReader& reader) {
        return readUniqueMonsterRecord(reader, t, 1);
      });
  expectEachFieldReadsBack(
      spellFields(),
      [&](const SpellRecord& r, std::string* b) {
        storeSpellRecord(t, 1, r, 0, b);
      },
      [&](GameExeReader& reader) { return readSpellRecord(reader, t, 1); });
}
