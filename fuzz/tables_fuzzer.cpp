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
#include "gamedata/table_layout.h"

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
  const TableLayout t = tableLayoutOf(p);
  std::string out;
  // The prefixes, the terminating record and the suffixes as one run.
  TableSpan affixes = t.prefixes;
  affixes.rows = p.firstSuffixRecord + p.suffixRows;
  walkTable(affixes, [&](int, int64_t r) {
    writeAffixRow(readAffixRecord(reader, r), out);
  });
  walkTable(t.dumperItems, [&](int, int64_t r) {
    writeItemRow(readItemRecord(reader, r), out);
  });
  walkTable(t.uniqueItems, [&](int, int64_t r) {
    writeUniqueItemRow(readUniqueItemRecord(reader, r), out);
  });
  walkTable(t.monsters, [&](int row, int64_t r) {
    writeMonsterRow(readMonsterRecord(reader, p, r, row), out);
  });
  walkTable(t.bosses, [&](int, int64_t r) {
    UniqueMonsterRecord boss = readUniqueMonsterRecord(reader, r);
    writeUniqueMonsterRow(boss, readAvailability(reader, p, boss.baseType),
                          out);
  });
  return 0;
}
