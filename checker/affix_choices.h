// affix_choices.h: the same-named affix rows that one typed name stands for,
// and the combinations of them that the rules accept.
//
// A table may hold several prefix (or suffix) rows of one name, differing
// in qlvl or power; the game shows each under that name, so a typed name is
// a real item when any combination of its rows is one.
#pragma once

#include <vector>

#include "checker/name_index.h"
#include "checker/resolved_item.h"
#include "checker/tables.h"

// Working storage kept from answer to answer, so that finding the choices
// allocates nothing once it has grown.
struct AffixChoices {
  // The candidate rows of the prefix and of the suffix, in table order;
  // empty for a part the item has not.
  std::vector<const AffixEntry*> prefixes;
  std::vector<const AffixEntry*> suffixes;
  // The combinations the rules accept, by prefix row and then suffix row.
  std::vector<ResolvedItem> valid;
};

// Fills `choices` for `chosen`, the rows the parse chose. The candidates of
// a part are the rows of its name that may occur on the base's class, or,
// when none may, the chosen row alone. A spell is never widened, and a
// unique item has no affix: its one combination is itself.
void findAffixChoices(const GameTables& tables, const NameIndex& names,
                      const ResolvedItem& chosen, AffixChoices* choices);
