// answer.cpp: the stages of one answer, in their order.
#include "checker/answer.h"

#include "checker/drop_estimate.h"
#include "checker/item_sources.h"
#include "checker/resolved_item.h"
#include "checker/rules.h"
#include "gamedata/release.h"

AnswerOptions answerOptionsOf(GameVersion version) {
  AnswerOptions options;
  const Release* release = releaseOf(version);
  if (release == nullptr || !release->profile.showsDropLocations) {
    options.locationsUnavailable = locationsUnavailableText();
  }
  return options;
}

void evaluateItem(const GameTables& tables, const CheckerIndex& index,
                  const AnswerOptions& options, const ParsedItem& item,
                  DropperListScratch* scratch, ItemReport* report) {
  const ResolvedItem resolved = resolveItem(tables, item);
  const Verdict verdict = evaluateRules(resolved);
  const DropEstimate estimate = estimateDrop(tables, index, resolved, verdict);
  buildReport(resolved, verdict, estimate, options.locationsUnavailable,
              report);
  const bool locationShown = isValid(verdict) && options.locationReceived &&
                             options.locationsUnavailable.empty();
  if (locationShown && options.nameDroppers) {
    appendDropperLists(tables, index.droppers, estimate, scratch,
                       &report->locationInfo);
  }
  if (locationShown && options.nameSources && index.sources.hasSources) {
    appendItemSourceLines(findItemSources(tables, index.sources, resolved),
                          !estimate.droppable, &report->locationInfo);
  }
}

ItemReport evaluateItem(const GameTables& tables, const CheckerIndex& index,
                        GameVersion gameVersion, const ParsedItem& item) {
  ItemReport report;
  evaluateItem(tables, index, answerOptionsOf(gameVersion), item, nullptr,
               &report);
  return report;
}
