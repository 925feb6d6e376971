// item_box.h: what the game shows on an item: the lines of its item box for
// an identified new item, with every number that the game can roll written
// as its range, appended to the item information section.
#pragma once

#include <span>
#include <string>

#include "checker/resolved_item.h"
#include "checker/tables.h"

// Whether the game's box shows anything of a base item of this kind: a
// weapon, bow, shield, armor, staff, ring or amulet.
bool showsItemBox(const BaseItemEntry& base);

// Appends "The game shows on it:\n" and the box lines of the item that any
// of `makes` is: base items of one base row, each with its prefix and its
// spell (a staff's) or else its suffix. Where several are given (the
// combinations of same-named rows that each make a valid item), each
// line's numbers are the union over them, its texts in the game's order.
// REQUIRES: showsItemBox of their base.
void appendItemBox(const GameTables& tables, bool hellfire,
                   std::span<const ResolvedItem> makes, std::string* out);

// Appends the block of the unique item of row `uniqueRow`, on the first
// findable base row of its item id (or its first row when none is
// findable); one block for each name those rows hold, headed "On a
// <name>:", when they hold several. Appends nothing when no base row has
// its item id or that base shows no box.
void appendUniqueItemBox(const GameTables& tables, bool hellfire, int uniqueRow,
                         std::string* out);
