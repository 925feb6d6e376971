// startup.cpp: configuration, log option, banner, version and loading.
#include "checker/startup.h"

#include "checker/extract.h"
#include "checker/table_check.h"
#include "checker/texts.h"
#include "gamedata/config_hints.h"
#include "base/text_file.h"

namespace {

// The version line of `version`; empty for an unknown version.
std::string_view versionLine(GameVersion version) {
  switch (version) {
    case kHellfire101: return kVersionLineHellfire101;
    case kDiablo107: return kVersionLineDiablo107;
    case kDiablo109: return kVersionLineDiablo109;
    case kUnknownVersion: break;
  }
  return {};
}

}  // namespace

bool loadGameTables(CheckerRun& run, std::FILE* out) {
  const std::string& path = run.config.gameExePath;
  printText(out, std::string(kExtractingText) + path + ":\n");
  // On the screen before the open, which may wait (a FIFO, a slow share).
  std::fflush(out);
  if (!extractGameTables(run.config, run.profile, out, &run.tables)) {
    printText(out, std::string(kExtractFailedText) + path + "!\n");
    printText(out, exePathHint(kCheckerConfigFile, run.config));
    return false;
  }
  printText(out, tablesBuiltMessage(run.config, run.tables));
  return true;
}

bool startChecker(CheckerRun& run, const std::vector<std::string>& args,
                  std::FILE* out) {
  if (!readConfig(run.config, kCheckerConfigFile, kCheckerConfigLines)) {
    printText(out, kNoConfigText);
    return false;
  }
  // The argument is examined only when it is the only one.
  if (args.size() == 1) openAnswerLog(run.log, args[0], run.config, out);
  printText(out, kBannerText);
  const std::string_view line = versionLine(run.config.gameVersion);
  // What an earlier run logged stays until the run is sure to go on: the
  // log is emptied only at the end. As nothing was written to it, closing
  // it on the way out can lose nothing.
  std::string nothingLost;
  if (line.empty()) {
    printText(out, kUnknownVersionText);
    printText(out, versionLineHint(run.config));
    closeAnswerLog(run.log, nothingLost);
    return false;
  }
  printText(out, line);
  run.profile = selectVersionProfile(run.config.gameVersion);
  if (!loadGameTables(run, out)) {
    closeAnswerLog(run.log, nothingLost);
    return false;
  }
  emptyAnswerLog(run.log);
  return true;
}
