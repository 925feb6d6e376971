// prompt_fuzzer.cpp: the prompt loop end to end on arbitrary standard input
// bytes, logging every answer.
//
// The first byte picks the tables (see fuzzWorld; the Hellfire and v1.07
// worlds run as their own release) and the switches; the rest is what the
// user types.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "checker/prompt_loop.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static CheckerRun run;
  const FuzzWorld& world = fuzzWorld(data[0] % kFuzzWorlds);
  run.tables = world.tables;
  run.index = world.index;
  run.config.gameVersion = world.version != GameVersion::kDiablo109
                               ? world.version
                           : (data[0] & 0x10) ? GameVersion::kDiablo107
                                              : GameVersion::kDiablo109;
  run.profile = selectVersionProfile(run.config.gameVersion);
  run.config.nameDroppers = run.config.nameSources = (data[0] & 0x02) != 0;
  run.config.showItemInfo = (data[0] & 0x20) != 0;
  run.config.showLocation = (data[0] & 0x40) != 0;
  run.config.matchShownNames = (data[0] & 0x08) != 0;
  run.config.suggestNames = (data[0] & 0x04) != 0;
  run.config.showGameBox = (data[0] & 0x80) != 0;
  // The log, a file of this process's own, removed when fuzzing ends.
  static const std::string logPath = writeFuzzFile("log", nullptr, 0);
  static const int removeAtExit =
      std::atexit([] { std::remove(logPath.c_str()); });
  (void)removeAtExit;
  run.log = AnswerLog{};
  openAnswerLog(run.log, "-f:" + logPath, run.config, nullSink());
  emptyAnswerLog(run.log);
  LineSource source;
  source.fromStandardInput = false;
  source.text =
      std::string_view(reinterpret_cast<const char*>(data + 1), size - 1);
  source.ctrlZEndsInput = (data[0] & 0x80) != 0;
  if (runPromptLoop(source, nullSink(), &run) != 0) __builtin_trap();
  return 0;
}
