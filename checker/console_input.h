// console_input.h: standard input read as the same bytes on every platform.
#pragma once

// On Windows, switches standard input to binary mode, so that piped bytes
// (CR LF, Ctrl-Z) reach the checker unchanged, and returns true when
// standard input is a console, where Ctrl-Z marks the end of the input as
// Ctrl-D does on a Linux terminal. Elsewhere it does nothing and returns
// false.
bool prepareStandardInput();
