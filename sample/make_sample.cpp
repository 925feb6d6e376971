// make_sample.cpp: writes the sample game file of the invented world.
#include <cstdio>

#include "sample/sample_world.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_sample <output file>\n", stderr);
    return 1;
  }
  if (!writeGameFile(argv[1], sampleWorld())) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
