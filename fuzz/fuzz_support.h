// fuzz_support.h: what the fuzz targets share: compact layouts, worlds to
// load, and temporary files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "checker/checker_index.h"
#include "checker/tables.h"
#include "gamedata/release.h"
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
// small world with same-named affixes, 2 empty tables (these three laid
// out and indexed as v1.09's); 3 the sample world as Hellfire 1.01 lays
// it out, with monster types of the Hive and the Crypt (levels 17 to 24),
// rows 109 and 117 and the boss rows 10 to 12 that Hellfire treats apart;
// 4 the sample world as v1.07's. Each of the last two is indexed with its
// own release's profile.
constexpr int kFuzzWorlds = 5;
struct FuzzWorld {
  GameTables tables;
  CheckerIndex index;
  GameVersion version = GameVersion::kDiablo109;  // of its layout and index
};
const FuzzWorld& fuzzWorld(int which);
