// name_index.h: the table names that the parser looks for, indexed once
// after the extraction, so that parsing a line costs its length plus the
// names found, whatever the tables hold.
//
// The base items' full and short names and the unique items' names are
// found all at once by an Aho-Corasick automaton; the affix and spell names,
// which are compared whole with a cut text, are looked up in hash tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "checker/tables.h"

// Same-named entries of one table: the numbers of the entries named `text`
// are entries[from, to), in table order, found through a hash table.
struct NameList {
  std::vector<std::pair<std::string, int>> entries;  // sorted by name, row
  std::vector<std::size_t> runEnd;  // per entry: the end of its name's run
  std::vector<int32_t> slots;       // open addressing: a run's first entry
  std::size_t longestName = 0;
  // The rows named `text`, as a range of `entries`. A text longer than the
  // longest name is turned away before it is hashed, so a lookup costs at
  // most that name's length whatever the text's.
  std::pair<std::size_t, std::size_t> rowsNamed(std::string_view text) const;
};

// Per pattern, the rows of one table that bear it, in table order: the
// rows of pattern p are rows[start[p], start[p + 1]), all in one array.
struct PatternRows {
  std::vector<int32_t> start;
  std::vector<int32_t> rows;
  std::span<const int32_t> operator[](std::size_t pattern) const {
    const auto from = static_cast<std::size_t>(start[pattern]);
    const auto to = static_cast<std::size_t>(start[pattern + 1]);
    return {rows.data() + from, to - from};
  }
};

struct NameIndex {
  // The automaton: the trie of the names, its states numbered breadth
  // first, so that the children of state s are the states
  // childBegin[s] .. childBegin[s + 1] - 1, each entered on the byte
  // edgeByte[child]; the root's moves are in a table of every byte. A byte
  // with no move from a state follows the state's failure link (the state
  // of its longest proper suffix in the trie), so a scan makes at most two
  // moves per byte of its input, and the build touches each state once.
  std::vector<int32_t> rootNext = std::vector<int32_t>(256, 0);
  std::vector<int32_t> childBegin;
  std::vector<unsigned char> edgeByte;
  std::vector<int32_t> fail;
  std::vector<int32_t> patternAt;    // the name ending in a state, or -1
  std::vector<int32_t> outputLink;   // the next state on the suffix chain
                                     // that ends a name, or -1
  std::vector<int32_t> firstOutput;  // the state itself when it ends a
                                     // name, else its outputLink
  std::vector<int32_t> patternLength;
  // The distinct names; what each stands for.
  std::vector<int32_t> baseFullOf;   // per base item: its full name's
                                     // pattern, or -1 when empty
  std::vector<int32_t> baseShortOf;  // per base item: its short name's
                                     // pattern, or -1
  std::vector<int32_t> uniqueOf;     // per unique item: its pattern, or -1
  // Per pattern, the rows that bear it, in table order.
  PatternRows fullRowsOf;
  PatternRows shortRowsOf;
  PatternRows uniqueRowsOf;
  NameList prefixes;
  NameList suffixes;
  NameList spells;
};

// What findNames learnt of one line, owned by the caller and kept from line
// to line for its storage: where each pattern first ends in the line (valid
// when its stamp is current).
struct NameScan {
  std::vector<uint32_t> seenStamp;
  std::vector<std::size_t> firstEnd;
  uint32_t stamp = 0;
  std::vector<int32_t> found;  // the patterns seen, as first seen
  std::vector<int32_t> rows;   // the parser's list of base rows to try
};

// Builds the index of the names in `tables` (lowered, as stored).
NameIndex buildNameIndex(const GameTables& tables);

// Scans `input` once and notes in `scan` where each name first occurs in
// it; read the result with firstOccurrenceOf.
void findNames(const NameIndex& index, std::string_view input, NameScan* scan);

// True when an earlier base item row has the same (non-empty) full name as
// row `row`.
bool repeatsEarlierName(const NameIndex& index, int row);

// Where pattern `pattern` first occurs in the input of the findNames that
// filled `scan`: its start offset, or npos when it does not occur (or is -1).
std::size_t firstOccurrenceOf(const NameIndex& index, const NameScan& scan,
                              int pattern);
