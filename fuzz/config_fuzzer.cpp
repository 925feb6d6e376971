// config_fuzzer.cpp: arbitrary bytes as a configuration file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gamedata/config.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int lines : {kDumperConfigLines, kCheckerConfigLines}) {
    Config config;
    parseConfigText(text, lines, &config);
    if (config.gameExePath.size() > kConfigLinePiece) __builtin_trap();
  }
  return 0;
}
