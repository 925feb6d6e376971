// make_hostile.cpp: writes the sample world with every base item name (full
// and short) and every unique item name set to 48 "a" and a "b": the tables
// on which a name search per table entry costs the most.
#include <cstdio>
#include <string>

#include "sample/sample_world.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_hostile <output file>\n", stderr);
    return 1;
  }
  GameFileRows rows = sampleWorld();
  const std::string name = std::string(48, 'a') + "b";
  for (ItemRecord& item : rows.items) item.name = item.shortName = name;
  for (UniqueItemRecord& unique : rows.uniqueItems) unique.name = name;
  if (!writeGameFile(argv[1], rows)) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
