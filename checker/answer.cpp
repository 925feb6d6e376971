// answer.cpp: the stages of one answer, in their order.
#include "checker/answer.h"

#include "checker/drop_estimate.h"
#include "checker/rules.h"

void evaluateItem(const GameTables& tables, const AnswerOptions& options,
                  const ParsedItem& item, DropperListScratch* scratch,
                  ItemReport* report) {
  const Verdict verdict = evaluateRules(tables, item);
  const DropEstimate estimate = estimateDrop(tables, item, verdict);
  buildReport(verdict, estimate, options.gameVersion, report);
  const bool listsShown = options.gameVersion == kDiablo109 &&
                          isValid(verdict) && options.nameDroppers &&
                          options.locationReceived;
  if (listsShown) {
    appendDropperLists(tables, estimate, scratch, &report->locationInfo);
  }
}

void evaluateItem(const GameTables& tables, GameVersion gameVersion,
                  const ParsedItem& item, ItemReport* report) {
  AnswerOptions options;
  options.gameVersion = gameVersion;
  evaluateItem(tables, options, item, nullptr, report);
}

ItemReport evaluateItem(const GameTables& tables, GameVersion gameVersion,
                        const ParsedItem& item) {
  ItemReport report;
  evaluateItem(tables, gameVersion, item, &report);
  return report;
}
