// main.cpp: the item checker zolt.
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "checker/console_input.h"
#include "checker/prompt_loop.h"
#include "checker/startup.h"

int main(int argc, char** argv) {
  // Standard output is buffered in large blocks and flushed where the dots
  // and the prompt must show; typed lines come through std::cin's own
  // buffer, which can tell whether input is waiting.
  static char outBuffer[1 << 16];
  std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
  std::ios::sync_with_stdio(false);

  static CheckerRun run;  // lives until the program ends
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!startChecker(run, args, stdout)) return 1;
  LineSource input;
  input.ctrlZEndsInput = prepareStandardInput();
  input.in = &std::cin;
  return runPromptLoop(run, input, stdout);
}
