// platform_windows.cpp: the Windows forms of the calls in platform.h.
#include "base/platform.h"

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <windows.h>

#include <cstdio>

namespace {

// GetStdHandle gives null when the process has no such stream and INVALID_HANDLE_VALUE when the
// call fails; both count as no handle.
bool isHandle(HANDLE handle) {
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The field's default of -1 turns into INVALID_HANDLE_VALUE, the same mark for no file that
// CreateFileA returns on failure.
HANDLE handleOf(const OutputFile& file) {
  return reinterpret_cast<HANDLE>(file.handle);
}

// Looks up the volume and file index of `path`, opened without any access
// right so that even a file open elsewhere can be looked up.
bool fileIdentity(const std::string& path, BY_HANDLE_FILE_INFORMATION& info) {
  // FILE_FLAG_BACKUP_SEMANTICS is what lets CreateFileA open a folder as well. Sharing read, write
  // and delete keeps this short look from clashing with other users of the file.
  HANDLE file = CreateFileA(
      path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  const bool ok = GetFileInformationByHandle(file, &info) != 0;
  CloseHandle(file);
  return ok;
}

bool sameIdentity(const BY_HANDLE_FILE_INFORMATION& x,
                  const BY_HANDLE_FILE_INFORMATION& y) {
  // The 64-bit file index comes in two halves and is unique only within a volume, so the serial
  // number has to match too.
  return x.dwVolumeSerialNumber == y.dwVolumeSerialNumber &&
         x.nFileIndexHigh == y.nFileIndexHigh &&
         x.nFileIndexLow == y.nFileIndexLow;
}

}  // namespace

StandardStreams openClosedStandardStreams() {
  StandardStreams streams;
  streams.outputWasClosed = !isHandle(GetStdHandle(STD_OUTPUT_HANDLE));
  return streams;
}

bool prepareStandardInput() {
  // Text mode would turn CR LF into LF and stop at Ctrl-Z for reads through the C runtime;
  // readStandardInput goes to the handle directly.
  _setmode(_fileno(stdin), _O_BINARY);
  DWORD mode = 0;
  // GetConsoleMode succeeds only for a console handle, so a file, a pipe or a missing handle gives
  // false.
  return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

InputRead readStandardInput(char* buffer, std::size_t size) {
  InputRead result;
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (!isHandle(input)) return result;  // no standard input: nothing to read
  DWORD got = 0;
  // ReadFile counts in 32 bits, so the request is capped before the cast: a size of exactly 2^32
  // would otherwise become 0 and look like the end of the input.
  const DWORD want = size > 0x10000000 ? 0x10000000 : static_cast<DWORD>(size);
  if (ReadFile(input, buffer, want, &got, nullptr)) {
    result.size = got;
    return result;
  }
  const DWORD error = GetLastError();
  // A pipe whose writer has closed it reports an error rather than zero bytes; the untouched
  // result, size 0 and not failed, tells the caller that the input ended.
  if (error == ERROR_BROKEN_PIPE || error == ERROR_HANDLE_EOF) return result;
  char text[32];
  std::snprintf(text, sizeof text, "error %lu",
                static_cast<unsigned long>(error));
  result.failed = true;
  result.reason = text;
  return result;
}

void ignoreWriteSignals() {}  // a failed write is an error already

bool isSameFile(const std::string& a, const std::string& b) {
  // The lookup by C string would stop at a zero byte and could find a different, shorter name.
  if (a.find('\0') != std::string::npos || b.find('\0') != std::string::npos) {
    return false;
  }
  BY_HANDLE_FILE_INFORMATION x{};
  BY_HANDLE_FILE_INFORMATION y{};
  if (!fileIdentity(a, x) || !fileIdentity(b, y)) return false;
  return sameIdentity(x, y);
}

bool isStandardStreamFile(StandardStream stream, const std::string& path,
                          StreamKinds) {
  if (path.find('\0') != std::string::npos) return false;
  HANDLE handle = GetStdHandle(
      stream == StandardStream::kInput ? STD_INPUT_HANDLE : STD_OUTPUT_HANDLE);
  // The disk test leaves out consoles, pipes and other devices, whichever kinds the caller asks
  // for, which is why that parameter has no name here.
  if (!isHandle(handle) || GetFileType(handle) != FILE_TYPE_DISK) return false;
  BY_HANDLE_FILE_INFORMATION x{};
  BY_HANDLE_FILE_INFORMATION y{};
  // The order matters: the stream's own data is fetched first, then checked for a folder, and only
  // then is the path opened.
  if (!GetFileInformationByHandle(handle, &x) ||
      (x.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      !fileIdentity(path, y)) {
    return false;
  }
  return sameIdentity(x, y);
}

bool openOutputFile(OutputFile& file, const std::string& path) {
  // OPEN_ALWAYS creates a missing file and keeps the contents of an existing one. Sharing for
  // writing lets a second process get as far as lockOutputFile, where the lock decides; delete is
  // not shared, so the file cannot be removed or renamed while it is open.
  HANDLE handle = CreateFileA(path.c_str(), GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  file.handle = reinterpret_cast<std::intptr_t>(handle);
  return true;
}

FileLock lockOutputFile(OutputFile& file) {
  if (GetFileType(handleOf(file)) != FILE_TYPE_DISK) return FileLock::kNone;
  OVERLAPPED at{};
  // OffsetHigh is the upper half of a 64-bit offset: 0x40000000 is 2^30, and 2^30 times 2^32 is
  // 2^62. Windows enforces byte locks on reads and writes, so a lock over real data would block
  // readers; one past the end of the file is allowed.
  at.OffsetHigh = 0x40000000;  // byte 2^62
  if (LockFileEx(handleOf(file),
                 LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0,
                 &at)) {
    return FileLock::kTaken;
  }
  // Without LOCKFILE_FAIL_IMMEDIATELY the call would wait for the holder; with it, a lock held
  // elsewhere comes back as ERROR_LOCK_VIOLATION.
  return GetLastError() == ERROR_LOCK_VIOLATION ? FileLock::kHeldElsewhere
                                                : FileLock::kNone;
}

bool writeAtEndOfOutputFile(OutputFile& file) {
  // No system call is made here, so this form cannot fail; writeOutputFile reads the flag at each
  // write.
  file.atEnd = true;
  return true;
}

bool writeOutputFile(OutputFile& file, const char* data, std::size_t size,
                     std::size_t* written) {
  *written = 0;
  while (size > 0) {
    // WriteFile takes a 32-bit count, so large data goes in pieces of at most 1 GB: 0x60000000
    // bytes become 0x40000000 and then 0x20000000.
    const DWORD want =
        size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD wrote = 0;
    // Offset 0xFFFFFFFF:0xFFFFFFFF is Windows's "at the end of the file".
    OVERLAPPED atEnd{};
    atEnd.Offset = 0xFFFFFFFF;
    atEnd.OffsetHigh = 0xFFFFFFFF;
    // With a null OVERLAPPED the write goes to the handle's current position, which it then moves
    // on. A write that takes 0 bytes counts as a failure, as the loop would otherwise never end.
    if (!WriteFile(handleOf(file), data, want, &wrote,
                   file.atEnd ? &atEnd : nullptr) ||
        wrote == 0) {
      return false;
    }
    data += wrote;
    size -= wrote;
    *written += wrote;
  }
  return true;
}

int64_t sizeOfOutputFile(const OutputFile& file) {
  LARGE_INTEGER size;
  if (!GetFileSizeEx(handleOf(file), &size)) return -1;
  return size.QuadPart;
}

bool cutOutputFile(OutputFile& file, std::uint64_t size) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(size);
  // SetEndOfFile cuts at the current position, so the move has to come first; it also leaves the
  // next write at the new end.
  return SetFilePointerEx(handleOf(file), at, nullptr, FILE_BEGIN) != 0 &&
         SetEndOfFile(handleOf(file)) != 0;
}

bool closeOutputFile(OutputFile& file) {
  if (file.handle == -1) return true;
  const bool ok = CloseHandle(handleOf(file)) != 0;
  // This clears atEnd along with the handle, so a file opened later in the same object starts
  // without append mode.
  file = OutputFile{};
  return ok;
}

OpenFailure openFailureOf(const std::string& path) {
  if (path.find('\0') != std::string::npos) return OpenFailure::kOther;
  // This asks for the attributes by name and opens no handle that would need closing.
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    // ERROR_DIRECTORY: a file where a folder of the path should be.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                   error == ERROR_INVALID_NAME || error == ERROR_DIRECTORY
               ? OpenFailure::kNoSuchFile
               : OpenFailure::kOther;
  }
  return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? OpenFailure::kFolder
                                                      : OpenFailure::kOther;
}

int64_t sizeOfOpenFile(std::FILE* file) {
  // The 64-bit form keeps sizes of 2 GB and more exact, where a 32-bit size field would not hold
  // them.
  struct _stat64 status {};
  if (_fstat64(_fileno(file), &status) != 0) return -1;
  if ((status.st_mode & _S_IFDIR) != 0) return -1;
  return status.st_size;
}

std::size_t readFileAt(std::FILE* file, int64_t offset, unsigned char* buffer,
                       std::size_t size) {
  // Unlike pread in the POSIX form, this moves the stream's own position, so a caller that also
  // reads the stream in order must seek again afterwards. A failed seek counts as 0 bytes read.
  if (_fseeki64(file, offset, SEEK_SET) != 0) return 0;
  return std::fread(buffer, 1, size, file);
}
