// resolved_item.cpp: the rows of a parse, looked up once.
#include "checker/resolved_item.h"

#include "base/require.h"

namespace {

// Row `row` of `entries`, or null for -1. REQUIRES: it exists.
template <typename Entry>
const Entry* rowOf(const std::vector<Entry>& entries, int row) {
  // Any negative row counts as absent, not -1 alone. It has to be caught before the cast below,
  // which would turn it into a huge index and fail the check.
  if (row < 0) return nullptr;
  ZG_REQUIRE(static_cast<std::size_t>(row) < entries.size());
  // Points into the table's own storage, so a ResolvedItem is good only while the tables live and
  // their vectors are not reallocated.
  return &entries[static_cast<std::size_t>(row)];
}

}  // namespace

ResolvedItem resolveItem(const GameTables& tables, const ParsedItem& item) {
  ResolvedItem r;
  r.kind = item.kind;
  if (item.kind == ItemKind::kUnique) {
    r.uniqueRow = item.uniqueRow;
    r.unique = rowOf(tables.uniqueItems, item.uniqueRow);
    // rowOf lets a negative row through as null; here that is an error, as baseNameOf would go on
    // to read the null base.
    ZG_REQUIRE(r.unique != nullptr);
    return r;
  }
  r.baseRow = item.baseRow;
  r.base = rowOf(tables.baseItems, item.baseRow);
  ZG_REQUIRE(r.base != nullptr);
  r.prefix = rowOf(tables.prefixes, item.prefixRow);
  // Spell or suffix, never both, so suffixNameOf may test the spell alone.
  if (item.kind == ItemKind::kStaffWithSpell) {
    r.spell = rowOf(tables.spells, item.spellRow);
    ZG_REQUIRE(r.spell != nullptr);
  } else {
    r.suffix = rowOf(tables.suffixes, item.suffixRow);
  }
  return r;
}

std::string_view baseNameOf(const ResolvedItem& item) {
  return item.unique != nullptr ? item.unique->name : item.base->name;
}

int baseQlvlOf(const ResolvedItem& item) {
  return item.unique != nullptr ? item.unique->qlvl : item.base->qlvl;
}

std::string_view suffixNameOf(const ResolvedItem& item) {
  ZG_REQUIRE(hasSuffixOrSpell(item));
  return item.spell != nullptr ? item.spell->name : item.suffix->name;
}

int suffixQlvlOf(const ResolvedItem& item) {
  ZG_REQUIRE(hasSuffixOrSpell(item));
  return item.spell != nullptr ? item.spell->staffQlvl : item.suffix->qlvl;
}
