// main.cpp: the table dumper gorvu. Command-line arguments are ignored.
#include <cstdio>

#include "dumper/run.h"

int main() {
  int status = runDumper(stdout);
  std::fflush(stdout);
  return status;
}
