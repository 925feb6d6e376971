// tables_fuzzer.cpp: an arbitrary file as the game executable, through the
// checker's extraction and all five row writers of the dumper.
//
// The first byte picks the layout (see fuzzProfile); the rest is the file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "checker/checker_index.h"
#include "checker/extract.h"
#include "checker/item_box.h"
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
  // The indexes are built from whatever the file held.
  if (extractGameTables(config, p, nullSink(), &tables)) {
    static CheckerIndex index;
    index = buildCheckerIndex(tables, p);
    // What the game shows on items of whatever powers the file holds.
    static std::string box;
    for (bool hellfire : {false, true}) {
      for (std::size_t row = 0; row < tables.uniqueItems.size(); ++row) {
        box.clear();
        appendUniqueItemBox(tables, hellfire, static_cast<int>(row), &box);
      }
      for (std::size_t row = 0;
           row < tables.baseItems.size() && row < tables.prefixes.size() &&
           row < tables.suffixes.size();
           ++row) {
        ResolvedItem item;
        item.base = &tables.baseItems[row];
        item.prefix = &tables.prefixes[row];
        item.suffix = &tables.suffixes[row];
        box.clear();
        appendItemBox(tables, hellfire, std::span(&item, 1), &box);
      }
    }
  }

  GameExeReader reader;
  if (!openGameExe(reader, config.gameExePath, p.imageBaseDelta)) return 0;
  const TableLayout t = tableLayoutOf(p);
  std::string out;
  // The prefixes, the terminating record and the suffixes as one run.
  TableSpan affixes = t.prefixes;
  affixes.rows = p.firstSuffixRecord + p.suffixRows;
  for (int row = 0; row < affixes.rows; ++row) {
    writeAffixRow(readAffixRecord(reader, affixes, row), &out);
  }
  for (int row = 0; row < t.dumperItems.rows; ++row) {
    writeItemRow(readItemRecord(reader, t.dumperItems, row), &out);
  }
  for (int row = 0; row < t.uniqueItems.rows; ++row) {
    writeUniqueItemRow(readUniqueItemRecord(reader, t, row), &out);
  }
  for (int row = 0; row < t.monsters.rows; ++row) {
    writeMonsterRow(readMonsterRecord(reader, t, row), &out);
  }
  for (int row = 0; row < t.bosses.rows; ++row) {
    UniqueMonsterRecord boss = readUniqueMonsterRecord(reader, t, row);
    writeUniqueMonsterRow(boss, readAvailability(reader, t, boss.baseType),
                          &out);
  }
  return 0;
}
