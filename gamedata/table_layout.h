// table_layout.h: where each table of a release lies and how many rows each
// program reads of it.
#pragma once

#include <cstdint>

#include "gamedata/exe_reader.h"
#include "gamedata/version_profile.h"

// Record sizes in bytes: the strides of the tables.
constexpr int64_t kAffixRecordSize = 48;
constexpr int64_t kItemRecordSize = 76;
constexpr int64_t kUniqueItemRecordSize = 84;
constexpr int64_t kMonsterRecordSize = 128;
constexpr int64_t kUniqueMonsterRecordSize = 32;
constexpr int64_t kSpellRecordSize = 56;

// One table: the file offset of its first record, its rows and its stride.
struct TableSpan {
  int64_t offset = 0;
  int rows = 0;
  int64_t stride = 0;
  // The file offset of record `row`.
  int64_t recordAt(int row) const { return offset + row * stride; }
  // The offset just behind the last row.
  int64_t end() const { return offset + rows * stride; }
};

struct TableLayout {
  TableSpan prefixes;
  TableSpan suffixes;  // behind the prefixes and their terminating record
  TableSpan checkerItems;
  TableSpan dumperItems;
  TableSpan uniqueItems;
  TableSpan monsters;
  TableSpan availability;  // one entry per monster type
  TableSpan bosses;
  TableSpan spells;
};

// Returns the tables of `profile`.
TableLayout tableLayoutOf(const VersionProfile& profile);
