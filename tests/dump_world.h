// dump_world.h: the rows of the dump reports' worked examples, and the line
// that a record left all zero gives in each report.
#pragma once

#include <string>

#include "testsupport/game_file_builder.h"

// Prefixes Brinewoven and Gloomspun, the suffix "of Drizzle", base items
// Reed Flail, Copper Charm and Lantern Shard, unique items Crown of the
// Sunken Reeves and Pale Orrery, monsters Ash Lurker (activated) and Grave
// Moth (not), bosses Old Mossjaw (base type 1) and Corwen the Hollow (base
// type 0).
GameFileRows dumpWorld(GameVersion version);

// The rows of dumpWorld as each report shows them, line feeds as "\n".
extern const char* const kExampleAffixPrefixRows;
extern const char* const kExampleAffixSuffixRows;
extern const char* const kExampleItemRows;
extern const char* const kExampleUniqueItemRows;
extern const char* const kExampleMonsterRows;
extern const char* const kExampleBossRows;

// The line of a record whose fields are all 0 and whose name is empty.
extern const char* const kZeroAffixRow;
extern const char* const kZeroItemRow;
extern const char* const kZeroUniqueItemRow;
extern const char* const kZeroMonsterRow;  // its availability byte is 0
extern const char* const kZeroBossRow;     // base type 0, activated

// The lines of rows `from` to `to` - 1 of a table that the builder filled
// in: `zeroRow` with the row's name "<word> <row>" over its first blanks.
std::string fillerRows(const char* zeroRow, const char* word, int from, int to);
