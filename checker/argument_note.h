// argument_note.h: the note on standard error about command-line arguments
// that zolt does not use, so that a mistyped log option does not pass in
// silence. The arguments are still handled as before.
#pragma once

#include <string>
#include <vector>

// The note for `args` (without the program name): for one argument that is
// not a log option, "zolt: ignoring argument \"<arg>\" (the log options are
// -f and -f:FILE)\n"; for two or more, of which none is used, "zolt:
// ignoring the arguments: give one, -f or -f:FILE\n"; otherwise "".
std::string zoltArgumentNote(const std::vector<std::string>& args);
