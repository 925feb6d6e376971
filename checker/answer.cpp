// answer.cpp: the stages of one answer, in their order.
#include "checker/answer.h"

#include "checker/drop_estimate.h"
#include "checker/item_box.h"
#include "checker/item_sources.h"
#include "checker/resolved_item.h"
#include "checker/rules.h"
#include "gamedata/release.h"

namespace {

// Appends what the game shows on `item`: a unique item on its base, or a
// base item of equipment with its affixes or spell.
void appendGameBox(const GameTables& tables, bool hellfire,
                   const ResolvedItem& item, std::string* out) {
  if (item.unique != nullptr) {
    appendUniqueItemBox(tables, hellfire, item.uniqueRow, out);
    return;
  }
  if (!showsItemBox(*item.base)) return;
  const AffixEntry* const prefixes[] = {item.prefix};
  const AffixEntry* const suffixes[] = {item.suffix};
  const SpellEntry* const spells[] = {item.spell};
  appendItemBox(tables, hellfire, *item.base,
                std::span(prefixes, item.prefix != nullptr ? 1 : 0),
                std::span(suffixes, item.suffix != nullptr ? 1 : 0),
                std::span(spells, item.spell != nullptr ? 1 : 0), out);
}

}  // namespace

AnswerOptions answerOptionsOf(GameVersion version) {
  AnswerOptions options;
  options.hellfireTexts = version == GameVersion::kHellfire101;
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
  if (options.showGameBox && isValid(verdict)) {
    appendGameBox(tables, options.hellfireTexts, resolved, &report->itemInfo);
  }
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
