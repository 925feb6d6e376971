// resolved_item.h: a parsed item with its table rows looked up, which the
// rules, the drop estimate, the item sources and the report all read.
#pragma once

#include <string_view>

#include "checker/parser.h"
#include "checker/tables.h"

// Each part is the row of its table, or null where the item has none. A
// unique item has no base row of its own, and no affix or spell.
struct ResolvedItem {
  ItemKind kind = ItemKind::kBase;
  int uniqueRow = -1;
  int baseRow = -1;
  const UniqueItemEntry* unique = nullptr;
  const BaseItemEntry* base = nullptr;
  const AffixEntry* prefix = nullptr;
  const AffixEntry* suffix = nullptr;
  const SpellEntry* spell = nullptr;
};

// Looks the rows of `item` up. REQUIRES: they exist, as the parser yields
// them.
ResolvedItem resolveItem(const GameTables& tables, const ParsedItem& item);

// A base item typed without prefix, suffix or spell.
inline bool isBareBase(const ResolvedItem& item) {
  return item.base != nullptr && item.prefix == nullptr &&
         item.suffix == nullptr && item.spell == nullptr;
}

// Whether it has a suffix or a spell.
inline bool hasSuffixOrSpell(const ResolvedItem& item) {
  return item.suffix != nullptr || item.spell != nullptr;
}

// The name and qlvl of the item's base: the unique item's own for a unique.
std::string_view baseNameOf(const ResolvedItem& item);
int baseQlvlOf(const ResolvedItem& item);

// The suffix's or the spell's name, and its qlvl: a spell's staff level.
// REQUIRES: hasSuffixOrSpell(item).
std::string_view suffixNameOf(const ResolvedItem& item);
int suffixQlvlOf(const ResolvedItem& item);
