// report.h: the three text sections of one answer.
#pragma once

#include <string>

#include "checker/drop_estimate.h"
#include "checker/rules.h"

struct ItemReport {
  std::string results;       // verdict and reason
  std::string itemInfo;      // qlvls of the parts
  std::string locationInfo;  // drop estimate; empty for an invalid item
};

// Rewrites the three sections of `report` from the verdict and the drop
// estimate, keeping the storage of its texts. Without `showsDropLocations`
// (a release whose drops are not modelled) the location section of a valid
// item only says where locations are available.
void buildReport(const Verdict& verdict, const DropEstimate& estimate,
                 bool showsDropLocations, ItemReport* report);
