// alignment.h: the optimal string alignment distance of a table name and a
// typed part, with a bound: inserting, deleting or replacing a byte, or
// swapping two neighbouring bytes, costs 1. The table of the last name is
// kept, so that a name that begins as the last one did starts where they
// part.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The longest typed part, in bytes.
constexpr std::size_t kMaxAlignedPart = 80;
constexpr std::size_t kAlignmentRowSize = kMaxAlignedPart + 2;

// The rows of the last distance table filled, row i for the first i bytes
// of `name` against the whole of `part`. Empty at first.
struct AlignmentRows {
  std::string name;
  std::string part;
  int limit = -1;  // the smallest limit the rows were filled under; -1: none
  int filled = 0;  // rows 0 to `filled` hold cells
  std::vector<int> rowMin;       // per row: its least cell filled
  std::vector<int> cells;        // row i from i * kAlignmentRowSize
  std::int64_t cellsFilled = 0;  // cells filled since the caller cleared it
};

// Returns the distance of `name` and `part` when it is at most `limit`,
// else limit + 1; limit + 1 also when `part` is longer than
// kMaxAlignedPart. Fills only the cells within `limit` of
// the diagonal, stops at the first row whose cells all pass `limit`, and
// starts after the rows that `rows` holds of a name with the same first
// bytes, when they were filled for the same part under a limit as large.
// Adds the cells it fills to rows.cellsFilled.
int boundedAlignmentDistance(std::string_view name, std::string_view part,
                             int limit, AlignmentRows& rows);
