// run.h: the dumper's one run, from Gorvu.cfg to the five reports.
#pragma once

#include <cstdio>

constexpr const char* kDumperConfigFile = "Gorvu.cfg";

// Reads Gorvu.cfg, opens the configured executable and writes affixes.txt,
// items.txt, uniqitem.txt, monsters.txt and bosses.txt into the current
// directory, in that order. The first failure prints one message to `out`
// and ends the run; reports finished before it stay. Returns the exit
// status: 0 when all five were written, 1 after a failure.
int runDumper(std::FILE* out);
