// parser.h: turns a typed item name into table rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/name_index.h"
#include "checker/tables.h"
#include "checker/texts.h"

// The parse of one typed name: a unique item, or a base item with an
// optional prefix and an optional suffix or staff spell.
struct ParsedItem {
  int baseIndex = 0;     // into uniqueItems when isUnique, else baseItems
  int prefixIndex = -1;  // into prefixes; -1: no prefix
  int suffixIndex = -1;  // into spells when suffixIsSpell, else suffixes;
                         // -1: no suffix
  bool suffixIsSpell = false;
  bool isUnique = false;
};


// Parses `line`, lowering it in place, with `scan` as working storage. On
// success fills `item` and returns true; on failure sets `message` to one of
// the two messages above.
//
// A line that equals a unique item's name is that unique item. Otherwise
// each base item whose name occurs in the line is tried in table order, and
// the first around which both the prefix text (all before the base name but
// the one character just before it) and the suffix text (all behind the base
// name but the four characters just behind it) match is taken; but when
// that row is never found (starting gear), a later row that is found and
// matches too is taken instead. Failing that, the first unique item whose
// name occurs anywhere in the line wins. Empty table names match nothing.
bool parseItemName(const GameTables& tables, std::string* line,
                   NameScan* scan, ParsedItem* item,
                   std::string_view* message);

// Parses `line` as the game shows item names, lowering it in place: where a
// full name is too wide, the game shows a base item's short name instead,
// so one shown name can stand for several base items. On success fills
// `candidates` and returns true; on failure sets `message` as parseItemName
// does.
//
// A line that equals a unique item's name is that unique item alone.
// Otherwise every base item (once per full name: the first such row, or
// the first that is found when that one is never found) is a candidate
// whose full name, or else whose short name, occurs in the line with the
// prefix and suffix texts around its first occurrence matching as in
// parseItemName; the candidates follow the base table's order, and those of
// rows never found are left out when a found row gives one. With no
// candidate, the first unique item whose name occurs anywhere in the line
// wins.
bool parseShownName(const GameTables& tables, std::string* line,
                    NameScan* scan, std::vector<ParsedItem>* candidates,
                    std::string_view* message);
