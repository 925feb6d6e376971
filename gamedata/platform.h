// platform.h: the few calls that differ between Windows and the rest, each
// with both forms in platform.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// On Windows, switches standard input to binary mode, so that piped bytes
// (CR LF, Ctrl-Z) reach the checker unchanged, and returns true when
// standard input is a console, where Ctrl-Z marks the end of the input as
// Ctrl-D does on a Linux terminal. Elsewhere it returns false.
bool prepareStandardInput();

// Reads at most `size` bytes of standard input into `buffer`, waiting until
// some are there. Returns how many were read; 0 at the end of the input or
// on a read error.
std::size_t readStandardInput(char* buffer, std::size_t size);

// Makes a write to a closed pipe fail with an error instead of ending the
// process, where the system would end it (SIGPIPE).
void ignoreBrokenPipe();

// True when `a` and `b` name the same existing file, through any path or
// link: the same device and inode, or on Windows the same volume serial
// number and file index. False when either cannot be looked up.
bool isSameFile(const std::string& a, const std::string& b);

// The size in bytes of the file open as `file`; -1 when it cannot be found
// or `file` is a folder.
int64_t sizeOfOpenFile(std::FILE* file);

// Reads up to `size` bytes from byte `offset` of `file` into `buffer`,
// whatever the stream's own position: one positioned read on POSIX. Returns
// how many bytes were read, fewer when the end of the file or an error came
// first.
std::size_t readFileAt(std::FILE* file, int64_t offset, unsigned char* buffer,
                       std::size_t size);
