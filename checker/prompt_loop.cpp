// prompt_loop.cpp: the checker's dialogue.
#include "checker/prompt_loop.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <new>
#include <utility>

#include "base/platform.h"
#include "base/text_file.h"
#include "checker/answer.h"
#include "checker/apostrophes.h"
#include "checker/texts.h"
#include "gamedata/config_hints.h"

namespace {

// Refills the buffer of `source` after its unread bytes were used up.
// Returns false at the end of input, and after a read error, which ends the
// input too and sets `failed`.
bool refill(LineSource& source) {
  source.begin = source.end = 0;
  if (source.ended) return false;
  std::size_t got = 0;
  if (source.fromStandardInput) {
    if (source.flushBeforeRead != nullptr) std::fflush(source.flushBeforeRead);
    InputRead read = readStandardInput(source.buffer.get(), source.capacity);
    got = read.size;
    if (read.failed) {
      source.failed = true;
      source.failure = std::move(read.reason);
    }
  } else {
    got = std::min(source.text.size(), source.capacity);
    std::memcpy(source.buffer.get(), source.text.data(), got);
    source.text.remove_prefix(got);
  }
  if (got == 0) source.ended = true;
  source.end = got;
  return got > 0;
}

// Takes bytes up to and including the next line feed into `line` (or, when
// `line` is null, drops them). Returns true when a line feed ended them,
// false when the input ended first.
bool takeThroughLineFeed(LineSource& source, std::string* line) {
  for (;;) {
    if (source.begin == source.end && !refill(source)) return false;
    const char* from = source.buffer.get() + source.begin;
    const char* to = source.buffer.get() + source.end;
    const char* feed = std::find(from, to, '\n');
    const bool found = feed != to;
    if (line != nullptr) line->append(from, feed);
    source.begin =
        static_cast<std::size_t>((found ? feed + 1 : to) - source.buffer.get());
    if (found) return true;
  }
}

// The line that opens the answers to a name several base items show: how
// many and their full names.
void appendCandidateLine(const GameTables& tables,
                         const std::vector<ParsedItem>& items,
                         std::string* out) {
  char count[24];
  char* countEnd = std::to_chars(count, count + sizeof count, items.size()).ptr;
  *out += "\nThe game shows this name for ";
  out->append(count, static_cast<std::size_t>(countEnd - count));
  *out += " base items: ";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) *out += ", ";
    appendPrintableText(
        tables.baseItems[static_cast<std::size_t>(items[i].baseRow)].name, out);
  }
  *out += ".\n";
}

// Parses the lowered `line` as line 7 says, filling scratch->candidates
// with the base items that it stands for.
ParseResult parseTypedName(const CheckerRun& run, std::string_view line,
                           LineScratch* scratch) {
  if (run.config.matchShownNames) {
    return parseShownName(run.tables, run.index.names, line, &scratch->scan,
                          &scratch->candidates);
  }
  ParseResult parse =
      parseItemName(run.tables, run.index.names, line, &scratch->scan);
  scratch->candidates.assign(1, parse.item);
  return parse;
}

}  // namespace

TypedLine readTypedLine(LineSource& source, std::string* out) {
  std::string& line = *out;
  line.clear();
  if (source.begin == source.end && !refill(source)) {
    return source.failed ? TypedLine::kReadError : TypedLine::kEnd;
  }
  bool endedByLineFeed = false;
  try {
    endedByLineFeed = takeThroughLineFeed(source, &line);
  } catch (const std::bad_alloc&) {
    std::string().swap(line);  // give the memory back
    if (!takeThroughLineFeed(source, nullptr)) source.ended = true;
    return TypedLine::kTooLong;
  }
  // A line cut off by a read error is not answered: its rest is unknown.
  if (source.failed) return TypedLine::kReadError;
  if (source.ctrlZEndsInput) {
    // Ctrl-Z on a Windows console: what stands before it is the last line.
    std::size_t ctrlZ = line.find('\x1A');
    if (ctrlZ != std::string::npos) {
      line.resize(ctrlZ);
      source.ended = true;
      source.begin = source.end;
      return line.empty() ? TypedLine::kEnd : TypedLine::kLine;
    }
  }
  if (endedByLineFeed && !line.empty() && line.back() == '\r') line.pop_back();
  return TypedLine::kLine;
}

