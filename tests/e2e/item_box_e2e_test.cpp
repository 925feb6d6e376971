// item_box_e2e_test.cpp: line 11, what the game shows on the item, through
// the whole program: the item box's lines with the ranges of their
// numbers, for affixes, a spell staff and unique items, under v1.09 and
// Hellfire, and how the switch and lines 5 and 7 decide where it shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

ItemRecord base(const char* name, const char* shortName, int itemType,
                int boxClass, int itemId) {
  ItemRecord r{name, itemType, 1, 1, shortName};
  r.boxClass = boxClass;
  r.itemId = itemId;
  return r;
}

ItemRecord weapon(const char* name, const char* shortName, int itemId,
                  int minDamage, int maxDamage, int durability) {
  ItemRecord r = base(name, shortName, 1, kBoxWeapon, itemId);
  r.minDamage = minDamage;
  r.maxDamage = maxDamage;
  r.durability = durability;
  return r;
}

// An affix of qlvl 2 on the classes of its three occurrence bytes, with its
// power.
AffixRecord affix(const char* name, int bowJewelry, int weaponStaff,
                  int armorShield, int power, int32_t param1, int32_t param2) {
  return {name, 2, bowJewelry, weaponStaff, armorShield,
          0,    1, power,      param1,      param2};
}

// Bases: Long Blade and Broad Blade (both shown as "Sword"), Gothic Mail, a
// Band (ring), an Oak Staff, Spiked Mace and Plain Mace (one item id, for
// Twinmace), an Elixir (no box).
GameFileRows boxWorld(GameVersion version) {
  GameFileRows w;
  w.version = version;
  ItemRecord longBlade = weapon("Long Blade", "Sword", 1, 2, 10, 40);
  longBlade.minStrength = 30;
  longBlade.minDexterity = 30;
  ItemRecord broadBlade = weapon("Broad Blade", "Sword", 2, 4, 12, 50);
  broadBlade.minStrength = 35;
  ItemRecord mail = base("Gothic Mail", "Mail", 6, kBoxArmor, 3);
  mail.minArmor = 10;
  mail.maxArmor = 20;
  mail.durability = 100;
  mail.minStrength = 60;
  ItemRecord staff = weapon("Oak Staff", "Staff", 5, 2, 4, 25);
  staff.itemType = 10;
  staff.miscId = kMiscStaff;
  w.items = {longBlade,
             broadBlade,
             mail,
             base("Band", "Ring", 12, 3, 4),
             staff,
             weapon("Spiked Mace", "Mace", 6, 4, 8, 30),
             weapon("Plain Mace", "Mace", 6, 1, 6, 20),
             weapon("Spiked Mace", "Mace", 6, 9, 9, 99),
             base("Elixir", "", 0, 3, 7)};
  w.prefixes = {
      affix("King's", 0, 0x10, 0, 0x04, 151, 175),
      affix("Charged", 0, 0x01, 0, 0x0F, 2, 2),
      affix("Sharp", 0, 0x10, 0, 0x02, 20, 30),
  };
  w.suffixes = {
      affix("Haste", 0, 0x10, 0, 0x3A, 4, 0),
      affix("Flame", 0x01, 0, 0, 0x08, 70, 80),
      affix("Structure", 0, 0, 0x10, 0x23, 101, 200),
      affix("Decay", 0, 0x10, 0, 0x55, 10, 20),
  };
  w.spells = {{"", 255}, {"Firebolt", 2, 40, 80}};
  w.spells[1].staffMagic = 25;
  UniqueItemRecord stoneheart{"Stoneheart", 1, 1};
  stoneheart.powerCount = 6;
  stoneheart.powers = {{{0x1F, 30, 30},
                        {0x00, 20, 20},
                        {0x02, 50, 50},
                        {0x09, 40, 40},
                        {0x2C, 8, 0},
                        {0x0B, 70, 80}}};
  UniqueItemRecord twinmace{"Twinmace", 1, 6};
  twinmace.powerCount = 1;
  twinmace.powers[0] = {0x3D, 1, 3};
  w.uniqueItems = {stoneheart, twinmace};
  return w;
}

