// extract.h: copying the game tables out of the executable at start-up.
#pragma once

#include <cstdio>

#include "checker/tables.h"
#include "gamedata/config.h"
#include "gamedata/version_profile.h"

// Opens the game executable at config.gameExePath and fills `tables` from
// it, printing each table's caption and one
// flushed dot per entry to `progress`. Returns false, printing nothing and
// leaving `tables` as they were, only when the file cannot be opened.
bool extractGameTables(const Config& config, const VersionProfile& profile,
                       std::FILE* progress, GameTables* tables);
