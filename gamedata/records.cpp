// records.cpp: every record as a table of its fields, and the one reader
// and the one store that walk those tables.
//
// Offsets count from the record's first byte; every byte of a record is in
// exactly one field, those that neither program reads in "unused" runs.
#include "gamedata/records.h"

#include <algorithm>
#include <type_traits>

namespace {

// The 4-byte fields are read into the same member type as the others.
static_assert(std::is_same_v<int32_t, int>);

using K = FieldKind;

// An unused run of `width` bytes at `offset`.
template <typename Record>
constexpr RecordField<Record> unused(std::string_view name, int offset,
                                     int width) {
  // Both member pointers stay null, so code that walks a field table must check the kind before it
  // uses them.
  return {name, offset, K::kUnused, width};
}

using A = AffixRecord;
// A record takes 48 bytes. Reader and store both walk this table, so a wrong offset here still
// passes a write-and-read-back test; check offsets against a real file.
constexpr RecordField<A> kAffix[] = {
    {"name", 0, K::kNamePointer, 0, nullptr, &A::name},
    {"power", 4, K::kInt32, 0, &A::power},
    {"param1", 8, K::kInt32, 0, &A::param1},
    {"param2", 12, K::kInt32, 0, &A::param2},
    {"qlvl", 16, K::kByte, 0, &A::qlvl},
    unused<A>("unused17", 17, 3),
    {"occursBowJewelry", 20, K::kByte, 0, &A::occursBowJewelry},
    {"occursWeaponStaff", 21, K::kByte, 0, &A::occursWeaponStaff},
    {"occursArmorShield", 22, K::kByte, 0, &A::occursArmorShield},
    unused<A>("unused23", 23, 1),
    {"comboGroup", 24, K::kByte, 0, &A::comboGroup},  // also good/evil
    unused<A>("unused25", 25, 7),
    {"notCursed", 32, K::kByte, 0, &A::notCursed},
    unused<A>("unused33", 33, 3),
    {"minValue", 36, K::kInt32, 0, &A::minValue},
    {"maxValue", 40, K::kInt32, 0, &A::maxValue},
    {"multiplier", 44, K::kInt32, 0, &A::multiplier},
};

using I = ItemRecord;
// A record takes 76 bytes. The name stands before the short name, and storeItemRecord passes its
// pointers in that order. The requirement bytes differ in sign: a stored 200 reads as 200 for
// minMagic but as -56 for minStrength and minDexterity.
constexpr RecordField<I> kItem[] = {
    {"findable", 0, K::kByte, 0, &I::findable},
    unused<I>("unused1", 1, 3),
    {"boxClass", 4, K::kSignedByte, 0, &I::boxClass},
    unused<I>("unused5", 5, 7),
    {"itemType", 12, K::kByte, 0, &I::itemType},
    {"itemId", 13, K::kByte, 0, &I::itemId},
    unused<I>("unused14", 14, 2),
    {"name", 16, K::kNamePointer, 0, nullptr, &I::name},
    {"shortName", 20, K::kNamePointer, 0, nullptr, &I::shortName},
    {"qlvl", 24, K::kByte, 0, &I::qlvl},
    unused<I>("unused25", 25, 3),
    {"durability", 28, K::kInt32, 0, &I::durability},
    {"minDamage", 32, K::kInt32, 0, &I::minDamage},
    {"maxDamage", 36, K::kInt32, 0, &I::maxDamage},
    {"minArmor", 40, K::kInt32, 0, &I::minArmor},
    {"maxArmor", 44, K::kInt32, 0, &I::maxArmor},
    {"minStrength", 48, K::kSignedByte, 0, &I::minStrength},
    {"minMagic", 49, K::kByte, 0, &I::minMagic},
    {"minDexterity", 50, K::kSignedByte, 0, &I::minDexterity},
    unused<I>("unused51", 51, 5),
    {"miscId", 56, K::kInt32, 0, &I::miscId},
    {"spell", 60, K::kInt32, 0, &I::spell},
    unused<I>("unused64", 64, 4),
    {"cost", 68, K::kInt32, 0, &I::cost},
    unused<I>("unused72", 72, 4),
};

using U = UniqueItemRecord;
// These fields fill 12 bytes, which is kUniquePowerSlotOffset, so the power slots start directly
// behind them; a change in length here must change that constant too.
constexpr RecordField<U> kUniqueItem[] = {
    {"name", 0, K::kNamePointer, 0, nullptr, &U::name},
    {"itemId", 4, K::kByte, 0, &U::itemId},
    {"qlvl", 5, K::kByte, 0, &U::qlvl},
    {"powerCount", 6, K::kSignedByte, 0, &U::powerCount},
    unused<U>("unused7", 7, 5),
};

using P = UniquePowerRecord;
// The fields add up to 12 bytes, the same as kUniquePowerSlotSize, so consecutive slots neither
// overlap nor leave a gap.
constexpr RecordField<P> kUniquePower[] = {
    {"id", 0, K::kSignedByte, 0, &P::id},
    unused<P>("unused1", 1, 3),
    {"param1", 4, K::kInt32, 0, &P::param1},
    {"param2", 8, K::kInt32, 0, &P::param2},
};

using M = MonsterRecord;
// A record takes 128 bytes. The available member is missing here because its byte lives in another
// table, described by kAvailability.
constexpr RecordField<M> kMonster[] = {
    unused<M>("unused0", 0, 80),
    {"name", 80, K::kNamePointer, 0, nullptr, &M::name},
    {"minLevel", 84, K::kByte, 0, &M::minLevel},
    {"maxLevel", 85, K::kByte, 0, &M::maxLevel},
    {"mlvl", 86, K::kByte, 0, &M::mlvl},
    unused<M>("unused87", 87, 33),
    {"treasure", 120, K::kUint16, 0, &M::treasure},
    unused<M>("unused122", 122, 6),
};

// One byte is described whatever the stride: with a stride of 4, the other three bytes of an entry
// are neither read nor written.
constexpr RecordField<M> kAvailability[] = {
    {"available", 0, K::kByte, 0, &M::available},
};

using B = UniqueMonsterRecord;
// A record takes 32 bytes, with its name pointer at 4 and not at the start.
constexpr RecordField<B> kUniqueMonster[] = {
    {"baseType", 0, K::kByte, 0, &B::baseType},
    unused<B>("unused1", 1, 3),
    {"name", 4, K::kNamePointer, 0, nullptr, &B::name},
    unused<B>("unused8", 8, 4),
    {"level", 12, K::kByte, 0, &B::level},
    unused<B>("unused13", 13, 5),
    {"minDamage", 18, K::kByte, 0, &B::minDamage},
    unused<B>("unused19", 19, 13),
};

using S = SpellRecord;
// A record takes 56 bytes. The nullName member has no field of its own; readSpellRecord derives it
// from the name pointer.
constexpr RecordField<S> kSpell[] = {
    unused<S>("unused0", 0, 4),
    {"name", 4, K::kNamePointer, 0, nullptr, &S::name},
    unused<S>("unused8", 8, 8),
    {"staffQlvl", 16, K::kByte, 0, &S::staffQlvl},
    unused<S>("unused17", 17, 11),
    {"staffMagic", 28, K::kInt32, 0, &S::staffMagic},
    unused<S>("unused32", 32, 8),
    {"fewestCharges", 40, K::kInt32, 0, &S::fewestCharges},
    {"mostCharges", 44, K::kInt32, 0, &S::mostCharges},
    unused<S>("unused48", 48, 4),
    {"costPerCharge", 52, K::kInt32, 0, &S::costPerCharge},
};

// Reads the fields of `fields` of the record at `at` into `record`.
template <typename Record>
void readFields(GameExeReader& reader,
                std::span<const RecordField<Record>> fields, int64_t at,
                Record* record) {
  // Each field is read on its own from the record's start plus its offset, and members without a
  // field in the table keep the value they had. That is what lets two tables fill one record.
  for (const RecordField<Record>& f : fields) {
    const int64_t offset = at + f.offset;
    switch (f.kind) {
      case K::kByte: record->*f.number = readByteAt(reader, offset); break;
      case K::kSignedByte: {
        const int byte = readByteAt(reader, offset);
        // The upper half of the byte range stands for negative numbers: 127 stays 127, 128 becomes
        // -128 and 255 becomes -1.
        record->*f.number = byte >= 128 ? byte - 256 : byte;
        break;
      }
      case K::kUint16:
        // The word stays unsigned, so 0x8000 reads as 32768 and the treasure bits can be tested
        // with plain masks.
        record->*f.number =
            static_cast<int>(readLittleEndianAt(reader, offset, 2));
        break;
      case K::kInt32: record->*f.number = readInt32At(reader, offset); break;
      // The offset passed is that of the pointer field, not of the text; readNameAt follows the
      // pointer itself.
      case K::kNamePointer: record->*f.text = readNameAt(reader, offset); break;
      case K::kUnused: break;
    }
  }
}

// Stores the fields of `fields` of `record` at `at`, the stored pointers
// of its names taken in order from `namePointers`.
template <typename Record>
void storeFields(std::span<const RecordField<Record>> fields,
                 const Record& record, int64_t at,
                 std::span<const uint32_t> namePointers, std::string* bytes) {
  // Counts the name fields met so far, which ties the order of the given pointers to the order of
  // the fields in the table.
  std::size_t name = 0;
  for (const RecordField<Record>& f : fields) {
    const int64_t offset = at + f.offset;
    switch (f.kind) {
      case K::kByte:
      // Signed and unsigned bytes can share a case because putByte keeps the low 8 bits: -1 is
      // stored as 0xFF, which the signed reader turns back into -1.
      case K::kSignedByte: putByte(offset, record.*f.number, bytes); break;
      case K::kUint16:
        // The low byte goes first: 0x8005 is stored as 05 80.
        putByte(offset, record.*f.number, bytes);
        putByte(offset + 1, record.*f.number >> 8, bytes);
        break;
      case K::kInt32: putInt32(offset, record.*f.number, bytes); break;
      case K::kNamePointer:
        // A name field without a given pointer is stored as a null pointer, which reads back as an
        // empty name.
        putUint32(offset, name < namePointers.size() ? namePointers[name] : 0,
                  bytes);
        ++name;
        break;
      // Unused bytes are left as they are, or zero where the string grew. A record that ends in an
      // unused run therefore does not extend the string to its full size: an item stored last ends
      // at byte 72 of its 76.
      case K::kUnused: break;
    }
  }
}

// The availability entry of any monster type number, also one beyond the
// table's rows (a boss's base type byte can name any).
int64_t availabilityEntry(const TableLayout& layout, int monsterType) {
  // The number is not checked against the row count here, so a caller that needs a real monster
  // type has to check it first.
  return layout.availability.recordAt(monsterType);
}

// The offset of unique power `slot` (0 to 5) in the record at `r`.
int64_t uniquePowerAt(int64_t r, int slot) {
  // Slot 0 starts at r + 12 and slot 5 at r + 72, so the whole unique item record ends at r + 84.
  return r + kUniquePowerSlotOffset + kUniquePowerSlotSize * slot;
}

}  // namespace

