// item_sources.h: where the game makes an item other than in a monster's
// drop: chests and barrels, Griswold's basic and premium stock, Adria, Wirt
// and the quests, as v1.09 makes their items.
//
// The rules the sources share:
// - fit(a, class, lo, hi, onlyGood): affix a occurs on the class, lo <=
//   qlvl <= hi, not cursed when onlyGood, and in a staff's window roll a
//   prefix gives no charges;
// - roll(class, lo, hi, onlyGood, p, s), the window roll: with onlyGood off
//   the game still turns it on two times in three, so it holds when it holds
//   either way. Without affixes it holds when no prefix row or no suffix row
//   of the table fits; otherwise p and s fit and a suffix's good/evil byte
//   or-ed with the prefix's (0 without one) is not good and evil both;
// - staff(lvl, onlyGood, p, s, spell), a staff's roll: without a spell the
//   window roll over [lvl / 2, lvl]; with one, the spell's staff level is at
//   most max(1, lvl / 2) and the prefix, if any, is a staff prefix up to lvl
//   (not cursed when onlyGood), while without one onlyGood is off or no such
//   prefix exists;
// - the lowest value, which the shops' caps test (lowestValue below).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checker/item_source_index.h"
#include "checker/resolved_item.h"
#include "checker/tables.h"
#include "gamedata/version_profile.h"

// A shop's earliest shop level for an item.
struct ShopStart {
  int shopLevel = 0;       // 0: the shop never sells it
  bool fromStart = false;  // the shop's first level
};

// Where an item comes from besides the monsters. A unique item gets only a
// chest level and a quest.
struct ItemSources {
  bool releaseHasSources = false;  // false: no sources and no lines
  int chestLevel = 0;  // the lowest dungeon level whose chests hold it; 0 none
  ShopStart griswold;  // his basic stock
  LevelSet premiumLevels = 0;  // the character levels of his premium items
  bool premiumSinglePlayer = false;  // only jewelry rows make it there
  ShopStart adria;
  LevelSet wirtLevels = 0;  // character levels
  bool wirtSinglePlayer = false;
  std::string_view questName;  // the quest that gives it; empty: none
  // A base typed alone all of whose rows of its name are never found: the
  // game places it itself (quest items, starting gear), never a source.
  bool gamePlacesItself = false;
};

// The lowest value the game can give an item of base cost `cost` with the
// prefix and the suffix or spell given (null: none), computed exactly in 64
// bits, products saturated at +-2^62, never overflowing:
// - a spell gives the costs cost + (n x cost per charge) / 5 for n = the
//   fewest charges, and the most when above the fewest;
// - no prefix, suffix or spell: the cost, even below 1;
// - otherwise A + v, at least 1, the least over the costs c, where A sums
//   each affix's low value (min(min value, max value) when param2 > param1,
//   else min value), M sums the multipliers, v = M, times c when positive,
//   then c / v when negative.
// Divisions truncate toward zero.
int64_t lowestValue(int32_t cost, const AffixEntry* prefix,
                    const AffixEntry* suffix, const SpellEntry* spell);

// The sources of `item` under v1.09's rules; none when the index has no
// sources. A unique: its own row and the base rows of its item id. Any other
// item: each findable row of the parsed base's full name with its own class,
// qlvl and cost, with the parse's prefix and suffix or spell; a source holds
// when some row makes the item there, at the levels of all of them.
ItemSources findItemSources(const GameTables& tables, const SourceIndex& index,
                            const ResolvedItem& item);

// Folds `more`, the sources of another of the rows an item may be made of,
// into `sources`: each level the lowest that either gives, the character
// levels of both, and "single player" where every row that gives it there
// is jewelry.
void mergeItemSources(const ItemSources& more, ItemSources* sources);

// Whether any source makes the item.
bool hasAnySource(const ItemSources& sources);

// The line of an item that neither monsters nor any source make.
constexpr std::string_view kNeverMadeText =
    "No monster, chest, shop or quest makes it: the game never makes this "
    "item.\n";

// Whether the game never makes an item with `sources` that no monster drops
// (`cannotBeDropped`): no source makes it either, and it is not one that
// the game places itself.
bool isNeverMade(const ItemSources& sources, bool cannotBeDropped);

// Appends the sources' lines to `out`, in the order chests, Griswold's basic
// stock, his premium items, Adria, Wirt, the quest; and then, when
// `cannotBeDropped` (the location sentence says no monster drops it), no
// source makes it and the game does not place it itself, the line that the
// game never makes the item. Nothing where the release has no sources.
void appendItemSourceLines(const ItemSources& sources, bool cannotBeDropped,
                           std::string* out);
