// argument_note.h: the note on standard error about the arguments that
// gorvu, which takes none, ignores.
#pragma once

#include <string>
#include <vector>

// "gorvu: ignoring argument \"<arg>\" (gorvu takes no arguments)\n" for
// each of `args` (without the program name), in order; "" for none.
std::string gorvuArgumentNotes(const std::vector<std::string>& args);
