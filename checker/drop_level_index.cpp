// drop_level_index.cpp: a sparse table of range minima over the mlvls.
#include "checker/drop_level_index.h"

#include <algorithm>
#include <bit>

#include "checker/tables.h"

// Answers range-minimum queries over monster levels. The build keeps the lowest level of the
// available monsters and bosses for each mlvl, then doubles the window row by row until the next
// would exceed the 260 mlvls. A query clamps its range and reads two windows of one row, so its
// cost does not depend on the range's width.
DropLevelIndex buildDropLevelIndex(const GameTables& tables) {
  constexpr int n = DropLevelIndex::kMlvls;
  DropLevelIndex index;
  std::array<int, n> level;
  level.fill(DropLevelIndex::kNone);
  auto add = [&](int available, int mlvl, int at) {
    if (available == 0 || mlvl < 0 || mlvl >= n) return;
    level[static_cast<std::size_t>(mlvl)] =
        std::min(level[static_cast<std::size_t>(mlvl)], at);
  };
  for (const MonsterEntry& m : tables.monsters) {
    add(m.available, m.mlvl, m.firstLevel);
  }
  for (const BossEntry& b : tables.bosses) add(b.available, b.mlvl, b.level);
  index.minima.push_back(level);
  for (int span = 1; 2 * span <= n; span *= 2) {
    // This refers into the vector, so it must not be used after the push_back below, which may
    // move the rows.
    const std::array<int, n>& half = index.minima.back();
    std::array<int, n> whole;
    whole.fill(DropLevelIndex::kNone);
    for (int m = 0; m + 2 * span <= n; ++m) {
      whole[static_cast<std::size_t>(m)] =
          std::min(half[static_cast<std::size_t>(m)],
                   half[static_cast<std::size_t>(m + span)]);
    }
    index.minima.push_back(whole);
  }
  return index;
}

int earliestLevelBetween(const DropLevelIndex& index, int lowMlvl,
                         int highMlvl) {
  const int low = std::max(lowMlvl, 0);
  const int high = std::min(highMlvl, DropLevelIndex::kMlvls - 1);
  if (low > high || index.minima.empty()) return -1;
  const auto count = static_cast<unsigned>(high - low + 1);
  const int k = std::bit_width(count) - 1;  // the largest 2^k <= count
  const auto& row = index.minima[static_cast<std::size_t>(k)];
  // The two windows may overlap, which a minimum allows: 10 to 15 has count 6 and k 2, and reads
  // 10-13 and 12-15.
  const int best = std::min(row[static_cast<std::size_t>(low)],
                            row[static_cast<std::size_t>(high - (1 << k) + 1)]);
  return best == DropLevelIndex::kNone ? -1 : best;
}
