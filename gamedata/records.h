// records.h: the game's table records as typed rows, and the item type
// groups.
//
// Each record is described once, as a table of its fields (records.cpp):
// both programs read rows through the readers below, which walk those
// tables, and the test file builder writes them through the store
// functions, which walk the same ones.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "gamedata/exe_reader.h"
#include "gamedata/table_layout.h"
#include "gamedata/version_profile.h"

// What one of an affix's three occurrence bytes says about its two classes
// of base item (bow and jewelry, weapon and staff, armor and shield).
enum class Occurrence {
  kNeither,       // 0x00
  kFirst,         // 0x10: the first class only
  kSecond,        // 0x01: the second class only
  kBoth,          // 0x11
  kUnrecognised,  // any other value; the game puts the affix on neither
};

// Decodes one occurrence byte.
Occurrence occurrenceOf(int byte);

// The raw byte of each Occurrence but kUnrecognised, for writing records.
constexpr int kOccursNeitherByte = 0x00;
constexpr int kOccursFirstByte = 0x10;
constexpr int kOccursSecondByte = 0x01;
constexpr int kOccursBothByte = 0x11;

// A prefix or suffix.
struct AffixRecord {
  std::string name;
  int qlvl = 0;
  int occursBowJewelry = 0;   // 0x10 bow, 0x01 jewelry
  int occursWeaponStaff = 0;  // 0x10 weapon, 0x01 staff
  int occursArmorShield = 0;  // 0x10 armor, 0x01 shield
  int comboGroup = 0;         // also the good/evil byte: 0x10 good, 0x01 evil
  int notCursed = 1;          // 0 = a cursed affix
  // The 4-byte signed fields of the effect and its price.
  int32_t power = 0;  // the kind of effect (one kind adds staff charges)
  int32_t param1 = 0;
  int32_t param2 = 0;    // the effect rolls from param1 to param2
  int32_t minValue = 0;  // the price the effect adds, from min to max
  int32_t maxValue = 0;
  int32_t multiplier = 0;  // how many times the base's cost it adds
};

// A base item type.
struct ItemRecord {
  std::string name;
  int itemType = 0;  // grouped by itemClassOf
  int qlvl = 0;
  int findable = 1;  // 0 = not findable
  // The shorter name the game shows when the full one is too wide.
  std::string shortName{};
  int itemId = 0;    // the unique items made on this base share it
  int32_t cost = 0;  // 4 bytes, signed: the price of the plain item
  // What the item box shows of the plain item.
  int boxClass = 0;        // signed byte: kBoxWeapon, kBoxArmor, 3 misc
  int32_t durability = 0;  // 255 = indestructible
  int32_t minDamage = 0;
  int32_t maxDamage = 0;
  int32_t minArmor = 0;  // the armor class rolls from min to max
  int32_t maxArmor = 0;
  int minStrength = 0;   // signed byte
  int minMagic = 0;      // unsigned byte
  int minDexterity = 0;  // signed byte
  int32_t miscId = 0;    // kMiscStaff for a staff
  int32_t spell = 0;
};

// The box classes of a base item, and the misc id of a staff.
constexpr int kBoxWeapon = 1;
constexpr int kBoxArmor = 2;
constexpr int kMiscStaff = 23;

// One of a unique item's powers: its id and the two parameters it rolls
// from.
struct UniquePowerRecord {
  int id = 0;  // signed byte
  int32_t param1 = 0;
  int32_t param2 = 0;
};

// The power slots of a unique item.
constexpr int kUniquePowerSlots = 6;

struct UniqueItemRecord {
  std::string name;
  int qlvl = 0;
  int itemId = 0;      // made on the base item rows with this itemId
  int powerCount = 0;  // signed byte: the slots in use, power 1 always
  std::array<UniquePowerRecord, kUniquePowerSlots> powers{};
};

// The bits of a monster type's treasure word.
constexpr int kTreasureNone = 0x4000;       // the type drops nothing
constexpr int kTreasureBossOnly = 0x8000;   // appears only as a boss...
constexpr int kTreasureUniqueRow = 0x0FFF;  // ...that drops this unique row

// A monster type, with the first byte of its availability entry.
struct MonsterRecord {
  std::string name;
  int minLevel = 0;  // first dungeon level = minLevel / 2 + 1
  int mlvl = 0;
  int available = 1;  // 0 = not activated in this release
  // Last dungeon level = maxLevel / 2 + 1. The test file builder stores
  // kDefaultMaxLevel as minLevel + 8 (at most 255).
  int maxLevel = kDefaultMaxLevel;
  int treasure = 0;  // 16 bits: kTreasure...
  static constexpr int kDefaultMaxLevel = -1;
};

// A unique monster (boss).
struct UniqueMonsterRecord {
  std::string name;
  int baseType = 0;   // row in the monster table
  int level = 0;      // dungeon level; 0 = placed by a quest
  int minDamage = 0;  // the boss's minimum damage
};

struct SpellRecord {
  std::string name;
  int staffQlvl = 0;  // qlvl of a staff that carries the spell; 255 = none
  // 4 bytes each, signed: the charges a staff of the spell is made with,
  // and what each charge adds to its price (a fifth of it).
  int32_t fewestCharges = 0;
  int32_t mostCharges = 0;
  int32_t costPerCharge = 0;
  int32_t staffMagic = 0;  // the magic that a staff of the spell requires
  bool nullName = false;   // its name pointer is 0 (read only)
};

