// answer.cpp: the stages of one answer, in their order.
#include "checker/answer.h"

#include "checker/drop_estimate.h"
#include "checker/rules.h"

void evaluateItem(const GameTables& tables, GameVersion gameVersion,
                const ParsedItem& item, ItemReport* report) {
  const Verdict verdict = evaluateRules(tables, item);
  const DropEstimate estimate = estimateDrop(tables, item, verdict);
  buildReport(verdict, estimate, gameVersion, report);
}

ItemReport evaluateItem(const GameTables& tables, GameVersion gameVersion,
                      const ParsedItem& item) {
  ItemReport report;
  evaluateItem(tables, gameVersion, item, &report);
  return report;
}