constexpr const char* kInfoHead = "\nItem Information\n~~~~~~~~~~~~~~~~\n";

class ItemBoxTest : public ::testing::Test {
 protected:
  void SetUp() override { useWorld(GameVersion::kDiablo109); }
  void useWorld(GameVersion version) {
    ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), boxWorld(version)));
    lines_.version = versionText(version);
    writeConfig(scene_, lines_);
  }
  // Types `name`; returns the one answer's item information section.
  std::string itemInfoOf(const std::string& name) {
    const ProgramResult r = scene_.zolt(name + "\nexit\n");
    EXPECT_EQ(0, r.status);
    const std::vector<std::string> answers = answersIn(r.output);
    EXPECT_EQ(1u, answers.size()) << r.output;
    if (answers.empty()) return "";
    const std::size_t at = answers[0].find(kInfoHead);
    return at == std::string::npos ? "(none) " + answers[0]
                                   : answers[0].substr(at + 1);
  }
  // Line 6 off: an answer is its results and item information.
  ConfigLines lines_{
      "1.09",         "game.exe",   "Info = 1",
      "Location = 0", std::nullopt, std::nullopt,
      std::nullopt,   std::nullopt, "Show what the game shows on the item = 1"};
  Scene scene_;
};

std::string info(const std::string& lines) {
  return std::string(kInfoHead).substr(1) + lines;
}

TEST_F(ItemBoxTest, AffixesWithTheRangesOfTheirNumbers) {
  const struct {
    const char* typed;
    std::string info;
  } cases[] = {
      // A roll table power (King's) and a flag power.
      {"King's Long Blade of Haste",
       info("Prefix king's qlvl: 2\nsuffix haste qlvl: 2\n"
            "Base item type long blade qlvl: 1\n"
            "The game shows on it:\ndamage: 2-10  Dur: 40/40\n"
            "to hit: +76% to +100%, +151% to +175% damage\nfastest attack\n"
            "Required: 30 Str 30 Dex\n")},
      // A resistance that crosses 75; a ring's box has no line of its own.
      {"Band of Flame",
       info("suffix flame qlvl: 2\nBase item type band qlvl: 1\n"
            "The game shows on it:\n"
            "Resist Fire : +70% to +74% or Resist Fire : 75% MAX\n")},
      {"Band", info("Base item type band qlvl: 1\nThe game shows on it:\n")},
      // A durability that reaches 255, at r = 155.
      {"Gothic Mail of Structure",
       info("suffix structure qlvl: 2\nBase item type gothic mail qlvl: 1\n"
            "The game shows on it:\n"
            "armor: 10 to 20  Indestructible or armor: 10 to 20  Dur: "
            "201/201 to 300/300\nhigh durability\nRequired: 60 Str\n")},
      // A spell staff with a charges prefix: the spell's charges times 2.
      {"Charged Oak Staff of Firebolt",
       info("Prefix charged qlvl: 2\nsuffix firebolt qlvl: 2\n"
            "Base item type oak staff qlvl: 1\n"
            "The game shows on it:\ndamage: 2-4  Dur: 25/25\n"
            "Charges: 80/80 to 160/160\nExtra charges\nRequired: 25 Mag\n")},
      // A unique item with six powers: its power lines follow "unique
      // item", the fifth the picture's blank line; each prints its field
      // after all powers, so Resist All's lightning shows in the fourth.
      {"Stoneheart",
       info("Base item type stoneheart qlvl: 1\n"
            "The game shows on it:\ndamage: 2-10  Dur: 40/40\nunique item\n"
            "Hit Points : +30\nchance to hit : +20%\n+50% damage\n"
            "Resist Lightning : 75% MAX\n \n"
            "Resist All : +70% to +74% or Resist All : 75% MAX\n"
            "Required: 30 Str 30 Dex\n")},
      // A unique on bases of two names: one block for each, on the first
      // row of each name.
      {"Twinmace",
       info("Base item type twinmace qlvl: 1\nThe game shows on it:\n"
            "On a Spiked Mace:\ndamage: 4-8  Dur: 30/30\nunique item\n"
            "adds 1 to 3 points to damage\n"
            "On a Plain Mace:\ndamage: 1-6  Dur: 20/20\nunique item\n"
            "adds 1 to 3 points to damage\n")},
      // No box for an item that is no equipment, nor for one not valid.
      {"Elixir", info("Base item type elixir qlvl: 1\n")},
      {"King's Gothic Mail",
       info("Prefix king's qlvl: 2\nBase item type gothic mail qlvl: 1\n")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.info, itemInfoOf(c.typed)) << c.typed;
  }
}

