// minimal_program.cpp: the floor for a start-up: reads a configuration file
// the way the programs do and prints a given number of bytes.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "gamedata/config.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: minimal_program <config file> <bytes to print>\n",
               stderr);
    return 1;
  }
  Config config;
  readConfig(config, argv[1], kCheckerConfigLines);
  std::string out(std::strtoul(argv[2], nullptr, 10), '.');
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
