// rows.cpp: fixed-width pieces written one after the other, never cut.
#include "dumper/rows.h"

#include <cstdio>

namespace {

// The name left-aligned, filled with blanks up to `width` characters.
void appendPadded(std::string& out, const std::string& name,
                  std::size_t width) {
  out += name;
  if (name.size() < width) out.append(width - name.size(), ' ');
}

// The value in decimal, right-aligned in two characters ("%2d").
void appendNumber2(std::string& out, int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d", value);
  out += text;
}

// The pair of letters for one occurrence byte; nothing for unknown values.
const char* occursPair(int byte, const char* first, const char* second,
                       const char* both) {
  switch (byte) {
    case kOccursNeither: return "--";
    case kOccursFirst: return first;
    case kOccursSecond: return second;
    case kOccursBoth: return both;
    default: return "";
  }
}

const char* typeText(int itemType) {
  switch (itemGroupOf(itemType)) {
    case ItemGroup::kWeapon: return "Weapon (W)";
    case ItemGroup::kBow: return "Bow (B)";
    case ItemGroup::kShield: return "Shield (S)";
    case ItemGroup::kArmor: return "Armor (A)";
    case ItemGroup::kStaff: return "Staff (T)";
    case ItemGroup::kJewelry: return "Jewelery (J)";
    default: return "Other";
  }
}

std::string extractedFrom(const char* what, const std::string& path) {
  return std::string("The following ") + what + " were extracted from " +
         path + "\n\n";
}

constexpr const char* kAffixColumns =
    "Name            Qlvl  Cursed  Occurs  Combo Flag\n";

}  // namespace

void writeAffixRow(GameExeReader& reader, int64_t r, std::string& out) {
  appendPadded(out, readNameAt(reader, r + AffixRecord::kNamePointer), 16);
  out += ' ';
  appendNumber2(out, readByteAt(reader, r + AffixRecord::kQlvl));
  out += readByteAt(reader, r + AffixRecord::kNotCursed) == 0 ? "     yes   "
                                                              : "     no    ";
  out += occursPair(readByteAt(reader, r + AffixRecord::kOccursBowJewelry),
                    "B-", "-J", "BJ");
  out += occursPair(readByteAt(reader, r + AffixRecord::kOccursWeaponStaff),
                    "W-", "-T", "WT");
  out += occursPair(readByteAt(reader, r + AffixRecord::kOccursArmorShield),
                    "A-", "-S", "AS");
  char flag[16];
  std::snprintf(flag, sizeof flag, "     %02x\n",
                readByteAt(reader, r + AffixRecord::kComboGroup));
  out += flag;
}

void writeItemRow(GameExeReader& reader, int64_t r, std::string& out) {
  appendPadded(out, readNameAt(reader, r + ItemRecord::kNamePointer), 28);
  out += ' ';
  appendNumber2(out, readByteAt(reader, r + ItemRecord::kQlvl));
  out += readByteAt(reader, r + ItemRecord::kFindable) != 0 ? "     yes"
                                                            : "     no ";
  out += "     ";
  out += typeText(readByteAt(reader, r + ItemRecord::kItemType));
  out += '\n';
}

void writeUniqueItemRow(GameExeReader& reader, int64_t r, std::string& out) {
  appendPadded(out, readNameAt(reader, r + UniqueItemRecord::kNamePointer), 24);
  out += "  ";
  appendNumber2(out, readByteAt(reader, r + UniqueItemRecord::kQlvl));
  out += '\n';
}

void writeMonsterRow(GameExeReader& reader, const VersionProfile& profile,
                     int64_t r, int monsterIndex, std::string& out) {
  appendPadded(out, readNameAt(reader, r + MonsterRecord::kNamePointer), 22);
  out += ' ';
  appendNumber2(out, readByteAt(reader, r + MonsterRecord::kMlvl));
  out += "      ";
  appendNumber2(out,
                firstLevelOf(readByteAt(reader, r + MonsterRecord::kMinLevel)));
  out += readAvailability(reader, profile, monsterIndex) != 0 ? "      yes\n"
                                                              : "      no \n";
}

void writeUniqueMonsterRow(GameExeReader& reader,
                           const VersionProfile& profile, int64_t r,
                           std::string& out) {
  appendPadded(out, readNameAt(reader, r + UniqueMonsterRecord::kNamePointer),
               25);
  out += "   ";
  appendNumber2(out, readByteAt(reader, r + UniqueMonsterRecord::kLevel));
  int baseType = readByteAt(reader, r + UniqueMonsterRecord::kBaseType);
  out += readAvailability(reader, profile, baseType) != 0 ? "       yes\n"
                                                          : "       no \n";
}

std::string affixReportHeading(const std::string& path) {
  return extractedFrom("affixes", path);
}
std::string prefixSectionHeading() {
  return std::string("PREFIXES\n\n") + kAffixColumns;
}
std::string suffixSectionHeading() {
  return std::string("\nSUFFIXES\n\n") + kAffixColumns;
}
std::string itemReportHeading(const std::string& path) {
  return extractedFrom("item types", path) +
         "Name                        Qlvl  Findable  Type\n";
}
std::string uniqueItemReportHeading(const std::string& path) {
  return extractedFrom("unique items", path) + "Name                     Qlvl\n";
}
std::string monsterReportHeading(const std::string& path) {
  return extractedFrom("monsters", path) +
         "Name                  Mlvl  Appears  Activated\n";
}
std::string uniqueMonsterReportHeading(const std::string& path) {
  return extractedFrom("unique monsters", path) +
         "Name                     Appears  Activated\n";
}