// Hellfire: a prefix and a suffix that change one field both show its
// total; a power of Hellfire's alone is "Another ability (NW)" under v1.09
// and v1.07.
TEST_F(ItemBoxTest, TwoPartsOnOneFieldUnderHellfire) {
  const std::string head =
      "Prefix sharp qlvl: 2\nsuffix decay qlvl: 2\n"
      "Base item type long blade qlvl: 1\n"
      "The game shows on it:\ndamage: 2-10  Dur: 40/40\n";
  const std::string v109 = info(head +
                                "+20% to +30% damage\nAnother ability (NW)\n"
                                "Required: 30 Str 30 Dex\n");
  EXPECT_EQ(v109, itemInfoOf("Sharp Long Blade of Decay"));
  useWorld(GameVersion::kDiablo107);
  EXPECT_EQ(v109, itemInfoOf("Sharp Long Blade of Decay"));
  useWorld(GameVersion::kHellfire101);
  EXPECT_EQ(info(head + "+30% to +50% damage\ndecaying +30% to +50% damage\n"
                        "Required: 30 Str 30 Dex\n"),
            itemInfoOf("Sharp Long Blade of Decay"));
}

// With line 5 off the screen shows no item information, and the log gets
// all of it, the block included.
TEST_F(ItemBoxTest, TheLogGetsTheBlockWithLine5Off) {
  lines_.itemInfo = "Info = 0";
  writeConfig(scene_, lines_);
  const ProgramResult r = scene_.zolt("Band of Flame\nexit\n", {"-f"});
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(1u, answers.size()) << r.output;
  const std::string results =
      "\nResults\n~~~~~~~\nThe item band of flame is a valid item.\n";
  EXPECT_EQ(results, answers[0]);
  const std::string log = scene_.read("iteminfo.txt");
  EXPECT_TRUE(startsWith(
      log, withCrLf(results + kInfoHead +
                    "suffix flame qlvl: 2\nBase item type band qlvl: 1\n"
                    "The game shows on it:\n"
                    "Resist Fire : +70% to +74% or Resist Fire : 75% MAX\n\n"
                    "The item band of flame can be dropped ")))
      << log;
}

// Under line 7 each base item that a shown name stands for gets its own
// block.
TEST_F(ItemBoxTest, EachOfLine7sCandidatesHasItsOwn) {
  lines_.shownNames = "Shown = 1";
  writeConfig(scene_, lines_);
  const ProgramResult r = scene_.zolt("King's Sword\nexit\n");
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  ASSERT_EQ(1u, answers.size()) << r.output;
  const std::string kings = "to hit: +76% to +100%, +151% to +175% damage\n";
  EXPECT_EQ(
      "\nThe game shows this name for 2 base items: long blade, broad "
      "blade.\n\nResults\n~~~~~~~\nThe item king's long blade is a valid "
      "item.\n" +
          std::string(kInfoHead) +
          "Prefix king's qlvl: 2\nBase item type long blade qlvl: 1\n"
          "The game shows on it:\ndamage: 2-10  Dur: 40/40\n" +
          kings +
          "Required: 30 Str 30 Dex\n\nResults\n~~~~~~~\nThe item king's "
          "broad blade is a valid item.\n" +
          kInfoHead +
          "Prefix king's qlvl: 2\nBase item type broad blade qlvl: 1\n"
          "The game shows on it:\ndamage: 4-12  Dur: 50/50\n" +
          kings + "Required: 35 Str\n",
      answers[0]);
}

}  // namespace
