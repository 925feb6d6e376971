// rows.cpp: fixed-width pieces written one after the other, never cut.
#include "dumper/rows.h"

#include <charconv>

namespace {

// The name left-aligned, filled with blanks up to `width` characters.
void appendPadded(std::string& out, const std::string& name,
                  std::size_t width) {
  out += name;
  // The test guards an unsigned subtraction: 16 - 20 would wrap to a huge count. A 20-character
  // name in a 16-wide column gets no blanks and moves the rest right by four.
  if (name.size() < width) out.append(width - name.size(), ' ');
}

// The value in decimal, right-aligned in two characters ("%2d").
void appendNumber2(std::string& out, int value) {
  // Sixteen bytes hold any 32-bit int with its sign (at most 11 characters), so the error code is
  // not looked at. to_chars writes no terminator, hence the length taken from the end pointer.
  char digits[16];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  // 5 becomes " 5", while 100 keeps its three digits and widens the row by one.
  if (length < 2) out += ' ';
  out.append(digits, length);
}

// The value in lower-case hexadecimal, at least two digits ("%02x").
void appendHex2(std::string& out, int value) {
  char digits[16];
  // The cast matters for negative values: to_chars would write a signed -1 as "-1", but as
  // unsigned it comes out as ffffffff, which is what "%02x" prints.
  const char* end = std::to_chars(digits, digits + sizeof digits,
                                  static_cast<unsigned>(value), 16)
                        .ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  // 10 gives "a" and needs the zero to become "0a"; 255 already fills both places.
  if (length < 2) out += '0';
  out.append(digits, length);
}

// The pair of letters for one occurrence byte; nothing for an unrecognised
// value.
const char* occursPair(int byte, const char* first, const char* second,
                       const char* both) {
  switch (occurrenceOf(byte)) {
    case Occurrence::kNeither: return "--";
    case Occurrence::kFirst: return first;
    case Occurrence::kSecond: return second;
    case Occurrence::kBoth: return both;
    case Occurrence::kUnrecognised: break;
  }
  // An empty string, not blanks, so the row gets two characters shorter and the columns after it
  // move left.
  return "";
}

// The labels differ in length and are not padded; that works because writeItemRow puts them last
// on the line. Classes without a case of their own share "Other".
const char* typeText(int itemType) {
  switch (itemClassOf(itemType)) {
    case ItemClass::kWeapon: return "Weapon (W)";
    case ItemClass::kBow: return "Bow (B)";
    case ItemClass::kShield: return "Shield (S)";
    case ItemClass::kArmor: return "Armor (A)";
    case ItemClass::kStaff: return "Staff (T)";
    case ItemClass::kJewelry: return "Jewelery (J)";
    default: return "Other";
  }
}

// The sentence ends with a blank line, so callers append their next heading directly.
std::string extractedFrom(const char* what, const std::string& path) {
  return std::string("The following ") + what + " were extracted from " + path +
         "\n\n";
}

// Both affix sections use this line, and its spacing is tied to the widths in writeAffixRow:
// "Occurs" starts at offset 30, which is 16 for the name, 1 blank, 2 digits and 11 for the cursed
// text. Change them together.
constexpr const char* kAffixColumns =
    "Name            Qlvl  Cursed  Occurs  Combo Flag\n";

}  // namespace

void writeAffixRow(const AffixRecord& record, std::string* row) {
  std::string& out = *row;
  appendPadded(out, record.name, 16);
  out += ' ';
  appendNumber2(out, record.qlvl);
  // The record stores the opposite of the column, so 0 prints "yes". Both texts are eleven
  // characters long to keep the next column in place.
  out += record.notCursed == 0 ? "     yes   " : "     no    ";
  // The three pairs are joined without separators and fill six characters when each byte is
  // recognised.
  out += occursPair(record.occursBowJewelry, "B-", "-J", "BJ");
  out += occursPair(record.occursWeaponStaff, "W-", "-T", "WT");
  out += occursPair(record.occursArmorShield, "A-", "-S", "AS");
  out += "     ";
  appendHex2(out, record.comboGroup);
  out += '\n';
}

void writeItemRow(const ItemRecord& record, std::string* row) {
  std::string& out = *row;
  appendPadded(out, record.name, 28);
  out += ' ';
  appendNumber2(out, record.qlvl);
  // "no" carries a trailing blank to match the width of "yes", so the type starts at the same
  // offset either way.
  out += record.findable != 0 ? "     yes" : "     no ";
  out += "     ";
  out += typeText(record.itemType);
  out += '\n';
}

void writeUniqueItemRow(const UniqueItemRecord& record, std::string* row) {
  std::string& out = *row;
  appendPadded(out, record.name, 24);
  out += "  ";
  appendNumber2(out, record.qlvl);
  out += '\n';
}

void writeMonsterRow(const MonsterRecord& record, std::string* row) {
  std::string& out = *row;
  appendPadded(out, record.name, 22);
  out += ' ';
  appendNumber2(out, record.mlvl);
  out += "      ";
  // The stored minimum is converted before printing; writeUniqueMonsterRow prints its level as
  // stored.
  appendNumber2(out, firstLevelOf(record.minLevel));
  out += record.available != 0 ? "      yes\n" : "      no \n";
}

void writeUniqueMonsterRow(const UniqueMonsterRecord& record,
                           int baseTypeAvailable, std::string* row) {
  std::string& out = *row;
  appendPadded(out, record.name, 25);
  out += "   ";
  appendNumber2(out, record.level);
  // Availability is passed in because it belongs to the base monster type, which the caller has to
  // look up.
  out += baseTypeAvailable != 0 ? "       yes\n" : "       no \n";
}

std::string affixReportHeading(const std::string& path) {
  return extractedFrom("affixes", path);
}
std::string prefixSectionHeading() {
  return std::string("PREFIXES\n\n") + kAffixColumns;
}
// The leading line feed separates this section from the last prefix row; the prefix heading needs
// none after extractedFrom's blank line.
std::string suffixSectionHeading() {
  return std::string("\nSUFFIXES\n\n") + kAffixColumns;
}
std::string itemReportHeading(const std::string& path) {
  return extractedFrom("item types", path) +
         "Name                        Qlvl  Findable  Type\n";
}
std::string uniqueItemReportHeading(const std::string& path) {
  return extractedFrom("unique items", path) +
         "Name                     Qlvl\n";
}
std::string monsterReportHeading(const std::string& path) {
  return extractedFrom("monsters", path) +
         "Name                  Mlvl  Appears  Activated\n";
}
std::string uniqueMonsterReportHeading(const std::string& path) {
  return extractedFrom("unique monsters", path) +
         "Name                     Appears  Activated\n";
}
