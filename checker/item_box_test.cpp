// item_box_test.cpp: the text of every power of the game, v1.09 and
// Hellfire, with the ranges its numbers roll, and the lines of the item box
// around them, on worlds made by the test file builder.
#include "checker/item_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/checker_world.h"

namespace {

// The bases of the worlds, by row.
enum BaseRow { kSword, kPlate, kRing, kStaff, kBaseRows };

// Makes a base row with the fields that the tests share. `itemId` is the link by which a unique
// item finds its base row. Damage, armor, durability and requirements keep the record's defaults
// until the caller sets them.
ItemRecord base(const char* name, int itemType, int boxClass, int itemId) {
  ItemRecord r{name, itemType, 1, 1, ""};
  r.boxClass = boxClass;
  r.itemId = itemId;
  return r;
}

// A world of the four bases, the spells "Test Bolt" (row 1) and "Test Nova"
// (row 2), and the unique items `uniques`.
GameFileRows powerWorld(GameVersion version,
                        const std::vector<UniqueItemRecord>& uniques) {
  // The tests copy this world's rows and numbers into their expected texts, so a changed value
  // here changes many of them. A test that needs another world edits the returned rows before it
  // loads them.
  GameFileRows w;
  w.version = version;
  // The four bases take item ids 1 to 4 in the order of `BaseRow`, so a base's item id is its row
  // plus 1. `uniqueOf` counts on this.
  ItemRecord sword = base("Test Sword", 1, kBoxWeapon, 1);
  sword.minDamage = 2;
  sword.maxDamage = 10;
  // The durability powers work on this 40. Power 0x23 with 50 to 100 adds 20 to 40, which gives 60
  // to 80; power 0x24 with 10 to 99 takes away 4 to 39, which leaves 36 down to 1.
  sword.durability = 40;
  sword.minStrength = 30;
  sword.minDexterity = 30;
  ItemRecord plate = base("Test Plate", 6, kBoxArmor, 2);
  // A range, not one number, so that the armor line shows "10 to 20". A percent armor power leaves
  // that line as it is, while power 0x4B puts its own range in its place.
  plate.minArmor = 10;
  plate.maxArmor = 20;
  plate.durability = 60;
  plate.minStrength = 40;
  // The ring gets no damage, armor, durability or requirement, so a unique on it has just the
  // "unique item" line and its power lines. That makes it the plainest base for a power that
  // touches none of the other lines.
  ItemRecord ring = base("Test Ring", 12, 3, 3);
  ItemRecord staff = base("Test Staff", 10, kBoxWeapon, 4);
  staff.minDamage = 2;
  staff.maxDamage = 4;
  staff.durability = 25;
  // The tests that expect a "Charges:" line all use this row, with either a spell of its own or
  // power 0x42.
  staff.miscId = kMiscStaff;
  // The order must be that of `BaseRow`, since the tests index the rows, and later the loaded base
  // items, with its values.
  w.items = {sword, plate, ring, staff};
  // Row 0 has an empty name, so the named spells start at row 1, and power 0x42 with param1 1
  // prints "Test Bolt". The last two numbers of a spell are its range of charges: 40 to 80 for
  // Test Bolt.
  w.spells = {{"", 255}, {"Test Bolt", 2, 40, 80}, {"Test Nova", 3, 10, 20}};
  // Higher than the 20 magic that the spell staff test gives the base, so the Required line tells
  // whether the spell's requirement was used: 25 with the spell, 20 without it.
  w.spells[1].staffMagic = 25;
  w.uniqueItems = uniques;
  return w;
}

// Makes a unique item with `powers` on the base row `on`. The list must fit in the record's array
// of powers, as the copy below has no check of its own.
UniqueItemRecord uniqueOf(int number, BaseRow on,
                          std::vector<UniquePowerRecord> powers) {
  // `on + 1` is the item id that `powerWorld` gives to that row. A test that wants the unique on
  // another item id overwrites the field afterwards.
  UniqueItemRecord u{"Unique " + std::to_string(number), 1, on + 1};
  // Counts the empty entries too. This matters for the list with gaps: its three empty powers are
  // counted and print as "chance to hit : +0%", the text of power 0.
  u.powerCount = static_cast<int>(powers.size());
  for (std::size_t k = 0; k < powers.size(); ++k) u.powers[k] = powers[k];
  return u;
}

// `hellfire` must agree with the version that `tables` were loaded for. The result is empty when
// the unique item gets no block.
std::string uniqueBlock(const GameTables& tables, bool hellfire, int row) {
  std::string out;
  appendUniqueItemBox(tables, hellfire, row, &out);
  return out;
}

// The power lines of a unique's block: what follows "unique item" up to the
// Required line or the end.
std::string powerLines(const std::string& block) {
  // The search starts at this line because the weapon or armor line and the charges stand before
  // it, and they would differ by base while the power table lists the powers' texts alone.
  const std::string head = "unique item\n";
  const std::size_t from = block.find(head);
  // Gives back the whole block behind a marker that no expected text holds, so the comparison
  // fails and its message shows what was written instead.
  if (from == std::string::npos) return "(no unique line) " + block;
  std::string lines = block.substr(from + head.size());
  const std::size_t required = lines.find("Required:");
  if (required != std::string::npos) lines.resize(required);
  // Takes off the last line's newline and nothing else. Spaces must stay, since the text of power
  // 0x2C is a single space.
  if (!lines.empty() && lines.back() == '\n') lines.pop_back();
  return lines;
}

// One power with the text expected for it. The meaning of the parameters depends on the power: for
// many they are the two ends of a range, for 0x37 and 0x3A param1 picks the text, and for 0x42
// param1 is a spell row and param2 the charges.
struct PowerCase {
  // Signed, so that the table can also try an id below zero. That id and 0x5E, the one after the
  // last listed power, both expect the fallback text.
  int id;
  int32_t param1, param2;
  BaseRow on;
  const char* v109;      // the power's line under v1.09
  const char* hellfire;  // under Hellfire; null: as v1.09
};

// One row for each power of the game, and the ends of its ranges.
const PowerCase kPowerCases[] = {
    {0x00, 5, 10, kSword, "chance to hit : +5% to +10%", nullptr},
    {0x00, 7, 3, kSword, "chance to hit : +7%", nullptr},  // param1 alone
    {0x01, 6, 10, kSword, "chance to hit : -10% to -6%", nullptr},
    {0x02, 151, 175, kSword, "+151% to +175% damage", nullptr},
    {0x03, 25, 50, kSword, "-50% to -25% damage", nullptr},
    {0x04, 151, 175, kSword, "to hit: +76% to +100%, +151% to +175% damage",
     nullptr},
    {0x04, 20, 35, kSword, "to hit: +1% to +5%, +20% to +35% damage", nullptr},
    {0x04, 30, 40, kSword, "to hit: ?, +30% to +40% damage", nullptr},
    {0x05, 25, 50, kSword, "to hit: -5% to -1%, -50% to -25% damage", nullptr},
    {0x05, 50, 60, kSword, "to hit: -10% to -6%, -60% to -50% damage", nullptr},
    {0x06, 10, 20, kPlate, "+10% to +20% armor", nullptr},
    {0x07, 10, 20, kPlate, "-20% to -10% armor", nullptr},
    {0x08, 10, 20, kRing, "Resist Fire : +10% to +20%", nullptr},
    {0x08, 70, 80, kRing, "Resist Fire : +70% to +74% or Resist Fire : 75% MAX",
     nullptr},
    {0x09, 40, 40, kRing, "Resist Lightning : +40%", nullptr},
    {0x0A, 75, 90, kRing, "Resist Magic : 75% MAX", nullptr},
    {0x0B, 31, 40, kRing, "Resist All : +31% to +40%", nullptr},
    {0x0B, -10, 5, kRing, "Resist All : +0% to +5%", nullptr},
    {0x0C, 1, 2, kRing, "Another ability (NW)", nullptr},
    {0x0D, 1, 2, kRing, "Another ability (NW)", nullptr},
    {0x0E, 1, 2, kStaff,
     "spells are increased 1 level or spells are increased 2 levels", nullptr},
    {0x0E, -1, -1, kStaff, "spells are decreased 1 level", nullptr},
    {0x0E, 0, 0, kStaff, "spells are decreased 1 level",
     "spell levels unchanged (?)"},
    {0x0E, 2, 4, kStaff, "spells are increased 2 levels or (no text)",
     "spells are increased 2 to 4 levels"},
    {0x0E, -3, -1, kStaff, "spells are decreased 1 level",
     "spells are decreased 1 level or spells are decreased 2 to 3 levels"},
    {0x0F, 2, 2, kStaff, "Extra charges", nullptr},
    {0x10, 1, 6, kSword, "Fire hit damage: 1-6", nullptr},
    {0x10, 3, 3, kSword, "Fire hit damage: 3-3", "Fire hit damage: 3"},
    {0x11, 2, 8, kSword, "Lightning hit damage: 2-8", nullptr},
    {0x11, 4, 4, kSword, "Lightning hit damage: 4-4",
     "Lightning hit damage: 4"},
    {0x12, 1, 1, kSword, "Another ability (NW)", nullptr},
    {0x13, 5, 10, kRing, "+5 to +10 to strength", nullptr},
    {0x14, 5, 10, kRing, "-10 to -5 to strength", nullptr},
    {0x15, 1, 1, kRing, "+1 to magic", nullptr},
    {0x16, 1, 1, kRing, "-1 to magic", nullptr},
    {0x17, 3, 4, kRing, "+3 to +4 to dexterity", nullptr},
    {0x18, 3, 4, kRing, "-4 to -3 to dexterity", nullptr},
    {0x19, 0, 2, kRing, "+0 to +2 to vitality", nullptr},
    {0x1A, 0, 2, kRing, "-2 to +0 to vitality", nullptr},
    {0x1B, 16, 20, kRing, "+16 to +20 to all attributes", nullptr},
    {0x1C, 16, 20, kRing, "-20 to -16 to all attributes", nullptr},
    {0x1D, 1, 3, kPlate, "+1 to +3 damage from enemies", nullptr},
    {0x1E, 1, 3, kPlate, "-3 to -1 damage from enemies", nullptr},
    {0x1F, 30, 30, kRing, "Hit Points : +30", nullptr},
    {0x20, 10, 20, kRing, "Hit Points : -20 to -10", nullptr},
    {0x21, 81, 100, kRing, "Mana : +81 to +100", nullptr},
    {0x22, 10, 20, kRing, "Mana : -20 to -10", nullptr},
    {0x23, 50, 100, kSword, "high durability", nullptr},
    {0x24, 10, 20, kSword, "decreased durability", nullptr},
    {0x25, 0, 0, kSword, "indestructible", nullptr},
    {0x26, 2, 9, kRing, "+20% light radius", nullptr},
    {0x27, 2, 9, kRing, "-20% light radius", nullptr},
    {0x28, 1, 1, kRing, "Another ability (NW)", nullptr},
    {0x29, 2, 2, kSword, "Another ability (NW)", "multiple arrows per shot"},
    {0x2A, 1, 6, kSword, "fire arrows damage: 1-6", nullptr},
    {0x2A, 5, 5, kSword, "fire arrows damage: 5-5", "fire arrows damage: 5"},
    {0x2B, 1, 6, kSword, "lightning arrows damage 1-6", nullptr},
    {0x2B, 2, 2, kSword, "lightning arrows damage 2-2",
     "lightning arrows damage 2"},
    {0x2C, 5, 0, kSword, " ", nullptr},
    {0x2D, 0, 0, kPlate, "attacker takes 1-3 damage", nullptr},
    {0x2E, 0, 0, kPlate, "user loses all mana", nullptr},
    {0x2F, 0, 0, kPlate, "you can't heal", nullptr},
    {0x30, 0, 0, kPlate, "Another ability (NW)", nullptr},
    {0x31, 0, 0, kPlate, "Another ability (NW)", nullptr},
    {0x32, 4, 8, kSword, "Another ability (NW)", "fireball damage: 4-8"},
    {0x32, 6, 6, kSword, "Another ability (NW)", "fireball damage: 6"},
    {0x33, 0, 0, kPlate, "Another ability (NW)", nullptr},
    {0x34, 0, 0, kPlate, "absorbs half of trap damage", nullptr},
    {0x35, 0, 0, kSword, "knocks target back", nullptr},
    {0x36, 0, 0, kSword, "hit monster doesn't heal", nullptr},
    {0x37, 3, 0, kSword, "hit steals 3% mana", nullptr},
    {0x37, 5, 0, kSword, "hit steals 5% mana", nullptr},
    {0x37, 4, 0, kSword, "(no text)", nullptr},
    {0x38, 3, 0, kSword, "hit steals 3% life", nullptr},
    {0x38, 5, 0, kSword, "hit steals 5% life", nullptr},
    {0x39, 10, 20, kSword, "damages target's armor",
     "penetrates target's armor"},
    {0x3A, 1, 0, kSword, "quick attack", nullptr},
    {0x3A, 2, 0, kSword, "fast attack", nullptr},
    {0x3A, 3, 0, kSword, "faster attack", nullptr},
    {0x3A, 4, 0, kSword, "fastest attack", nullptr},
    {0x3A, 5, 0, kSword, "(no text)", nullptr},
    {0x3B, 1, 0, kPlate, "fast hit recovery", nullptr},
    {0x3B, 2, 0, kPlate, "faster hit recovery", nullptr},
    {0x3B, 3, 0, kPlate, "fastest hit recovery", nullptr},
    {0x3B, 0, 0, kPlate, "(no text)", nullptr},
    {0x3C, 0, 0, kPlate, "fast block", nullptr},
    {0x3D, 1, 5, kSword, "adds 1 to 5 points to damage", nullptr},
    {0x3E, 0, 0, kSword, "fires random speed arrows", nullptr},
    {0x3F, 3, 7, kSword, "unusual item damage", nullptr},
    {0x40, 20, 0, kSword, "altered durability", nullptr},
    {0x41, 0, 0, kSword, "no strength requirement", nullptr},
    {0x42, 1, 50, kStaff, "50 Test Bolt charges", nullptr},
    {0x42, 99, 60, kStaff, "60 (null) charges", nullptr},
    {0x42, -1, 60, kStaff, "60 (null) charges", nullptr},
    {0x43, 0, 0, kSword, "Faster attack swing", nullptr},
    {0x44, 0, 0, kSword, "one handed sword", nullptr},
    {0x45, 0, 0, kSword, "+200% damage vs. demons", nullptr},
    {0x46, 0, 0, kPlate, "All Resistance equals 0", nullptr},
    {0x47, 0, 0, kPlate, "Another ability (NW)", nullptr},
    {0x48, 0, 0, kPlate, "constantly lose hit points", nullptr},
    {0x49, 0, 0, kSword, "life stealing", nullptr},
    {0x4A, 0, 0, kPlate, "see with infravision", nullptr},
    {0x4B, 40, 50, kPlate, "armor class: 40 to 50", nullptr},
    {0x4C, 1, 10, kSword, "Armor class added to life (by the character)",
     "lightning damage: 1-10"},
    {0x4C, 7, 7, kSword, "Armor class added to life (by the character)",
     "lightning damage: 7"},
    {0x4D, 1, 10, kPlate, "10% of mana added to armor (by the character)",
     "charged bolts on hits"},
    {0x4E, 0, 0, kRing, "  or Resist Fire : +1% to +29% (by the character)",
     nullptr},
    {0x4F, 6, 10, kPlate, "armor class: 0 to 14", nullptr},
    {0x50, 10, 20, kRing, "Another ability (NW)", "Resist Fire : -20% to -10%"},
    {0x51, 10, 20, kRing, "Another ability (NW)",
     "Resist Lightning : -20% to -10%"},
    {0x52, 10, 20, kRing, "Another ability (NW)",
     "Resist Magic : -20% to -10%"},
    {0x53, 10, 20, kRing, "Another ability (NW)", "Resist All : -20% to -10%"},
    {0x54, 0, 0, kSword, "Another ability (NW)", "occasional triple damage"},
    {0x55, 10, 20, kSword, "Another ability (NW)",
     "decaying +10% to +20% damage"},
    {0x56, 0, 0, kSword, "Another ability (NW)", "2x dmg to monst, 1x to you"},
    {0x57, 0, 0, kSword, "Another ability (NW)", "Random 0 - 500% damage"},
    {0x58, 10, 20, kSword, "Another ability (NW)",
     "low dur, +160% to +180% damage"},
    {0x59, 151, 175, kSword, "Another ability (NW)",
     "to hit: +76% to +100%, +151% to +175% damage"},
    {0x5A, 0, 0, kPlate, "Another ability (NW)", "extra AC vs demons"},
    {0x5B, 0, 0, kPlate, "Another ability (NW)", "extra AC vs undead"},
    {0x5C, 0, 0, kRing, "Another ability (NW)",
     "50% Mana moved to Health (by the character)"},
    {0x5D, 0, 0, kRing, "Another ability (NW)",
     "40% Health moved to Mana (by the character)"},
    {0x5E, 0, 0, kRing, "Another ability (NW)", "Another ability (NW)"},
    {-3, 0, 0, kRing, "Another ability (NW)", "Another ability (NW)"},
};

}  // namespace

