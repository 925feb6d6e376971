// records.cpp: the field offsets of every record, and the typed reads and
// writes built on them.
//
// Offsets count from the record's first byte. Bytes not listed are read by
// neither program.
#include "gamedata/records.h"

#include <algorithm>

namespace {

namespace affix {
constexpr int64_t kNamePointer = 0;         // 4 bytes
constexpr int64_t kPower = 4;               // 4 bytes, signed
constexpr int64_t kParam1 = 8;              // 4 bytes, signed
constexpr int64_t kParam2 = 12;             // 4 bytes, signed
constexpr int64_t kQlvl = 16;               // 1 byte
constexpr int64_t kOccursBowJewelry = 20;   // 1 byte
constexpr int64_t kOccursWeaponStaff = 21;  // 1 byte
constexpr int64_t kOccursArmorShield = 22;  // 1 byte
constexpr int64_t kComboGroup = 24;         // 1 byte; also good/evil
constexpr int64_t kNotCursed = 32;          // 1 byte
constexpr int64_t kMinValue = 36;           // 4 bytes, signed
constexpr int64_t kMaxValue = 40;           // 4 bytes, signed
constexpr int64_t kMultiplier = 44;         // 4 bytes, signed
}  // namespace affix

namespace item {
constexpr int64_t kFindable = 0;           // 1 byte
constexpr int64_t kBoxClass = 4;           // 1 byte, signed
constexpr int64_t kItemType = 12;          // 1 byte
constexpr int64_t kItemId = 13;            // 1 byte
constexpr int64_t kNamePointer = 16;       // 4 bytes
constexpr int64_t kShortNamePointer = 20;  // 4 bytes
constexpr int64_t kQlvl = 24;              // 1 byte
constexpr int64_t kDurability = 28;        // 4 bytes, signed
constexpr int64_t kMinDamage = 32;         // 4 bytes, signed
constexpr int64_t kMaxDamage = 36;         // 4 bytes, signed
constexpr int64_t kMinArmor = 40;          // 4 bytes, signed
constexpr int64_t kMaxArmor = 44;          // 4 bytes, signed
constexpr int64_t kMinStrength = 48;       // 1 byte, signed
constexpr int64_t kMinMagic = 49;          // 1 byte
constexpr int64_t kMinDexterity = 50;      // 1 byte, signed
constexpr int64_t kMiscId = 56;            // 4 bytes, signed
constexpr int64_t kSpell = 60;             // 4 bytes, signed
constexpr int64_t kCost = 68;              // 4 bytes, signed
}  // namespace item

namespace unique_item {
constexpr int64_t kNamePointer = 0;  // 4 bytes
constexpr int64_t kItemId = 4;       // 1 byte
constexpr int64_t kQlvl = 5;         // 1 byte
constexpr int64_t kPowerCount = 6;   // 1 byte, signed
// Power k (1 to 6): its id (1 byte, signed) at k strides, its parameters (4
// bytes each, signed) 4 and 8 bytes behind.
constexpr int64_t kPowerStride = 12;
constexpr int64_t kPowerParam1 = 4;
constexpr int64_t kPowerParam2 = 8;
}  // namespace unique_item

namespace monster {
constexpr int64_t kNamePointer = 80;  // 4 bytes
constexpr int64_t kMinLevel = 84;     // 1 byte
constexpr int64_t kMaxLevel = 85;     // 1 byte
constexpr int64_t kMlvl = 86;         // 1 byte
constexpr int64_t kTreasure = 120;    // 2 bytes
}  // namespace monster

namespace boss {
constexpr int64_t kBaseType = 0;     // 1 byte
constexpr int64_t kNamePointer = 4;  // 4 bytes
constexpr int64_t kLevel = 12;       // 1 byte
constexpr int64_t kMinDamage = 18;   // 1 byte
}  // namespace boss

namespace spell {
constexpr int64_t kNamePointer = 4;     // 4 bytes
constexpr int64_t kStaffQlvl = 16;      // 1 byte
constexpr int64_t kStaffMagic = 28;     // 4 bytes, signed
constexpr int64_t kFewestCharges = 40;  // 4 bytes, signed
constexpr int64_t kMostCharges = 44;    // 4 bytes, signed
constexpr int64_t kCostPerCharge = 52;  // 4 bytes, signed
}  // namespace spell

// The availability entry of any monster type number, also one beyond the
// table's rows (a boss's base type byte can name any).
int64_t availabilityEntry(const TableLayout& layout, int monsterType) {
  return layout.availability.recordAt(monsterType);
}

// A byte field that the game holds as a signed char.
int readSignedByteAt(GameExeReader& reader, int64_t offset) {
  const int byte = readByteAt(reader, offset);
  return byte >= 128 ? byte - 256 : byte;
}

// The offset of unique power `slot` (0 to 5) in the record at `r`.
int64_t uniquePowerAt(int64_t r, int slot) {
  return r + unique_item::kPowerStride * (slot + 1);
}

}  // namespace

