// prompt_loop.h: asks for item names and answers them until "exit".
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer.h"
#include "checker/answer_cache.h"
#include "checker/name_index.h"
#include "checker/parser.h"
#include "checker/report.h"
#include "checker/startup.h"
#include "checker/suggest.h"
#include "checker/texts.h"

// The bytes of standard input read at once.
constexpr std::size_t kLineSourceBuffer = std::size_t{1} << 16;

// Where typed lines come from: standard input through the loop's own
// buffer, or (tests, fuzzers) a text given whole.
struct LineSource {
  bool fromStandardInput = true;
  std::string_view text;        // the input when not from standard input
  bool ctrlZEndsInput = false;  // a Windows console
  // Flushed before every read that may wait for input, so that what was
  // written (the prompt) shows first; null: nothing is flushed.
  std::FILE* flushBeforeRead = nullptr;
  bool ended = false;   // the end of input has been met
  bool failed = false;  // ...through a read error, whose text this is:
  std::string failure;
  // Left unset when made: only the bytes read into it are ever looked at.
  std::unique_ptr<char[]> buffer =
      std::make_unique_for_overwrite<char[]>(kLineSourceBuffer);
  std::size_t capacity = kLineSourceBuffer;  // the bytes of it in use
  std::size_t begin = 0;  // the unread bytes are buffer[begin, end)
  std::size_t end = 0;
};

// What reading one typed line gave.
enum class TypedLine {
  kLine,       // a line, without its line end
  kTooLong,    // a line that could not be held; it has been skipped
  kEnd,        // the end of input, with no character read
  kReadError,  // standard input could not be read; a line begun is dropped
};

// Reads one line into `line`, dropping its line end (LF or CR LF). A last
// line without a line end counts. When the line cannot be held in memory,
// skips it to its line end and returns kTooLong. After a read error, which
// ends the input, returns kReadError.
TypedLine readTypedLine(LineSource& source, std::string* line);

// What answering one typed line works in, kept from line to line so that a
// long batch of names allocates nothing per answer: the parser's storage,
// the base items a shown name stands for, each one's report, line 9's
// lists, line 8's search, the line with straight apostrophes, the texts
// for the screen and the log, and the answers given so far.
struct LineScratch {
  NameScan scan;
  std::vector<ParsedItem> candidates;
  ItemReport report;
  AnswerScratch answer;
  SuggestScratch suggestion;
  std::string straightened;  // the line with straight apostrophes
  std::string screenText;    // what the screen shows of the answer
  std::string logText;       // what the log receives of it
  // Whether answers hold their log text: the log was open when the
  // dialogue began. Fixed for the run, so that an answer stays the same
  // after the log lost a write.
  bool logAnswers = false;
  AnswerCache cache;  // stores nothing until reserved
};

// Answers one typed line, lowering it in place; a line that does not parse
// is parsed once more with its typographic apostrophes read as straight
// ones, and that parse is the answer. Appends to
// scratch->screenText the parser's message (and, with line 8 on, a hint or
// the closest name), or the answer's sections as the switches say, and
// writes all three to the log. A line answered before is answered from
// scratch->cache, and a new answer is stored there before the log's write;
// when scratch->screenText is empty, such an answer of 1 KB or more is
// written to `out` straight from the cache (the same bytes, one copy
// fewer).
void answerLine(std::string* line, CheckerRun* run, LineScratch* scratch,
                std::FILE* out);

// Prompts and answers until "exit" or the end of input, then closes the log
// and prints the farewell. Stops reading as soon as a write to `out` has
// failed. After a read error of standard input it closes the log, prints
// "zolt: cannot read standard input: <reason>" on standard error and no
// farewell. Returns the exit status: 0, or 1 after a read error, when the
// log could not be created or when it lost a write.
int runPromptLoop(LineSource& source, std::FILE* out, CheckerRun* run);
