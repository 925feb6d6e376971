// argument_note.cpp: one line for each argument, as it was given.
#include "dumper/argument_note.h"

std::string gorvuArgumentNotes(const std::vector<std::string>& args) {
  std::string notes;
  for (const std::string& arg : args) {
    notes +=
        "gorvu: ignoring argument \"" + arg + "\" (gorvu takes no arguments)\n";
  }
  return notes;
}