AffixRecord readAffixRecord(GameExeReader& reader, const TableSpan& table,
                            int row) {
  const int64_t r = table.recordAt(row);
  AffixRecord record;
  record.name = readNameAt(reader, r + affix::kNamePointer);
  record.qlvl = readByteAt(reader, r + affix::kQlvl);
  record.occursBowJewelry = readByteAt(reader, r + affix::kOccursBowJewelry);
  record.occursWeaponStaff = readByteAt(reader, r + affix::kOccursWeaponStaff);
  record.occursArmorShield = readByteAt(reader, r + affix::kOccursArmorShield);
  record.comboGroup = readByteAt(reader, r + affix::kComboGroup);
  record.notCursed = readByteAt(reader, r + affix::kNotCursed);
  record.power = readInt32At(reader, r + affix::kPower);
  record.param1 = readInt32At(reader, r + affix::kParam1);
  record.param2 = readInt32At(reader, r + affix::kParam2);
  record.minValue = readInt32At(reader, r + affix::kMinValue);
  record.maxValue = readInt32At(reader, r + affix::kMaxValue);
  record.multiplier = readInt32At(reader, r + affix::kMultiplier);
  return record;
}

ItemRecord readItemRecord(GameExeReader& reader, const TableSpan& table,
                          int row) {
  const int64_t r = table.recordAt(row);
  ItemRecord record;
  record.name = readNameAt(reader, r + item::kNamePointer);
  record.itemType = readByteAt(reader, r + item::kItemType);
  record.qlvl = readByteAt(reader, r + item::kQlvl);
  record.findable = readByteAt(reader, r + item::kFindable);
  record.shortName = readNameAt(reader, r + item::kShortNamePointer);
  record.itemId = readByteAt(reader, r + item::kItemId);
  record.cost = readInt32At(reader, r + item::kCost);
  record.boxClass = readSignedByteAt(reader, r + item::kBoxClass);
  record.durability = readInt32At(reader, r + item::kDurability);
  record.minDamage = readInt32At(reader, r + item::kMinDamage);
  record.maxDamage = readInt32At(reader, r + item::kMaxDamage);
  record.minArmor = readInt32At(reader, r + item::kMinArmor);
  record.maxArmor = readInt32At(reader, r + item::kMaxArmor);
  record.minStrength = readSignedByteAt(reader, r + item::kMinStrength);
  record.minMagic = readByteAt(reader, r + item::kMinMagic);
  record.minDexterity = readSignedByteAt(reader, r + item::kMinDexterity);
  record.miscId = readInt32At(reader, r + item::kMiscId);
  record.spell = readInt32At(reader, r + item::kSpell);
  return record;
}

UniqueItemRecord readUniqueItemRecord(GameExeReader& reader,
                                      const TableLayout& layout, int row) {
  const int64_t r = layout.uniqueItems.recordAt(row);
  UniqueItemRecord record;
  record.name = readNameAt(reader, r + unique_item::kNamePointer);
  record.qlvl = readByteAt(reader, r + unique_item::kQlvl);
  record.itemId = readByteAt(reader, r + unique_item::kItemId);
  record.powerCount = readSignedByteAt(reader, r + unique_item::kPowerCount);
  for (int slot = 0; slot < kUniquePowerSlots; ++slot) {
    const int64_t at = uniquePowerAt(r, slot);
    UniquePowerRecord& power = record.powers[static_cast<std::size_t>(slot)];
    power.id = readSignedByteAt(reader, at);
    power.param1 = readInt32At(reader, at + unique_item::kPowerParam1);
    power.param2 = readInt32At(reader, at + unique_item::kPowerParam2);
  }
  return record;
}

MonsterRecord readMonsterRecord(GameExeReader& reader,
                                const TableLayout& layout, int row) {
  const int64_t r = layout.monsters.recordAt(row);
  MonsterRecord record;
  record.name = readNameAt(reader, r + monster::kNamePointer);
  record.minLevel = readByteAt(reader, r + monster::kMinLevel);
  record.mlvl = readByteAt(reader, r + monster::kMlvl);
  record.available = readAvailability(reader, layout, row);
  record.maxLevel = readByteAt(reader, r + monster::kMaxLevel);
  record.treasure =
      static_cast<int>(readLittleEndianAt(reader, r + monster::kTreasure, 2));
  return record;
}

