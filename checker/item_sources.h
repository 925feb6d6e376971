// item_sources.h: where the game makes an item other than in a monster's
// drop: chests and barrels, Griswold's basic and premium stock, Adria, Wirt
// and the quests, as v1.09 and Hellfire 1.01 make their items.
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
//   window roll over [lvl / 2, lvl], where the release's staves may lack
//   one (Hellfire's always carry one); with one, the spell's staff level is at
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
#include "checker/rules.h"
#include "checker/tables.h"
#include "gamedata/version_profile.h"

// A shop's earliest shop level for an item.
struct ShopStart {
  int shopLevel = 0;       // 0: the shop never sells it
  bool fromStart = false;  // the shop's first level
};

// The character levels at which a shop offers an item, and what the base
// rows that make it there are.
struct CharacterOffer {
  LevelSet levels = 0;
  bool notJewelry = false;  // some such row is not a ring or an amulet
  bool notStaff = false;    // some such row is not a staff
};

// A shop that offers items at character levels: the rolls whose lowest
// value is within its cap, and those over it, which a shop that stops
// rerolling after some tries still offers as its last try.
struct CharacterShop {
  CharacterOffer withinCap;
  CharacterOffer overCap;
};

// Where an item comes from besides the monsters. A unique item gets only a
// chest level and a quest.
struct ItemSources {
  // The release's constants, which the lines read; null: the release has
  // no sources, and the item no lines.
  const ItemSourceConstants* constants = nullptr;
  int chestLevel = 0;  // the lowest dungeon level whose chests hold it; 0 none
  ShopStart griswold;  // his basic stock
  CharacterShop premium;  // his premium items
  ShopStart adria;
  CharacterShop wirt;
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

// The sources of `item` under its release's rules; none when the index has
// no sources. A unique: its own row and the base rows of its item id. Any other
// item: each findable row of the parsed base's full name with its own class,
// qlvl and cost, with the parse's prefix and suffix or spell; a source holds
// when some row makes the item there, at the levels of all of them.
ItemSources findItemSources(const GameTables& tables, const SourceIndex& index,
                            const ResolvedItem& item);

// Whether any source makes the item.
bool hasAnySource(const ItemSources& sources);

// Whether the game never makes an item with `sources` that no monster drops
// (`cannotBeDropped`): no source makes it either, and it is not one that
// the game places itself.
bool isNeverMade(const ItemSources& sources, bool cannotBeDropped);

// Adds the sources of another reading of the same item to `into` (which may
// be empty, ItemSources{}): the lower levels, the union of the character
// levels and of what their rows are. Both of one release.
void addItemSources(const ItemSources& more, ItemSources* into);

// Appends the sources' lines to `out`, in the order chests, Griswold's basic
// stock, his premium items, Adria, Wirt, the quest; and then, when
// `cannotBeDropped` (the location sentence says no monster drops it), no
// source makes it and the game does not place it itself, the line that the
// game never makes the item. Nothing where the release has no sources.
void appendItemSourceLines(const ItemSources& sources, bool cannotBeDropped,
                           std::string* out);
