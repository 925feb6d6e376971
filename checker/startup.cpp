// startup.cpp: configuration, log option, banner, version and loading.
#include "checker/startup.h"

#include "checker/table_check.h"
#include "gamedata/text_file.h"

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] + 32) : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] + 32) : b[i];
    if (x != y) return false;
  }
  return true;
}

const char* versionLine(GameVersion version) {
  switch (version) {
    case kHellfire101: return "Configured for Diablo Hellfire 1.01 (and mods)\n";
    case kDiablo107: return "Configured for Diablo v1.07 (and mods)\n";
    case kDiablo109: return "Configured for Diablo v1.09 (and mods)\n";
    default: return nullptr;
  }
}

}  // namespace

void openAnswerLog(AnswerLog& log, const std::string& argument,
                   const Config& config, std::FILE* out) {
  std::string path;
  if (equalsIgnoringCase(argument, "-f")) {
    path = kDefaultLogFile;
  } else if (argument.size() >= 3 &&
             equalsIgnoringCase(std::string_view(argument).substr(0, 3),
                                "-f:")) {
    path = argument.substr(3);  // used whole, as typed
  } else {
    return;
  }
  log.path = path;
  // The log never replaces the game executable or the configuration.
  log.file = createTextFile(path, {config.gameExePath, kCheckerConfigFile});
  if (log.file == nullptr) {
    printText(out, "\nunable to create " + path + "\n");
    return;
  }
  // Room for a whole answer, so that each reaches the file in one write.
  std::setvbuf(log.file, nullptr, _IOFBF, 1 << 16);
  log.enabled = true;
}

void closeAnswerLog(AnswerLog& log) {
  if (log.file != nullptr) std::fclose(log.file);
  log.file = nullptr;
  log.enabled = false;
}

void loadGameTables(CheckerRun& run, std::FILE* out) {
  const std::string& path = run.config.gameExePath;
  printText(out, "\nExtracting data from " + path + ":\n");
  if (extractGameTables(run.config, run.profile, run.tables, out)) {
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
    closeAnswerLog(run.log);  // left behind empty
    return false;
  }
  printText(out, line);
  run.profile = selectVersionProfile(run.config.gameVersion);
  loadGameTables(run, out);
  return true;
}
