// affix_roll.h: the game's roll of a prefix and a suffix for an item made
// at some item level, which monsters, chests and shops all use: the window
// of qlvls the level allows, the plain roll that leaves an item without
// affixes, a staff's roll with or without a spell, and the good/evil test.
// Counted once after the extraction; the drops and the sources read it.
#pragma once

#include <array>
#include <cstdint>

#include "checker/tables.h"
#include "gamedata/version_profile.h"

// A boss makes its affixes and unique items at its type's mlvl plus this.
constexpr int kBossItemLevelBonus = 4;
// The item levels a roll can be made at: an mlvl byte, plus a boss's bonus.
constexpr int kItemLevels = 256 + kBossItemLevelBonus;

// Per item level: whether the roll can leave a base of one class plain.
using PlainLevels = std::array<bool, kItemLevels>;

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

// The affixes one roll may give: its rows, null for none.
struct RollParts {
  const AffixEntry* prefix = nullptr;
  const AffixEntry* suffix = nullptr;
  const SpellEntry* spell = nullptr;
  bool plain() const { return !prefix && !suffix && !spell; }
};

// What the rolls of one table need, built once.
struct AffixRolls {
  AffixRollConstants constants;
  // Whether a staff rolled where spells are allowed always carries one.
  bool staffNeedsSpell = false;
  // The rows that fit a class, [onlyGood][ItemClass]: prefixes (for the
  // staff class, those without charges) and suffixes (those whose good/evil
  // byte alone is not good and evil both).
  std::array<std::array<QlvlCounts, 7>, 2> prefixesBelow{};
  std::array<std::array<QlvlCounts, 7>, 2> suffixesBelow{};
  // The staff prefixes not cursed, those with charges too.
  QlvlCounts goodStaffPrefixesBelow{};
  // Per ItemClass, the item levels i at which the roll over the window of i
  // can leave a base of that class plain, a normal monster's and a boss's
  // alike.
  std::array<PlainLevels, 7> plainLevels{};
};

// Counts the rolls of `tables` under `profile`.
AffixRolls buildAffixRolls(const GameTables& tables,
                           const VersionProfile& profile);

// The lowest qlvl the window of item level `itemLevel` allows on
// `itemClass`: itemLevel / 2 on a staff, else that up to the release's
// floor cap.
int windowFloor(const AffixRollConstants& k, ItemClass itemClass,
                int itemLevel);

// The window roll over qlvls lo to hi, with onlyGood as asked; with it off
// the game still turns it on two times in three, so the roll holds when it
// holds either way. Without affixes it holds when no prefix row or no
// suffix row of the table fits; otherwise each given affix fits (occurs on
// the class, lo <= qlvl <= hi, not cursed when onlyGood, and on a staff no
// charges prefix) and a suffix's good/evil byte or-ed with the prefix's (0
// without one) is not good and evil both.
bool windowRoll(const AffixRolls& rolls, ItemClass itemClass, int lo, int hi,
                bool onlyGood, const RollParts& parts);

// A staff rolled at item level `lvl` where spells are allowed: without a
// spell (never, where every such staff carries one) the window roll over
// [lvl / 2, lvl]; with one, the spell's staff level is at most
// max(1, lvl / 2) and the prefix, if any, a staff prefix up to lvl (not
// cursed when onlyGood), while without one onlyGood is off or no such
// prefix exists.
bool staffRoll(const AffixRolls& rolls, int lvl, bool onlyGood,
               const RollParts& parts);

// windowRoll for an item without affixes. A window with lo > hi holds no
// row.
bool plainRollHolds(const AffixRolls& rolls, ItemClass itemClass, int lo,
                    int hi, bool onlyGood);
