// run_program.cpp: std::system with redirections, from the work folder.
#include "tests/e2e/run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "tests/test_files.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

namespace {

// Appends `text` in double quotes to `command`, after a blank if needed.
void appendQuoted(std::string& command, const std::string& text) {
  if (!command.empty() && command.back() != ' ') command += ' ';
  command += '"';
  command += text;
  command += '"';
}

// The program's path as the shell of this platform wants it. A Windows
// build run under Wine knows the Linux folders as drive Z:.
std::string nativePath(std::string path) {
#ifdef _WIN32
  if (!path.empty() && path[0] == '/') path = "Z:" + path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
#endif
  return path;
}

// Windows writes each line feed to standard output as CR LF; the tests
// compare the Linux form.
std::string withLineFeeds(const std::string& text) {
#ifdef _WIN32
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
#else
  return text;
#endif
}

}  // namespace

ProgramResult runProgram(const std::string& program,
                         const std::vector<std::string>& args,
                         const std::filesystem::path& workDir,
                         const std::string& input, bool closeInput) {
  const std::filesystem::path io = workDir.parent_path();
  const std::string inPath = (io / "stdin.bin").string();
  const std::string outPath = (io / "stdout.bin").string();
  const std::string errPath = (io / "stderr.bin").string();
  writeFileBytes(inPath, input);
  std::string command;
#ifndef _WIN32
  command = "timeout 60 ";
#endif
  // A wrapper such as valgrind, for runs that check the programs' memory.
  if (const char* wrapper = std::getenv("ZG_PROGRAM_WRAPPER")) {
    command += wrapper;
  }
  appendQuoted(command, nativePath(program));
  for (const std::string& arg : args) appendQuoted(command, arg);
  if (closeInput) {
    command += " <&-";
  } else {
    command += " <";
    appendQuoted(command, inPath);
  }
  command += " >";
  appendQuoted(command, outPath);
  command += " 2>";
  appendQuoted(command, errPath);
#ifdef _WIN32
  // cmd /c drops the first and the last quote of a line that starts with
  // one: a further pair keeps the line's own quotes.
  command = '"' + command + '"';
#endif
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::current_path(workDir);
  int raw = std::system(command.c_str());
  std::filesystem::current_path(before);
  ProgramResult result;
#ifdef _WIN32
  result.status = raw;
#else
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  result.output = withLineFeeds(readFileBytes(outPath));
  result.errors = withLineFeeds(readFileBytes(errPath));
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
