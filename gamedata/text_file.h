// text_file.h: text files written with DOS line ends on every platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// Creates (or empties) `path` for writing as bytes. Returns null on failure.
std::FILE* createTextFile(const std::string& path);

// Writes `text` to `file`, every line feed as carriage return plus line feed.
// Returns false when a write fails.
bool writeCrLfText(std::FILE* file, std::string_view text);
