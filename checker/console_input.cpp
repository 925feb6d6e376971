// console_input.cpp: binary standard input on Windows; nothing elsewhere.
#include "checker/console_input.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

bool prepareStandardInput() {
  _setmode(_fileno(stdin), _O_BINARY);
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}
#else
bool prepareStandardInput() { return false; }
#endif
