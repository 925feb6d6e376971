// platform_posix.cpp: the POSIX forms of the calls in platform.h.
#include "base/platform.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// An inode number is unique only within one device, so both fields must match: inode 12 on two
// mounted disks is two files.
bool sameIdentity(const struct stat& x, const struct stat& y) {
  return x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// The field is wide enough for a Windows HANDLE; here it holds an int descriptor, so the narrowing
// loses nothing.
int descriptorOf(const OutputFile& file) {
  return static_cast<int>(file.handle);
}

}  // namespace

StandardStreams openClosedStandardStreams() {
  StandardStreams streams;
  for (int fd = 0; fd <= 2; ++fd) {
    // F_GETFD only probes the descriptor, and EBADF alone means closed. Going upwards from 0
    // matters, as open() gives the lowest free number: with 0 and 2 closed, the first pass fills 0
    // and the third fills 2.
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lower descriptors are open by now, so open() gives this one.
    const int opened = open("/dev/null", O_RDWR);
    // If the null device still landed on a higher number, it is moved down to fd and the spare
    // descriptor is closed.
    if (opened > fd) {
      dup2(opened, fd);
      close(opened);
    }
    if (fd == 1) streams.outputWasClosed = true;
  }
  return streams;
}

bool prepareStandardInput() { return false; }

InputRead readStandardInput(char* buffer, std::size_t size) {
  InputRead result;
  for (;;) {
    // A return of 0 is the end of the input and leaves the result with size 0 and failed false; a
    // short read is handed on as it is.
    const ssize_t got = read(STDIN_FILENO, buffer, size);
    if (got >= 0) {
      result.size = static_cast<std::size_t>(got);
      return result;
    }
    // errno is copied at once, since later calls such as poll may change it.
    int error = errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      // A non-blocking input with nothing in it yet: wait for some.
      pollfd ready{STDIN_FILENO, POLLIN, 0};
      // The timeout of -1 waits without limit. A hang-up also ends the wait, and the next read
      // then reports the end of the input or the error.
      if (poll(&ready, 1, -1) >= 0) continue;
      error = errno;
      if (error == EINTR) continue;
    }
    result.failed = true;
    result.reason = std::strerror(error);
    return result;
  }
}

