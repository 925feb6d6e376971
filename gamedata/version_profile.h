// version_profile.h: where each release keeps its tables in the executable,
// and how many rows each table has.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The most boss rows that a release's quests place.
constexpr int kMaxQuestBosses = 10;

// The dungeon level whose monster types are fixed, and how many it holds.
constexpr int kFixedTypesLevel = 16;
constexpr int kLevelSixteenRows = 3;
// The most monster rows that a release keeps from dropping as types.
constexpr int kMaxNeverDropTypes = 2;

// The unique item rows that quests give, at most.
constexpr int kMaxQuestUniques = 8;
// The most runs of dungeon levels with chests, and of premium slots.
constexpr int kMaxChestRuns = 3;
constexpr int kMaxPremiumSlots = 15;

// Dungeon levels first to last, whose chests and barrels make items at item
// level 2 x (d - levelOffset).
struct ChestLevels {
  int first = 0;  // 0: no run
  int last = 0;
  int levelOffset = 0;
};

// What the chests, the shops and the quests make items by, where the game
// keeps it in its code rather than in a table.
struct ItemSourceConstants {
  int shopValueCap = 0;  // Griswold's basic and premium items, and Adria's
  int wirtValueCap = 0;
  // The tries after which the premium items and Wirt keep their last roll
  // whatever its value; 0: they reroll until the value is within the cap.
  int premiumTries = 0;
  int wirtTries = 0;
  // In order of dungeon level; a run whose first is 0 ends the list.
  std::array<ChestLevels, kMaxChestRuns> chestLevels{};
  int firstShopLevel = 0;  // of Griswold's basic stock and of Adria
  int lastShopLevel = 0;
  // The places besides dungeon level L - 2 whose visit brings the shops to
  // shop level L, written behind that level; empty: none.
  std::string_view deepShopPlaces{};
  int firstPremiumLevel = 0;
  int lastPremiumLevel = 0;
  // A premium item of premium level P is made on a base of qlvl P >> this
  // to P.
  int premiumBaseShift = 0;
  // A premium slot's level is the character level plus one of these,
  // clamped to the premium levels. On a level-up the slots of the
  // premiumKeptLevelUps levels before stay on offer at their levels.
  int premiumSlots = 0;
  std::array<int, kMaxPremiumSlots> premiumSlotOffsets{};
  int premiumKeptLevelUps = 0;
  int firstCharacterLevel = 0;
  int lastCharacterLevel = 0;  // at most 63
  // Plain staves in Griswold's basic stock; staves, without a spell, in
  // his premium items; staves, rolled as chests roll them, at Wirt's.
  bool griswoldSellsStaves = false;
  bool premiumSellsStaves = false;
  bool wirtSellsStaves = false;
  // For his first wirtClassTries tries Wirt rerolls a staff for every
  // class but staffClass ("a monk"); 0: for none.
  int wirtClassTries = 0;
  std::string_view staffClass{};
  // Unique rows firstQuestUnique on are given by the quests named here; an
  // empty name ends the list.
  int firstQuestUnique = 0;
  std::array<std::string_view, kMaxQuestUniques> questNames{};
};

// The game's roll of a prefix and a suffix within a window of qlvls.
struct AffixRollConstants {
  int chargesPower = 0;  // the prefix power that gives a staff charges
  int goodAndEvil = 0;   // a prefix's and a suffix's good/evil bytes or-ed
                         // to this exclude each other
  // Off a staff, the window of affix qlvls that item level i allows runs
  // from min(i / 2, windowFloorCap) to i; on a staff from i / 2.
  int windowFloorCap = 0;
};

// File offsets and row counts of one release's tables; all zero for an
// unknown release.
struct VersionProfile {
  uint32_t prefixTableOffset = 0;  // the suffixes follow in the same run
  uint32_t itemTableOffset = 0;
  uint32_t uniqueItemTableOffset = 0;
  uint32_t monsterTableOffset = 0;
  uint32_t monsterAvailabilityOffset = 0;
  uint32_t monsterAvailabilityStride = 0;  // bytes per availability entry
  uint32_t uniqueMonsterTableOffset = 0;
  uint32_t spellTableOffset = 0;
  uint32_t imageBaseDelta = 0;        // stored pointer - delta = file offset
  uint32_t nightmareBonusOffset = 0;  // 0: the release has no such byte
  uint32_t hellBonusOffset = 0;       // 0: the release has no such byte

  int prefixRows = 0;
  // Records from prefixTableOffset to the first suffix: the prefixes and
  // the terminating record behind them.
  int firstSuffixRecord = 0;
  int suffixRows = 0;
  // The checker keeps one base item less than the dumper lists where the
  // table's last row repeats an earlier base item.
  int checkerItemRows = 0;
  int dumperItemRows = 0;
  int uniqueItemRows = 0;
  int monsterRows = 0;  // also the availability entries
  int bossRows = 0;
  int spellRows = 0;  // from entry 0, the empty spell

  // The bosses that quests place: boss row r < questBossRows appears on
  // dungeon level questBossLevels[r], whatever its own level byte says.
  int questBossRows = 0;
  std::array<int, kMaxQuestBosses> questBossLevels{};

  // Where monster types live: a type lives on the levels from its first to
  // its last, up to deepestLevel, but never on level 16, which holds the
  // levelSixteenRows monster rows alone, whatever their level bytes and
  // activation say. 0: the release has no such levels.
  int deepestLevel = 0;
  int levelSixteenRowCount = 0;
  std::array<int, kLevelSixteenRows> levelSixteenRows{};

  // Whether answers show where an item drops.
  bool showsDropLocations = false;
  // The monster level bonuses of nightmare and hell: fixed numbers of the
  // release's code, or (fixedBonuses false) the bytes at the offsets above.
  bool fixedBonuses = false;
  int fixedNightmareBonus = 0;
  int fixedHellBonus = 0;
  // Monster rows that never drop items as monster types; bosses of them
  // drop as any boss.
  int neverDropTypeRowCount = 0;
  std::array<int, kMaxNeverDropTypes> neverDropTypeRows{};
  // Boss rows with fixed loot of their own, which drop nothing else.
  int firstOwnLootBoss = 0;
  int ownLootBossCount = 0;
  // Whether every staff that monsters drop carries a spell.
  bool staffNeedsSpell = false;

  // Whether the release's chests, shops and quests are known.
  bool hasItemSources = false;
  ItemSourceConstants itemSources{};
  AffixRollConstants affixRoll{};
};
