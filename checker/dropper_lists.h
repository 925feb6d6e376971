// dropper_lists.h: the lines that name the bosses and the monster types
// that drop an item (line 9 of zolt.cfg).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "checker/drop_estimate.h"
#include "checker/tables.h"

// Working storage of the lists, kept from answer to answer so that naming
// the droppers allocates nothing once it has grown.
struct DropperListScratch {
  std::vector<int> entries;           // bosses, or type name groups, listed
  std::vector<uint32_t> groupLevels;  // per type name group: its levels
  std::vector<int> groupFirstRow;     // ...and its lowest monster row
};

// The most entries that a list names; the rest are counted.
constexpr int kDropperListEntries = 6;

// Appends, for a droppable `estimate` whose droppers can drop an item that
// asks any of `needs` of them, "Bosses that drop it on <difficulty>
// difficulty: ..." when a boss drops it there, then "Monster types that
// drop it ..." when a monster type does. A boss is "NAME (level L)", by L
// and then row; the types of one name as read are one entry with all their
// levels, by their lowest level and then row. A nameless dropper is
// "row N". After six entries the list ends in ", and N more".
void appendDropperLists(const GameTables& tables, const DropperIndex& index,
                        const DropEstimate& estimate,
                        std::span<const DropNeed> needs,
                        DropperListScratch* scratch, std::string* out);
