// platform.cpp: the Windows and the POSIX forms of the calls in platform.h.
#include "gamedata/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>

#include <cstdio>

// Call this before the first read, since the mode does not affect bytes already taken in.
// GetConsoleMode succeeds only on a console handle, so its success is the answer and the mode
// itself is not used.
bool prepareStandardInput() {
  _setmode(_fileno(stdin), _O_BINARY);
  DWORD mode = 0;
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

std::size_t readStandardInput(char* buffer, std::size_t size) {
  DWORD got = 0;
  // ReadFile takes a 32-bit count. Without the cap a size of 0x100000000 would be cut to 0, and
  // the result would look like the end of the input; with it the caller gets a shorter read.
  const DWORD want = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
  if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, want, &got, nullptr)) {
    return 0;  // a closed pipe, or no standard input at all
  }
  return got;
}

void ignoreBrokenPipe() {}  // a failed write to a pipe is an error already

namespace {

// Looks up the volume and file index of `path`, opened without any access
// right so that even a file open elsewhere can be looked up.
bool fileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileA open a folder, so folders can be compared
  // as well.
  HANDLE file = CreateFileA(
      path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return ok;
}

}  // namespace

bool isSameFile(const std::string& a, const std::string& b) {
  // c_str() ends at the first zero byte for the system call, so a name with a zero inside would be
  // looked up as the shorter name before it.
  if (a.find('\0') != std::string::npos || b.find('\0') != std::string::npos) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION x{};
  BY_HANDLE_FILE_INFORMATION y{};
  if (!fileIdentity(a, x) || !fileIdentity(b, y)) return false;
  return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
         x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow;
}

int64_t sizeOfOpenFile(std::FILE* file) {
  // The 64-bit form keeps sizes of 2 GiB and more correct.
  struct _stat64 status {};
  if (_fstat64(_fileno(file), &status) != 0) return -1;
  if ((status.st_mode & _S_IFDIR) != 0) return -1;
  return status.st_size;
}

std::size_t readFileAt(std::FILE* file, int64_t offset, unsigned char* buffer,
                       std::size_t size) {
  // This form moves the stream's position and leaves it after the bytes read, so a later plain
  // read on the stream continues from there.
  if (_fseeki64(file, offset, SEEK_SET) != 0) return 0;
  return std::fread(buffer, 1, size, file);
}

#else
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

bool prepareStandardInput() { return false; }

std::size_t readStandardInput(char* buffer, std::size_t size) {
  for (;;) {
    const ssize_t got = read(STDIN_FILENO, buffer, size);
    if (got >= 0) return static_cast<std::size_t>(got);
    // A signal can interrupt the wait before any byte arrives; that is not the end of the input,
    // so the read is tried again.
    if (errno != EINTR) return 0;
  }
}

// This holds for the whole process: the write then fails with EPIPE, and the code that writes has
// to check for it.
void ignoreBrokenPipe() { signal(SIGPIPE, SIG_IGN); }

bool isSameFile(const std::string& a, const std::string& b) {
  if (a.find('\0') != std::string::npos || b.find('\0') != std::string::npos) {
    return false;
  }
  struct stat x {};
  struct stat y {};
  // stat follows symbolic links, so a link and its target compare as the same file.
  if (stat(a.c_str(), &x) != 0 || stat(b.c_str(), &y) != 0) return false;
  return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

int64_t sizeOfOpenFile(std::FILE* file) {
  struct stat status {};
  // The status is filled in only when fstat succeeds, so the folder test has to come second.
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) return -1;
  return status.st_size;
}

std::size_t readFileAt(std::FILE* file, int64_t offset, unsigned char* buffer,
                       std::size_t size) {
  const int descriptor = fileno(file);
  std::size_t got = 0;
  // pread may return less than asked, so each round continues behind the bytes already there:
  // after 100 bytes from offset 40, the next round reads from 140.
  while (got < size) {
    const ssize_t n = pread(descriptor, buffer + got, size - got,
                            static_cast<off_t>(offset) +
                                static_cast<off_t>(got));
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      break;  // the end of the file, or an error
    }
  }
  return got;
}
#endif
