// extract.cpp: copies the seven game tables out of the executable, showing a
// dot per entry while the file is read.
#include "checker/extract.h"

#include <utility>

#include "gamedata/exe_reader.h"
#include "gamedata/records.h"
#include "gamedata/table_layout.h"

namespace {

// The class bits that one occurrence byte lets an affix occur on.
OccursMask occursBits(int byte, ItemClass first, ItemClass second) {
  // The byte decides for two classes at once: 0x01 on armor and shield gives the shield bit alone,
  // 0x11 on bow and jewelry gives both bits, and 0x12 on weapon and staff gives none.
  switch (occurrenceOf(byte)) {
    case Occurrence::kFirst: return classFitBit(first);
    case Occurrence::kSecond: return classFitBit(second);
    case Occurrence::kBoth: return classFitBit(first) | classFitBit(second);
    // An unrecognised byte lets the affix occur on neither class, and the extraction goes on.
    case Occurrence::kNeither:
    case Occurrence::kUnrecognised: break;
  }
  return 0;
}

// Works on its own copy, so a caller that still needs the original case passes the name unmoved.
std::string lowered(std::string name) {
  lowerAscii(&name);
  return name;
}

// Without the flush, a buffered stream could hold the dots back until long after their entries are
// read.
void printDot(std::FILE* progress) {
  std::fputc('.', progress);
  std::fflush(progress);
}

AffixEntry affixEntryOf(AffixRecord record) {
  AffixEntry entry;
  entry.name = lowered(std::move(record.name));
  entry.qlvl = record.qlvl;
  // Each byte speaks for its own pair of classes, and the bits of all three join into one mask.
  entry.occursMask = occursBits(record.occursBowJewelry, ItemClass::kBow,
                                ItemClass::kJewelry) |
                     occursBits(record.occursWeaponStaff, ItemClass::kWeapon,
                                ItemClass::kStaff) |
                     occursBits(record.occursArmorShield, ItemClass::kArmor,
                                ItemClass::kShield);
  entry.comboGroup = record.comboGroup;
  // The record's flag is the inverse: 0 marks a cursed affix, any other value one that is not.
  entry.cursed = record.notCursed == 0;
  entry.power = record.power;
  entry.param1 = record.param1;
  entry.param2 = record.param2;
  entry.minValue = record.minValue;
  entry.maxValue = record.maxValue;
  entry.multiplier = record.multiplier;
  return entry;
}

// Fills `entries` with one entry per row of `span` from `entryOf(row)`,
// printing the caption first and a dot after each entry.
template <typename Entry, typename EntryOf>
void extractTable(std::FILE* progress, const char* caption,
                  const TableSpan& span, std::vector<Entry>* entries,
                  EntryOf&& entryOf) {
  std::fputs(caption, progress);
  // Replaces what the vector held, so a second extraction does not append. Entry i is row i of the
  // game's table, which is how a boss's base type can name a monster entry.
  entries->assign(static_cast<std::size_t>(span.rows), Entry{});
  for (int row = 0; row < span.rows; ++row) {
    (*entries)[static_cast<std::size_t>(row)] = entryOf(row);
    printDot(progress);
  }
}

}  // namespace

