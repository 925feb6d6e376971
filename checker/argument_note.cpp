// argument_note.cpp: which arguments the start-up leaves unused.
#include "checker/argument_note.h"

#include "checker/answer_log.h"

std::string zoltArgumentNote(const std::vector<std::string>& args) {
  if (args.empty()) return {};
  // The count is tested before the content, so two arguments get this note even when one of them
  // alone would be a log option.
  if (args.size() > 1) {
    return "zolt: ignoring the arguments: give one, -f or -f:FILE\n";
  }
  if (isLogOption(args[0])) return {};
  return "zolt: ignoring argument \"" + args[0] +
         "\" (the log options are -f and -f:FILE)\n";
}
