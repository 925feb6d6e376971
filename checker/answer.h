// answer.h: the answer to one parsed item, from the rules through the drop
// estimate to the report.
#pragma once

#include <string_view>
#include <vector>

#include "checker/affix_choices.h"
#include "checker/checker_index.h"
#include "checker/dropper_lists.h"
#include "checker/parser.h"
#include "checker/report.h"
#include "checker/tables.h"
#include "gamedata/config.h"

// What an answer holds beside its verdict.
struct AnswerOptions {
  // The location section of a valid item under a release whose drops are
  // not modelled (locationsUnavailableText); empty under one whose are.
  std::string_view locationsUnavailable;
  // Line 9: name the droppers in the location section, and line 10: the
  // chests, shops and quests that make the item...
  bool nameDroppers = false;
  bool nameSources = false;
  // ...when the screen or the log receives that section.
  bool locationReceived = true;
};

// The working storage of answers, kept from answer to answer.
struct AnswerScratch {
  AffixChoices choices;         // the same-named rows and their combinations
  std::vector<DropNeed> needs;  // what the droppers are asked, per combination
  DropperListScratch lists;
};

// The options of `version` with lines 9 and 10 off.
AnswerOptions answerOptionsOf(GameVersion version);

// Evaluates `item` and rewrites `report` with its answer, keeping the
// storage of its texts and of `scratch`, so that a long batch of names
// allocates nothing per answer. REQUIRES: the rows of `item` exist, as the
// parser yields them.
//
// Every combination of the rows named as its prefix and its suffix counts
// (affix_choices.h): the item is valid when the rules accept one, and its
// drop and sources are those of all the accepted ones together; with none,
// the answer is that of the rows the parse chose. With the sources named
// (line 10) under a release that knows them, an item that neither monsters
// nor any source make is not valid.
void evaluateItem(const GameTables& tables, const CheckerIndex& index,
                  const AnswerOptions& options, const ParsedItem& item,
                  AnswerScratch* scratch, ItemReport* report);

// The same, into a report of its own, with lines 9 and 10 off.
ItemReport evaluateItem(const GameTables& tables, const CheckerIndex& index,
                        GameVersion gameVersion, const ParsedItem& item);