// The arrays exist for the whole run of the program, so the spans returned here and below can be
// kept.
std::span<const RecordField<AffixRecord>> affixFields() { return kAffix; }
std::span<const RecordField<ItemRecord>> itemFields() { return kItem; }
std::span<const RecordField<UniqueItemRecord>> uniqueItemFields() {
  return kUniqueItem;
}
std::span<const RecordField<UniquePowerRecord>> uniquePowerFields() {
  return kUniquePower;
}
std::span<const RecordField<MonsterRecord>> monsterFields() { return kMonster; }
std::span<const RecordField<MonsterRecord>> availabilityFields() {
  return kAvailability;
}
std::span<const RecordField<UniqueMonsterRecord>> uniqueMonsterFields() {
  return kUniqueMonster;
}
std::span<const RecordField<SpellRecord>> spellFields() { return kSpell; }

AffixRecord readAffixRecord(GameExeReader& reader, const TableSpan& table,
                            int row) {
  AffixRecord record;
  readFields(reader, affixFields(), table.recordAt(row), &record);
  return record;
}

ItemRecord readItemRecord(GameExeReader& reader, const TableSpan& table,
                          int row) {
  ItemRecord record;
  readFields(reader, itemFields(), table.recordAt(row), &record);
  return record;
}

UniqueItemRecord readUniqueItemRecord(GameExeReader& reader,
                                      const TableLayout& layout, int row) {
  const int64_t r = layout.uniqueItems.recordAt(row);
  UniqueItemRecord record;
  readFields(reader, uniqueItemFields(), r, &record);
  // All six slots are read whatever powerCount says; a caller that wants the powers in use must
  // stop at that count.
  for (int slot = 0; slot < kUniquePowerSlots; ++slot) {
    readFields(reader, uniquePowerFields(), uniquePowerAt(r, slot),
               &record.powers[static_cast<std::size_t>(slot)]);
  }
  return record;
}

