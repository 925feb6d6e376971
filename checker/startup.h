// startup.h: the checker's run, from reading its configuration to the first
// prompt.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "checker/answer_log.h"
#include "checker/checker_index.h"
#include "checker/tables.h"
#include "gamedata/config.h"
#include "gamedata/version_profile.h"

// Everything one run of the checker holds, from start-up until it ends.
struct CheckerRun {
  Config config;
  VersionProfile profile;
  GameTables tables;
  CheckerIndex index;  // built from `tables` once they are loaded
  AnswerLog log;
};

// Reads zolt.cfg, handles the command line, prints the banner and the
// version, selects the profile and loads the tables. Returns false when the
// run must end with status 1 at once (no configuration, unknown version, a
// game executable that cannot be opened, tables that another release reads);
// a log that already existed then
// keeps what it held, and one that did not is left empty. Otherwise the log
// is emptied once the tables are loaded.
bool startChecker(const std::vector<std::string>& args, std::FILE* out,
                  CheckerRun* run);

// Announces the extraction, shown at once, loads the tables, builds their
// indexes and reports the outcome. Returns false when the game executable
// cannot be opened (the tables stay empty), or when its tables read like
// those of another release than the configured one.
bool loadGameTables(std::FILE* out, CheckerRun* run);