void ignoreWriteSignals() {
  // With the signals ignored, write() returns -1 with EPIPE or EFBIG, which writeOutputFile
  // reports as false.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

bool isSameFile(const std::string& a, const std::string& b) {
  // c_str() would end at the zero byte, so "a\0b" would be looked up as "a" and could match the
  // wrong file.
  if (a.find('\0') != std::string::npos || b.find('\0') != std::string::npos) {
    return false;
  }
  struct stat x {};
  struct stat y {};
  // stat follows symbolic links, so a link compares equal to its target, and a dangling link
  // counts as no file.
  if (stat(a.c_str(), &x) != 0 || stat(b.c_str(), &y) != 0) return false;
  return sameIdentity(x, y);
}

bool isStandardStreamFile(StandardStream stream, const std::string& path,
                          StreamKinds kinds) {
  if (path.find('\0') != std::string::npos) return false;
  const int fd =
      stream == StandardStream::kInput ? STDIN_FILENO : STDOUT_FILENO;
  struct stat x {};
  struct stat y {};
  if (fstat(fd, &x) != 0) return false;
  // The stream's own kind is tested before the path is looked up, so a terminal or /dev/null is
  // turned down even when the path names that same device.
  const bool kindCounts =
      S_ISREG(x.st_mode) || (kinds == StreamKinds::kAnyButDevice &&
                             (S_ISFIFO(x.st_mode) || S_ISSOCK(x.st_mode)));
  if (!kindCounts) return false;
  if (stat(path.c_str(), &y) != 0) return false;
  return sameIdentity(x, y);
}

bool openOutputFile(OutputFile& file, const std::string& path) {
  // Without waiting for a reader: a FIFO that nobody reads fails at once
  // (ENXIO) where a plain open would wait without end. The writes then
  // wait as usual.
  int fd = -1;
  do {
    fd = open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK, 0666);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return false;
  // The other status flags are read first and kept, as F_SETFL replaces the whole set; only
  // O_NONBLOCK is taken out.
  const int flags = fcntl(fd, F_GETFL);
  if (flags == -1 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    close(fd);
    return false;
  }
  file.handle = fd;
  return true;
}

FileLock lockOutputFile(OutputFile& file) {
  struct stat status {};
  if (fstat(descriptorOf(file), &status) != 0 || !S_ISREG(status.st_mode)) {
    return FileLock::kNone;
  }
  for (;;) {
    // flock ties the lock to this opening of the file, so closing the descriptor releases it, and
    // no separate unlock is needed.
    if (flock(descriptorOf(file), LOCK_EX | LOCK_NB) == 0) {
      return FileLock::kTaken;
    }
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK ? FileLock::kHeldElsewhere : FileLock::kNone;
  }
}

bool writeAtEndOfOutputFile(OutputFile& file) {
  const int flags = fcntl(descriptorOf(file), F_GETFL);
  // O_APPEND makes the system move to the current end as part of each write, so the position set
  // by cutOutputFile no longer decides where bytes go.
  return flags != -1 &&
         fcntl(descriptorOf(file), F_SETFL, flags | O_APPEND) != -1;
}

bool writeOutputFile(OutputFile& file, const char* data, std::size_t size,
                     std::size_t* written) {
  *written = 0;
  while (size > 0) {
    const ssize_t wrote = write(descriptorOf(file), data, size);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    // After a short write the loop goes on with the rest: if 300 of 1000 bytes were taken, the
    // next call offers the remaining 700, and *written stands at 300 should that call fail.
    data += wrote;
    size -= static_cast<std::size_t>(wrote);
    *written += static_cast<std::size_t>(wrote);
  }
  return true;
}

int64_t sizeOfOutputFile(const OutputFile& file) {
  struct stat status {};
  if (fstat(descriptorOf(file), &status) != 0) return -1;
  return status.st_size;
}

bool cutOutputFile(OutputFile& file, std::uint64_t size) {
  const off_t at = static_cast<off_t>(size);
  // ftruncate leaves the file position alone. Without the lseek, a file cut from 100 bytes to 40
  // would get its next write at 100, with zero bytes filling the gap.
  return ftruncate(descriptorOf(file), at) == 0 &&
         lseek(descriptorOf(file), at, SEEK_SET) == at;
}

bool closeOutputFile(OutputFile& file) {
  if (file.handle == -1) return true;
  // An interrupted close counts as success and is not retried, because the descriptor may be gone
  // already and its number in use for another file.
  const bool ok = close(descriptorOf(file)) == 0 || errno == EINTR;
  // The reset to -1 makes a second close a harmless success.
  file = OutputFile{};
  return ok;
}

OpenFailure openFailureOf(const std::string& path) {
  if (path.find('\0') != std::string::npos) return OpenFailure::kOther;
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) {
    return errno == ENOENT || errno == ENOTDIR ? OpenFailure::kNoSuchFile
                                               : OpenFailure::kOther;
  }
  return S_ISDIR(status.st_mode) ? OpenFailure::kFolder : OpenFailure::kOther;
}

int64_t sizeOfOpenFile(std::FILE* file) {
  struct stat status {};
  // A folder can be opened for reading on some systems and has a size of its own, so it is ruled
  // out here.
  if (fstat(fileno(file), &status) != 0 || S_ISDIR(status.st_mode)) return -1;
  return status.st_size;
}

std::size_t readFileAt(std::FILE* file, int64_t offset, unsigned char* buffer,
                       std::size_t size) {
  const int descriptor = fileno(file);
  std::size_t got = 0;
  while (got < size) {
    // pread neither uses nor moves the file position. Asked for 8 bytes at offset 6 of a 10-byte
    // file, the first call gives 4, the second gives 0, and the result is 4.
    const ssize_t n =
        pread(descriptor, buffer + got, size - got,
              static_cast<off_t>(offset) + static_cast<off_t>(got));
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n == 0 || errno != EINTR) {
      break;  // the end of the file, or an error
    }
  }
  return got;
}