// How the bytes of one field are held.
enum class FieldKind {
  kByte,         // 1 byte, 0 to 255
  kSignedByte,   // 1 byte, -128 to 127 (the game's char)
  kUint16,       // 2 bytes, little-endian
  kInt32,        // 4 bytes, little-endian two's complement
  kNamePointer,  // 4 bytes: the stored pointer of a zero-ended name
  kUnused,       // bytes that neither program reads, `width` of them
};

// One field of a record of type Record: its name, its offset from the
// record's first byte, its kind and the member it is read into (a number,
// or a name's text); an unused run of bytes has neither. Every byte of a
// record belongs to exactly one field, so a table of them states the whole
// layout; an unused run is named "unused" and its offset.
template <typename Record>
struct RecordField {
  std::string_view name;
  int offset = 0;
  FieldKind kind = FieldKind::kUnused;
  int width = 0;  // kUnused only; the others' width is their kind's
  int Record::*number = nullptr;
  std::string Record::*text = nullptr;
};

// The width in bytes of a field.
template <typename Record>
constexpr int widthOf(const RecordField<Record>& field) {
  switch (field.kind) {
    case FieldKind::kByte:
    case FieldKind::kSignedByte: return 1;
    case FieldKind::kUint16: return 2;
    case FieldKind::kInt32:
    case FieldKind::kNamePointer: return 4;
    case FieldKind::kUnused: break;
  }
  return field.width;
}

// The fields of each record, in offset order. A unique item's six power
// slots follow its own fields, each laid out as uniquePowerFields(), the
// first at kUniquePowerSlotOffset; a monster type's availability is the
// first byte of its availability entry (availabilityFields()), whose
// stride the release gives.
std::span<const RecordField<AffixRecord>> affixFields();
std::span<const RecordField<ItemRecord>> itemFields();
std::span<const RecordField<UniqueItemRecord>> uniqueItemFields();
std::span<const RecordField<UniquePowerRecord>> uniquePowerFields();
std::span<const RecordField<MonsterRecord>> monsterFields();
std::span<const RecordField<MonsterRecord>> availabilityFields();
std::span<const RecordField<UniqueMonsterRecord>> uniqueMonsterFields();
std::span<const RecordField<SpellRecord>> spellFields();
constexpr int kUniquePowerSlotOffset = 12;
constexpr int kUniquePowerSlotSize = 12;

// The readers take a table and a row of it. Affixes and base items are
// read from either of their spans (prefixes or suffixes; the checker's or
// the dumper's base items); a monster type also reads its availability
// entry, so it takes the whole layout.
AffixRecord readAffixRecord(GameExeReader& reader, const TableSpan& table,
                            int row);
ItemRecord readItemRecord(GameExeReader& reader, const TableSpan& table,
                          int row);
UniqueItemRecord readUniqueItemRecord(GameExeReader& reader,
                                      const TableLayout& layout, int row);
MonsterRecord readMonsterRecord(GameExeReader& reader,
                                const TableLayout& layout, int row);
UniqueMonsterRecord readUniqueMonsterRecord(GameExeReader& reader,
                                            const TableLayout& layout, int row);
SpellRecord readSpellRecord(GameExeReader& reader, const TableLayout& layout,
                            int row);

// Returns the availability byte of monster type `monsterType`: the first
// byte of its entry in the availability table.
int readAvailability(GameExeReader& reader, const TableLayout& layout,
                     int monsterType);

// Write the fields of a record into `bytes` (growing it as needed) at row
// `row` of its table, with the stored pointers of its names as given. For
// the test file builder.
void storeAffixRecord(const TableSpan& table, int row,
                      const AffixRecord& record, uint32_t namePointer,
                      std::string* bytes);
void storeItemRecord(const TableSpan& table, int row, const ItemRecord& record,
                     uint32_t namePointer, uint32_t shortNamePointer,
                     std::string* bytes);
void storeUniqueItemRecord(const TableLayout& layout, int row,
                           const UniqueItemRecord& record, uint32_t namePointer,
                           std::string* bytes);
void storeMonsterRecord(const TableLayout& layout, int row,
                        const MonsterRecord& record, uint32_t namePointer,
                        std::string* bytes);
void storeUniqueMonsterRecord(const TableLayout& layout, int row,
                              const UniqueMonsterRecord& record,
                              uint32_t namePointer, std::string* bytes);
void storeSpellRecord(const TableLayout& layout, int row,
                      const SpellRecord& record, uint32_t namePointer,
                      std::string* bytes);

// Stores one byte at `offset`, growing `bytes` as needed.
void putByte(int64_t offset, int value, std::string* bytes);
// Stores `value` little-endian at `offset`, growing `bytes` as needed.
void putUint32(int64_t offset, uint32_t value, std::string* bytes);
// Stores `value` as 4 bytes, little-endian two's complement.
void putInt32(int64_t offset, int32_t value, std::string* bytes);

// The class of a base item: the game's item type byte, grouped.
enum class ItemClass : int {
  kOther = 0,
  kWeapon = 1,
  kBow = 2,
  kShield = 3,
  kArmor = 4,
  kStaff = 5,
  kJewelry = 6,
};

// Returns the class of an item type byte: 1, 2, 4 weapon; 3 bow; 5 shield;
// 6 to 9 armor; 10 staff; 12, 13 jewelry; every other value other.
ItemClass itemClassOf(int itemType);

// Returns the first (or last) dungeon level of a monster type from its level
// byte minLevel (or maxLevel).
inline int firstLevelOf(int minLevel) { return minLevel / 2 + 1; }