// Opening comes before the first caption and the first write to a table, which is what keeps a
// failed call silent. Every caption but the first starts with a newline that ends the dots before
// it; nothing here ends the last line.
bool extractGameTables(const Config& config, const VersionProfile& profile,
                       std::FILE* progress, GameTables* tables) {
  GameExeReader reader;
  if (!openGameExe(reader, config.gameExePath, profile.imageBaseDelta)) {
    return false;
  }
  const TableLayout layout = tableLayoutOf(profile);
  extractTable(
      progress, "extracting prefix data: ", layout.prefixes, &tables->prefixes,
      [&](int row) {
        return affixEntryOf(readAffixRecord(reader, layout.prefixes, row));
      });
  extractTable(
      progress, "\nextracting suffix data: ", layout.suffixes,
      &tables->suffixes, [&](int row) {
        return affixEntryOf(readAffixRecord(reader, layout.suffixes, row));
      });
  // The checker's span of the item table can be shorter than the dumper's, so the row count must
  // come from checkerItems.
  extractTable(progress, "\nextracting item data: ", layout.checkerItems,
               &tables->baseItems, [&](int row) {
                 ItemRecord record =
                     readItemRecord(reader, layout.checkerItems, row);
                 BaseItemEntry entry;
                 // Copied, not moved: shownName takes the original spelling from the same string
                 // at the end.
                 entry.name = lowered(record.name);
                 entry.qlvl = record.qlvl;
                 entry.itemClass = itemClassOf(record.itemType);
                 entry.shortName = lowered(std::move(record.shortName));
                 entry.findable = record.findable != 0;
                 entry.itemId = record.itemId;
                 entry.cost = record.cost;
                 entry.boxClass = record.boxClass;
                 entry.durability = record.durability;
                 entry.minDamage = record.minDamage;
                 entry.maxDamage = record.maxDamage;
                 entry.minArmor = record.minArmor;
                 entry.maxArmor = record.maxArmor;
                 entry.minStrength = record.minStrength;
                 entry.minMagic = record.minMagic;
                 entry.minDexterity = record.minDexterity;
                 entry.miscId = record.miscId;
                 entry.spell = record.spell;
                 entry.shownName = std::move(record.name);
                 return entry;
               });
  extractTable(
      progress, "\nextracting unique item data: ", layout.uniqueItems,
      &tables->uniqueItems, [&](int row) {
        UniqueItemRecord record = readUniqueItemRecord(reader, layout, row);
        // The powers are kept whole, used or not; powerCount goes along so that the item box can
        // tell how many apply.
        return UniqueItemEntry{lowered(std::move(record.name)), record.qlvl,
                               record.itemId, record.powerCount, record.powers};
      });
  extractTable(progress, "\nextracting monster data: ", layout.monsters,
               &tables->monsters, [&](int row) {
                 MonsterRecord record = readMonsterRecord(reader, layout, row);
                 // A braced list is evaluated from left to right, so the lower-cased copy is made
                 // before the last field moves the name away. Both level bytes go through the same
                 // conversion: 6 becomes level 4 and 30 becomes 16.
                 return MonsterEntry{lowered(record.name),
                                     record.mlvl,
                                     firstLevelOf(record.minLevel),
                                     firstLevelOf(record.maxLevel),
                                     record.available,
                                     record.treasure,
                                     std::move(record.name)};
               });
  extractTable(progress, "\nextracting unique monster data: ", layout.bosses,
               &tables->bosses, [&](int row) {
                 UniqueMonsterRecord record =
                     readUniqueMonsterRecord(reader, layout, row);
                 // The base type is stored as read, so code that indexes the monster table with it
                 // has to check its range first.
                 return BossEntry{lowered(record.name), record.baseType,
                                  record.level, std::move(record.name)};
               });
  extractTable(progress, "\nextracting spell data: ", layout.spells,
               &tables->spells, [&](int row) {
                 SpellRecord record = readSpellRecord(reader, layout, row);
                 // Only the shown name turns a null one into "(null)"; the lower-cased name keeps
                 // what the reader gave.
                 return SpellEntry{lowered(record.name),
                                   record.staffQlvl,
                                   record.fewestCharges,
                                   record.mostCharges,
                                   record.costPerCharge,
                                   record.staffMagic,
                                   record.nullName ? "(null)" : record.name};
               });
  // Some profiles carry both bonuses as constants; for the others each is one byte of the file, at
  // an offset from the profile.
  if (profile.fixedBonuses) {
    tables->nightmareBonus = profile.fixedNightmareBonus;
    tables->hellBonus = profile.fixedHellBonus;
  } else {
    tables->nightmareBonus = readByteAt(reader, profile.nightmareBonusOffset);
    tables->hellBonus = readByteAt(reader, profile.hellBonusOffset);
  }
  return true;
}
