// release.cpp: the three releases: their names, their table offsets and
// row counts, and the constants of their code that the checker models.
#include "gamedata/release.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The same in every release.
constexpr AffixRollConstants kAffixRoll = {
    .chargesPower = 15, .goodAndEvil = 0x11, .windowFloorCap = 25};

// Fields left out of a designated initializer keep the defaults of ItemSourceConstants, and those
// given must follow its declaration order. Item level is 2 x (d - levelOffset): level 17 gives 2 x
// (17 - 8) = 18, level 21 gives 2 x (21 - 7) = 28. The three chest runs and eight quest names fill
// their arrays, so here the array's size ends each list, not an empty entry. The quests give
// unique rows 2 to 9.
constexpr ItemSourceConstants kHellfire101ItemSources = {
    .shopValueCap = 200000,
    .wirtValueCap = 200000,
    .premiumTries = 150,
    .wirtTries = 250,
    // None on level 16; the Hive's and the Crypt's objects take the item
    // levels of 9-12 and 14-17.
    .chestLevels = {{{1, 15, 0}, {17, 20, 8}, {21, 24, 7}}},
    .firstShopLevel = 6,
    .lastShopLevel = 16,
    .deepShopPlaces = ", the Hive or the Crypt",  // count as level 16
    .firstPremiumLevel = 1,
    .lastPremiumLevel = 30,
    .premiumBaseShift = 2,
    .premiumSlots = 15,
    .premiumSlotOffsets = {-1, -1, -1, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 3, 3},
    .premiumKeptLevelUps = 1,
    .firstCharacterLevel = 1,
    .lastCharacterLevel = 50,
    .griswoldSellsStaves = true,
    .premiumSellsStaves = true,
    .wirtSellsStaves = true,
    .wirtClassTries = 199,
    .staffClass = "a monk",
    .firstQuestUnique = 2,
    .questNames = {"The Magic Rock", "Halls of the Blind",
                   "Poisoned Water Supply", "Ogden's Sign", "Lachdanan",
                   "Valor", "Anvil of Fury",
                   "The Jersey's Jersey (only when the game starts with "
                   "Cowquest on its command line or in command.txt)"},
};

// The offsets and counts must agree with each other: the suffixes start at 0x8A820 + 87 x 48 =
// 0x8B870, and 98 of them plus one more record end at 0x8CB00, where the unique items begin. The
// bonus offsets are 0 because fixedBonuses makes the two numbers below count instead.
constexpr VersionProfile kHellfire101Profile = {
    .prefixTableOffset = 0x8A820,
    .itemTableOffset = 0xA05C8,
    .uniqueItemTableOffset = 0x8CB00,
    .monsterTableOffset = 0xAA8F0,
    .monsterAvailabilityOffset = 0xAF058,
    .monsterAvailabilityStride = 4,
    .uniqueMonsterTableOffset = 0xAF280,
    .spellTableOffset = 0xB6020,
    .imageBaseDelta = 0x401600,
    .nightmareBonusOffset = 0,
    .hellBonusOffset = 0,
    .prefixRows = 86,
    .firstSuffixRecord = 87,
    .suffixRows = 98,
    .checkerItemRows = 166,
    .dumperItemRows = 166,
    .uniqueItemRows = 110,
    .monsterRows = 138,
    .bossRows = 100,
    .spellRows = 52,
    .questBossRows = 10,
    .questBossLevels = {4, 3, 8, 4, 15, 15, 15, 14, 13, 2},
    .deepestLevel = 24,  // level 16, the Hive (17-20) and the Crypt (21-24)
    .levelSixteenRowCount = 3,
    .levelSixteenRows = {96, 108, 110},
    .showsDropLocations = true,
    .fixedBonuses = true,
    .fixedNightmareBonus = 15,
    .fixedHellBonus = 30,
    .neverDropTypeRowCount = 2,
    .neverDropTypeRows = {109, 117},  // the Golem, the Hork Spawn
    .firstOwnLootBoss = 10,           // the Hork Demon, the Defiler, Na-Krul
    .ownLootBossCount = 3,
    .staffNeedsSpell = true,
    .hasItemSources = true,
    .itemSources = kHellfire101ItemSources,
    .affixRoll = kAffixRoll,
};

