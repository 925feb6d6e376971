// release_check.h: whether a file's tables look like those of the
// configured release, judged by the names of its base items.
//
// A file of another release, or no game file at all, gives base item names
// that are mostly empty or made of unreadable bytes; a real release names
// every row. The tables look right when at least half of the base item rows
// that a program reads have a readable name.
#pragma once

#include <string>
#include <string_view>

#include "gamedata/config.h"
#include "gamedata/exe_reader.h"
#include "gamedata/version_profile.h"

// Which of the two programs reads the base item table: their row counts
// differ.
enum class ItemRowsOf { kChecker, kDumper };

// True when `name` is not empty and made only of the bytes 0x20 to 0x7E.
bool isReadableName(std::string_view name);

// True when `readable` of `rows` names are enough: twice the count is at
// least the number of rows.
inline bool looksLikeRelease(int readable, int rows) {
  return 2 * readable >= rows;
}

// The base item rows that `program` reads under `profile`.
int itemRowsOf(const VersionProfile& profile, ItemRowsOf program);

// Reads the base item names of `profile` from `reader` and counts the
// readable ones. The reader's pointer delta is set to the profile's for the
// count and restored afterwards.
int countReadableItemNames(GameExeReader& reader, const VersionProfile& profile,
                           ItemRowsOf program);

// The first release other than `configured`, tried in the order of the
// release table, whose base item names in `reader` look right;
// GameVersion::kUnknownVersion when none does.
GameVersion releaseThatReads(GameExeReader& reader, GameVersion configured,
                             ItemRowsOf program);

// Counts the readable base item names of config's release in `reader`.
// Returns "" when they look right, else releaseMismatchText for them, naming
// `configFile`.
std::string releaseMismatchOf(GameExeReader& reader, const Config& config,
                              ItemRowsOf program, const char* configFile);

// The lines that say the tables of `path` do not look like those of
// `configured`: `readable` of `rows` names, what to check in `configFile`,
// and, when `other` is a release, which line 2 reads them. REQUIRES:
// `configured` is a release.
std::string releaseMismatchText(const std::string& path, GameVersion configured,
                                int readable, int rows, const char* configFile,
                                GameVersion other);
