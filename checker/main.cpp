// main.cpp: the item checker zolt.
#include <cstdio>
#include <string>
#include <vector>

#include "checker/console_input.h"
#include "checker/prompt_loop.h"
#include "checker/startup.h"

int main(int argc, char** argv) {
  static CheckerRun run;  // lives until the program ends
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!startChecker(run, args, stdout)) return 1;
  LineSource input;
  input.in = stdin;
  input.ctrlZEndsInput = prepareStandardInput();
  return runPromptLoop(run, input, stdout);
}
