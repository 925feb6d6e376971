// child_run.h: runs a built program as a child process whose standard
// streams are set up as a fault needs: a descriptor closed, a file or a
// folder in a stream's place, a non-blocking input pipe fed a piece at a
// time, a file size limit. What the program writes to standard output and
// error is read through pipes, to which no file size limit applies. POSIX
// only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ChildRun {
  std::vector<std::string> command;  // the program, then its arguments
  std::filesystem::path workDir;
  // Written to standard input through a pipe, one piece after the other,
  // with `pauseMs` before each piece but the first; then the pipe closes.
  std::vector<std::string> inputPieces;
  int pauseMs = 0;
  bool nonBlockingInput = false;  // the pipe's reading end, the program's
  std::string inputPath;    // when set: standard input is this file instead
  std::string outputPath;   // when set: standard output is this file
  std::vector<int> closed;  // of 0, 1 and 2: closed when the program starts
  long long fileSizeLimit = -1;  // bytes a written file may reach; -1: none
  bool wrapped = true;           // ZG_PROGRAM_WRAPPER, when set, goes in front
};

struct ChildResult {
  int status = -1;     // the exit status; 128 + the signal that ended it
  std::string output;  // standard output, unless closed or a file
  std::string errors;  // standard error, unless closed
};

// Runs `run` and waits for it to end; after 60 s the child is killed.
ChildResult runChild(const ChildRun& run);
