// run_program.h: runs a built program in a folder, its input from a file.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ProgramResult {
  int status = -1;     // the exit status
  std::string output;  // everything written to standard output
  std::string errors;  // everything written to standard error
};

// Runs `program` with `args` in `workDir`, standard input fed from `input`,
// started directly (CreateProcessW on Windows, fork and exec elsewhere), with
// no shell in between. The input and output files (on Windows standard
// error's too) live beside `workDir`, not in it, so the folder holds only
// what the program wrote. A run is ended after 60 s. The environment
// variable ZG_PROGRAM_WRAPPER, when set, is put in front of the program's
// command line (valgrind, say). With `closeInput` (not on Windows) standard
// input is closed instead.
ProgramResult runProgram(const std::string& program,
                         const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::string& input, bool closeInput = false);

// Lists the names of the files in `dir`, sorted.
std::vector<std::string> filesIn(const std::filesystem::path& dir);
