// apostrophes.h: the typographic apostrophes of a name pasted from a forum
// or a word processor, read as the straight one that the game's names hold.
#pragma once

#include <string>
#include <string_view>

// Copies `line` into `out` with each UTF-8 sequence E2 80 98 or E2 80 99
// (the single quotation marks) and each byte 0x91 or 0x92 (the same marks
// in Windows-1252) as one apostrophe ('). Returns true when it replaced
// any; false, leaving `out` as it was, when `line` holds none of them.
bool straightenApostrophes(std::string_view line, std::string* out);
