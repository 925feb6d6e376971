// tables_fuzzer.cpp: an arbitrary file as the game executable, through the
// checker's extraction and all five row writers of the dumper.
//
// The first byte picks the layout (see fuzzProfile); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "checker/tables.h"
#include "dumper/rows.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const VersionProfile p = fuzzProfile(data[0] % 4);
  Config config;
  config.gameExePath = writeFuzzFile("tables", data + 1, size - 1);

  static GameTables tables;
  tables = GameTables{};
  extractGameTables(config, p, tables, nullSink());

  GameExeReader reader;
  if (!openGameExe(reader, config.gameExePath, p.imageBaseDelta)) return 0;
  std::string out;
  walkRecords(p.prefixTableOffset, kPrefixRows + 1 + kSuffixRows, 48,
              [&](int, int64_t r) { writeAffixRow(reader, r, out); });
  walkRecords(p.itemTableOffset, kDumperItemRows, ItemRecord::kSize,
              [&](int, int64_t r) { writeItemRow(reader, r, out); });
  walkRecords(p.uniqueItemTableOffset, kUniqueItemRows,
              UniqueItemRecord::kSize,
              [&](int, int64_t r) { writeUniqueItemRow(reader, r, out); });
  walkRecords(p.monsterTableOffset, kMonsterRows, MonsterRecord::kSize,
              [&](int row, int64_t r) {
                writeMonsterRow(reader, p, r, row, out);
              });
  walkRecords(p.uniqueMonsterTableOffset, kUniqueMonsterRows,
              UniqueMonsterRecord::kSize, [&](int, int64_t r) {
                writeUniqueMonsterRow(reader, p, r, out);
              });
  return 0;
}
