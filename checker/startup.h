// startup.h: the checker's run, from reading its configuration to the first
// prompt.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer_log.h"
#include "checker/dropper_lists.h"
#include "checker/name_index.h"
#include "checker/parser.h"
#include "checker/report.h"
#include "checker/suggest.h"
#include "checker/tables.h"
#include "gamedata/config.h"
#include "base/text_file.h"
#include "gamedata/version_profile.h"

// Everything one run of the checker holds, from start-up until it ends.
struct CheckerRun {
  Config config;
  VersionProfile profile;
  GameTables tables;
  AnswerLog log;
  // The answer of one typed line: the parser's working storage, the base
  // items the shown name stands for, each one's report and what goes to the
  // log; kept from line to line for their storage.
  NameScan scan;
  std::vector<ParsedItem> candidates;
  ItemReport report;
  DropperListScratch dropperLists;  // line 9's
  std::string_view message;  // a failed parse's
  std::string screenText;  // what the screen shows of the answer
  std::string logText;     // what the log receives of it
  SuggestScratch suggestion;  // after a failed parse, with line 8 on
};

// Reads zolt.cfg, handles the command line, prints the banner and the
// version, selects the profile and loads the tables. Returns false when the
// run must end with status 1 at once (no configuration, unknown version, a
// game executable that cannot be opened); a log that already existed then
// keeps what it held, and one that did not is left empty. Otherwise the log
// is emptied once the tables are loaded.
bool startChecker(CheckerRun& run, const std::vector<std::string>& args,
                  std::FILE* out);

// Announces the extraction, shown at once, loads the tables and reports the
// outcome. Returns false when the game executable cannot be opened (the
// tables stay empty).
bool loadGameTables(CheckerRun& run, std::FILE* out);
