// answer_fuzzer.cpp: arbitrary typed lines through parse, evaluation and
// report, against loaded worlds and the empty tables of a failed open.
//
// The first byte picks the tables (see fuzzWorld), the game version (the
// world's own for the Hellfire and v1.07 worlds) and whether names are
// matched as the game shows them; the rest is the line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "checker/answer.h"
#include "checker/parser.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int which = (data[0] & 0x7F) % kFuzzWorlds;
  const FuzzWorld& world = fuzzWorld(which);
  const GameVersion versions[] = {GameVersion::kDiablo109,
                                  GameVersion::kDiablo107,
                                  GameVersion::kHellfire101};
  const GameVersion version =
      which >= 3 ? world.version : versions[(data[0] / 5) % 3];
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  lowerAscii(&line);
  std::vector<ParsedItem> items;
  static NameScan scan;
  ParseResult parse;
  if ((data[0] & 0x80) != 0) {
    parse =
        parseShownName(world.tables, world.index.names, line, &scan, &items);
  } else {
    parse = parseItemName(world.tables, world.index.names, line, &scan);
    items.assign(1, parse.item);
  }
  if (!parse.parsed) {
    if (parse.message.empty()) __builtin_trap();
    return 0;
  }
  if (items.empty()) __builtin_trap();
  // Every switch on, as the prompt loop may run them.
  AnswerOptions options = answerOptionsOf(version);
  options.nameDroppers = options.nameSources = true;
  options.showGameBox = true;
  static AnswerScratch scratch;
  for (const ParsedItem& item : items) {
    ItemReport report;
    evaluateItem(world.tables, world.index, options, item, &scratch, &report);
    if (report.results.empty()) __builtin_trap();
  }
  return 0;
}