// Gives each case a unique item of its own with that single power, so no other power can add to
// its numbers or stand in for a missing text.
TEST(ItemBoxTest, EveryPowerOfEachRelease) {
  constexpr std::size_t kCases = std::size(kPowerCases);
  for (GameVersion version :
       {GameVersion::kDiablo109, GameVersion::kHellfire101}) {
    const bool hellfire = version == GameVersion::kHellfire101;
    // As many uniques at a time as the release's table holds.
    for (std::size_t first = 0; first < kCases; first += 80) {
      // Starts empty for each batch, so a case's row in the loaded table is its index less
      // `first`: case 80 is row 0 of the second batch.
      std::vector<UniqueItemRecord> uniques;
      for (std::size_t i = first; i < kCases && i < first + 80; ++i) {
        const PowerCase& c = kPowerCases[i];
        uniques.push_back(
            uniqueOf(static_cast<int>(i), c.on, {{c.id, c.param1, c.param2}}));
      }
      const GameTables tables = loadTables(powerWorld(version, uniques));
      for (std::size_t i = first; i < kCases && i < first + 80; ++i) {
        const PowerCase& c = kPowerCases[i];
        // A null `hellfire` text means that both releases print the same line, so the v1.09 text
        // is then expected under Hellfire too.
        const char* want =
            hellfire && c.hellfire != nullptr ? c.hellfire : c.v109;
        // One side is a `std::string`, so this compares the characters and not the pointers. The
        // row is counted from the start of the batch. The message goes back to `std::dec` after
        // the id, or the parameters would print in hex as well.
        EXPECT_EQ(want, powerLines(uniqueBlock(tables, hellfire,
                                               static_cast<int>(i - first))))
            << (hellfire ? "Hellfire" : "v1.09") << " power 0x" << std::hex
            << c.id << std::dec << " " << c.param1 << ".." << c.param2;
      }
    }
  }
}

