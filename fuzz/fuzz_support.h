// fuzz_support.h: what the fuzz targets share: compact layouts, worlds to
// load, and temporary files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "checker/checker_index.h"
#include "checker/tables.h"
#include "gamedata/version_profile.h"

// A made-up layout with the tables packed from offset 0, so that a small
// fuzz input reaches every table. `variant` 0: the v1.09 rows, stride 1 and
// delta; 1: the Hellfire rows, stride 4 and delta; 2 and 3: the real v1.09
// and Hellfire profiles.
VersionProfile fuzzProfile(int variant);

// Writes `size` bytes to a file of this process's own and returns its path.
std::string writeFuzzFile(const char* tag, const uint8_t* data,
                          std::size_t size);

// A FILE that swallows everything written to it.
std::FILE* nullSink();

// Tables to answer against, with their indexes: 0 the sample world, 1 a
// small world with same-named affixes, 2 empty tables.
struct FuzzWorld {
  GameTables tables;
  CheckerIndex index;
};
const FuzzWorld& fuzzWorld(int which);
