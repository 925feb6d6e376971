// main.cpp: the item checker zolt.
#include <cstdio>
#include <string>
#include <vector>

#include "base/info_request.h"
#include "base/platform.h"
#include "base/text_file.h"
#include "checker/argument_note.h"
#include "checker/prompt_loop.h"
#include "checker/startup.h"
#include "gamedata/release.h"

namespace {

// The usage text, before and after the switch lines' parts.
constexpr const char* kUsageHead =
    "Usage: zolt [-f | -f:FILE]\n"
    "Checks whether Diablo (v1.07, v1.09) or Hellfire 1.01 can generate an\n"
    "item: type its name as the game shows it, then exit to close.\n"
    "\n"
    "  -f        also write every answer to iteminfo.txt\n"
    "  -f:FILE   also write every answer to FILE\n"
    "  --help    show this text; --version: show the version\n"
    "\n"
    "zolt.cfg in the current folder, lines ending in CR LF or LF:\n"
    "  2 the game version (1.01, 1.07 or 1.09)   4 the game executable\n";
constexpr const char* kUsageTail =
    "\n"
    "Exit status 0 after exit or the end of the input; 1 when zolt.cfg is\n"
    "missing or names an unknown version, when the game executable cannot be\n"
    "opened or holds the tables of another release (at once), after exit\n"
    "when the log could not be created or a write to it failed (unable to\n"
    "create, unable to write), when standard input cannot be read, or when\n"
    "standard output cannot be written (these two with a message on standard\n"
    "error).\n";

std::string usageText() {
  std::string text = kUsageHead;
  for (const SwitchLine& s : switchLines()) {
    const std::size_t releases = s.usage.find("%r");
    if (releases == std::string_view::npos) {
      text += s.usage;
      continue;
    }
    text += s.usage.substr(0, releases);
    text += itemSourceReleasesText();
    text += s.usage.substr(releases + 2);
  }
  return text + kUsageTail;
}

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened, so that none can take a standard stream's
  // place. The checker always writes to standard output: without one it
  // fails at once, reading nothing and creating no log.
  const StandardStreams streams = openClosedStandardStreams();
  if (streams.outputWasClosed) {
    finishStandardOutput(stdout, "zolt", true);
    return 1;
  }
  // Standard output is buffered in large blocks and flushed where the dots
  // must show and before every read that may wait for typed input.
  static char outBuffer[1 << 16];
  std::setvbuf(stdout, outBuffer, _IOFBF, sizeof outBuffer);
  ignoreWriteSignals();

  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  int status = 1;
  switch (infoRequestOf(args)) {
    case InfoRequest::kHelp:
      printText(stdout, usageText());
      status = 0;
      break;
    case InfoRequest::kVersion:
      printText(stdout, "zolt " ZG_VERSION "\n");
      status = 0;
      break;
    case InfoRequest::kNone: {
      printText(stderr, zoltArgumentNote(args));
      // Lives until the program ends and is never destroyed: the system
      // takes its memory back at once, where freeing every table entry and
      // name one by one is work that nobody waits for.
      static CheckerRun& run = *new CheckerRun;
      if (startChecker(args, stdout, &run)) {
        LineSource input;
        input.ctrlZEndsInput = prepareStandardInput();
        input.flushBeforeRead = stdout;
        status = runPromptLoop(input, stdout, &run);
      }
      break;
    }
  }
  if (!finishStandardOutput(stdout, "zolt")) status = 1;
  return status;
}