// What a power does to the box's other lines: the weapon or armor line,
// the charges and the requirements.
TEST(ItemBoxTest, PowersChangeTheBoxLines) {
  // Unlike the power table, these cases compare the whole block, because here the powers change
  // lines other than their own.
  const struct {
    BaseRow on;
    // The powers of one item add up before any line is written, so each line shows the total.
    // Powers 0x4B with 40 to 50 and 0x4F with 5 give 35 to 45, and both their lines say so.
    // Likewise 0x0B with 10 and 0x08 with 60 to 70 give 70 to 80 fire resistance, which splits at
    // the 75% maximum.
    std::vector<UniquePowerRecord> powers;
    // All that follows the heading, with the last newline. In the case of 413 to 600 percent, the
    // durability runs past 255 up to 280: exactly 255 reads as indestructible, and larger values
    // are plain numbers again.
    const char* block;
  } cases[] = {
      {kSword,
       {{0x23, 50, 100}},
       "damage: 2-10  Dur: 60/60 to 80/80\nunique item\nhigh durability\n"
       "Required: 30 Str 30 Dex\n"},
      {kSword,
       {{0x24, 10, 99}},
       "damage: 2-10  Dur: 1/1 to 36/36\nunique item\ndecreased durability\n"
       "Required: 30 Str 30 Dex\n"},
      {kSword,
       {{0x25, 0, 0}, {0x41, 0, 0}},
       "damage: 2-10  Indestructible\nunique item\nindestructible\n"
       "no strength requirement\nRequired: 30 Dex\n"},
      {kSword,
       {{0x3F, 3, 7}, {0x40, 255, 0}},
       "damage: 3-7  Indestructible\nunique item\nunusual item damage\n"
       "altered durability\nRequired: 30 Str 30 Dex\n"},
      // 40 + 40 x (413..600)% reaches 255 at 538% alone.
      {kSword,
       {{0x23, 413, 600}},
       "damage: 2-10  Indestructible or damage: 2-10  Dur: 205/205 to "
       "280/280\nunique item\nhigh durability\nRequired: 30 Str 30 Dex\n"},
      {kPlate,
       {{0x4B, 40, 50}, {0x4F, 5, 5}},
       "armor: 35 to 45  Dur: 60/60\nunique item\narmor class: 35 to 45\n"
       "armor class: 35 to 45\nRequired: 40 Str\n"},
      {kPlate,
       {{0x06, 50, 50}},
       "armor: 10 to 20  Dur: 60/60\nunique item\n+50% armor\n"
       "Required: 40 Str\n"},
      {kPlate,
       {{0x4D, 1, 1}},
       "armor: ?  Dur: 60/60 (by the character)\nunique item\n"
       "10% of mana added to armor (by the character)\nRequired: 40 Str\n"},
      // v1.09's unique staves print param1 as their current charges.
      {kStaff,
       {{0x42, 2, 57}},
       "damage: 2-4  Dur: 25/25\nCharges: 2/57\nunique item\n"
       "57 Test Nova charges\n"},
      {kRing,
       {{0x1B, 5, 5}, {0x13, 1, 2}},
       "unique item\n+6 to +7 to all attributes\n+6 to +7 to strength\n"},
      {kRing,
       {{0x0B, 10, 10}, {0x08, 60, 70}},
       "unique item\nResist All : +70% to +74% or Resist All : 75% MAX\n"
       "Resist Fire : +70% to +74% or Resist Fire : 75% MAX\n"},
      // A power without its text repeats the line before it.
      {kRing,
       {{0x1F, 5, 5}, {0x3A, 9, 0}},
       "unique item\nHit Points : +5\nHit Points : +5\n"},
      {kRing,
       {{0x37, 3, 0}, {0x37, 5, 0}},
       "unique item\nhit steals 5% mana\nhit steals 5% mana\n"},
      // Power k is used when the number of powers is more than k - 1.
      {kRing,
       {{0x1F, 5, 5}, {0x21, 6, 6}, {}, {}, {}, {0x15, 1, 1}},
       "unique item\nHit Points : +5\nMana : +6\nchance to hit : +0%\n"
       "chance to hit : +0%\nchance to hit : +0%\n+1 to magic\n"},
  };
  std::vector<UniqueItemRecord> uniques;
  for (const auto& c : cases) {
    // The size before the push is both the number in the name and the row, so case i stands at row
    // i of the table and the loop below can use one index for both.
    uniques.push_back(
        uniqueOf(static_cast<int>(uniques.size()), c.on, c.powers));
  }
  const GameTables tables =
      loadTables(powerWorld(GameVersion::kDiablo109, uniques));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(std::string("The game shows on it:\n") + cases[i].block,
              uniqueBlock(tables, false, static_cast<int>(i)))
        << "case " << i;
  }
}

