// parser.h: turns a typed item name into table rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checker/name_index.h"
#include "checker/tables.h"
#include "checker/texts.h"

// What a typed name is.
enum class ItemKind {
  kUnique,          // a unique item
  kBase,            // a base item, with an optional prefix and suffix
  kStaffWithSpell,  // a base item with a spell, and an optional prefix
};

// The parse of one typed name: the table rows of its parts; -1 for a part
// it does not have.
struct ParsedItem {
  ItemKind kind = ItemKind::kBase;
  int uniqueRow = -1;  // kUnique: into uniqueItems
  int baseRow = -1;    // the others: into baseItems
  int prefixRow = -1;  // into prefixes
  int suffixRow = -1;  // kBase: into suffixes
  int spellRow = -1;   // kStaffWithSpell: into spells
};

// The parses of a unique item, of a base item with a prefix and a suffix,
// and of a staff with a prefix and a spell; -1 for a part left out.
ParsedItem uniqueItem(int uniqueRow);
ParsedItem baseItem(int baseRow, int prefixRow = -1, int suffixRow = -1);
ParsedItem staffWithSpell(int baseRow, int prefixRow, int spellRow);

// What a parse gave: the item, or one of the two failure messages of
// texts.h (kNoBaseItemMessage, kNoAffixMessage).
struct ParseResult {
  bool parsed = false;
  ParsedItem item;
  std::string_view message;
};

// Parses the lowered text `line`, with `scan` as working storage.
//
// A line that equals a unique item's name is that unique item. Otherwise
// each base item whose name occurs in the line is tried in table order, and
// the first around which both the prefix text (all before the base name but
// the one character just before it) and the suffix text (all behind the base
// name but the four characters just behind it) match is taken; but when
// that row is never found (starting gear), a later row that is found and
// matches too is taken instead. Failing that, the first unique item whose
// name occurs anywhere in the line wins. Empty table names match nothing.
ParseResult parseItemName(const GameTables& tables, const NameIndex& names,
                          std::string_view line, NameScan* scan);

// Parses the lowered text `line` as the game shows item names: where a full
// name is too wide, the game shows a base item's short name instead, so one
// shown name can stand for several base items. On success fills
// `candidates`, the storage the caller keeps, and returns the first of them;
// on failure the message, as parseItemName does.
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
ParseResult parseShownName(const GameTables& tables, const NameIndex& names,
                           std::string_view line, NameScan* scan,
                           std::vector<ParsedItem>* candidates);
