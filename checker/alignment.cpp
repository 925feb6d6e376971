// alignment.cpp: the banded distance table, filled row by row.
#include "checker/alignment.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The last row of `rows` that serves `name` against `part` under `limit`,
// or -1 for none: rows 0 to i depend on the first i bytes of the name only,
// so the rows of the bytes that `name` shares with the kept name serve,
// when they were filled for the same part under a limit at least as large
// (their band holds the narrower one's, and their cells are true up to the
// larger limit).
int lastKeptRow(const AlignmentRows& rows, std::string_view name,
                std::string_view part, int limit) {
  if (rows.limit < limit || rows.part != part) return -1;
  const std::size_t most = std::min(
      {name.size(), rows.name.size(), static_cast<std::size_t>(rows.filled)});
  std::size_t same = 0;
  while (same < most && name[same] == rows.name[same]) ++same;
  return static_cast<int>(same);
}

}  // namespace

int boundedAlignmentDistance(std::string_view name, std::string_view part,
                             int limit, AlignmentRows& rows) {
  const int over = limit + 1;
  const int n = static_cast<int>(name.size());
  const int m = static_cast<int>(part.size());
  if (limit < 0 || part.size() > kMaxAlignedPart || std::abs(n - m) > limit) {
    return over;
  }
  if (rows.rowMin.size() < name.size() + 1) {
    rows.rowMin.resize(name.size() + 1);
    rows.cells.resize((name.size() + 1) * kAlignmentRowSize);
  }
  // Cell j of row i holds the distance of the first i bytes of `name` and
  // the first j of `part`. Only the cells within `limit` of the diagonal
  // are filled; those just outside hold `over`, which is no more than their
  // true distance, so that a filled cell is its true distance or more than
  // `limit`.
  auto rowAt = [&rows](int i) {
    return rows.cells.data() + static_cast<std::size_t>(i) * kAlignmentRowSize;
  };
  int first = lastKeptRow(rows, name, part, limit);
  if (first < 0) {
    int* row = rowAt(0);
    const int hi = std::min(m, limit);
    for (int j = 0; j <= hi; ++j) row[j] = j;
    if (hi < m) row[hi + 1] = over;
    rows.rowMin[0] = 0;
    rows.part.assign(part);
    first = 0;
  } else if (rows.rowMin[static_cast<std::size_t>(first)] > limit) {
    return over;  // the shared first bytes are too far already
  }
  rows.name.assign(name);
  rows.limit = limit;
  rows.filled = first;
  const auto* ap = reinterpret_cast<const unsigned char*>(name.data());
  const auto* bp = reinterpret_cast<const unsigned char*>(part.data());
  for (int i = first + 1; i <= n; ++i) {
    int* row = rowAt(i);
    const int* last = rowAt(i - 1);
    const int* beforeLast = i >= 2 ? rowAt(i - 2) : nullptr;
    const int lo = std::max(1, i - limit);
    const int hi = std::min(m, i + limit);
    int left = lo == 1 ? i : over;  // the cell before, in this row
    row[lo - 1] = left;
    int rowMin = left;
    const int ai = ap[i - 1];
    // The bytes before name[i - 1] and part[j - 1]; -1, which no byte
    // equals, before the first.
    const int aBefore = i > 1 ? ap[i - 2] : -1;
    int bBefore = lo > 1 ? bp[lo - 2] : -1;
    for (int j = lo; j <= hi; ++j) {
      const int bj = bp[j - 1];
      int cell = std::min(last[j], left) + 1;
      cell = std::min(cell, last[j - 1] + (ai != bj ? 1 : 0));
      if (ai == bBefore && aBefore == bj) {
        cell = std::min(cell, beforeLast[j - 2] + 1);  // a swap
      }
      row[j] = left = cell;
      rowMin = std::min(rowMin, cell);
      bBefore = bj;
    }
    if (hi < m) row[hi + 1] = over;
    rows.cellsFilled += hi - lo + 1;
    rows.rowMin[static_cast<std::size_t>(i)] = rowMin;
    rows.filled = i;
    // Each later row's cells are at least this row's least.
    if (rowMin > limit) return over;
  }
  return std::min(rowAt(n)[m], over);
}