MonsterRecord readMonsterRecord(GameExeReader& reader,
                                const TableLayout& layout, int row) {
  MonsterRecord record;
  readFields(reader, monsterFields(), layout.monsters.recordAt(row), &record);
  // The same row number selects the entry in the availability table. This second pass replaces
  // only the available member, so the values read from the monster table stay.
  readFields(reader, availabilityFields(), availabilityEntry(layout, row),
             &record);
  return record;
}

UniqueMonsterRecord readUniqueMonsterRecord(GameExeReader& reader,
                                            const TableLayout& layout,
                                            int row) {
  UniqueMonsterRecord record;
  readFields(reader, uniqueMonsterFields(), layout.bosses.recordAt(row),
             &record);
  return record;
}

SpellRecord readSpellRecord(GameExeReader& reader, const TableLayout& layout,
                            int row) {
  const int64_t r = layout.spells.recordAt(row);
  SpellRecord record;
  readFields(reader, spellFields(), r, &record);
  // An empty name does not tell a null pointer from one that leads outside the file, so the raw
  // pointer is read again. Its offset comes from the field table, so moving the name field there
  // needs no change here; number fields have a null text member and do not match.
  for (const RecordField<SpellRecord>& f : spellFields()) {
    if (f.text == &SpellRecord::name) {
      record.nullName = readUint32At(reader, r + f.offset) == 0;
    }
  }
  return record;
}

