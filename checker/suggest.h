// suggest.h: what zolt adds after a typed name that matched nothing, when
// line 8 of zolt.cfg asks for it: a hint about line 7, or the closest name.
//
// The closest name is sought among the unique items' names, and among the
// names put together from the closest prefix, base and suffix (or spell)
// name to each way of cutting the typed words into those parts. Distances
// are optimal string alignment distances: inserting, deleting or replacing
// a byte, or swapping two neighbouring bytes, costs 1.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/parser.h"
#include "checker/tables.h"
#include "checker/texts.h"
#include "gamedata/config.h"

// The longest typed line, in bytes, and the most words, for which a name is
// suggested.
constexpr std::size_t kMaxSuggestedLine = 80;
constexpr int kMaxSuggestedWords = 10;


// The storage of one suggestion, kept from line to line.
struct SuggestScratch {
  std::string text;  // the typed words, lowered, joined by single spaces
  std::vector<std::size_t> wordStart;
  std::vector<std::size_t> wordEnd;
  // Per part (a run of words) and kind of name: the closest name's distance
  // and the name, found once however many cuts share the part.
  std::vector<int> distance;
  std::vector<const std::string*> closest;
  std::string suggestion;
  // For the line 7 hint: a parse as the game shows names.
  std::string line;
  NameScan scan;
  std::vector<ParsedItem> items;
  std::string_view message;
};

// Sets `suggestion` to the name closest to `typed` (lowered) and returns
// true; returns false when the line is longer than kMaxSuggestedLine, holds
// no word or more than kMaxSuggestedWords, no name is close enough, or the
// closest is the line itself. With `shortNames` the base items' short names
// are candidates too, after all full names.
bool findClosestName(const GameTables& tables, bool shortNames,
                     std::string_view typed, SuggestScratch* scratch,
                     std::string* suggestion);

// Appends to `out` what follows the failure message for `typed`: the line 7
// hint when line 7 is off and the name matches as the game shows it, else
// "Did you mean" and the closest name, if there is one.
void appendSuggestion(const GameTables& tables, const Config& config,
                      std::string_view typed, SuggestScratch* scratch,
                      std::string* out);

// Returns the optimal string alignment distance of `a` and `b` when it is at
// most `limit`, else limit + 1. `b` holds at most kMaxSuggestedLine bytes.
int boundedAlignmentDistance(std::string_view a, std::string_view b,
                             int limit);
