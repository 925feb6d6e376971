// sample_world.h: an invented game world for trying the programs out.
#pragma once

#include "testsupport/game_file_builder.h"

// Returns every table row of a v1.09-style game file filled: hand-named rows
// first, generated names for the rest. Nightmare and hell bonuses are 15
// and 30.
GameFileRows sampleWorld();
