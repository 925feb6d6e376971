// platform.h: the few calls that differ between Windows and the rest, each
// with its POSIX form in platform_posix.cpp and its Windows form in
// platform_windows.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

// What the program found of its standard streams at start.
struct StandardStreams {
  bool outputWasClosed = false;  // there was no standard output
};

// Makes sure that descriptors 0, 1 and 2 are open before the program opens
// any file, so that no file it opens can take the place of a standard
// stream: the null device is opened onto any that is closed. Call it first.
// On Windows the C runtime keeps those three descriptors for the standard
// streams even without a handle, so nothing is opened there; a missing
// standard output handle is still reported.
StandardStreams openClosedStandardStreams();

// On Windows, switches standard input to binary mode, so that piped bytes
// (CR LF, Ctrl-Z) reach the checker unchanged, and returns true when
// standard input is a console, where Ctrl-Z marks the end of the input as
// Ctrl-D does on a Linux terminal. Elsewhere it returns false.
bool prepareStandardInput();

// What one read of standard input gave.
struct InputRead {
  std::size_t size = 0;  // bytes read; 0 at the end of the input
  bool failed = false;   // a read error, other than the end of the input
  std::string reason;    // the error's text: strerror's, or "error N"
};

// Reads at most `size` bytes of standard input into `buffer`, waiting until
// some are there: an interrupted read is retried, and a non-blocking input
// that has nothing yet is waited for. On Windows a broken pipe is the end
// of the input, and so is a missing standard input handle.
InputRead readStandardInput(char* buffer, std::size_t size);

// Makes a write to a closed pipe, or one beyond the file size limit, fail
// with an error instead of ending the process, where the system would end
// it (SIGPIPE, SIGXFSZ).
void ignoreWriteSignals();

// True when `a` and `b` name the same existing file, through any path or
// link: the same device and inode, or on Windows the same volume serial
// number and file index. False when either cannot be looked up.
bool isSameFile(const std::string& a, const std::string& b);

// The two standard streams that a new file can be compared with.
enum class StandardStream { kInput, kOutput };

// Which kinds of standard stream a path can match.
enum class StreamKinds {
  kRegularFile,  // a regular file only
  kAnyButDevice  // also a FIFO, a pipe or a socket (on Windows: disk files)
};

// True when `stream` is of `kinds` and `path` names that same file, by
// identity (device and inode), so that /dev/stdin, /proc/self/fd/0 and a
// hard link all count. A terminal or any other device never matches.
bool isStandardStreamFile(StandardStream stream, const std::string& path,
                          StreamKinds kinds = StreamKinds::kRegularFile);

// A file written straight through the system's own calls, with no buffer
// in between: what a write has given the system is in the file.
struct OutputFile {
  std::intptr_t handle = -1;  // a descriptor, or a Windows HANDLE; -1: none
  bool atEnd = false;         // on Windows: each write goes at the end
};

// Opens `path` for writing, creating it when it does not exist and keeping
// what it holds; writes start at its beginning. Returns false on failure,
// and at once for a FIFO that no process reads (on POSIX the file is opened
// without waiting, then made blocking again).
bool openOutputFile(OutputFile& file, const std::string& path);

// What a try for a file's lock gave.
enum class FileLock {
  kTaken,          // the file is this process's until it is closed
  kHeldElsewhere,  // another process holds it: the file is not this run's
  kNone,           // not a regular file, or the system cannot lock it
};

// Tries once, without waiting, for an exclusive lock on the open file, held
// until it is closed: flock on POSIX; on Windows LockFileEx on one byte at
// offset 2^62, far beyond any data, so that other programs can still read
// the file. Only a regular file is locked.
FileLock lockOutputFile(OutputFile& file);

// Makes every later write go at the end of the file, wherever that is by
// then: O_APPEND on POSIX; on Windows each write at offset
// 0xFFFFFFFF:0xFFFFFFFF. Returns false when that fails.
bool writeAtEndOfOutputFile(OutputFile& file);

// Writes the `size` bytes at `data`: one system call, where the system
// takes them whole, else as many as it takes. Returns false when a write
// fails; `*written` tells how many of the bytes were written all the same.
bool writeOutputFile(OutputFile& file, const char* data, std::size_t size,
                     std::size_t* written);

// The size in bytes of the open file; -1 when it cannot be found.
int64_t sizeOfOutputFile(const OutputFile& file);

// Cuts the file to its first `size` bytes and places the next write there.
// Returns false when that fails, as it does for a device.
bool cutOutputFile(OutputFile& file, std::uint64_t size);

// Closes the file, if open. Returns false when the system reports an error.
bool closeOutputFile(OutputFile& file);

// Why a file that could not be opened for reading failed, as the system
// tells it when the path is looked up once more.
enum class OpenFailure {
  kNoSuchFile,  // nothing has that name: POSIX ENOENT or ENOTDIR (a missing
                // folder on the way, a dangling link), Windows' file or
                // path not found, an invalid name or a file where a folder
                // should be
  kFolder,      // it names a folder
  kOther,       // anything else: access denied, a zero byte in the path, a
                // device, or a file that looks readable now
};

// Looks up `path` (without opening it) and says why it could not be opened.
OpenFailure openFailureOf(const std::string& path);

// The size in bytes of the file open as `file`; -1 when it cannot be found
// or `file` is a folder.
int64_t sizeOfOpenFile(std::FILE* file);

// Reads up to `size` bytes from byte `offset` of `file` into `buffer`,
// whatever the stream's own position: one positioned read on POSIX. Returns
// how many bytes were read, fewer when the end of the file or an error came
// first.
std::size_t readFileAt(std::FILE* file, int64_t offset, unsigned char* buffer,
                       std::size_t size);
