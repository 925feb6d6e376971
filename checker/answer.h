// answer.h: the answer to one parsed item, from the rules through the drop
// estimate to the report.
#pragma once

#include "checker/dropper_lists.h"
#include "checker/parser.h"
#include "checker/report.h"
#include "checker/tables.h"
#include "gamedata/config.h"

// What an answer holds beside its verdict.
struct AnswerOptions {
  // The release's answers show where an item drops (its profile says).
  bool showsDropLocations = false;
  // Line 9: name the droppers in the location section, and line 10: the
  // chests, shops and quests that make the item...
  bool nameDroppers = false;
  bool nameSources = false;
  // ...when the screen or the log receives that section.
  bool locationReceived = true;
};

// Evaluates `item` and rewrites `report` with its answer, keeping the
// storage of its texts and of `scratch`, so that a long batch of names
// allocates nothing per answer. REQUIRES: the rows of `item` exist, as the
// parser yields them.
void evaluateItem(const GameTables& tables, const AnswerOptions& options,
                  const ParsedItem& item, DropperListScratch* scratch,
                  ItemReport* report);

// The same, without naming the droppers.
void evaluateItem(const GameTables& tables, GameVersion gameVersion,
                  const ParsedItem& item, ItemReport* report);

// The same, into a report of its own.
ItemReport evaluateItem(const GameTables& tables, GameVersion gameVersion,
                        const ParsedItem& item);
