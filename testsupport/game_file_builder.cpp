// game_file_builder.cpp: lays out the records of every table, then the names.
#include "testsupport/game_file_builder.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "gamedata/table_layout.h"

namespace {

// The string area behind the last table: each name added gets its own copy,
// ended by a zero byte, and the stored pointer that leads to it.
struct NameArea {
  int64_t start = 0;  // file offset of the area
  uint32_t delta = 0;
  std::string bytes;
  uint32_t add(const std::string& name) {
    auto at = start + static_cast<int64_t>(bytes.size());
    auto pointer = static_cast<uint32_t>(at) + delta;
    bytes += name;
    bytes += '\0';
    return pointer;
  }
  // A zero pointer for an empty name.
  uint32_t addOptional(const std::string& name) {
    return name.empty() ? 0 : add(name);
  }
};

// The offset just behind the furthest table of `layout`.
int64_t endOfTables(const TableLayout& t) {
  const int64_t ends[] = {
      t.suffixes.end(), t.dumperItems.end(),  t.uniqueItems.end(),
      t.monsters.end(), t.availability.end(), t.bosses.end(),
      t.spells.end(),
  };
  return *std::max_element(std::begin(ends), std::end(ends));
}

// Only as many rows as the table holds are stored.
template <typename Record>
int rowsToStore(const std::vector<Record>& records, const TableSpan& span) {
  return std::min(static_cast<int>(records.size()), span.rows);
}

// Appends to `records` the rows of `span` left out, each made by `make`
// from its row number.
template <typename Record, typename Make>
void fillRows(std::vector<Record>& records, const TableSpan& span,
              Make&& make) {
  for (int row = static_cast<int>(records.size()); row < span.rows; ++row) {
    records.push_back(make(row));
  }
}

// `word` and the row number: the name of a row that was left out.
std::string fillerName(const char* word, int row) {
  return std::string(word) + " " + std::to_string(row);
}

// `rows` with every row left out added: named, as in a real release, and
// with every other field 0.
GameFileRows withEveryRowNamed(GameFileRows rows, const TableLayout& t) {
  fillRows(rows.prefixes, t.prefixes, [](int row) {
    return AffixRecord{fillerName("Prefix", row), 0, 0, 0, 0, 0, 0};
  });
  fillRows(rows.suffixes, t.suffixes, [](int row) {
    return AffixRecord{fillerName("Suffix", row), 0, 0, 0, 0, 0, 0};
  });
  fillRows(rows.items, t.dumperItems, [](int row) {
    return ItemRecord{fillerName("Item", row), 0, 0, 0, ""};
  });
  fillRows(rows.uniqueItems, t.uniqueItems, [](int row) {
    return UniqueItemRecord{fillerName("Unique", row), 0};
  });
  fillRows(rows.monsters, t.monsters, [](int row) {
    return MonsterRecord{fillerName("Monster", row), 0, 0, 0};
  });
  fillRows(rows.bosses, t.bosses, [](int row) {
    return UniqueMonsterRecord{fillerName("Boss", row), 0, 0, 0};
  });
  fillRows(rows.spells, t.spells, [](int row) {
    return SpellRecord{fillerName("Spell", row), 0};
  });
  return rows;
}

}  // namespace

std::string buildGameFile(const GameFileRows& rows) {
  return buildGameFileForProfile(rows, selectVersionProfile(rows.version));
}

std::string buildGameFileForProfile(const GameFileRows& given,
                                    const VersionProfile& p) {
  const TableLayout t = tableLayoutOf(p);
  const GameFileRows rows = withEveryRowNamed(given, t);
  const int64_t tablesEnd = endOfTables(t);
  std::string bytes(static_cast<std::size_t>(tablesEnd), '\0');
  NameArea names{tablesEnd, p.imageBaseDelta, {}};

  for (int i = 0; i < rowsToStore(rows.prefixes, t.prefixes); ++i) {
    const AffixRecord& row = rows.prefixes[static_cast<std::size_t>(i)];
    storeAffixRecord(t.prefixes, i, row, names.add(row.name), &bytes);
  }
  for (int i = p.prefixRows; i < p.firstSuffixRecord; ++i) {
    storeAffixRecord(t.prefixes, i, rows.skippedAffix,
                     names.add(rows.skippedAffix.name), &bytes);
  }
  for (int i = 0; i < rowsToStore(rows.suffixes, t.suffixes); ++i) {
    const AffixRecord& row = rows.suffixes[static_cast<std::size_t>(i)];
    storeAffixRecord(t.suffixes, i, row, names.add(row.name), &bytes);
  }
  for (int i = 0; i < rowsToStore(rows.items, t.dumperItems); ++i) {
    const ItemRecord& row = rows.items[static_cast<std::size_t>(i)];
    uint32_t name = names.add(row.name);
    storeItemRecord(t.dumperItems, i, row, name,
                    names.addOptional(row.shortName), &bytes);
  }
  for (int i = 0; i < rowsToStore(rows.uniqueItems, t.uniqueItems); ++i) {
    const UniqueItemRecord& row = rows.uniqueItems[static_cast<std::size_t>(i)];
    storeUniqueItemRecord(t, i, row, names.add(row.name), &bytes);
  }
  for (int i = 0; i < rowsToStore(rows.monsters, t.monsters); ++i) {
    const MonsterRecord& row = rows.monsters[static_cast<std::size_t>(i)];
    storeMonsterRecord(t, i, row, names.add(row.name), &bytes);
  }
  for (int i = 0; i < rowsToStore(rows.bosses, t.bosses); ++i) {
    const UniqueMonsterRecord& row = rows.bosses[static_cast<std::size_t>(i)];
    storeUniqueMonsterRecord(t, i, row, names.add(row.name), &bytes);
  }
  for (int i = 0; i < rowsToStore(rows.spells, t.spells); ++i) {
    const SpellRecord& row = rows.spells[static_cast<std::size_t>(i)];
    storeSpellRecord(t, i, row, names.add(row.name), &bytes);
  }
  if (p.nightmareBonusOffset != 0) {
    putByte(p.nightmareBonusOffset, rows.nightmareBonus, &bytes);
  }
  if (p.hellBonusOffset != 0)
    putByte(p.hellBonusOffset, rows.hellBonus, &bytes);
  return bytes + names.bytes;
}

bool writeBytesFile(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

bool writeGameFile(const std::string& path, const GameFileRows& rows) {
  return writeBytesFile(path, buildGameFile(rows));
}
