// sample_prices.h: the prices and charges of the sample world, which the
// chests and shops read.
#pragma once

#include "testsupport/game_file_builder.h"

// Adds to the rows of `w` the prices and charges that the shops and chests
// read: each hand-named row has its own, found by its name, and the
// generated rows get theirs from their row number and qlvl. Runed becomes
// the prefix that gives a staff more charges. (Under v1.09's rules the
// unique rows 2 to 8, Tidecaller to Embervow, are the quests' rewards.)
void addPricesAndCharges(GameFileRows& w);