// The row counts that v1.07 and v1.09 share, added to `p`.
constexpr VersionProfile withDiabloRows(VersionProfile p) {
  // `p` is a copy, so the caller's initializer gives only what differs between the two releases; a
  // row count set there would be overwritten here.
  p.prefixRows = 83;
  // One more than prefixRows, for the terminating record between prefixes and suffixes; change the
  // two together.
  p.firstSuffixRecord = 84;
  p.suffixRows = 95;
  p.checkerItemRows = 155;
  p.dumperItemRows = 156;  // the last row repeats an earlier base item
  p.uniqueItemRows = 90;
  p.monsterRows = 112;
  p.bossRows = 97;
  p.spellRows = 37;
  return p;
}

// The level, location and item source fields stay at zero or false, which keeps this release out
// of both texts that locationNamesWith builds.
constexpr VersionProfile kDiablo107Profile = withDiabloRows({
    .prefixTableOffset = 0x7AAF8,
    .itemTableOffset = 0x8E448,
    .uniqueItemTableOffset = 0x7CCB8,
    .monsterTableOffset = 0x96C70,
    .monsterAvailabilityOffset = 0x9A4F0,
    .monsterAvailabilityStride = 1,
    .uniqueMonsterTableOffset = 0x9A560,
    .spellTableOffset = 0xA1288,
    .imageBaseDelta = 0x402200,
    .nightmareBonusOffset = 0,
    .hellBonusOffset = 0,
    .affixRoll = kAffixRoll,
});

// Without premiumTries and wirtTries both are 0, so rerolling goes on until a value is within its
// cap. Only the first premiumSlots offsets count, as the rest of the array is zero: at character
// level 1 the six slots get levels 1, 1, 1, 1, 2, 3, the first two clamped up from 0. The unnamed
// eighth quest ends the list, so unique rows 2 to 8 are covered.
constexpr ItemSourceConstants kDiablo109ItemSources = {
    .shopValueCap = 140000,
    .wirtValueCap = 90000,
    .chestLevels = {{{1, 15, 0}}},
    .firstShopLevel = 6,
    .lastShopLevel = 16,
    .firstPremiumLevel = 1,
    .lastPremiumLevel = 30,
    .premiumBaseShift = 2,
    .premiumSlots = 6,
    .premiumSlotOffsets = {-1, -1, 0, 0, 1, 2},
    .firstCharacterLevel = 1,
    .lastCharacterLevel = 50,
    .firstQuestUnique = 2,
    .questNames = {"The Magic Rock", "Halls of the Blind",
                   "Poisoned Water Supply", "Ogden's Sign", "Lachdanan",
                   "Valor", "Anvil of Fury"},
};

// fixedBonuses stays false, so the nightmare and hell bonuses are the bytes at the two offsets.
// deepestLevel is 15 because level 16 takes its monsters from levelSixteenRows alone.
constexpr VersionProfile kDiablo109Profile = withDiabloRows({
    .prefixTableOffset = 0x79AA8,
    .itemTableOffset = 0x8D408,
    .uniqueItemTableOffset = 0x7BC68,
    .monsterTableOffset = 0x95C08,
    .monsterAvailabilityOffset = 0x99488,
    .monsterAvailabilityStride = 1,
    .uniqueMonsterTableOffset = 0x994F8,
    .spellTableOffset = 0xA0200,
    .imageBaseDelta = 0x402200,
    .nightmareBonusOffset = 0x30D46,
    .hellBonusOffset = 0x30DE5,
    .questBossRows = 10,
    .questBossLevels = {4, 3, 8, 4, 15, 15, 15, 14, 13, 2},
    .deepestLevel = 15,
    .levelSixteenRowCount = 3,
    .levelSixteenRows = {96, 108, 110},
    .showsDropLocations = true,
    .hasItemSources = true,
    .itemSources = kDiablo109ItemSources,
    .affixRoll = kAffixRoll,
});

