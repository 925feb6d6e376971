// main.cpp: the item checker zolt.
#include <cstdio>
#include <string>
#include <vector>

#include "checker/prompt_loop.h"
#include "checker/startup.h"
#include "gamedata/platform.h"
#include "gamedata/text_file.h"

int main(int argc, char** argv) {
  // Standard output is buffered in large blocks and flushed where the dots
  // must show and before every read that may wait for typed input.
  static char outBuffer[1 << 16];
  std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
  ignoreBrokenPipe();

  static CheckerRun run;  // lives until the program ends
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  int status = 1;
  if (startChecker(run, args, stdout)) {
    LineSource input;
    input.ctrlZEndsInput = prepareStandardInput();
    input.flushBeforeRead = stdout;
    status = runPromptLoop(run, input, stdout);
  }
  if (!finishStandardOutput(stdout, "zolt")) status = 1;
  return status;
}
