// startup.cpp: configuration, log option, banner, version and loading.
#include "checker/startup.h"

#include "checker/extract.h"
#include "checker/table_check.h"
#include "gamedata/text_file.h"

namespace {

const char* versionLine(GameVersion version) {
  switch (version) {
    case kHellfire101: return "Configured for Diablo Hellfire 1.01 (and mods)\n";
    case kDiablo107: return "Configured for Diablo v1.07 (and mods)\n";
    case kDiablo109: return "Configured for Diablo v1.09 (and mods)\n";
    default: return nullptr;
  }
}

}  // namespace

void loadGameTables(CheckerRun& run, std::FILE* out) {
  const std::string& path = run.config.gameExePath;
  printText(out, "\nExtracting data from " + path + ":\n");
  if (extractGameTables(run.config, run.profile, out, &run.tables)) {
    printText(out, tablesBuiltMessage(run.config, run.tables));
  } else {
    printText(out, "\nError extracting data from " + path + "!\n");
  }
}

bool startChecker(CheckerRun& run, const std::vector<std::string>& args,
                  std::FILE* out) {
  if (!readConfig(run.config, kCheckerConfigFile, kCheckerConfigLines)) {
    printText(out, "Error opening zolt.cfg!\n");
    return false;
  }
  // The argument is examined only when it is the only one.
  if (args.size() == 1) openAnswerLog(run.log, args[0], run.config, out);
  printText(out, "ZOLT - item checker for Diablo and Hellfire\n");
  const char* line = versionLine(run.config.gameVersion);
  if (line == nullptr) {
    printText(out, "Unknown 'Diablo Version' in zolt.cfg!\n");
    // What an earlier run logged stays: the log is emptied only below. As
    // nothing was written to it, closing it can lose nothing.
    std::string nothingLost;
    closeAnswerLog(run.log, nothingLost);
    return false;
  }
  emptyAnswerLog(run.log);
  printText(out, line);
  run.profile = selectVersionProfile(run.config.gameVersion);
  loadGameTables(run, out);
  return true;
}
