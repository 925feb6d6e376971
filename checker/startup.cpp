// startup.cpp: configuration, log option, banner, version and loading.
#include "checker/startup.h"

#include "base/text_file.h"
#include "checker/extract.h"
#include "checker/table_check.h"
#include "checker/texts.h"
#include "gamedata/config_hints.h"
#include "gamedata/release.h"

bool loadGameTables(std::FILE* out, CheckerRun* runOut) {
  CheckerRun& run = *runOut;
  const std::string& path = run.config.gameExePath;
  printText(out, std::string(kExtractingText) + path + ":\n");
  // On the screen before the open, which may wait (a FIFO, a slow share).
  std::fflush(out);
  if (!extractGameTables(run.config, run.profile, out, &run.tables)) {
    printText(out, std::string(kExtractFailedText) + path + "!\n");
    printText(out, exePathHint(kCheckerConfigFile, "zolt", run.config));
    return false;
  }
  // Tables that another release reads could only be answered wrongly: the
  // run ends after the warning, as for a file that cannot be opened.
  bool readByOther = false;
  printText(out, tablesBuiltMessage(run.config, run.tables, &readByOther));
  if (readByOther) return false;
  run.index = buildCheckerIndex(run.tables, run.profile);
  return true;
}

bool startChecker(const std::vector<std::string>& args, std::FILE* out,
                  CheckerRun* runOut) {
  CheckerRun& run = *runOut;
  if (!readConfig(kCheckerConfigFile, kCheckerConfigLines, &run.config)) {
    printText(out, kNoConfigText);
    return false;
  }
  // The argument is examined only when it is the only one.
  if (args.size() == 1) openAnswerLog(run.log, args[0], run.config, out);
  printText(out, kBannerText);
  const Release* release = releaseOf(run.config.gameVersion);
  // What an earlier run logged stays until the run is sure to go on: the
  // log is emptied only at the end. As nothing was written to it, closing
  // it on the way out can lose nothing.
  std::string nothingLost;
  if (release == nullptr) {
    printText(out, kUnknownVersionText);
    printText(out, versionLineHint(run.config));
    printText(out, textFormHint(kCheckerConfigFile, run.config));
    closeAnswerLog(run.log, &nothingLost);
    return false;
  }
  printText(out, bannerLineOf(*release));
  run.profile = release->profile;
  if (!loadGameTables(out, &run)) {
    closeAnswerLog(run.log, &nothingLost);
    return false;
  }
  emptyAnswerLog(run.log);
  return true;
}
