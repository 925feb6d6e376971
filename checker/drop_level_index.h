// drop_level_index.h: the earliest dungeon level of an available monster
// or boss for every mlvl, with range minima, built once after the
// extraction so that a drop estimate costs the same whatever the tables
// hold.
#pragma once

#include <array>
#include <vector>

struct GameTables;

struct DropLevelIndex {
  // Every mlvl a table can hold: a monster's byte, a boss's byte plus 4.
  static constexpr int kMlvls = 260;
  // minima[k][m]: the earliest level among mlvls m to m + 2^k - 1; kNone
  // when no available monster or boss has one of them.
  std::vector<std::array<int, kMlvls>> minima;
  static constexpr int kNone = 1 << 30;
};

// Builds the index from the monsters and bosses of `tables`.
DropLevelIndex buildDropLevelIndex(const GameTables& tables);

// The earliest level on which an available monster or boss whose mlvl lies
// from `lowMlvl` to `highMlvl` lives; -1 when there is none, and always
// before the index is built (empty tables).
int earliestLevelBetween(const DropLevelIndex& index, int lowMlvl,
                         int highMlvl);
