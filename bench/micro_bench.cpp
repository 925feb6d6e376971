// micro_bench.cpp: table extraction, the name index build, answering typed
// names, and one dump report, on the full-size sample world (every row
// named).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "checker/answer.h"
#include "checker/extract.h"
#include "checker/parser.h"
#include "checker/tables.h"
#include "dumper/rows.h"
#include "gamedata/table_layout.h"
#include "sample/sample_world.h"

namespace {

// The sample world written once to a temporary file.
const std::string& sampleFile() {
  // The static's initialiser runs on the first call alone, so the file is written once per process
  // and later calls just return the path.
  static const std::string path = [] {
    std::string p =
        (std::filesystem::temp_directory_path() / "zg_bench_sample.exe")
            .string();
    writeGameFile(p, sampleWorld());
    return p;
  }();
  return path;
}

// Takes the output that extractGameTables writes, so the terminal's speed stays out of the
// timings; the one stream is shared and stays open between calls.
std::FILE* nullSink() {
  static std::FILE* sink = std::fopen("/dev/null", "wb");
  return sink;
}

// Unique items, affixed items, misfits and parse failures.
const std::vector<std::string> kNames = {
    "Brinewoven Reed Flail of the Hawk",
    "Tidecaller",
    "Gleaming Reed Flail",
    "Keen Glass Dirk of the Deep",
    "Hallowed Iron Maul of Ruin",
    "Driftwood Staff of Tidal Surge",
    "Keen Hornbow of Swiftness",
    "Runed Tide Ring of Mending",
    "Sword of Nothing",
    "Shiny Tortoise Shield",
    "Pale Orrery",
    "Ironclad Scale Hauberk of Warding",
};

// Times a whole extraction. The configuration and profile are made before the loop, and so is the
// sample file if no earlier call wrote it.
void BM_ExtractTables(benchmark::State& state) {
  Config config;
  config.gameVersion = GameVersion::kDiablo109;
  config.gameExePath = sampleFile();
  const VersionProfile profile = selectVersionProfile(GameVersion::kDiablo109);
  for (auto _ : state) {
    // New tables each round, so no round starts from filled ones; constructing and freeing them is
    // part of the time.
    GameTables tables;
    benchmark::DoNotOptimize(
        extractGameTables(config, profile, nullSink(), &tables));
  }
}
BENCHMARK(BM_ExtractTables)->Unit(benchmark::kMillisecond);

// The index build alone, the larger part of the extraction; each round also
// frees the index of the round before.
void BM_BuildNameIndex(benchmark::State& state) {
  Config config;
  config.gameExePath = sampleFile();
  static GameTables tables;
  extractGameTables(config, selectVersionProfile(GameVersion::kDiablo109),
                    nullSink(), &tables);
  static NameIndex names;
  for (auto _ : state) {
    names = buildNameIndex(tables);
    // Using the result's address keeps the compiler from dropping the build as unused work.
    benchmark::DoNotOptimize(names.fail.data());
  }
}
BENCHMARK(BM_BuildNameIndex)->Unit(benchmark::kMicrosecond);

// Times one typed name per round, from lower-casing to the evaluated report; extraction and the
// index build stay outside the loop.
void BM_AnswerTypedName(benchmark::State& state) {
  Config config;
  config.gameExePath = sampleFile();
  static GameTables tables;
  extractGameTables(config, selectVersionProfile(GameVersion::kDiablo109),
                    nullSink(), &tables);
  static const CheckerIndex index =
      buildCheckerIndex(tables, selectVersionProfile(GameVersion::kDiablo109));
  const AnswerOptions options = answerOptionsOf(GameVersion::kDiablo109);
  // These outlive the rounds, so each answer reuses the same objects.
  NameScan scan;
  ItemReport report;
  AnswerScratch scratch;
  std::size_t next = 0;
  for (auto _ : state) {
    // A copy, because lowerAscii changes its argument in place and kNames must keep its spelling
    // for the next pass.
    std::string line = kNames[next];
    // Steps through the 12 names in turn: after 11 comes (11 + 1) % 12 = 0.
    next = (next + 1) % kNames.size();
    lowerAscii(&line);
    const ParseResult r = parseItemName(tables, index.names, line, &scan);
    // A name that fails to parse costs only the parse, so the result is an average over the mix.
    if (r.parsed) {
      evaluateItem(tables, index, options, r.item, &scratch, &report);
      benchmark::DoNotOptimize(report);
    }
  }
  // One name per round, so items per second reads as names per second.
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AnswerTypedName);

// The reader is opened once before the loop; a round reads and formats every item row.
void BM_ItemReport(benchmark::State& state) {
  const VersionProfile p = selectVersionProfile(GameVersion::kDiablo109);
  GameExeReader reader;
  openGameExe(reader, sampleFile(), p.imageBaseDelta);
  for (auto _ : state) {
    // Starts again from the heading each round, since writeItemRow is handed the same string for
    // each row.
    std::string text = itemReportHeading(sampleFile());
    const TableSpan items = tableLayoutOf(p).dumperItems;
    for (int row = 0; row < items.rows; ++row) {
      writeItemRow(readItemRecord(reader, items, row), &text);
    }
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_ItemReport)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
