// config_fuzzer.cpp: arbitrary bytes as a configuration file, parsed for
// both programs and then read by zolt's start-up, in a folder of this
// process's own, whenever the game file it names cannot be opened: the
// hints about line 2 or line 4 that end the start-up must show every byte
// of the line they quote printably.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "checker/startup.h"
#include "checker/texts.h"
#include "gamedata/config.h"

namespace {

namespace fs = std::filesystem;

// In a folder of this process's own while it lives, which it makes and at
// its end removes: the start-up reads zolt.cfg and resolves line 4 there.
// libFuzzer's own paths are relative to the folder it was started in, so
// the run goes back there after each input.
struct InOwnFolder {
  fs::path before = fs::current_path();
  fs::path dir =
      fs::temp_directory_path() /
      ("zg_fuzz_config_" + std::to_string(static_cast<long>(getpid())));
  bool entered = false;
  InOwnFolder() {
    std::error_code error;
    fs::create_directories(dir, error);
    if (!error) fs::current_path(dir, error);
    entered = !error;
  }
  ~InOwnFolder() {
    std::error_code error;
    fs::current_path(before, error);
    fs::remove_all(dir, error);
  }
};

// True when the start-up would open a file at `path`: it then reads tables
// and waits for none of them here.
bool mayOpen(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) return false;
  std::error_code error;
  return fs::exists(path, error) || error;
}

bool isPrintableLine(std::string_view line) {
  for (char c : line) {
    if (static_cast<unsigned char>(c) < 0x20 ||
        static_cast<unsigned char>(c) > 0x7E) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Config checker;
  for (int lines : {kDumperConfigLines, kCheckerConfigLines}) {
    Config config;
    parseConfigText(text, lines, &config);
    if (config.gameExePath.size() > kConfigLinePiece) __builtin_trap();
    if (lines == kCheckerConfigLines) checker = config;
  }

  const InOwnFolder folder;
  if (!folder.entered) return 0;
  std::FILE* cfg = std::fopen("zolt.cfg", "wb");
  if (cfg == nullptr) return 0;
  std::fwrite(data, 1, size, cfg);
  std::fclose(cfg);
  if (checker.gameVersion != GameVersion::kUnknownVersion &&
      mayOpen(checker.gameExePath)) {
    return 0;
  }
  char* printed = nullptr;
  std::size_t printedSize = 0;
  std::FILE* out = open_memstream(&printed, &printedSize);
  if (out == nullptr) return 0;
  static CheckerRun& run = *new CheckerRun;
  run = CheckerRun{};
  const bool started = startChecker({}, out, &run);
  std::fclose(out);
  const std::string output(printed, printedSize);
  std::free(printed);
  if (started) __builtin_trap();  // no game file, so no prompt
  // The hints follow the message of the failure, and each byte of them is
  // printable or a line feed.
  std::size_t hints = output.find(kUnknownVersionText);
  if (hints != std::string::npos) {
    hints += kUnknownVersionText.size();
  } else {
    hints = output.find(kExtractFailedText);
    if (hints != std::string::npos) hints = output.find('\n', hints + 1);
    if (hints == std::string::npos) __builtin_trap();
    ++hints;
  }
  const std::string_view tail = std::string_view(output).substr(hints);
  if (tail.substr(0, 5) != "Line " || tail.back() != '\n') __builtin_trap();
  for (char c : tail) {
    if (c != '\n' && !isPrintableLine(std::string_view(&c, 1))) {
      __builtin_trap();
    }
  }
  return 0;
}
