// answer.cpp: the stages of one answer, in their order.
#include "checker/answer.h"

#include "checker/drop_estimate.h"
#include "checker/item_sources.h"
#include "checker/rules.h"
#include "gamedata/version_profile.h"

void evaluateItem(const GameTables& tables, const AnswerOptions& options,
                  const ParsedItem& item, DropperListScratch* scratch,
                  ItemReport* report) {
  const Verdict verdict = evaluateRules(tables, item);
  const DropEstimate estimate = estimateDrop(tables, item, verdict);
  buildReport(verdict, estimate, options.showsDropLocations, report);
  const bool listsShown = options.showsDropLocations && isValid(verdict) &&
                          options.nameDroppers && options.locationReceived;
  if (listsShown) {
    appendDropperLists(tables, estimate, scratch, &report->locationInfo);
  }
  const bool sourcesShown = options.showsDropLocations && isValid(verdict) &&
                            options.nameSources && options.locationReceived &&
                            tables.sources.hasSources;
  if (sourcesShown) {
    appendItemSourceLines(findItemSources(tables, tables.sources, item),
                          !estimate.droppable, &report->locationInfo);
  }
}

void evaluateItem(const GameTables& tables, GameVersion gameVersion,
                  const ParsedItem& item, ItemReport* report) {
  AnswerOptions options;
  options.showsDropLocations =
      selectVersionProfile(gameVersion).showsDropLocations;
  evaluateItem(tables, options, item, nullptr, report);
}

ItemReport evaluateItem(const GameTables& tables, GameVersion gameVersion,
                        const ParsedItem& item) {
  ItemReport report;
  evaluateItem(tables, gameVersion, item, &report);
  return report;
}