// A ring with `prefix` and `suffix`.
ResolvedItem ring(const GameTables& t, const AffixEntry* prefix,
                  const AffixEntry* suffix) {
  // The item points into `t`, so the tables must outlive it. Its spell stays at the default.
  ResolvedItem item;
  item.base = &t.baseItems[kRing];
  item.prefix = prefix;
  item.suffix = suffix;
  return item;
}

// Each candidate row of a prefix or suffix widens each line's numbers; the
// texts of a line keep the game's order.
TEST(ItemBoxTest, CandidateRowsGiveTheUnionOfTheirNumbers) {
  GameFileRows w = powerWorld(GameVersion::kDiablo109, {});
  // The last three values are the power and the two ends of its range, here fire resistance of 21
  // to 30.
  AffixRecord crimsonLow{"Crimson", 1, 0x01, 0, 0, 0, 1, 0x08, 21, 30};
  // Has the same name and power as the row before, with a range that goes on at 31 and passes the
  // 75% maximum. The union of 21 to 80 must therefore print as +21% to +74% or the maximum text.
  AffixRecord crimsonHigh{"Crimson", 1, 0x01, 0, 0, 0, 1, 0x08, 31, 80};
  AffixRecord zodiac{"the Zodiac", 1, 0x01, 0, 0, 0, 1, 0x1B, 16, 20};
  w.prefixes = {crimsonLow, crimsonHigh};
  w.suffixes = {zodiac};
  const GameTables t = loadTables(w);
  // The two candidates differ in their prefix row alone. The suffix line is the same for both, so
  // it must come out once and with its range unchanged.
  const ResolvedItem makes[] = {ring(t, &t.prefixes[0], &t.suffixes[0]),
                                ring(t, &t.prefixes[1], &t.suffixes[0])};
  std::string out;
  appendItemBox(t, false, makes, &out);
  EXPECT_EQ(
      "The game shows on it:\n"
      "Resist Fire : +21% to +74% or Resist Fire : 75% MAX\n"
      "+16 to +20 to all attributes\n",
      out);
  // `appendItemBox` adds to what the string holds, so without this the first box would still stand
  // before the second.
  out.clear();
  // With no candidates there is no base to take lines from, and the heading alone is written.
  appendItemBox(t, false, {}, &out);
  EXPECT_EQ("The game shows on it:\n", out);
}

