// prompt_loop.cpp: the checker's dialogue.
#include "checker/prompt_loop.h"

#include "gamedata/text_file.h"

namespace {

// Appends one answer to the log and flushes it, so that no answer is lost
// when the console is closed. A failure is reported once and ends logging.
void logAnswer(AnswerLog& log, const ItemReport& report, std::FILE* out) {
  if (!log.enabled) return;
  bool ok = writeCrLfText(log.file, report.results) &&
            writeCrLfText(log.file, report.itemInfo) &&
            writeCrLfText(log.file, report.locationInfo) &&
            std::fflush(log.file) == 0;
  if (ok) return;
  printText(out, "\nunable to write " + log.path + "\n");
  closeAnswerLog(log);
}

}  // namespace

bool readTypedLine(LineSource& source, std::string& line) {
  line.clear();
  if (source.ended || !std::getline(*source.in, line)) {
    source.ended = true;
    return false;
  }
  const bool endedByLineFeed = !source.in->eof();
  if (source.ctrlZEndsInput) {
    // Ctrl-Z on a Windows console: what stands before it is the last line.
    std::size_t ctrlZ = line.find('\x1A');
    if (ctrlZ != std::string::npos) {
      line.resize(ctrlZ);
      source.ended = true;
      return !line.empty();
    }
  }
  if (endedByLineFeed && !line.empty() && line.back() == '\r') line.pop_back();
  if (!endedByLineFeed) source.ended = true;
  return true;
}

void answerLine(CheckerRun& run, std::string& line, std::FILE* out) {
  ParsedItem item;
  std::string message;
  if (!parseItemName(run.tables, line, item, message)) {
    printText(out, message);
    return;
  }
  ItemReport report = evaluateItem(run.evaluation, run.tables,
                                   run.config.gameVersion, item);
  printText(out, report.results);
  if (run.config.showItemInfo) printText(out, report.itemInfo);
  if (run.config.showLocation) printText(out, report.locationInfo);
  logAnswer(run.log, report, out);
}

int runPromptLoop(CheckerRun& run, LineSource& source, std::FILE* out) {
  std::string line;
  for (;;) {
    printText(out, "\nWhat is the item you want ZOLT to check? "
                   "(Type exit to close ZOLT)\nZOLT: ");
    if (source.in->rdbuf()->in_avail() <= 0) std::fflush(out);
    // The end of input ends the run as "exit" does.
    if (!readTypedLine(source, line) || line == "exit") break;
    answerLine(run, line, out);
  }
  printText(out, "\nThank-you for using ZOLT!\n");
  std::fflush(out);
  closeAnswerLog(run.log);
  return 0;
}
