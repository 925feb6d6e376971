// dropper_lists.h: the lines that name the bosses and the monster types
// that drop an item (line 9 of zolt.cfg).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "checker/drop_estimate.h"
#include "checker/tables.h"

// The lists already made, by what they were made from (the difficulty
// and the needs, in their order), so that items of the same needs share
// them: each list is made once. Its storage is reserved at its first use
// and never grows: once full, lists are made each time.
struct DropperListMemo {
  struct Entry {
    std::uint32_t hash = 0;
    Difficulty difficulty = Difficulty::kNormal;
    std::uint32_t needsAt = 0, needCount = 0;  // in `needs`
    std::uint32_t textAt = 0, textSize = 0;    // in `texts`
  };
  // The tables and the index that the lists are of.
  const GameTables* tablesMadeFrom = nullptr;
  const DropperIndex* madeFrom = nullptr;
  std::vector<Entry> entries;
  std::vector<std::uint32_t> slots;  // 0: none; else 1 + an entry's number
  std::vector<DropNeed> needs;       // every entry's needs, in turn
  std::string texts;                 // every entry's lists, in turn
};

// Working storage of the lists, kept from answer to answer so that naming
// the droppers allocates nothing once it has grown.
struct DropperListScratch {
  std::vector<int> entries;           // bosses, or type name groups, listed
  std::vector<uint32_t> groupLevels;  // per type name group: its levels
  std::vector<int> groupFirstRow;     // ...and its lowest monster row
  DropperListMemo memo;
};

// The most lists, needs and bytes of lists that the memo holds.
constexpr std::size_t kDropperMemoEntries = 4096;
constexpr std::size_t kDropperMemoNeeds = 16384;
constexpr std::size_t kDropperMemoBytes = std::size_t{1} << 20;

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
