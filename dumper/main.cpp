// main.cpp: the table dumper gorvu. Command-line arguments are ignored, with
// a note on standard error, but for a lone --help or --version.
#include <cstdio>
#include <string>
#include <vector>

#include "base/info_request.h"
#include "base/platform.h"
#include "base/text_file.h"
#include "dumper/argument_note.h"
#include "dumper/run.h"

namespace {

constexpr const char* kUsage =
    "Usage: gorvu\n"
    "Writes the tables of Diablo (v1.07, v1.09) or Hellfire 1.01 into\n"
    "affixes.txt, items.txt, uniqitem.txt, monsters.txt and bosses.txt in\n"
    "the current folder. Prints nothing when it succeeds.\n"
    "\n"
    "  --help    show this text; --version: show the version\n"
    "\n"
    "Gorvu.cfg in the current folder, lines ending in CR LF or LF:\n"
    "  2 the game version (1.01, 1.07 or 1.09)   4 the game executable\n"
    "\n"
    "Exit status 0 when all five reports are written; 1 after the first\n"
    "failure (one message; a report that cannot be written in full, a full\n"
    "disk or a file size limit among them), or when standard output cannot\n"
    "be written (a message on standard error).\n";

}  // namespace

int main(int argc, char** argv) {
  // Before any file is opened, so that no report can take a standard
  // stream's place. A closed standard output is a failure only when there
  // is something to print.
  const StandardStreams streams = openClosedStandardStreams();
  ignoreWriteSignals();
  const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  int status = 0;
  bool printed = true;
  switch (infoRequestOf(args)) {
    case InfoRequest::kHelp: printText(stdout, kUsage); break;
    case InfoRequest::kVersion:
      printText(stdout, "gorvu " ZG_VERSION "\n");
      break;
    case InfoRequest::kNone:
      printText(stderr, gorvuArgumentNotes(args));
      status = runDumper(stdout);
      printed = status != 0;  // a run prints only its failure
      break;
  }
  const bool lost = streams.outputWasClosed && printed;
  if (!finishStandardOutput(stdout, "gorvu", lost)) status = 1;
  return status;
}
