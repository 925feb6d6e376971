// game_file_builder.cpp: lays out the records of every table, then the names.
#include "testsupport/game_file_builder.h"

#include <algorithm>
#include <cstdio>

#include "gamedata/records.h"
#include "gamedata/version_profile.h"

namespace {

// Collects the names and the pointer fields that refer to them, so that the
// string area can be placed behind the last table once all tables are known.
struct NameArea {
  std::vector<std::pair<int64_t, std::string>> pointers;  // field, name
  void add(int64_t pointerField, const std::string& name) {
    pointers.emplace_back(pointerField, name);
  }
};

void putAffix(std::string& bytes, NameArea& names, int64_t at,
              const AffixRow& row) {
  names.add(at + AffixRecord::kNamePointer, row.name);
  putByte(bytes, at + AffixRecord::kQlvl, row.qlvl);
  putByte(bytes, at + AffixRecord::kOccursBowJewelry, row.occursBowJewelry);
  putByte(bytes, at + AffixRecord::kOccursWeaponStaff, row.occursWeaponStaff);
  putByte(bytes, at + AffixRecord::kOccursArmorShield, row.occursArmorShield);
  putByte(bytes, at + AffixRecord::kComboGroup, row.comboGroup);
  putByte(bytes, at + AffixRecord::kNotCursed, row.notCursed);
}

// The offset just behind the furthest table of `profile`.
int64_t endOfTables(const VersionProfile& p) {
  const int64_t ends[] = {
      p.prefixTableOffset + int64_t{kPrefixRows + 1 + kSuffixRows} * 48,
      p.itemTableOffset + int64_t{kDumperItemRows} * ItemRecord::kSize,
      p.uniqueItemTableOffset +
          int64_t{kUniqueItemRows} * UniqueItemRecord::kSize,
      p.monsterTableOffset + int64_t{kMonsterRows} * MonsterRecord::kSize,
      p.monsterAvailabilityOffset +
          int64_t{kMonsterRows} * p.monsterAvailabilityStride,
      p.uniqueMonsterTableOffset +
          int64_t{kUniqueMonsterRows} * UniqueMonsterRecord::kSize,
      p.spellTableOffset + int64_t{kSpellRows} * SpellRecord::kSize,
  };
  return *std::max_element(std::begin(ends), std::end(ends));
}

}  // namespace

void putByte(std::string& bytes, int64_t offset, int value) {
  if (offset < 0) return;
  auto at = static_cast<std::size_t>(offset);
  if (bytes.size() <= at) bytes.resize(at + 1, '\0');
  bytes[at] = static_cast<char>(value & 0xFF);
}

void putUint32(std::string& bytes, int64_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) {
    putByte(bytes, offset + i, static_cast<int>((value >> (8 * i)) & 0xFF));
  }
}

std::string buildGameFile(const GameFileRows& rows) {
  return buildGameFileForProfile(rows, selectVersionProfile(rows.version));
}

std::string buildGameFileForProfile(const GameFileRows& rows,
                                    const VersionProfile& p) {
  std::string bytes(static_cast<std::size_t>(endOfTables(p)), '\0');
  NameArea names;

  for (std::size_t i = 0; i < rows.prefixes.size(); ++i) {
    putAffix(bytes, names, p.prefixTableOffset + i * AffixRecord::kSize,
             rows.prefixes[i]);
  }
  putAffix(bytes, names,
           p.prefixTableOffset + int64_t{kPrefixRows} * AffixRecord::kSize,
           rows.skippedAffix);
  for (std::size_t i = 0; i < rows.suffixes.size(); ++i) {
    putAffix(bytes, names,
             p.prefixTableOffset + kSuffixTableSkip + i * AffixRecord::kSize,
             rows.suffixes[i]);
  }
  for (std::size_t i = 0; i < rows.items.size(); ++i) {
    int64_t at = p.itemTableOffset + i * ItemRecord::kSize;
    const ItemRow& row = rows.items[i];
    putByte(bytes, at + ItemRecord::kFindable, row.findable);
    putByte(bytes, at + ItemRecord::kItemType, row.itemType);
    names.add(at + ItemRecord::kNamePointer, row.name);
    putByte(bytes, at + ItemRecord::kQlvl, row.qlvl);
  }
  for (std::size_t i = 0; i < rows.uniqueItems.size(); ++i) {
    int64_t at = p.uniqueItemTableOffset + i * UniqueItemRecord::kSize;
    names.add(at + UniqueItemRecord::kNamePointer, rows.uniqueItems[i].name);
    putByte(bytes, at + UniqueItemRecord::kQlvl, rows.uniqueItems[i].qlvl);
  }
  for (std::size_t i = 0; i < rows.monsters.size(); ++i) {
    int64_t at = p.monsterTableOffset + i * MonsterRecord::kSize;
    const MonsterRow& row = rows.monsters[i];
    names.add(at + MonsterRecord::kNamePointer, row.name);
    putByte(bytes, at + MonsterRecord::kMinLevel, row.minLevel);
    putByte(bytes, at + MonsterRecord::kMlvl, row.mlvl);
    putByte(bytes, p.monsterAvailabilityOffset +
                       i * int64_t{p.monsterAvailabilityStride},
            row.available);
  }
  for (std::size_t i = 0; i < rows.bosses.size(); ++i) {
    int64_t at = p.uniqueMonsterTableOffset + i * UniqueMonsterRecord::kSize;
    const BossRow& row = rows.bosses[i];
    putByte(bytes, at + UniqueMonsterRecord::kBaseType, row.baseType);
    names.add(at + UniqueMonsterRecord::kNamePointer, row.name);
    putByte(bytes, at + UniqueMonsterRecord::kLevel, row.level);
    putByte(bytes, at + UniqueMonsterRecord::kExcluded, row.excluded);
  }
  for (std::size_t i = 0; i < rows.spells.size(); ++i) {
    int64_t at = p.spellTableOffset + i * SpellRecord::kSize;
    names.add(at + SpellRecord::kNamePointer, rows.spells[i].name);
    putByte(bytes, at + SpellRecord::kStaffQlvl, rows.spells[i].staffQlvl);
  }
  if (p.nightmareBonusOffset != 0) {
    putByte(bytes, p.nightmareBonusOffset, rows.nightmareBonus);
  }
  if (p.hellBonusOffset != 0) putByte(bytes, p.hellBonusOffset, rows.hellBonus);

  // The string area: each name once per pointer, ended by a zero byte.
  for (const auto& [field, name] : names.pointers) {
    auto at = static_cast<uint32_t>(bytes.size());
    bytes += name;
    bytes += '\0';
    putUint32(bytes, field, at + p.imageBaseDelta);
  }
  return bytes;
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