// A spell staff: the spell's charges, times a charges prefix's param1, and
// the spell's magic requirement; a staff's spell stands where a suffix
// would.
TEST(ItemBoxTest, ASpellStaffWithAChargesPrefix) {
  GameFileRows w = powerWorld(GameVersion::kDiablo109, {});
  w.items[kStaff].minMagic = 20;
  // Param1 is the factor for the charges: 3 times the spell's 40 to 80 gives 120 to 240. The
  // prefix also has a text line of its own, "Extra charges".
  AffixRecord charged{"Charged", 1, 0, 0x01, 0, 0, 1, 0x0F, 3, 3};
  // A suffix whose text, "+5% damage", is easy to tell apart. It must be absent while the staff
  // has a spell and appear once the spell is gone.
  AffixRecord sharp{"Sharp", 1, 0, 0x01, 0, 0, 1, 0x02, 5, 5};
  w.prefixes = {charged};
  w.suffixes = {sharp};
  const GameTables t = loadTables(w);
  ResolvedItem staff;
  staff.base = &t.baseItems[kStaff];
  staff.prefix = &t.prefixes[0];
  staff.spell = &t.spells[1];
  // One text for both passes of the loop below, as a suffix set beside a spell must change
  // nothing.
  const std::string spellStaff =
      "The game shows on it:\ndamage: 2-4  Dur: 25/25\n"
      "Charges: 120/120 to 240/240\nExtra charges\nRequired: 25 Mag\n";
  // The cast gives both list entries one type. A bare `nullptr` beside a pointer would leave the
  // list's type undeduced, and the loop would not compile.
  for (const AffixEntry* suffix :
       {static_cast<const AffixEntry*>(nullptr), &t.suffixes[0]}) {
    staff.suffix = suffix;
    std::string out;
    appendItemBox(t, false, std::span(&staff, 1), &out);
    EXPECT_EQ(spellStaff, out);
  }
  // Without a spell its charges prefix multiplies no charges.
  staff.spell = nullptr;
  std::string out;
  // The staff still has the Sharp suffix from the loop's last pass, so its line shows now. The
  // charges line is gone, and the requirement falls back to the base's 20 magic.
  appendItemBox(t, false, std::span(&staff, 1), &out);
  EXPECT_EQ(
      "The game shows on it:\ndamage: 2-4  Dur: 25/25\nExtra charges\n"
      "+5% damage\nRequired: 20 Mag\n",
      out);
}

