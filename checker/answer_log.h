// answer_log.h: the log of answers that "-f" or "-f:path" asks for. It is
// created at start-up without losing what it holds and locked against other
// runs, emptied once the run is sure to go on, and then receives each
// answer in one write at its end; a failed write is cut back off the file
// and ends logging.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "base/platform.h"
#include "gamedata/config.h"

struct AnswerLog {
  bool enabled = false;
  OutputFile file;  // open while enabled
  std::string path;
  bool notCreated = false;  // "unable to create": the run ends with status 1
  bool lostWrite = false;   // a write failed: the run ends with status 1
  std::string block;        // one answer with CR LF, kept for its storage
};

constexpr const char* kDefaultLogFile = "iteminfo.txt";

// Handles the one command-line argument: "-f" logs to iteminfo.txt, "-f:"
// and a path to that path (both ignoring the case of the letter); anything
// else is ignored. A file that cannot be created is reported on `out` and
// sets notCreated, and so is one that is the game executable or zolt.cfg of
// `config`, the checker's standard input or output (a pipe, FIFO or socket
// too, on POSIX), or a file that another run or a gorvu holds locked (which
// is left untouched). The file is created when missing and locked for the
// whole run (a regular file only), but what it holds stays until
// emptyAnswerLog.
void openAnswerLog(AnswerLog& log, const std::string& argument,
                   const Config& config, std::FILE* out);

// True when `argument` is one of the log option's forms: "-f", or "-f:" and
// a path (an empty one too), the letter in either case.
bool isLogOption(std::string_view argument);

// Empties the log that openAnswerLog opened, once the run goes on to its
// answers, and makes every later write go at its end, wherever that is by
// then. A device, which cannot be emptied, is left as it is.
void emptyAnswerLog(AnswerLog& log);

// Writes one answer to the log in one write, every line feed as CR LF. When
// the write fails, cuts off the file's end the bytes of the answer that were
// written (where the file allows it; the file never grows), appends
// "\nunable to write <path>\n" to `screen`, closes the log and sets
// lostWrite. Does nothing when logging is off.
void writeAnswer(AnswerLog& log, std::string_view answer, std::string* screen);

// Closes the log file, if one is open. A failure to close it counts as a
// lost write and is appended to `screen` as above.
void closeAnswerLog(AnswerLog& log, std::string* screen);

// True when the log failed the run: it could not be created, or lost a
// write.
inline bool answerLogFailed(const AnswerLog& log) {
  return log.notCreated || log.lostWrite;
}
