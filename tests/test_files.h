// test_files.h: temporary folders and whole-file reads for the tests.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// A fresh, empty folder under the system's temporary folder, removed with
// everything in it when the object goes.
struct TempDir {
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  std::filesystem::path path;
  // Returns the full path of `name` inside the folder, as text.
  std::string file(const std::string& name) const;
};

// A new file `name` in `dir`, open for reading and writing; the caller
// closes it. In place of std::tmpfile, which on Windows makes its file in
// the drive's root and can fail there.
std::FILE* openScratchFile(const TempDir& dir, const std::string& name);

// Returns the bytes of `path`; "" when it cannot be read.
std::string readFileBytes(const std::string& path);

// Waits until `path` holds exactly `bytes`, looking every 10 ms; returns
// false after a minute. For a program that another thread runs.
bool waitForFileBytes(const std::string& path, const std::string& bytes);

// `text` with every line feed written as CR LF, as the programs write files.
std::string withCrLf(const std::string& text);

// Writes `bytes` to `path`; fails the test when that fails.
void writeFileBytes(const std::string& path, const std::string& bytes);

// How often `piece` stands in `text`, counting runs that do not overlap.
int countOf(const std::string& text, const std::string& piece);

// The lines of `text`, without their line feeds; a last line needs none.
std::vector<std::string> linesOf(const std::string& text);
