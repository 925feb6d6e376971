// report.h: the three text sections of one answer.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "checker/drop_estimate.h"
#include "checker/resolved_item.h"
#include "checker/rules.h"

struct ItemReport {
  std::string results;       // verdict and reason
  std::string itemInfo;      // qlvls of the parts
  std::string locationInfo;  // drop estimate; empty for an invalid item
};

// Rewrites the three sections of `report` from the item, its verdict and
// its drop estimate, keeping the storage of its texts. `accepted` are the
// combinations of same-named affix rows that the rules accept (`item` the
// first of them, when there is one): with more than one, Item Information
// names each of their rows once. Under a release whose drops are not
// modelled, `locationsUnavailable` is the location section of a valid item
// (which releases have them); else it is empty.
void buildReport(const ResolvedItem& item,
                 std::span<const ResolvedItem> accepted, const Verdict& verdict,
                 const DropEstimate& estimate,
                 std::string_view locationsUnavailable, ItemReport* report);
