// parser.h: turns a typed item name into table numbers.
#pragma once

#include <string>
#include <vector>

#include "checker/tables.h"

// The parse of one typed name: a unique item, or a base item with an
// optional prefix and suffix (or spell, numbered 200 + n).
struct ParsedItem {
  int baseIndex = 0;     // into uniqueItems when isUnique, else baseItems
  int prefixIndex = -1;  // -1: no prefix
  int suffixIndex = -1;  // -1: no suffix; 200 + n: spell n
  bool isUnique = false;
};

constexpr int kSpellSuffixBase = 200;

constexpr const char* kNoBaseItemMessage = "\nCould not match the base item!\n";
constexpr const char* kNoAffixMessage =
    "\nCould not match the prefix or suffix!\n";

// Parses `line`, lowering it in place. On success fills `item` and returns
// true; on failure sets `message` to one of the two messages above.
//
// A line that equals a unique item's name is that unique item. Otherwise
// each base item whose name occurs in the line is tried in table order, and
// the first around which both the prefix text (all before the base name but
// the one character just before it) and the suffix text (all behind the base
// name but the four characters just behind it) match is taken. Failing that,
// the first unique item whose name occurs anywhere in the line wins. Empty
// table names match nothing.
bool parseItemName(const GameTables& tables, std::string& line,
                   ParsedItem& item, std::string& message);

// Parses `line` as the game shows item names, lowering it in place: where a
// full name is too wide, the game shows a base item's short name instead,
// so one shown name can stand for several base items. On success fills
// `candidates` and returns true; on failure sets `message` as parseItemName
// does.
//
// A line that equals a unique item's name is that unique item alone.
// Otherwise every base item (once per full name, the first such row) is a
// candidate whose full name, or else whose short name, occurs in the line
// with the prefix and suffix texts around its first occurrence matching as
// in parseItemName; the candidates follow the base table's order. With no
// candidate, the first unique item whose name occurs anywhere in the line
// wins.
bool parseShownName(const GameTables& tables, std::string& line,
                    std::vector<ParsedItem>& candidates,
                    std::string& message);
