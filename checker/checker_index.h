// checker_index.h: the indexes that the checker builds from its tables once
// they are filled: the names that the parser finds, the monsters that drop
// items, and the chests, shops and quests that make them.
#pragma once

#include "checker/droppers.h"
#include "checker/item_source_index.h"
#include "checker/name_index.h"
#include "checker/tables.h"
#include "gamedata/version_profile.h"

struct CheckerIndex {
  NameIndex names;
  DropperIndex droppers;
  SourceIndex sources;
};

// Builds every index of `tables`, whose release `profile` describes.
CheckerIndex buildCheckerIndex(const GameTables& tables,
                               const VersionProfile& profile);
