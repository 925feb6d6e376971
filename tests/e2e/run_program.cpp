// run_program.cpp: starts a built program straight away, with no shell in
// between: on Windows through CreateProcessW with the test's files as its
// standard handles, elsewhere through the fork and exec of child_run.
#include "tests/e2e/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/test_files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include "tests/e2e/child_run.h"
#endif

namespace {

#ifdef _WIN32
// The program's path as Windows wants it. A Windows build run under Wine
// knows the Linux folders as drive Z:.
std::string nativePath(std::string path) {
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Windows writes each line feed to standard output as CR LF; the tests
// compare the Linux form.
std::string withLineFeeds(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

// Appends `arg` to `command` as the C runtime splits it again: in quotes
// when it is empty or holds a blank, a tab or a quote; a quote, and the
// backslashes right before a quote or the closing one, escaped.
void appendArgument(std::string& command, const std::string& arg) {
  if (!command.empty()) command += ' ';
  if (!arg.empty() && arg.find_first_of(" \t\"") == std::string::npos) {
    command += arg;
    return;
  }
  command += '"';
  std::size_t backslashes = 0;
  for (char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    if (c == '"') backslashes = 2 * backslashes + 1;
    command.append(backslashes, '\\');
    backslashes = 0;
    command += c;
  }
  command.append(2 * backslashes, '\\');
  command += '"';
}

// `text` in the ANSI code page, as the programs' narrow calls read it.
std::wstring wide(const std::string& text) {
  if (text.empty()) return std::wstring();
  const int n = MultiByteToWideChar(CP_ACP, 0, text.data(),
                                    static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                      out.data(), n);
  return out;
}

// A handle that the program inherits: `path` to read, or created to write.
HANDLE inheritedFile(const std::string& path, bool write) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(wide(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                     &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// Starts `command` in `workDir` with the three files as its standard
// handles, detached from any console, so that no console host is started
// for it. Returns false, with `why` set, when a file cannot be opened or
// the program cannot be started.
bool startWithHandles(std::wstring& line, const std::wstring& dir,
                      const std::string (&paths)[3], HANDLE (&files)[3],
                      PROCESS_INFORMATION& process, std::string& why) {
  for (int i = 0; i < 3; ++i) {
    files[i] = inheritedFile(paths[i], i > 0);
    if (files[i] == INVALID_HANDLE_VALUE) {
      why = "cannot open " + paths[i] + ": error " +
            std::to_string(GetLastError());
      return false;
    }
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = files[0];
  startup.hStdOutput = files[1];
  startup.hStdError = files[2];
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                      DETACHED_PROCESS, nullptr, dir.c_str(), &startup,
                      &process)) {
    why = "CreateProcessW failed: error " + std::to_string(GetLastError());
    return false;
  }
  return true;
}

// Runs `command` in `workDir` with the three files as its standard
// handles; ends it after 60 s. The test's own standard handles (ctest's
// pipes) are kept from every program it starts: one that lingered with
// them, or anything it started, would keep ctest waiting for their end.
// Wine now and then fails a start for a moment: it is tried again, for
// some seconds. Returns the exit status, -1 when the program cannot be
// started (a failure of the test).
int runWithHandles(const std::string& command,
                   const std::filesystem::path& workDir,
                   const std::string& inPath, const std::string& outPath,
                   const std::string& errPath) {
  for (DWORD stream : {STD_INPUT_HANDLE, STD_OUTPUT_HANDLE, STD_ERROR_HANDLE}) {
    HANDLE own = GetStdHandle(stream);
    if (own != nullptr && own != INVALID_HANDLE_VALUE) {
      SetHandleInformation(own, HANDLE_FLAG_INHERIT, 0);
    }
  }
  const std::string paths[3] = {inPath, outPath, errPath};
  const std::wstring dir = wide(nativePath(workDir.string()));
  std::string why;
  for (int attempt = 0; attempt < 20; ++attempt) {
    if (attempt > 0) Sleep(250);
    std::wstring line = wide(command);
    HANDLE files[3] = {INVALID_HANDLE_VALUE, INVALID_HANDLE_VALUE,
                       INVALID_HANDLE_VALUE};
    PROCESS_INFORMATION process{};
    const bool started =
        startWithHandles(line, dir, paths, files, process, why);
    int status = -1;
    if (started) {
      if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 124);
        WaitForSingleObject(process.hProcess, INFINITE);
      }
      DWORD code = 0;
      if (GetExitCodeProcess(process.hProcess, &code)) {
        status = static_cast<int>(code);
      }
      CloseHandle(process.hThread);
      CloseHandle(process.hProcess);
    }
    for (HANDLE file : files) {
      if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    }
    if (started) return status;
  }
  ADD_FAILURE() << command << ": " << why;
  return -1;
}
#endif

}  // namespace

ProgramResult runProgram(const std::string& program,
                         const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::string& input, bool closeInput) {
  const std::filesystem::path io = workDir.parent_path();
  const std::string inPath = (io / "stdin.bin").string();
  const std::string outPath = (io / "stdout.bin").string();
  writeFileBytes(inPath, input);
  ProgramResult result;
#ifdef _WIN32
  (void)closeInput;
  const std::string errPath = (io / "stderr.bin").string();
  std::string command;
  // A wrapper, put in front of the program as it is written.
  if (const char* wrapper = std::getenv("ZG_PROGRAM_WRAPPER")) {
    command = wrapper;
  }
  appendArgument(command, nativePath(program));
  for (const std::string& arg : args) appendArgument(command, arg);
  result.status = runWithHandles(command, workDir, inPath, outPath, errPath);
  result.output = withLineFeeds(readFileBytes(outPath));
  result.errors = withLineFeeds(readFileBytes(errPath));
#else
  // Standard output is a file too, so that a test can name it; the child
  // helper puts the wrapper (valgrind, say) in front and ends the run after
  // 60 s.
  ChildRun run;
  run.command = {program};
  run.command.insert(run.command.end(), args.begin(), args.end());
  run.workDir = workDir;
  if (closeInput) {
    run.closed = {0};
  } else {
    run.inputPath = inPath;
  }
  run.outputPath = outPath;
  const ChildResult child = runChild(run);
  result.status = child.status;
  result.output = readFileBytes(outPath);
  result.errors = child.errors;
#endif
  return result;
}

std::vector<std::string> filesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}
