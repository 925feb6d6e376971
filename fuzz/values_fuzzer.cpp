// values_fuzzer.cpp: line 10's value maths on arbitrary prices, affix
// values and multipliers, and staff charges.
//
// The input fills, as 4-byte little-endian numbers (0 past its end), the
// cost of each base item of the small fuzz world, each affix's power,
// params, values and multiplier, and each spell's charges and cost per
// charge. Every name of a fixed list is then answered with line 10 on, and
// lowestValue is checked over every base, prefix, suffix and spell.
#include <cstddef>
#include <cstdint>
#include <string>

#include "checker/answer.h"
#include "checker/item_sources.h"
#include "checker/parser.h"
#include "fuzz/fuzz_support.h"

namespace {

struct Numbers {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  int32_t next() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i, ++at) {
      const uint32_t byte = at < size ? data[at] : 0;
      value |= byte << (8 * i);
    }
    return static_cast<int32_t>(value);
  }
};

void fillAffix(Numbers& n, AffixEntry* affix) {
  affix->power = n.next();
  affix->param1 = n.next();
  affix->param2 = n.next();
  affix->minValue = n.next();
  affix->maxValue = n.next();
  affix->multiplier = n.next();
}

// Names of the small world: plain, magic, staves with a spell, uniques.
constexpr const char* kNames[] = {
    "flail",
    "reed flail",
    "fine flail",
    "keen flail",
    "flail of sparks",
    "fine reed flail of the fox",
    "keen rod",
    "rod of sparks",
    "fine rod of sparks",
    "vest",
    "fine vest",
    "flail of doom",
    "sparks",
    "keen flail of the fox",
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const FuzzWorld& small = fuzzWorld(1);
  static FuzzWorld world;
  world.tables = small.tables;
  Numbers n{data, size};
  GameTables& t = world.tables;
  for (std::size_t i = 0; i < 5 && i < t.baseItems.size(); ++i) {
    t.baseItems[i].cost = n.next();
  }
  for (std::size_t i = 0; i < 3 && i < t.prefixes.size(); ++i) {
    fillAffix(n, &t.prefixes[i]);
  }
  for (std::size_t i = 0; i < 2 && i < t.suffixes.size(); ++i) {
    fillAffix(n, &t.suffixes[i]);
  }
  if (!t.spells.empty()) {
    t.spells[0].fewestCharges = n.next();
    t.spells[0].mostCharges = n.next();
    t.spells[0].costPerCharge = n.next();
  }
  const VersionProfile profile = selectVersionProfile(GameVersion::kDiablo109);
  world.index = buildCheckerIndex(t, profile);

  // An item with an affix or a spell is worth at least 1, however the
  // numbers add up; the maths itself must neither overflow nor divide by 0.
  for (std::size_t b = 0; b < 5 && b < t.baseItems.size(); ++b) {
    const int32_t cost = t.baseItems[b].cost;
    for (int p = -1; p < 3; ++p) {
      const AffixEntry* prefix =
          p < 0 ? nullptr : &t.prefixes[static_cast<std::size_t>(p)];
      for (int s = -1; s < 3; ++s) {
        const AffixEntry* suffix =
            s < 0 || s == 2 ? nullptr
                            : &t.suffixes[static_cast<std::size_t>(s)];
        const SpellEntry* spell = s == 2 ? &t.spells[0] : nullptr;
        const int64_t value = lowestValue(cost, prefix, suffix, spell);
        if ((prefix != nullptr || suffix != nullptr || spell != nullptr) &&
            value < 1) {
          __builtin_trap();
        }
      }
    }
  }

  AnswerOptions options = answerOptionsOf(GameVersion::kDiablo109);
  options.nameDroppers = options.nameSources = true;
  static AnswerScratch scratch;
  static NameScan scan;
  for (const char* name : kNames) {
    std::string line = name;
    const ParseResult parse = parseItemName(t, world.index.names, line, &scan);
    if (!parse.parsed) continue;
    ItemReport report;
    evaluateItem(t, world.index, options, parse.item, &scratch, &report);
    if (report.results.empty()) __builtin_trap();
  }
  return 0;
}
