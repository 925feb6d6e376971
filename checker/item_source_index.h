// item_source_index.h: what the chests, shops and quests of one table need
// for every item, and the window roll of a plain item, counted once after
// the extraction.
#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "checker/droppers.h"
#include "checker/tables.h"
#include "gamedata/records.h"
#include "gamedata/version_profile.h"

// Levels 0 to kLastSetLevel, one bit each.
using LevelSet = uint64_t;
constexpr int kLastSetLevel = 63;

// How many affix rows of a table fit, by qlvl: below[k] of them have a qlvl
// under k (0..256).
using QlvlCounts = std::array<uint16_t, 257>;

// Whether a row counted in `below` has a qlvl from lo to hi; none when
// lo > hi.
inline bool anyQlvlBetween(const QlvlCounts& below, int lo, int hi) {
  constexpr int kHighestQlvl = 255;  // qlvls are single bytes
  lo = lo < 0 ? 0 : lo;
  hi = hi > kHighestQlvl ? kHighestQlvl : hi;
  if (lo > hi) return false;
  return below[static_cast<std::size_t>(hi + 1)] !=
         below[static_cast<std::size_t>(lo)];
}

// What the sources of every item of one table need, built once after the
// extraction.
struct SourceIndex {
  bool hasSources = false;  // the release's chests, shops and quests are known
  ItemSourceConstants constants;
  AffixRollConstants roll;
  // Whether a staff rolled where spells are allowed always carries one.
  bool staffNeedsSpell = false;
  // The rows that fit a class, [onlyGood][ItemClass]: prefixes (for the
  // staff class, those without charges) and suffixes (those whose good/evil
  // byte alone is not good and evil both).
  std::array<std::array<QlvlCounts, 7>, 2> prefixesBelow{};
  std::array<std::array<QlvlCounts, 7>, 2> suffixesBelow{};
  // The staff prefixes not cursed, those with charges too.
  QlvlCounts goodStaffPrefixesBelow{};
  // Per base row, the range [first, second) of sameNameRows that lists the
  // findable rows of its full name, in table order.
  std::vector<std::pair<int, int>> sameName;
  std::vector<int> sameNameRows;
  // Per unique row, the lowest qlvl of a findable base row with its item id.
  std::vector<int> uniqueBaseQlvl;
  // By premium level: the character levels whose slots offer that level.
  std::array<LevelSet, kLastSetLevel + 1> premiumCharacterLevels{};
  // Per ItemClass, the item levels i at which a monster's roll can leave a
  // base of that class plain, a normal monster's and a boss's alike: the
  // roll over [i / 2, i] for a staff and [min(i / 2, 25), i] for the others.
  std::array<PlainLevels, 7> plainLevels{};
};

// Builds the index of `tables` under `profile`; the affix roll's counts for
// every release, the sources only where the profile has them.
SourceIndex buildSourceIndex(const GameTables& tables,
                             const VersionProfile& profile);

// roll(itemClass, lo, hi, onlyGood) for an item without affixes: whether the
// window roll can leave an item of that class plain. For the staff class it
// leaves out the prefixes that give charges, as a staff's window roll does.
// A window with lo > hi holds no row.
bool plainRollHolds(const SourceIndex& index, ItemClass itemClass, int lo,
                    int hi, bool onlyGood);
