// item_source_index.h: what the chests, shops and quests of one table need
// for every item, counted once after the extraction.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "checker/affix_roll.h"
#include "checker/droppers.h"
#include "checker/tables.h"
#include "gamedata/records.h"
#include "gamedata/version_profile.h"

// Levels 0 to kLastSetLevel, one bit each.
using LevelSet = uint64_t;
constexpr int kLastSetLevel = 63;

// What the sources of every item of one table need, built once after the
// extraction.
struct SourceIndex {
  bool hasSources = false;  // the release's chests, shops and quests are known
  ItemSourceConstants constants;
  AffixRolls rolls;  // the affix roll of every release
  // Per base row, the range [first, second) of sameNameRows that lists the
  // findable rows of its full name, in table order.
  std::vector<std::pair<int, int>> sameName;
  std::vector<int> sameNameRows;
  // Per unique row, the lowest qlvl of a findable base row with its item id.
  std::vector<int> uniqueBaseQlvl;
  // By premium level: the character levels whose slots offer that level.
  std::array<LevelSet, kLastSetLevel + 1> premiumCharacterLevels{};
};

// Builds the index of `tables` under `profile`; the affix roll's counts for
// every release, the sources only where the profile has them.
SourceIndex buildSourceIndex(const GameTables& tables,
                             const VersionProfile& profile);
