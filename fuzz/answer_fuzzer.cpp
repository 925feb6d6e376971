// answer_fuzzer.cpp: arbitrary typed lines through parse, evaluation and
// report, against loaded worlds and the empty tables of a failed open.
//
// The first byte picks the tables, the game version and whether names are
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
  const GameTables& tables = fuzzTables(data[0] % 3);
  const GameVersion versions[] = {kDiablo109, kDiablo107, kHellfire101};
  const GameVersion version = versions[(data[0] / 3) % 3];
  std::string line(reinterpret_cast<const char*>(data + 1), size - 1);
  std::vector<ParsedItem> items(1);
  std::string_view message;
  static NameScan scan;
  const bool parsed =
      (data[0] & 0x80) != 0
          ? parseShownName(tables, &line, &scan, &items, &message)
          : parseItemName(tables, &line, &scan, &items[0], &message);
  if (!parsed) {
    if (message.empty()) __builtin_trap();
    return 0;
  }
  if (items.empty()) __builtin_trap();
  for (const ParsedItem& item : items) {
    ItemReport report = evaluateItem(tables, version, item);
    if (report.results.empty()) __builtin_trap();
  }
  return 0;
}