// In the order in which the table check tries the releases.
constexpr std::array<Release, 3> kReleaseTable = {{
    {GameVersion::kDiablo109, "1.09", "1.09", "Diablo v1.09", "v1.09",
     kDiablo109Profile},
    {GameVersion::kDiablo107, "1.07", "1.07", "Diablo v1.07", "v1.07",
     kDiablo107Profile},
    {GameVersion::kHellfire101, "1.01", "1.01 (Hellfire 1.01)",
     "Diablo Hellfire 1.01", "Hellfire 1.01", kHellfire101Profile},
}};

}  // namespace

// The span views a constant with static storage, so it and pointers to its records stay valid for
// the whole run.
std::span<const Release> releases() { return kReleaseTable; }

const Release* releaseOf(GameVersion version) {
  for (const Release& release : kReleaseTable) {
    if (release.version == version) return &release;
  }
  // Reached for a version without a record, such as kUnknownVersion; callers must test for null
  // before they dereference.
  return nullptr;
}

const Release* releaseOfVersionLine(std::string_view line) {
  for (const Release& release : kReleaseTable) {
    // substr shortens its count to what the line has, so a short or empty line is no error: "1.0"
    // differs from "1.09", while "1.09 x" matches. No versionLine begins another, so the table's
    // order does not affect the result.
    if (line.substr(0, release.versionLine.size()) == release.versionLine) {
      return &release;
    }
  }
  return nullptr;
}

VersionProfile selectVersionProfile(GameVersion version) {
  const Release* release = releaseOf(version);
  // The empty profile has zero rows in every table, so loops over its rows do nothing.
  return release != nullptr ? release->profile : VersionProfile{};
}

std::string bannerLineOf(const Release& release) {
  return "Configured for " + std::string(release.gameName) + " (and mods)\n";
}

namespace {

// The location names of the releases whose profile has `flag`, joined by
// ", " and a last " and ".
std::string locationNamesWith(bool VersionProfile::*flag) {
  // The views point into the string literals of the table, so they outlive this vector.
  std::vector<std::string_view> names;
  for (const Release& release : kReleaseTable) {
    if (release.profile.*flag) names.push_back(release.locationName);
  }
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The separator goes before a name, so one name gets none and no names give an empty text.
    // With two names, i = 1 is already the last and gets " and "; with three, i = 1 gets ", " and
    // i = 2 gets " and ".
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace

std::string_view locationsUnavailableText() {
  // Static, because the function returns a view: a local string would be gone by the time the
  // caller reads it. It is built once, on the first call.
  static const std::string text =
      "\nLocation information only available for " +
      locationNamesWith(&VersionProfile::showsDropLocations) + "\n";
  return text;
}

std::string itemSourceReleasesText() {
  return locationNamesWith(&VersionProfile::hasItemSources);
}

std::string versionChoicesText() {
  // By their line 2: 1.01, 1.07, 1.09.
  std::array<const Release*, kReleaseTable.size()> byLine;
  // Pointers are sorted rather than records, since the table is constant and its order is the one
  // in which releases are tried.
  for (std::size_t i = 0; i < byLine.size(); ++i) byLine[i] = &kReleaseTable[i];
  std::sort(byLine.begin(), byLine.end(),
            [](const Release* a, const Release* b) {
              // Compares text, not numbers; this gives the right order while all version lines
              // have the same form, one digit, a point and two digits.
              return a->versionLine < b->versionLine;
            });
  std::string text;
  for (std::size_t i = 0; i < byLine.size(); ++i) {
    if (i > 0) text += i + 1 == byLine.size() ? " or " : ", ";
    text += byLine[i]->versionChoice;
  }
  return text;
}
