// answer.h: the answer to one parsed item, from the rules through the drop
// estimate to the report.
#pragma once

#include "checker/parser.h"
#include "checker/report.h"
#include "checker/tables.h"
#include "gamedata/config.h"

// Evaluates `item` and rewrites `report` with its answer, keeping the
// storage of its texts, so that a long batch of names allocates nothing per
// answer. REQUIRES: the rows of `item` exist, as the parser yields them.
void evaluateItem(const GameTables& tables, GameVersion gameVersion,
                const ParsedItem& item, ItemReport* report);

// The same, into a report of its own.
ItemReport evaluateItem(const GameTables& tables, GameVersion gameVersion,
                      const ParsedItem& item);