int readAvailability(GameExeReader& reader, const TableLayout& layout,
                     int monsterType) {
  // A whole record serves as the target so that the byte is read through the same field table as
  // in readMonsterRecord; its other members keep their defaults and are dropped.
  MonsterRecord record;
  readFields(reader, availabilityFields(),
             availabilityEntry(layout, monsterType), &record);
  return record.available;
}

void putByte(int64_t offset, int value, std::string* bytes) {
  // A negative offset has no place in the string; the byte is dropped without a report.
  if (offset < 0) return;
  auto at = static_cast<std::size_t>(offset);
  // Growth is just enough to hold the byte, with zeros in any gap: offset 10 in an empty string
  // makes it 11 bytes long. Rows can thus be stored in any order.
  if (bytes->size() <= at) bytes->resize(at + 1, '\0');
  (*bytes)[at] = static_cast<char>(value & 0xFF);
}

void putUint32(int64_t offset, uint32_t value, std::string* bytes) {
  // The lowest byte goes first: 0x00402220 is stored as 20 22 40 00.
  for (int i = 0; i < 4; ++i) {
    putByte(offset + i, static_cast<int>((value >> (8 * i)) & 0xFF), bytes);
  }
}

void putInt32(int64_t offset, int32_t value, std::string* bytes) {
  // The conversion to unsigned keeps the two's complement bits, so -2 becomes 0xFFFFFFFE and is
  // stored as FE FF FF FF.
  putUint32(offset, static_cast<uint32_t>(value), bytes);
}

