// version_profile.cpp: the three releases' table offsets and row counts, as
// constants.
#include "gamedata/version_profile.h"

namespace {

// The same in every release.
constexpr AffixRollConstants kAffixRoll = {.chargesPower = 15,
                                           .goodAndEvil = 0x11};

// Availability entries take 4 bytes here, so 138 of them from 0xAF058 end at 0xAF280, exactly
// where the boss table starts; a wrong stride or monsterRows would break that fit. imageBaseDelta
// turns stored pointers into file offsets: 0x48C020 - 0x401600 = 0x8AA20. hasItemSources is not
// set and stays false.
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
    .firstOwnLootBoss = 10,  // the Hork Demon, the Defiler, Na-Krul
    .ownLootBossCount = 3,
    .staffNeedsSpell = true,
    .affixRoll = kAffixRoll,
};

// The row counts that v1.07 and v1.09 share, added to `p`.
constexpr VersionProfile withDiabloRows(VersionProfile p) {
  // These assignments replace whatever the initializer passed in, so a count that differs between
  // the two releases has to be set after this call, not within it.
  p.prefixRows = 83;
  p.firstSuffixRecord = 84;
  p.suffixRows = 95;
  // The checker stops before row 155, the repeated base item, while the dumper lists it too.
  p.checkerItemRows = 155;
  p.dumperItemRows = 156;  // the last row repeats an earlier base item
  p.uniqueItemRows = 90;
  p.monsterRows = 112;
  p.bossRows = 97;
  p.spellRows = 37;
  return p;
}

// Entries of one byte: 112 from 0x9A4F0 end at 0x9A560, the start of the boss table. Both bonus
// offsets are 0 and fixedBonuses is false, so the profile holds no nightmare or hell bonus for
// this release.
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

// Shop level L is reached by visiting dungeon level L - 2, so shop levels 6 to 16 belong to
// dungeon levels 4 to 14. The seven quest names stand for unique rows 2 to 8 in this order; moving
// a name would tie it to another item.
constexpr ItemSourceConstants kDiablo109ItemSources = {
    .shopValueCap = 140000,
    .wirtValueCap = 90000,
    .firstChestLevel = 1,
    .lastChestLevel = 15,
    .firstShopLevel = 6,
    .lastShopLevel = 16,
    .firstPremiumLevel = 1,
    .lastPremiumLevel = 30,
    .premiumSlotOffsets = {-1, -1, 0, 0, 1, 2},
    .firstCharacterLevel = 1,
    .lastCharacterLevel = 50,
    .firstQuestUnique = 2,
    .questNames = {"The Magic Rock", "Halls of the Blind",
                   "Poisoned Water Supply", "Ogden's Sign", "Lachdanan",
                   "Valor", "Anvil of Fury"},
};

// questBossLevels is indexed by boss row: row 0 appears on level 4 and row 9 on level 2, so its
// order must follow the boss table.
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

}  // namespace

VersionProfile selectVersionProfile(GameVersion version) {
  switch (version) {
    case kHellfire101: return kHellfire101Profile;
    case kDiablo107: return kDiablo107Profile;
    case kDiablo109: return kDiablo109Profile;
    // Any other value, kUnknownVersion included, gives a profile with zero offsets and rows rather
    // than an error, so callers must tell an unknown release by its version or its empty counts.
    default: return VersionProfile{};
  }
}
