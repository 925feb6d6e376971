// sample_box.h: what the item box of the sample world shows: the powers of
// its affixes and unique items, and the damage, armor, durability and
// requirements of its base items.
#pragma once

#include "testsupport/game_file_builder.h"

// Adds to the rows of `w` the fields that the item box reads. The powers
// keep each affix's parameters (the prices read them) and Runed's charges.
void addItemBoxFields(GameFileRows& w);
