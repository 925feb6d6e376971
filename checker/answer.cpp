// answer.cpp: the stages of one answer, in their order.
#include "checker/answer.h"

#include "checker/drop_estimate.h"
#include "checker/item_sources.h"
#include "checker/resolved_item.h"
#include "checker/rules.h"
#include "gamedata/release.h"

// A version that releaseOf does not know is treated like one without drop locations: the text set
// here also keeps evaluateItem from adding droppers or sources.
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
                  AnswerScratch* scratch, ItemReport* report) {
  const ResolvedItem chosen = resolveItem(tables, item);
  findAffixChoices(tables, index.names, chosen, &scratch->choices);
  // A view into scratch->choices, so the choices must not be refilled before the report is built.
  const std::span<const ResolvedItem> accepted = scratch->choices.valid;
  // The rules run again only when no combination was accepted, to give the reason for the rows the
  // parse chose.
  Verdict verdict = accepted.empty() ? evaluateRules(chosen) : Verdict{};
  const ResolvedItem& answered = accepted.empty() ? chosen : accepted.front();
  // Also fills scratch->needs, which appendDropperLists reads further down.
  const DropEstimate estimate =
      estimateDropOfAny(tables, index, accepted, &scratch->needs);
  // The sources decide the verdict, so they are found whatever the screen
  // and the log receive.
  const bool namesSources =
      !accepted.empty() && options.nameSources && index.sources.hasSources;
  ItemSources sources;
  if (namesSources) {
    for (const ResolvedItem& combination : accepted) {
      addItemSources(findItemSources(tables, index.sources, combination),
                     &sources);
    }
    // Tested only once every accepted combination has added its sources, since a single source or
    // a possible drop keeps the item valid.
    if (isNeverMade(sources, !estimate.droppable)) {
      verdict.reason = Reason::kNeverMade;
    }
  }
  // Comes after the verdict is final and before the appends below, which extend the locationInfo
  // written here.
  buildReport(answered, accepted, verdict, estimate,
              options.locationsUnavailable, report);
  // An item just marked kNeverMade fails isValid, so it gets no lists.
  const bool locationShown = isValid(verdict) && options.locationReceived &&
                             options.locationsUnavailable.empty();
  if (locationShown && options.nameDroppers) {
    appendDropperLists(tables, index.droppers, estimate, scratch->needs,
                       &scratch->lists, &report->locationInfo);
  }
  if (locationShown && namesSources) {
    appendItemSourceLines(sources, !estimate.droppable, &report->locationInfo);
  }
}

ItemReport evaluateItem(const GameTables& tables, const CheckerIndex& index,
                        GameVersion gameVersion, const ParsedItem& item) {
  ItemReport report;
  AnswerScratch scratch;
  // These options leave nameSources off, so the never-made test is skipped here.
  evaluateItem(tables, index, answerOptionsOf(gameVersion), item, &scratch,
               &report);
  return report;
}
