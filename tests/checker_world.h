// checker_world.h: a small invented world for the checker's tests, and a
// way to load it into GameTables.
#pragma once

#include "checker/checker_index.h"
#include "checker/tables.h"
#include "testsupport/game_file_builder.h"

// Prefixes: 0 Keen (q2, weapon and bow), 1 Gleaming (q5, armor), 2 Hallowed
// (q12, everywhere, combo 1), 3 Fine (q4, weapon), 4 Fine (q6, armor),
// 5 Brute (q40, weapon), 6 Mighty (q50, weapon).
// Suffixes: 0 the Hawk (q3, weapon and bow), 1 the Deep (q45, everywhere),
// 2 Ruin (q24, everywhere, combo 16), 3 Sparks (q8, bow), 4 the Fox (q25,
// weapon), 5 Thorns (q12, armor).
// Base items: 0 Flail (weapon q3), 1 Reed Flail (weapon q5), 2 Quilted Vest
// (armor q1), 3 Driftwood Staff (staff q2), 4 Pale Tonic (other q1),
// 5 Iron Maul (weapon q20), 6 Heron Bow (bow q6), 7 Tower Plate (armor q60).
// Unique items: 0 Tidecaller (q30), 1 Ruin (q40).
// Spells: 0 Sparks (staff q10), 1 Ember Dart (staff q2), 2 Null Hex (staff
// level 255: on no item).
// Monsters: 0 Grave Moth (mlvl 1, not activated, drops nothing), 1 Ash
// Lurker (levels 3 to 7, mlvl 9), 2 Fen Crawler (levels 6 to 10, mlvl 25),
// 3 Bog Wight (levels 2 to 6, mlvl 5), 4 Deep Wyrm (levels 11 to 15, mlvl
// 34).
// Bosses: 0 to 9 of type 0 (placed by quests under v1.09 on levels 4, 3,
// 8, 4, 15, 15, 15, 14, 13, 2: items at 5, bases at 6), 10 Old Mossjaw (base 1,
// level 3: items at 13, bases at 6), 11 Corwen (base 2, level 6: items at 29,
// bases at 12, a non-zero byte 18). Bonuses 15 and 30 (v1.09).
GameFileRows checkerWorld(GameVersion version = GameVersion::kDiablo109);

// Writes `rows` to a temporary file and extracts it into tables.
GameTables loadTables(const GameFileRows& rows);

// The same, with the indexes built from the tables.
struct LoadedWorld {
  GameTables tables;
  CheckerIndex index;
};
LoadedWorld loadWorld(const GameFileRows& rows);

// What a successful extraction prints: each table's caption and one dot per
// row of the release.
std::string extractionProgress(GameVersion version = GameVersion::kDiablo109);
