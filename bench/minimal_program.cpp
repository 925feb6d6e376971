// minimal_program.cpp: the floor for a start-up: reads a configuration file
// the way the programs do and prints the bytes of a given file, flushing
// after every dot as the checker flushes its progress dots.
#include <cstdio>
#include <string>

#include "gamedata/config.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: minimal_program <config file> <file to print>\n",
               stderr);
    return 1;
  }
  Config config;
  readConfig(config, argv[1], kCheckerConfigLines);
  static char buffer[1 << 16];
  std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  std::FILE* file = std::fopen(argv[2], "rb");
  if (file == nullptr) return 1;
  for (int c; (c = std::fgetc(file)) != EOF;) {
    std::fputc(c, stdout);
    if (c == '.') std::fflush(stdout);
  }
  std::fclose(file);
  return 0;
}
