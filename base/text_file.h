// text_file.h: text files written with DOS line ends on every platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Writes `text` to `out` as it is, zero bytes and percent signs included.
void printText(std::FILE* out, std::string_view text);

// The files that a file the program writes must never be: its own input
// files, through any path or link, and its standard input or output when
// that is a regular file.
struct SparedFiles {
  std::vector<std::string> paths;
  bool standardInput = false;
  bool standardOutput = false;
};

// True when `path` may be created or emptied: it is not empty, holds no zero
// byte and names none of `spared`.
bool mayCreate(const std::string& path, const SparedFiles& spared);

// Creates (or empties) `path` for writing as bytes. Returns null on failure,
// and when mayCreate(path, spared) is false: such a file is not touched.
std::FILE* createTextFile(const std::string& path,
                          const SparedFiles& spared = {});

// Appends `text` to `out`, every line feed as carriage return plus line feed.
void appendCrLfText(std::string_view text, std::string* out);

// Writes `text` to `file`, every line feed as carriage return plus line feed.
// Returns false when a write fails.
bool writeCrLfText(std::FILE* file, std::string_view text);

// Flushes `out` (standard output) and tells whether every write to it
// succeeded; when one failed, or when `lost` says that what was printed
// went nowhere (standard output was closed at start), writes "<program>:
// cannot write to standard output" once to standard error and returns false.
bool finishStandardOutput(std::FILE* out, const char* program,
                          bool lost = false);