UniqueMonsterRecord readUniqueMonsterRecord(GameExeReader& reader,
                                            const TableLayout& layout,
                                            int row) {
  const int64_t r = layout.bosses.recordAt(row);
  UniqueMonsterRecord record;
  record.name = readNameAt(reader, r + boss::kNamePointer);
  record.baseType = readByteAt(reader, r + boss::kBaseType);
  record.level = readByteAt(reader, r + boss::kLevel);
  record.minDamage = readByteAt(reader, r + boss::kMinDamage);
  return record;
}

SpellRecord readSpellRecord(GameExeReader& reader, const TableLayout& layout,
                            int row) {
  const int64_t r = layout.spells.recordAt(row);
  SpellRecord record;
  record.name = readNameAt(reader, r + spell::kNamePointer);
  record.staffQlvl = readByteAt(reader, r + spell::kStaffQlvl);
  record.fewestCharges = readInt32At(reader, r + spell::kFewestCharges);
  record.mostCharges = readInt32At(reader, r + spell::kMostCharges);
  record.costPerCharge = readInt32At(reader, r + spell::kCostPerCharge);
  record.staffMagic = readInt32At(reader, r + spell::kStaffMagic);
  record.nullName = readUint32At(reader, r + spell::kNamePointer) == 0;
  return record;
}

int readAvailability(GameExeReader& reader, const TableLayout& layout,
                     int monsterType) {
  return readByteAt(reader, availabilityEntry(layout, monsterType));
}

void putByte(int64_t offset, int value, std::string* bytes) {
  if (offset < 0) return;
  auto at = static_cast<std::size_t>(offset);
  if (bytes->size() <= at) bytes->resize(at + 1, '\0');
  (*bytes)[at] = static_cast<char>(value & 0xFF);
}

void putUint32(int64_t offset, uint32_t value, std::string* bytes) {
  for (int i = 0; i < 4; ++i) {
    putByte(offset + i, static_cast<int>((value >> (8 * i)) & 0xFF), bytes);
  }
}

void putInt32(int64_t offset, int32_t value, std::string* bytes) {
  putUint32(offset, static_cast<uint32_t>(value), bytes);
}

void storeAffixRecord(const TableSpan& table, int row,
                      const AffixRecord& record, uint32_t namePointer,
                      std::string* bytes) {
  const int64_t r = table.recordAt(row);
  putUint32(r + affix::kNamePointer, namePointer, bytes);
  putByte(r + affix::kQlvl, record.qlvl, bytes);
  putByte(r + affix::kOccursBowJewelry, record.occursBowJewelry, bytes);
  putByte(r + affix::kOccursWeaponStaff, record.occursWeaponStaff, bytes);
  putByte(r + affix::kOccursArmorShield, record.occursArmorShield, bytes);
  putByte(r + affix::kComboGroup, record.comboGroup, bytes);
  putByte(r + affix::kNotCursed, record.notCursed, bytes);
  putInt32(r + affix::kPower, record.power, bytes);
  putInt32(r + affix::kParam1, record.param1, bytes);
  putInt32(r + affix::kParam2, record.param2, bytes);
  putInt32(r + affix::kMinValue, record.minValue, bytes);
  putInt32(r + affix::kMaxValue, record.maxValue, bytes);
  putInt32(r + affix::kMultiplier, record.multiplier, bytes);
}

void storeItemRecord(const TableSpan& table, int row, const ItemRecord& record,
                     uint32_t namePointer, uint32_t shortNamePointer,
                     std::string* bytes) {
  const int64_t r = table.recordAt(row);
  putByte(r + item::kFindable, record.findable, bytes);
  putByte(r + item::kItemType, record.itemType, bytes);
  putUint32(r + item::kNamePointer, namePointer, bytes);
  putUint32(r + item::kShortNamePointer, shortNamePointer, bytes);
  putByte(r + item::kQlvl, record.qlvl, bytes);
  putByte(r + item::kItemId, record.itemId, bytes);
  putInt32(r + item::kCost, record.cost, bytes);
  putByte(r + item::kBoxClass, record.boxClass, bytes);
  putInt32(r + item::kDurability, record.durability, bytes);
  putInt32(r + item::kMinDamage, record.minDamage, bytes);
  putInt32(r + item::kMaxDamage, record.maxDamage, bytes);
  putInt32(r + item::kMinArmor, record.minArmor, bytes);
  putInt32(r + item::kMaxArmor, record.maxArmor, bytes);
  putByte(r + item::kMinStrength, record.minStrength, bytes);
  putByte(r + item::kMinMagic, record.minMagic, bytes);
  putByte(r + item::kMinDexterity, record.minDexterity, bytes);
  putInt32(r + item::kMiscId, record.miscId, bytes);
  putInt32(r + item::kSpell, record.spell, bytes);
}

