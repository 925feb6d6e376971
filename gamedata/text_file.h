// text_file.h: text files written with DOS line ends on every platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Writes `text` to `out` as it is, zero bytes and percent signs included.
void printText(std::FILE* out, std::string_view text);

// Creates (or empties) `path` for writing as bytes. Returns null on failure.
std::FILE* createTextFile(const std::string& path);

// Writes `text` to `file`, every line feed as carriage return plus line feed.
// Returns false when a write fails.
bool writeCrLfText(std::FILE* file, std::string_view text);
