// extract.cpp: copies the seven game tables out of the executable, showing a
// dot per entry while the file is read.
#include <cstdio>

#include "checker/tables.h"
#include "gamedata/exe_reader.h"
#include "gamedata/records.h"
#include "gamedata/table_layout.h"

namespace {

// One occurrence byte as its two bits: `first` for 0x10, `second` for 0x01,
// both for 0x11, neither for 0x00 or any other value.
OccursMask occursBits(int byte, OccursMask first, OccursMask second) {
  switch (byte) {
    case kOccursFirst: return first;
    case kOccursSecond: return second;
    case kOccursBoth: return first | second;
    default: return 0;
  }
}

std::string lowered(std::string name) {
  lowerAscii(name);
  return name;
}

void printDot(std::FILE* progress) {
  std::fputc('.', progress);
  std::fflush(progress);
}

AffixEntry affixEntryOf(const AffixRecord& record) {
  AffixEntry entry;
  entry.name = lowered(record.name);
  entry.qlvl = record.qlvl;
  entry.occursMask =
      occursBits(record.occursBowJewelry, kOccursBow, kOccursJewelry) |
      occursBits(record.occursWeaponStaff, kOccursWeapon, kOccursStaff) |
      occursBits(record.occursArmorShield, kOccursArmor, kOccursShield);
  entry.comboGroup = record.comboGroup;
  return entry;
}

// Walks the table of `span` and fills `entries` with one entry per row from
// `entryOf(row, recordStart)`, printing the caption first and a dot after
// each entry.
template <typename Entry, typename EntryOf>
void extractTable(std::FILE* progress, const char* caption,
                  const TableSpan& span, std::vector<Entry>& entries,
                  EntryOf&& entryOf) {
  std::fputs(caption, progress);
  entries.assign(static_cast<std::size_t>(span.rows), Entry{});
  walkTable(span, [&](int row, int64_t record) {
                entries[static_cast<std::size_t>(row)] = entryOf(row, record);
                printDot(progress);
              });
}

BossEntry bossEntryOf(const UniqueMonsterRecord& record,
                      const std::vector<MonsterEntry>& monsters) {
  BossEntry entry;
  entry.name = lowered(record.name);
  entry.level = record.level;
  // A base type beyond the monster table names no monster: the boss is
  // then unavailable.
  if (record.baseType < static_cast<int>(monsters.size())) {
    const MonsterEntry& base =
        monsters[static_cast<std::size_t>(record.baseType)];
    entry.available = base.available;
    entry.mlvl = base.mlvl + 4;
  } else {
    entry.available = 0;
    entry.mlvl = 4;
  }
  // A boss on level 0 is placed by a quest, not on a dungeon level.
  if (record.level == 0) entry.available = 0;
  return entry;
}

}  // namespace

OccursMask classFitBit(ItemClass itemClass) {
  switch (itemClass) {
    case kClassWeapon: return kOccursWeapon;
    case kClassBow: return kOccursBow;
    case kClassShield: return kOccursShield;
    case kClassArmor: return kOccursArmor;
    case kClassStaff: return kOccursStaff;
    case kClassJewelry: return kOccursJewelry;
    default: return 0;
  }
}

void lowerAscii(std::string& text) {
  // Without a branch per byte, so that the compiler can do many at once.
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool capital = static_cast<unsigned char>(byte - 'A') < 26;
    c = static_cast<char>(byte | (capital ? 0x20 : 0));
  }
}

bool extractGameTables(const Config& config, const VersionProfile& profile,
                       GameTables& tables, std::FILE* progress) {
  GameExeReader reader;
  if (!openGameExe(reader, config.gameExePath, profile.imageBaseDelta)) {
    return false;
  }
  const TableLayout layout = tableLayoutOf(profile);
  extractTable(progress, "extracting prefix data: ", layout.prefixes,
               tables.prefixes, [&](int, int64_t r) {
                 return affixEntryOf(readAffixRecord(reader, r));
               });
  extractTable(progress, "\nextracting suffix data: ", layout.suffixes,
               tables.suffixes, [&](int, int64_t r) {
                 return affixEntryOf(readAffixRecord(reader, r));
               });
  extractTable(progress, "\nextracting item data: ", layout.checkerItems,
               tables.baseItems, [&](int, int64_t r) {
                 ItemRecord record = readItemRecord(reader, r);
                 BaseItemEntry entry;
                 entry.name = lowered(record.name);
                 entry.qlvl = record.qlvl;
                 entry.itemClass =
                     static_cast<ItemClass>(itemGroupOf(record.itemType));
                 entry.shortName = lowered(record.shortName);
                 return entry;
               });
  extractTable(progress, "\nextracting unique item data: ",
               layout.uniqueItems, tables.uniqueItems, [&](int, int64_t r) {
                 UniqueItemRecord record = readUniqueItemRecord(reader, r);
                 return UniqueItemEntry{lowered(record.name), record.qlvl};
               });
  extractTable(progress, "\nextracting monster data: ", layout.monsters,
               tables.monsters, [&](int row, int64_t r) {
                 MonsterRecord record =
                     readMonsterRecord(reader, profile, r, row);
                 return MonsterEntry{lowered(record.name), record.mlvl,
                                     firstLevelOf(record.minLevel),
                                     record.available};
               });
  // Bosses copy values from their base type, so monsters come first.
  extractTable(progress, "\nextracting unique monster data: ", layout.bosses,
               tables.bosses, [&](int, int64_t r) {
                 return bossEntryOf(readUniqueMonsterRecord(reader, r),
                                    tables.monsters);
               });
  extractTable(progress, "\nextracting spell data: ", layout.spells,
               tables.spells, [&](int, int64_t r) {
                 SpellRecord record = readSpellRecord(reader, r);
                 return SpellEntry{lowered(record.name), record.staffQlvl};
               });
  tables.nightmareBonus = readByteAt(reader, profile.nightmareBonusOffset);
  tables.hellBonus = readByteAt(reader, profile.hellBonusOffset);
  buildNameIndex(tables);
  buildDropLevelIndex(tables);
  return true;
}