// Hellfire writes a weapon's damage as one number when its minimum and
// maximum are the same; v1.09 always as two.
TEST(ItemBoxTest, HellfiresOneNumberDamage) {
  for (GameVersion version :
       {GameVersion::kDiablo109, GameVersion::kHellfire101}) {
    const bool hellfire = version == GameVersion::kHellfire101;
    // Power 0x3F with 5 and 5 replaces the sword's 2 to 10 by equal ends. The second unique adds
    // power 0x25, because the damage also has to be right on a line that ends in "Indestructible"
    // in place of a durability.
    GameFileRows w = powerWorld(
        version, {uniqueOf(0, kSword, {{0x3F, 5, 5}}),
                  uniqueOf(1, kSword, {{0x3F, 5, 5}, {0x25, 0, 0}})});
    const GameTables t = loadTables(w);
    const std::string required = "Required: 30 Str 30 Dex\n";
    // The first piece is made a `std::string` so that `+` can join the literals after it. The
    // parentheses are needed because `?:` binds more loosely than `+`.
    EXPECT_EQ(std::string("The game shows on it:\n") +
                  (hellfire ? "damage: 5  Dur: 40/40\n"
                            : "damage: 5-5  Dur: 40/40\n") +
                  "unique item\nunusual item damage\n" + required,
              uniqueBlock(t, hellfire, 0));
    EXPECT_EQ(std::string("The game shows on it:\n") +
                  (hellfire ? "damage: 5  Indestructible\n"
                            : "damage: 5-5  Indestructible\n") +
                  "unique item\nunusual item damage\nindestructible\n" +
                  required,
              uniqueBlock(t, hellfire, 1));
  }
}

