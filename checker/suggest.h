// suggest.h: what zolt adds after a typed name that matched nothing, when
// line 8 of zolt.cfg asks for it: a hint about line 7, or the closest name.
//
// The closest name is sought among the unique items' names, and among the
// names put together from the closest prefix, base and suffix (or spell)
// name to each way of cutting the typed words into those parts. Distances
// are optimal string alignment distances (alignment.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "checker/alignment.h"
#include "checker/alignment_bits.h"
#include "checker/parser.h"
#include "checker/tables.h"
#include "checker/texts.h"
#include "gamedata/config.h"

// The longest typed line, in bytes, and the most words, for which a name is
// suggested.
constexpr std::size_t kMaxSuggestedLine = kMaxAlignedPart;
constexpr int kMaxSuggestedWords = 10;

// The most distance cells (one cell: one pair of a name's byte and a typed
// byte compared) that the search for one line may fill. A line that needs
// more gets no suggestion. Only tables made to be costly come near it: the
// sample world's mistyped names fill at most about 2,000. With the rest of
// the search a cell costs about 30 instructions, so that a line's plain
// search stays under about 4 million instructions on any tables; the
// search by length, which gives way to it before it could run out, fills
// fewer cells than the budget before it does.
constexpr std::int64_t kSuggestCellBudget = 100000;

// Counts of the bytes of a name or part, folded into 32 buckets (byte & 31:
// each lower-case letter and the space in a bucket of its own).
using LetterCounts = std::array<std::uint8_t, 32>;

// A name of the tables as the search reads it: its letter counts and its
// length.
struct SuggestName {
  const std::string* name = nullptr;
  LetterCounts counts{};
  std::size_t size = 0;
  bool sameAsBefore = false;  // the name before it of its kind is the same
  std::uint32_t at = 0;       // in byLength: its place in `names`
};

// What is known of one part (a run of typed words) against one kind of
// name: every name nearer than `searchedBelow` was compared; `distance` is
// the closest one's (INT_MAX for none). A part whose closest name was
// found is known for good; one searched under a bound that the best cut so
// far tightened means only "nothing within that bound".
struct PartResult {
  int searchedBelow = 0;  // 0: not looked up yet
  int distance = 0;
  const std::string* closest = nullptr;
};

// The storage of one suggestion, kept from line to line.
struct SuggestScratch {
  std::string text;  // the typed words, lowered, joined by single spaces
  std::vector<std::size_t> wordStart;
  std::vector<std::size_t> wordEnd;
  // Per part and kind of name, kept for the line however many cuts share
  // the part.
  std::vector<PartResult> parts;
  // Every name of each kind in the order searched, with what the cheap
  // tests read of it; made at the first line and kept while the tables
  // that it was made from are the same (`madeFrom`).
  std::vector<SuggestName> names;
  std::size_t kindStart[5] = {};  // where each kind's names begin
  std::array<const void*, 6> madeFrom = {};
  // Each kind's names by length (base items' full names alone, then with
  // their short names), shortest first and in table order among equally
  // long ones, but for empty names and those the same as the name before
  // them; each kind from byLengthStart.
  std::vector<SuggestName> byLength;
  std::size_t byLengthStart[6] = {};
  // The bytes of byLength's names before each of them, and one past.
  std::vector<std::int64_t> rowsBefore;
  // The same orderings with each text once (its first name in the table).
  std::vector<SuggestName> distinctByLength;
  std::size_t distinctStart[6] = {};
  // Per ordering and length L up to kLengthsKept: where the names of L
  // bytes or more begin, in byLength and in distinctByLength.
  static constexpr std::size_t kLengthsKept = kMaxAlignedPart * 2;
  std::vector<std::uint32_t> fromLength;
  std::vector<std::uint32_t> distinctFromLength;
  // The most cells that the plain search, name by name in table order,
  // could fill on the lookups made so far of the line (see suggest.cpp).
  std::int64_t plainCellsBound = 0;
  // The names of one lookup that pass the cheap tests: their positions in
  // `names` and letter count bounds.
  struct Candidate {
    std::uint32_t at;
    int countBound;
  };
  std::vector<Candidate> candidates;
  bool plainSearch = false;  // the line is searched name by name
  // The distance table of the last name compared; its cellsFilled counts
  // the cells of the last line.
  AlignmentRows rows;
  // The bits of the part that the search by length compares names with.
  PartBits partBits;
  bool overBudget = false;  // the last line ran out of kSuggestCellBudget
  std::string suggestion;
  // For the line 7 hint: a parse as the game shows names.
  NameScan scan;
  std::vector<ParsedItem> items;
};

// Sets `suggestion` to the name closest to `typed` (lowered) and returns
// true; returns false when the line is longer than kMaxSuggestedLine, holds
// no word or more than kMaxSuggestedWords, no name is close enough, the
// closest is the line itself, or the search ran out of kSuggestCellBudget.
// With `shortNames` the base items' short names are candidates too, after
// all full names. scratch->rows.cellsFilled tells the cells filled (by
// the plain search when scratch->plainSearch, taken only when it
// could run out of cells; the search by length, which compares parts of
// up to 64 bytes a word per byte of the name, counts each word as a cell),
// scratch->overBudget whether it ran out. The
// scratch keeps the names it read of `tables` while they live unchanged.
bool findClosestName(const GameTables& tables, bool shortNames,
                     std::string_view typed, SuggestScratch* scratch,
                     std::string* suggestion);

// Appends to `out` what follows the failure message for `typed` (lowered):
// the line 7 hint when line 7 is off and the name matches as the game shows
// it, else "Did you mean" and the closest name, if there is one.
void appendSuggestion(const GameTables& tables, const NameIndex& names,
                      const Config& config, std::string_view typed,
                      SuggestScratch* scratch, std::string* out);
