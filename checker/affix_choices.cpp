// affix_choices.cpp: every same-named affix row of a parse, checked by the
// rules in combination.
#include "checker/affix_choices.h"

#include <algorithm>

#include "checker/rules.h"

namespace {

// Fills `out` with the rows of `names` named as `chosen` that may occur on
// `itemClass`, or with `chosen` alone when none may; empty for no row.
void candidatesOf(const std::vector<AffixEntry>& rows, const NameList& names,
                  const AffixEntry* chosen, ItemClass itemClass,
                  std::vector<const AffixEntry*>* out) {
  out->clear();
  if (chosen == nullptr) return;
  const auto [from, to] = names.rowsNamed(chosen->name);
  for (std::size_t i = from; i < to; ++i) {
    const AffixEntry& row =
        rows[static_cast<std::size_t>(names.entries[i].second)];
    if (affixOccursOn(row, itemClass)) out->push_back(&row);
  }
  if (out->empty()) out->push_back(chosen);
}

}  // namespace

void findAffixChoices(const GameTables& tables, const NameIndex& names,
                      const ResolvedItem& chosen, AffixChoices* choices) {
  choices->valid.clear();
  const ItemClass itemClass =
      chosen.base != nullptr ? chosen.base->itemClass : ItemClass::kOther;
  candidatesOf(tables.prefixes, names.prefixes, chosen.prefix, itemClass,
               &choices->prefixes);
  candidatesOf(tables.suffixes, names.suffixes, chosen.suffix, itemClass,
               &choices->suffixes);
  // A part the item has not stands as one null candidate in the loops.
  const std::size_t prefixCount =
      std::max<std::size_t>(choices->prefixes.size(), 1);
  const std::size_t suffixCount =
      std::max<std::size_t>(choices->suffixes.size(), 1);
  ResolvedItem item = chosen;
  for (std::size_t p = 0; p < prefixCount; ++p) {
    if (!choices->prefixes.empty()) item.prefix = choices->prefixes[p];
    for (std::size_t s = 0; s < suffixCount; ++s) {
      if (!choices->suffixes.empty()) item.suffix = choices->suffixes[s];
      if (isValid(evaluateRules(item))) choices->valid.push_back(item);
    }
  }
}
