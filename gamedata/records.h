// records.h: the layouts of the game's table records, as named offsets.
//
// Offsets count from the record's first byte; widths are in the comments.
// Fields not listed are read by neither program.
#pragma once

#include <cstdint>

// Prefix and suffix tables.
struct AffixRecord {
  static constexpr uint32_t kSize = 48;
  static constexpr uint32_t kNamePointer = 0;        // 4 bytes
  static constexpr uint32_t kQlvl = 16;              // 1 byte
  static constexpr uint32_t kOccursBowJewelry = 20;  // 1 byte: 0x10 bow, 0x01 jewelry
  static constexpr uint32_t kOccursWeaponStaff = 21; // 1 byte: 0x10 weapon, 0x01 staff
  static constexpr uint32_t kOccursArmorShield = 22; // 1 byte: 0x10 armor, 0x01 shield
  static constexpr uint32_t kComboGroup = 24;        // 1 byte
  static constexpr uint32_t kNotCursed = 32;         // 1 byte: 0 = cursed
};

// The occurrence byte values; any other value marks neither class.
constexpr int kOccursNeither = 0x00;
constexpr int kOccursFirst = 0x10;
constexpr int kOccursSecond = 0x01;
constexpr int kOccursBoth = 0x11;

// Base item types.
struct ItemRecord {
  static constexpr uint32_t kSize = 76;
  static constexpr uint32_t kFindable = 0;      // 1 byte: 0 = not findable
  static constexpr uint32_t kItemType = 12;     // 1 byte, see itemGroupOf
  static constexpr uint32_t kNamePointer = 16;  // 4 bytes
  static constexpr uint32_t kQlvl = 24;         // 1 byte
};

struct UniqueItemRecord {
  static constexpr uint32_t kSize = 84;
  static constexpr uint32_t kNamePointer = 0;  // 4 bytes
  static constexpr uint32_t kQlvl = 5;         // 1 byte
};

// Monster types.
struct MonsterRecord {
  static constexpr uint32_t kSize = 128;
  static constexpr uint32_t kNamePointer = 80;  // 4 bytes
  static constexpr uint32_t kMinLevel = 84;     // 1 byte: first level = x / 2 + 1
  static constexpr uint32_t kMlvl = 86;         // 1 byte
};

// Unique monsters (bosses).
struct UniqueMonsterRecord {
  static constexpr uint32_t kSize = 32;
  static constexpr uint32_t kBaseType = 0;     // 1 byte: row in the monster table
  static constexpr uint32_t kNamePointer = 4;  // 4 bytes
  static constexpr uint32_t kLevel = 12;       // 1 byte: dungeon level
  static constexpr uint32_t kExcluded = 18;    // 1 byte: nonzero = never appears
};

struct SpellRecord {
  static constexpr uint32_t kSize = 56;
  static constexpr uint32_t kNamePointer = 4;  // 4 bytes
  static constexpr uint32_t kStaffQlvl = 16;   // 1 byte
};

// One entry per monster type, `monsterAvailabilityStride` bytes wide; only
// the first byte is read: 0 = the monster type is not activated.
struct MonsterAvailabilityTable {
  static constexpr int kEntries = 112;
};

// Rows of each table. The dumper lists one base item more than the checker.
constexpr int kPrefixRows = 83;
constexpr int kSuffixRows = 95;
constexpr int kCheckerItemRows = 155;
constexpr int kDumperItemRows = 156;
constexpr int kUniqueItemRows = 90;
constexpr int kMonsterRows = 112;
constexpr int kUniqueMonsterRows = 97;
constexpr int kSpellRows = 36;

// The suffix table starts behind the prefixes and one skipped record.
constexpr uint32_t kSuffixTableSkip = (kPrefixRows + 1) * AffixRecord::kSize;

// The game's item type byte, grouped; the numbers are the checker's item
// classes.
enum class ItemGroup : int {
  kOther = 0,
  kWeapon = 1,
  kBow = 2,
  kShield = 3,
  kArmor = 4,
  kStaff = 5,
  kJewelry = 6,
};

// Returns the group of an item type byte: 1, 2, 4 weapon; 3 bow; 5 shield;
// 6 to 9 armor; 10 staff; 12, 13 jewelry; every other value other.
ItemGroup itemGroupOf(int itemType);

// Returns the first dungeon level of a monster type from its level byte.
inline int firstLevelOf(int minLevel) { return minLevel / 2 + 1; }
