// startup.h: the checker's run, from reading its configuration to the first
// prompt.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "checker/evaluation.h"
#include "checker/suggest.h"
#include "checker/tables.h"
#include "gamedata/config.h"
#include "gamedata/text_file.h"
#include "gamedata/version_profile.h"

// The log file that answers are appended to, when the command line asks.
struct AnswerLog {
  bool enabled = false;
  std::FILE* file = nullptr;  // open while enabled
  std::string path;
};

// Everything one run of the checker holds, from start-up until it ends.
struct CheckerRun {
  Config config;
  VersionProfile profile;
  GameTables tables;
  Evaluation evaluation;
  AnswerLog log;
  // The answer of one typed line: the base items the shown name stands
  // for, and what goes to the log; kept from line to line for their storage.
  std::vector<ParsedItem> candidates;
  std::string message;     // a failed parse's
  std::string screenText;  // what the screen shows of the answer
  std::string logText;     // what the log receives of it
  SuggestScratch suggestion;  // after a failed parse, with line 8 on
};

constexpr const char* kCheckerConfigFile = "zolt.cfg";
constexpr const char* kDefaultLogFile = "iteminfo.txt";

// Handles the one command-line argument: "-f" logs to iteminfo.txt, "-f:"
// and a path to that path (both ignoring the case of the letter); anything
// else is ignored. A file that cannot be created, or that is the game
// executable or zolt.cfg of `config`, is reported on `out`.
void openAnswerLog(AnswerLog& log, const std::string& argument,
                   const Config& config, std::FILE* out);

// Closes the log file, if one is open.
void closeAnswerLog(AnswerLog& log);

// Reads zolt.cfg, handles the command line, prints the banner and the
// version, selects the profile and loads the tables. Returns false when the
// run must end with status 1 (no configuration, unknown version).
bool startChecker(CheckerRun& run, const std::vector<std::string>& args,
                  std::FILE* out);

// Announces the extraction, loads the tables and reports the outcome. After
// a failed open the tables stay empty and the run goes on.
void loadGameTables(CheckerRun& run, std::FILE* out);
