// info_request.cpp: only exact spellings count; any other argument keeps
// the program's normal run.
#include "base/info_request.h"

InfoRequest infoRequestOf(const std::vector<std::string>& args) {
  if (args.size() != 1) return InfoRequest::kNone;
  const std::string& arg = args[0];
  if (arg == "--help" || arg == "-h" || arg == "/?") return InfoRequest::kHelp;
  if (arg == "--version") return InfoRequest::kVersion;
  return InfoRequest::kNone;
}