void storeAffixRecord(const TableSpan& table, int row,
                      const AffixRecord& record, uint32_t namePointer,
                      std::string* bytes) {
  // The span refers to this function's own parameter, which lives until storeFields has returned.
  storeFields(affixFields(), record, table.recordAt(row),
              std::span(&namePointer, 1), bytes);
}

void storeItemRecord(const TableSpan& table, int row, const ItemRecord& record,
                     uint32_t namePointer, uint32_t shortNamePointer,
                     std::string* bytes) {
  // The order must match the name fields in kItem; swapped, each name would be stored as the
  // other.
  const uint32_t pointers[] = {namePointer, shortNamePointer};
  storeFields(itemFields(), record, table.recordAt(row), pointers, bytes);
}

void storeUniqueItemRecord(const TableLayout& layout, int row,
                           const UniqueItemRecord& record, uint32_t namePointer,
                           std::string* bytes) {
  const int64_t r = layout.uniqueItems.recordAt(row);
  storeFields(uniqueItemFields(), record, r, std::span(&namePointer, 1), bytes);
  for (int slot = 0; slot < kUniquePowerSlots; ++slot) {
    // Power records have no name field, so the list of pointers is empty.
    storeFields(uniquePowerFields(),
                record.powers[static_cast<std::size_t>(slot)],
                uniquePowerAt(r, slot), {}, bytes);
  }
}

void storeMonsterRecord(const TableLayout& layout, int row,
                        const MonsterRecord& record, uint32_t namePointer,
                        std::string* bytes) {
  // The record is const, so the default is resolved in a copy and the caller's record keeps its
  // marker.
  MonsterRecord stored = record;
  if (stored.maxLevel == MonsterRecord::kDefaultMaxLevel) {
    // A minLevel of 9 gives 17. A minLevel of 250 would give 258, which putByte would cut to 2, a
    // last level below the first; the limit stores 255 instead.
    stored.maxLevel = std::min(stored.minLevel + 8, 255);
  }
  storeFields(monsterFields(), stored, layout.monsters.recordAt(row),
              std::span(&namePointer, 1), bytes);
  // The copy goes to both tables, as readMonsterRecord takes its record from both. The
  // availability entry has no name, hence no pointers.
  storeFields(availabilityFields(), stored, availabilityEntry(layout, row), {},
              bytes);
}

void storeUniqueMonsterRecord(const TableLayout& layout, int row,
                              const UniqueMonsterRecord& record,
                              uint32_t namePointer, std::string* bytes) {
  storeFields(uniqueMonsterFields(), record, layout.bosses.recordAt(row),
              std::span(&namePointer, 1), bytes);
}

void storeSpellRecord(const TableLayout& layout, int row,
                      const SpellRecord& record, uint32_t namePointer,
                      std::string* bytes) {
  // The record's nullName is not consulted: a null name is written by passing 0 as namePointer.
  storeFields(spellFields(), record, layout.spells.recordAt(row),
              std::span(&namePointer, 1), bytes);
}

ItemClass itemClassOf(int itemType) {
  // Unlisted values, among them 0, 11 and 14, fall to kOther, so any int is accepted.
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
  // The whole byte is compared, not single bits: 0x30 contains the bit of 0x10 but is still
  // unrecognised.
  switch (byte) {
    case kOccursNeitherByte: return Occurrence::kNeither;
    case kOccursFirstByte: return Occurrence::kFirst;
    case kOccursSecondByte: return Occurrence::kSecond;
    case kOccursBothByte: return Occurrence::kBoth;
    default: return Occurrence::kUnrecognised;
  }
}
