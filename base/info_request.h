// info_request.h: the arguments that ask a program for its usage text or
// its version instead of a run.
#pragma once

#include <string>
#include <vector>

enum class InfoRequest {
  kNone,     // a normal run
  kHelp,     // the only argument is exactly --help, -h or /?
  kVersion,  // the only argument is exactly --version
};

// What the command-line arguments (without the program name) ask for.
InfoRequest infoRequestOf(const std::vector<std::string>& args);
