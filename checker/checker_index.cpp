// checker_index.cpp: the indexes, each from the tables alone.
#include "checker/checker_index.h"

CheckerIndex buildCheckerIndex(const GameTables& tables,
                               const VersionProfile& profile) {
  CheckerIndex index;
  index.names = buildNameIndex(tables);
  index.droppers = buildDropperIndex(tables, profile);
  index.sources = buildSourceIndex(tables, profile);
  return index;
}