void storeUniqueItemRecord(const TableLayout& layout, int row,
                           const UniqueItemRecord& record, uint32_t namePointer,
                           std::string* bytes) {
  const int64_t r = layout.uniqueItems.recordAt(row);
  putUint32(r + unique_item::kNamePointer, namePointer, bytes);
  putByte(r + unique_item::kQlvl, record.qlvl, bytes);
  putByte(r + unique_item::kItemId, record.itemId, bytes);
  putByte(r + unique_item::kPowerCount, record.powerCount, bytes);
  for (int slot = 0; slot < kUniquePowerSlots; ++slot) {
    const int64_t at = uniquePowerAt(r, slot);
    const UniquePowerRecord& power =
        record.powers[static_cast<std::size_t>(slot)];
    putByte(at, power.id, bytes);
    putInt32(at + unique_item::kPowerParam1, power.param1, bytes);
    putInt32(at + unique_item::kPowerParam2, power.param2, bytes);
  }
}

void storeMonsterRecord(const TableLayout& layout, int row,
                        const MonsterRecord& record, uint32_t namePointer,
                        std::string* bytes) {
  const int64_t r = layout.monsters.recordAt(row);
  putUint32(r + monster::kNamePointer, namePointer, bytes);
  putByte(r + monster::kMinLevel, record.minLevel, bytes);
  putByte(r + monster::kMlvl, record.mlvl, bytes);
  putByte(availabilityEntry(layout, row), record.available, bytes);
  const int maxLevel = record.maxLevel == MonsterRecord::kDefaultMaxLevel
                           ? std::min(record.minLevel + 8, 255)
                           : record.maxLevel;
  putByte(r + monster::kMaxLevel, maxLevel, bytes);
  putByte(r + monster::kTreasure, record.treasure, bytes);
  putByte(r + monster::kTreasure + 1, record.treasure >> 8, bytes);
}

void storeUniqueMonsterRecord(const TableLayout& layout, int row,
                              const UniqueMonsterRecord& record,
                              uint32_t namePointer, std::string* bytes) {
  const int64_t r = layout.bosses.recordAt(row);
  putByte(r + boss::kBaseType, record.baseType, bytes);
  putUint32(r + boss::kNamePointer, namePointer, bytes);
  putByte(r + boss::kLevel, record.level, bytes);
  putByte(r + boss::kMinDamage, record.minDamage, bytes);
}

void storeSpellRecord(const TableLayout& layout, int row,
                      const SpellRecord& record, uint32_t namePointer,
                      std::string* bytes) {
  const int64_t r = layout.spells.recordAt(row);
  putUint32(r + spell::kNamePointer, namePointer, bytes);
  putByte(r + spell::kStaffQlvl, record.staffQlvl, bytes);
  putInt32(r + spell::kFewestCharges, record.fewestCharges, bytes);
  putInt32(r + spell::kMostCharges, record.mostCharges, bytes);
  putInt32(r + spell::kCostPerCharge, record.costPerCharge, bytes);
  putInt32(r + spell::kStaffMagic, record.staffMagic, bytes);
}

ItemClass itemClassOf(int itemType) {
  switch (itemType) {
    case 1:
    case 2:
    case 4: return ItemClass::kWeapon;
    case 3: return ItemClass::kBow;
    case 5: return ItemClass::kShield;
    case 6:
    case 7:
    case 8:
    case 9: return ItemClass::kArmor;
    case 10: return ItemClass::kStaff;
    case 12:
    case 13: return ItemClass::kJewelry;
    default: return ItemClass::kOther;
  }
}

Occurrence occurrenceOf(int byte) {
  switch (byte) {
    case kOccursNeitherByte: return Occurrence::kNeither;
    case kOccursFirstByte: return Occurrence::kFirst;
    case kOccursSecondByte: return Occurrence::kSecond;
    case kOccursBothByte: return Occurrence::kBoth;
    default: return Occurrence::kUnrecognised;
  }
}
