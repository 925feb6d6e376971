// config_hints.h: the lines that follow a start-up failure caused by the
// configuration file, saying what the line at fault holds and what to change.
#pragma once

#include <string>
#include <string_view>

#include "gamedata/config.h"

// `text` with the bytes 0x20 to 0x7E as they stand and every other byte as
// \xHH, with two upper-case hex digits, so that a tab, a stray CR or a
// non-ASCII byte shows.
std::string printableText(std::string_view text);
// The same, appended to `out`.
void appendPrintableText(std::string_view text, std::string* out);

// Appends printableText(text) to `out`: how every name read from the game
// tables reaches the screen and the log, so that no byte of a table can
// move the cursor, clear the screen or split a line.
void appendPrintableText(std::string_view text, std::string* out);

// "Line 2 reads \"<line 2, printable>\"; set it to 1.01 (Hellfire 1.01),
// 1.07 or 1.09.\n", or "Line 2 is missing; ..." when the file ends before
// line 2.
std::string versionLineHint(const Config& config);

// The line after versionLineHint when the file's bytes show why no line 2
// could be read: "<configFile> is saved as UTF-16; save it as ANSI or
// UTF-8.\n" or "<configFile> ends its lines with CR alone; save it with CR
// LF or LF line ends.\n"; "" otherwise.
std::string textFormHint(std::string_view configFile, const Config& config);

// What follows a game executable that cannot be opened: "Line 4 of
// <configFile> is empty or missing; set it to the path of the game's
// executable.\n" for an empty path; otherwise "Line 4 of <configFile> names
// \"<gameExePath, printable>\", which cannot be read.\n" and a line with the
// reason that the system gives: "No file has that name in the folder
// <program> was started in.\n" (a relative path) or "No file has that
// name.\n" (an absolute one), "It is a folder.\n" or "It cannot be
// opened.\n".
std::string exePathHint(std::string_view configFile, std::string_view program,
                        const Config& config);
