// answer_log.cpp: the log file, written straight through the system's calls
// so that an answer reaches it whole or, after a failure, not at all.
#include "checker/answer_log.h"

#include "checker/texts.h"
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

// Ends logging after a lost write and says so on the screen.
void stopAfterLostWrite(AnswerLog& log, std::string& screen) {
  closeOutputFile(log.file);
  log.enabled = false;
  log.lostWrite = true;
  screen += kLogNotWrittenText;
  screen += log.path;
  screen += '\n';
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
  // The log never replaces the game executable, the configuration, or
  // what the checker reads or writes as its standard streams.
  SparedFiles spared;
  spared.paths = {config.gameExePath, kCheckerConfigFile};
  spared.standardInput = true;
  spared.standardOutput = true;
  if (!mayCreate(path, spared) || !openOutputFile(log.file, path)) {
    printText(out, std::string(kLogNotCreatedText) + path + "\n");
    return;
  }
  log.size = 0;
  log.enabled = true;
}

bool isLogOption(std::string_view argument) {
  return equalsIgnoringCase(argument, "-f") ||
         (argument.size() >= 3 &&
          equalsIgnoringCase(argument.substr(0, 3), "-f:"));
}

void emptyAnswerLog(AnswerLog& log) {
  if (log.enabled) cutOutputFile(log.file, 0);
}

void writeAnswer(AnswerLog& log, std::string_view answer, std::string& screen) {
  if (!log.enabled) return;
  log.block.clear();
  appendCrLfText(log.block, answer);
  if (writeOutputFile(log.file, log.block.data(), log.block.size())) {
    log.size += log.block.size();
    return;
  }
  cutOutputFile(log.file, log.size);  // best effort: a device cannot be cut
  stopAfterLostWrite(log, screen);
}

void closeAnswerLog(AnswerLog& log, std::string& screen) {
  if (!log.enabled) return;
  if (closeOutputFile(log.file)) {
    log.enabled = false;
  } else {
    stopAfterLostWrite(log, screen);
  }
}
