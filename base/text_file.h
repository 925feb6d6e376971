// text_file.h: text files written with DOS line ends on every platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform.h"

// Writes `text` to `out` as it is, zero bytes and percent signs included.
void printText(std::FILE* out, std::string_view text);

// The files that a file the program writes must never be: its own input
// files, through any path or link, and its standard input or output when
// that is a regular file (or, with `streamKinds` kAnyButDevice, also a
// FIFO, a pipe or a socket).
struct SparedFiles {
  std::vector<std::string> paths;
  bool standardInput = false;
  bool standardOutput = false;
  StreamKinds streamKinds = StreamKinds::kRegularFile;
};

// True when `path` may be created or emptied: it is not empty, holds no zero
// byte and names none of `spared`.
bool mayCreate(const std::string& path, const SparedFiles& spared);

// Opens `path` for writing as `file`, creating it when missing but keeping
// what it holds, and takes its lock (a regular file only): zolt's log and
// gorvu's reports take the same one, so that neither writes a file that the
// other is writing. Returns false, with the file closed and untouched, when
// mayCreate(path, spared) is false, the open fails, or another process
// holds the lock.
bool openLockedFile(OutputFile& file, const std::string& path,
                    const SparedFiles& spared);

// Appends `text` to `out`, every line feed as carriage return plus line feed.
void appendCrLfText(std::string_view text, std::string* out);

// Flushes `out` (standard output) and tells whether every write to it
// succeeded; when one failed, or when `lost` says that what was printed
// went nowhere (standard output was closed at start), writes "<program>:
// cannot write to standard output" once to standard error and returns false.
bool finishStandardOutput(std::FILE* out, const char* program,
                          bool lost = false);
