// table_check.h: what the checker says once its tables are extracted.
#pragma once

#include <string>

#include "checker/tables.h"
#include "gamedata/config.h"

// Returns "\nData tables built successfully!\n" when at least half of the
// base items in `tables` have a readable name. Otherwise returns a line feed
// and the lines that say the tables do not look like those of the configured
// release, naming the release whose tables the file holds, if any (for that
// the executable is opened again). `*readByOther`, when given, tells whether
// such a release was named: nothing the checker could answer would be right.
std::string tablesBuiltMessage(const Config& config, const GameTables& tables,
                               bool* readByOther = nullptr);