namespace {

// Composes the answer to `line` (lowered): appends its screen text to
// scratch->screenText and sets scratch->logText to its log text. Returns
// whether the answer goes to the log (a parse failure does not).
bool composeAnswer(const std::string& line, CheckerRun* run,
                   LineScratch* scratch) {
  const Config& config = run->config;
  const GameTables& tables = run->tables;
  const NameIndex& names = run->index.names;
  std::vector<ParsedItem>& items = scratch->candidates;
  ParseResult parse = parseTypedName(*run, line, scratch);
  // A name pasted with typographic apostrophes is read once more with
  // straight ones; a line that parses as typed is answered as typed.
  const std::string* answered = &line;
  if (!parse.parsed && straightenApostrophes(line, &scratch->straightened)) {
    answered = &scratch->straightened;
    parse = parseTypedName(*run, *answered, scratch);
  }
  std::string& screenText = scratch->screenText;
  std::string& logText = scratch->logText;
  logText.clear();
  if (!parse.parsed) {
    screenText += parse.message;
    if (config.suggestNames) {
      appendSuggestion(tables, names, config, *answered, &scratch->suggestion,
                       &screenText);
    }
    return false;
  }
  const bool logged = scratch->logAnswers;
  if (items.size() > 1) {
    const std::size_t start = screenText.size();
    appendCandidateLine(tables, items, &screenText);
    if (logged) logText.append(screenText, start);
  }
  AnswerOptions options = answerOptionsOf(config.gameVersion);
  options.nameDroppers = config.nameDroppers;
  options.nameSources = config.nameSources;
  options.showGameBox = config.showGameBox;
  options.locationReceived = config.showLocation || logged;
  const ItemReport& report = scratch->report;
  for (const ParsedItem& item : items) {
    evaluateItem(tables, run->index, options, item, &scratch->answer,
                 &scratch->report);
    screenText += report.results;
    if (config.showItemInfo) screenText += report.itemInfo;
    if (config.showLocation) screenText += report.locationInfo;
    if (logged) {
      logText += report.results;
      logText += report.itemInfo;
      logText += report.locationInfo;
    }
  }
  return true;
}

}  // namespace

// The shortest cached answer that is written straight from the cache.
constexpr std::size_t kStraightAnswerSize = 1024;

void answerLine(std::string* line, CheckerRun* run, LineScratch* scratch,
                std::FILE* out) {
  // Everything below writes into storage kept from line to line, so that a
  // long batch of names makes no allocation per answer.
  lowerAscii(line);
  std::string& screenText = scratch->screenText;
  // The line as the parse sees it is the key of the answer cache.
  const std::string_view key = *line;
  CachedAnswer answer;
  if (findCachedAnswer(scratch->cache, key, &answer)) {
    // A long answer goes out straight from the cache, which saves a copy
    // that costs more than the second write call; a short one is copied
    // and goes out with the prompt.
    if (screenText.empty() && answer.screen.size() >= kStraightAnswerSize) {
      printText(out, answer.screen);
    } else {
      screenText += answer.screen;
    }
    if (answer.logged) writeAnswer(run->log, answer.log, &screenText);
    return;
  }
  const std::size_t start = screenText.size();
  answer.logged = composeAnswer(*line, run, scratch);
  answer.screen = std::string_view(screenText).substr(start);
  answer.log = scratch->logText;
  // Stored before the log's write, whose failure is no part of the answer.
  storeCachedAnswer(&scratch->cache, key, answer);
  if (answer.logged) writeAnswer(run->log, scratch->logText, &screenText);
}

int runPromptLoop(LineSource& source, std::FILE* out, CheckerRun* runOut) {
  CheckerRun& run = *runOut;
  LineScratch scratch;
  scratch.logAnswers = run.log.enabled;
  reserveAnswerCache(&scratch.cache);
  std::string line;
  std::string& screen = scratch.screenText;
  screen.clear();
  for (;;) {
    // The last answer and the next prompt go out in one write.
    screen += kPromptText;
    printText(out, screen);
    screen.clear();
    // A failed write to `out` ends the dialogue: nobody sees the answers.
    if (std::ferror(out) != 0) break;
    const TypedLine typed = readTypedLine(source, &line);
    if (typed == TypedLine::kTooLong) {
      screen += kLineTooLongMessage;
      if (source.ended) break;
      continue;
    }
    // The end of input ends the run as "exit" does; a read error ends it
    // too, without the farewell.
    if (typed != TypedLine::kLine || line == "exit") break;
    try {
      answerLine(&line, &run, &scratch, out);
    } catch (const std::bad_alloc&) {
      screen = kLineTooLongMessage;
    }
  }
  closeAnswerLog(run.log, &screen);
  if (source.failed) {
    // Input that could not be read: no farewell, as the user did not end.
    printText(out, screen);
    std::fflush(out);
    std::fprintf(stderr, "zolt: cannot read standard input: %s\n",
                 source.failure.c_str());
    return 1;
  }
  screen += kFarewellText;
  printText(out, screen);
  std::fflush(out);
  return answerLogFailed(run.log) ? 1 : 0;
}
