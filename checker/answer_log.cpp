// answer_log.cpp: the log file, written straight through the system's calls
// so that an answer reaches it whole or, after a failure, not at all, and
// locked so that no other run writes it meanwhile.
#include "checker/answer_log.h"

#include "base/text_file.h"
#include "checker/texts.h"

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
  // what the checker reads or writes as its standard streams: not even a
  // pipe, into which the answers would be read back as names.
  SparedFiles spared;
  spared.paths = {config.gameExePath, kCheckerConfigFile};
  spared.standardInput = true;
  spared.standardOutput = true;
  spared.streamKinds = StreamKinds::kAnyButDevice;
  // Another run that logs to the same file, or a gorvu that writes it as a
  // report, keeps it, untouched.
  if (!openLockedFile(log.file, path, spared)) {
    printText(out, std::string(kLogNotCreatedText) + path + "\n");
    log.notCreated = true;
    return;
  }
  log.enabled = true;
}

bool isLogOption(std::string_view argument) {
  return equalsIgnoringCase(argument, "-f") ||
         (argument.size() >= 3 &&
          equalsIgnoringCase(argument.substr(0, 3), "-f:"));
}

void emptyAnswerLog(AnswerLog& log) {
  if (!log.enabled) return;
  cutOutputFile(log.file, 0);
  // Each answer goes at the end even when the file was cut from outside.
  writeAtEndOfOutputFile(log.file);
}

void writeAnswer(AnswerLog& log, std::string_view answer, std::string* screen) {
  if (!log.enabled) return;
  log.block.clear();
  appendCrLfText(answer, &log.block);
  std::size_t written = 0;
  if (writeOutputFile(log.file, log.block.data(), log.block.size(), &written)) {
    return;
  }
  // What was written of this answer sits at the file's end: cut it off,
  // where the file can be cut (a device cannot), and never grow the file.
  const int64_t size = sizeOfOutputFile(log.file);
  const int64_t part = static_cast<int64_t>(written);
  if (size > 0 && part > 0) {
    cutOutputFile(log.file,
                  static_cast<std::uint64_t>(size > part ? size - part : 0));
  }
  stopAfterLostWrite(log, *screen);
}

void closeAnswerLog(AnswerLog& log, std::string* screen) {
  if (!log.enabled) return;
  if (closeOutputFile(log.file)) {
    log.enabled = false;
  } else {
    stopAfterLostWrite(log, *screen);
  }
}
