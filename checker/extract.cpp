// extract.cpp: copies the seven game tables out of the executable, showing a
// dot per entry while the file is read.
#include <cstdio>

#include "checker/tables.h"
#include "gamedata/exe_reader.h"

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

std::string readLoweredName(GameExeReader& reader, int64_t pointerField) {
  std::string name = readNameAt(reader, pointerField);
  lowerAscii(name);
  return name;
}

void printDot(std::FILE* progress) {
  std::fputc('.', progress);
  std::fflush(progress);
}

void readAffix(GameExeReader& reader, int64_t r, AffixEntry& entry) {
  entry.name = readLoweredName(reader, r + AffixRecord::kNamePointer);
  entry.qlvl = readByteAt(reader, r + AffixRecord::kQlvl);
  entry.occursMask =
      occursBits(readByteAt(reader, r + AffixRecord::kOccursBowJewelry),
                 kOccursBow, kOccursJewelry) |
      occursBits(readByteAt(reader, r + AffixRecord::kOccursWeaponStaff),
                 kOccursWeapon, kOccursStaff) |
      occursBits(readByteAt(reader, r + AffixRecord::kOccursArmorShield),
                 kOccursArmor, kOccursShield);
  entry.comboGroup = readByteAt(reader, r + AffixRecord::kComboGroup);
}

// Walks `rowCount` records and fills `entries` with `fill(row, offset)`,
// printing the caption first and a dot after each entry.
template <typename Fill>
void extractTable(std::FILE* progress, const char* caption, int64_t offset,
                  int rowCount, int64_t stride, Fill&& fill) {
  std::fputs(caption, progress);
  walkRecords(offset, rowCount, stride, [&](int row, int64_t record) {
    fill(row, record);
    printDot(progress);
  });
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
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

bool extractGameTables(const Config& config, const VersionProfile& profile,
                       GameTables& tables, std::FILE* progress) {
  GameExeReader reader;
  if (!openGameExe(reader, config.gameExePath, profile.imageBaseDelta)) {
    return false;
  }
  const int64_t prefixes = profile.prefixTableOffset;
  extractTable(progress, "extracting prefix data: ", prefixes, kPrefixRows,
               AffixRecord::kSize, [&](int row, int64_t r) {
                 readAffix(reader, r, tables.prefixes[row]);
               });
  extractTable(progress, "\nextracting suffix data: ",
               prefixes + kSuffixTableSkip, kSuffixRows, AffixRecord::kSize,
               [&](int row, int64_t r) {
                 readAffix(reader, r, tables.suffixes[row]);
               });
  extractTable(progress, "\nextracting item data: ", profile.itemTableOffset,
               kCheckerItemRows, ItemRecord::kSize, [&](int row, int64_t r) {
                 BaseItemEntry& entry = tables.baseItems[row];
                 entry.name = readLoweredName(reader, r + ItemRecord::kNamePointer);
                 entry.qlvl = readByteAt(reader, r + ItemRecord::kQlvl);
                 entry.itemClass = static_cast<ItemClass>(itemGroupOf(
                     readByteAt(reader, r + ItemRecord::kItemType)));
               });
  extractTable(progress, "\nextracting unique item data: ",
               profile.uniqueItemTableOffset, kUniqueItemRows,
               UniqueItemRecord::kSize, [&](int row, int64_t r) {
                 UniqueItemEntry& entry = tables.uniqueItems[row];
                 entry.name =
                     readLoweredName(reader, r + UniqueItemRecord::kNamePointer);
                 entry.qlvl = readByteAt(reader, r + UniqueItemRecord::kQlvl);
               });
  extractTable(progress, "\nextracting monster data: ",
               profile.monsterTableOffset, kMonsterRows, MonsterRecord::kSize,
               [&](int row, int64_t r) {
                 MonsterEntry& entry = tables.monsters[row];
                 entry.name =
                     readLoweredName(reader, r + MonsterRecord::kNamePointer);
                 entry.mlvl = readByteAt(reader, r + MonsterRecord::kMlvl);
                 entry.firstLevel =
                     firstLevelOf(readByteAt(reader, r + MonsterRecord::kMinLevel));
                 entry.available = readAvailability(reader, profile, row);
               });
  // Bosses copy values from their base type, so monsters come first.
  extractTable(progress, "\nextracting unique monster data: ",
               profile.uniqueMonsterTableOffset, kUniqueMonsterRows,
               UniqueMonsterRecord::kSize, [&](int row, int64_t r) {
                 BossEntry& entry = tables.bosses[row];
                 int baseType = readByteAt(reader, r + UniqueMonsterRecord::kBaseType);
                 entry.name =
                     readLoweredName(reader, r + UniqueMonsterRecord::kNamePointer);
                 entry.level = readByteAt(reader, r + UniqueMonsterRecord::kLevel);
                 // A base type beyond the monster table names no monster: the
                 // boss is then unavailable.
                 if (baseType < kMonsterRows) {
                   entry.available = tables.monsters[baseType].available;
                   entry.mlvl = tables.monsters[baseType].mlvl + 4;
                 } else {
                   entry.available = 0;
                   entry.mlvl = 4;
                 }
                 if (readByteAt(reader, r + UniqueMonsterRecord::kExcluded) != 0) {
                   entry.available = 0;
                 }
               });
  extractTable(progress, "\nextracting spell data: ", profile.spellTableOffset,
               kSpellRows, SpellRecord::kSize, [&](int row, int64_t r) {
                 SpellEntry& entry = tables.spells[row];
                 entry.name = readLoweredName(reader, r + SpellRecord::kNamePointer);
                 entry.staffQlvl = readByteAt(reader, r + SpellRecord::kStaffQlvl);
               });
  tables.nightmareBonus = readByteAt(reader, profile.nightmareBonusOffset);
  tables.hellBonus = readByteAt(reader, profile.hellBonusOffset);
  return true;
}
