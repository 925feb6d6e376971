// text_file.h: text files written with DOS line ends on every platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Writes `text` to `out` as it is, zero bytes and percent signs included.
void printText(std::FILE* out, std::string_view text);

// Creates (or empties) `path` for writing as bytes. Returns null on failure,
// and for a path with a zero byte in it. A path that names the same file as
// one of `spared` (the program's own input files, through any path or link)
// is not touched and gives null too.
std::FILE* createTextFile(const std::string& path,
                          const std::vector<std::string>& spared = {});

// Writes `text` to `file`, every line feed as carriage return plus line feed.
// Returns false when a write fails.
bool writeCrLfText(std::FILE* file, std::string_view text);

// Flushes `out` (standard output) and tells whether every write to it
// succeeded; when one failed, writes "<program>: cannot write to standard
// output" once to standard error and returns false.
bool finishStandardOutput(std::FILE* out, const char* program);
