// prompt_loop.h: asks for item names and answers them until "exit".
#pragma once

#include <cstdio>
#include <istream>
#include <string>

#include "checker/startup.h"

// Where typed lines come from.
struct LineSource {
  std::istream* in = nullptr;
  bool ctrlZEndsInput = false;  // a Windows console
  bool ended = false;           // the end of input has been met
};

// Reads one line into `line`, dropping its line end (LF or CR LF). A last
// line without a line end counts. Returns false at the end of input when no
// character was read.
bool readTypedLine(LineSource& source, std::string& line);

// Answers one typed line: the parser's message, or the answer's sections as
// the switches say, and all three to the log.
void answerLine(CheckerRun& run, std::string& line, std::FILE* out);

// Prompts and answers until "exit" or the end of input, then prints the
// farewell and closes the log. The prompt is flushed to `out` whenever no
// typed input is waiting, so that it shows before the program waits; a
// piped batch of names is answered without a write per prompt. Returns the
// exit status, 0.
int runPromptLoop(CheckerRun& run, LineSource& source, std::FILE* out);