// A unique item whose base rows are never found is shown on the first of
// them; one whose item id no base row has gets no block.
TEST(ItemBoxTest, AUniqueOnNoFindableBase) {
  // Both uniques start on the ring only because `uniqueOf` needs a base row; their item ids are
  // replaced below, before the tables are loaded.
  GameFileRows w = powerWorld(
      GameVersion::kDiablo109,
      {uniqueOf(0, kRing, {{0x15, 2, 2}}), uniqueOf(1, kRing, {{0x15, 2, 2}})});
  ItemRecord questSword = w.items[kSword];
  questSword.name = "Quest Sword";
  questSword.findable = 0;
  // An id that none of the four bases has, so the rows added here are the only ones that the first
  // unique can match.
  questSword.itemId = 9;
  // Copied after the changes, so it too is not findable and has item id 9. Only its name differs
  // from the first row's.
  ItemRecord otherSword = questSword;
  otherSword.name = "Other Sword";
  // Quest Sword must go in first, as the fallback takes the first row with the item id.
  w.items.push_back(questSword);
  w.items.push_back(otherSword);
  w.uniqueItems[0].itemId = 9;
  w.uniqueItems[1].itemId = 99;
  const GameTables t = loadTables(w);
  // Two names share the item id, yet no "On a <name>:" heading is expected: with no findable row
  // the block is written for the first row alone. The damage and requirements are those copied
  // from the sword.
  EXPECT_EQ(
      "The game shows on it:\ndamage: 2-10  Dur: 40/40\nunique item\n"
      "+2 to magic\nRequired: 30 Str 30 Dex\n",
      uniqueBlock(t, false, 0));
  EXPECT_EQ("", uniqueBlock(t, false, 1));
}
