// main.cpp: the table dumper gorvu. Command-line arguments are ignored.
#include <cstdio>

#include "dumper/run.h"
#include "gamedata/platform.h"
#include "gamedata/text_file.h"

int main() {
  ignoreBrokenPipe();
  int status = runDumper(stdout);
  if (!finishStandardOutput(stdout, "gorvu")) status = 1;
  return status;
}
