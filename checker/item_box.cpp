// item_box.cpp: the lines of the game's item box (PrintItemDetails and the
// unique box) for a base item, its affixes or spell, or a unique item.
#include "checker/item_box.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "checker/box_text.h"
#include "checker/powers.h"
#include "gamedata/config_hints.h"

namespace {

// The game's box draws four lines; a unique's power lines follow.
constexpr int kBoxLimit = 4;
constexpr int kMaxLines = kBoxLimit + kUniquePowerSlots + 2;

struct Box {
  std::array<BoxLine, kMaxLines> lines{};
  int count = 0;
};

BoxLine* nextLine(Box* box) {
  BoxLine* line = &box->lines[static_cast<std::size_t>(box->count++)];
  *line = BoxLine{};
  return line;
}

const BoxLine* lastLine(const Box& box) {
  return box.count > 0 ? &box.lines[static_cast<std::size_t>(box.count - 1)]
                       : nullptr;
}

// The fields of a new item made on `base`, before any power.
ItemFields baseFields(const BaseItemEntry& base) {
  ItemFields item;
  item[Field::kMinDamage] = spanOf(base.minDamage);
  item[Field::kMaxDamage] = spanOf(base.maxDamage);
  item[Field::kArmorClass] =
      Span{base.minArmor, std::max(base.minArmor, base.maxArmor)};
  item.durability.add(base.durability);
  item.strengthRequired = base.minStrength;
  item.magicRequired = base.minMagic;
  item.dexterityRequired = base.minDexterity;
  return item;
}

// The durabilities but 255, lowest to highest; false when there are none.
bool durabilitiesShown(const DurabilitySet& durability, Span* shown) {
  bool any = false;
  for (int v = durability.lowest; v <= durability.highest; ++v) {
    if (v == kIndestructible || !durability.has(v)) continue;
    if (!any) shown->lo = v;
    shown->hi = v;
    any = true;
  }
  return any;
}

// The weapon line: "Indestructible" for a maximum durability of 255, before
// the current and maximum durability; Hellfire's one-number forms first.
void addWeaponLine(const ItemFields& item, bool hellfire, BoxLine* line) {
  const Span& lo = item[Field::kMinDamage];
  const Span& hi = item[Field::kMaxDamage];
  const bool oneNumber =
      hellfire && lo.lo == lo.hi && hi.lo == hi.hi && lo.lo == hi.lo;
  Span dur;
  const bool shown = durabilitiesShown(item.durability, &dur);
  const bool indestructible = item.durability.has(kIndestructible);
  if (oneNumber) {
    if (indestructible) {
      addBoxText(numberText("damage: %i  Indestructible", lo, 0), line);
    }
    if (shown) addBoxText(numbersText("damage: %i  Dur: %p", lo, dur, 1), line);
    return;
  }
  if (indestructible) {
    addBoxText(numbersText("damage: %i-%i  Indestructible", lo, hi, 2), line);
  }
  if (shown) {
    BoxText text = numbersText("damage: %i-%i  Dur: %p", lo, hi, 3);
    text.numbers[2] = dur;
    addBoxText(text, line);
  }
}

void addArmorLine(const ItemFields& item, BoxLine* line) {
  const Span& armor = item[Field::kArmorClass];
  Span dur;
  if (item.durability.has(kIndestructible)) {
    addBoxText(numberText("armor: %i  Indestructible", armor, 0), line);
  }
  if (durabilitiesShown(item.durability, &dur)) {
    addBoxText(numbersText("armor: %i  Dur: %p", armor, dur, 1), line);
  }
}

void addChargesLine(const ItemFields& item, BoxLine* line) {
  if (item.chargesTied) {
    addBoxText(numberText("Charges: %p", item[Field::kCharges]), line);
  } else {
    addBoxText(numbersText("Charges: %i/%i", item[Field::kCharges],
                           item[Field::kMaxCharges]),
               line);
  }
}

// "Required:" with " %i Str", " %i Mag" and " %i Dex" for each that is not
// 0 (strength and dexterity signed bytes, magic an unsigned one); false
// when their sum is 0.
bool addRequiredLine(const ItemFields& item, BoxLine* line) {
  static const char* const kFormats[] = {
      "Required:",
      "Required: %i Str",
      "Required: %i Mag",
      "Required: %i Str %i Mag",
      "Required: %i Dex",
      "Required: %i Str %i Dex",
      "Required: %i Mag %i Dex",
      "Required: %i Str %i Mag %i Dex",
  };
  const int values[] = {static_cast<int8_t>(item.strengthRequired & 0xFF),
                        item.magicRequired & 0xFF,
                        static_cast<int8_t>(item.dexterityRequired & 0xFF)};
  if (values[0] + values[1] + values[2] == 0) return false;
  BoxText text;
  int mask = 0;
  std::size_t n = 0;
  for (int i = 0; i < 3; ++i) {
    if (values[i] == 0) continue;
    mask |= 1 << i;
    text.numbers[n++] = spanOf(values[i]);
  }
  text.format = kFormats[mask];
  addBoxText(text, line);
  return true;
}

PowerRoll powerOf(const AffixEntry& affix) {
  return PowerRoll{affix.power, affix.param1, affix.param2};
}

// The powers of a unique item, in table order: power 1 always, power k
// when its number of powers is more than k - 1.
int uniquePowers(const UniqueItemEntry& unique,
                 std::array<PowerRoll, kUniquePowerSlots>* powers) {
  int count = 0;
  for (int k = 0; k < kUniquePowerSlots; ++k) {
    if (k > 0 && unique.powerCount <= k) break;
    const UniquePowerRecord& p = unique.powers[static_cast<std::size_t>(k)];
    (*powers)[static_cast<std::size_t>(count++)] =
        PowerRoll{p.id, p.param1, p.param2};
  }
  return count;
}

// The box of one item: `base` with at most one of prefix, suffix or
// spell, or the unique `unique` on it.
void buildBox(const GameTables& tables, bool hellfire,
              const BaseItemEntry& base, const AffixEntry* prefix,
              const AffixEntry* suffix, const SpellEntry* spell,
              const UniqueItemEntry* unique, Box* box) {
  ItemFields item = baseFields(base);
  if (spell != nullptr) {
    item[Field::kCharges] =
        Span{spell->fewestCharges,
             std::max(spell->fewestCharges, spell->mostCharges)};
    item[Field::kMaxCharges] = item[Field::kCharges];
    item.magicRequired = spell->staffMagic;
  }
  std::array<PowerRoll, kUniquePowerSlots> uniqueRolls{};
  const int uniqueCount =
      unique != nullptr ? uniquePowers(*unique, &uniqueRolls) : 0;
  if (prefix != nullptr) applyPower(powerOf(*prefix), hellfire, &item);
  if (suffix != nullptr) applyPower(powerOf(*suffix), hellfire, &item);
  for (int k = 0; k < uniqueCount; ++k) {
    applyPower(uniqueRolls[static_cast<std::size_t>(k)], hellfire, &item);
  }

  box->count = 0;
  if (base.boxClass == kBoxWeapon) {
    addWeaponLine(item, hellfire, nextLine(box));
  } else if (base.boxClass == kBoxArmor) {
    addArmorLine(item, nextLine(box));
  }
  const Span& maxCharges = item[Field::kMaxCharges];
  if (base.miscId == kMiscStaff && (maxCharges.lo != 0 || maxCharges.hi != 0)) {
    addChargesLine(item, nextLine(box));
  }
  for (const AffixEntry* affix : {prefix, suffix}) {
    if (affix == nullptr) continue;
    const BoxLine* before = lastLine(*box);
    addPowerTexts(powerOf(*affix), hellfire, item, tables.spells, before,
                  nextLine(box));
  }
  int uniqueLine = -1;
  if (unique != nullptr) {
    uniqueLine = box->count;
    addBoxText(fixedText("unique item"), nextLine(box));
  }
  if (!addRequiredLine(item, nextLine(box))) --box->count;
  box->count = std::min(box->count, kBoxLimit);
  if (uniqueLine < 0 || uniqueLine >= box->count) return;
  // The unique box's power lines follow "unique item".
  const int after = box->count - uniqueLine - 1;
  for (int i = after - 1; i >= 0; --i) {
    box->lines[static_cast<std::size_t>(uniqueLine + 1 + uniqueCount + i)] =
        box->lines[static_cast<std::size_t>(uniqueLine + 1 + i)];
  }
  for (int k = 0; k < uniqueCount; ++k) {
    BoxLine& line = box->lines[static_cast<std::size_t>(uniqueLine + 1 + k)];
    line = BoxLine{};
    const BoxLine* before =
        k > 0 ? &box->lines[static_cast<std::size_t>(uniqueLine + k)] : nullptr;
    addPowerTexts(uniqueRolls[static_cast<std::size_t>(k)], hellfire, item,
                  tables.spells, before, &line);
  }
  box->count += uniqueCount;
}

// Widens `total` by `box`, line by line.
void mergeBox(const Box& box, bool first, Box* total) {
  if (first) {
    *total = box;
    return;
  }
  for (int i = 0; i < box.count; ++i) {
    const BoxLine& line = box.lines[static_cast<std::size_t>(i)];
    if (i == total->count) nextLine(total);
    BoxLine& into = total->lines[static_cast<std::size_t>(i)];
    for (int t = 0; t < line.count; ++t) {
      addBoxText(line.texts[static_cast<std::size_t>(t)], &into);
    }
  }
}

void appendBox(const Box& box, std::string* out) {
  for (int i = 0; i < box.count; ++i) {
    appendBoxLine(box.lines[static_cast<std::size_t>(i)], out);
  }
}

constexpr const char* kHeader = "The game shows on it:\n";

}  // namespace

bool showsItemBox(const BaseItemEntry& base) {
  return base.itemClass != ItemClass::kOther;
}

void appendItemBox(const GameTables& tables, bool hellfire,
                   std::span<const ResolvedItem> makes, std::string* out) {
  Box total;
  Box one;
  bool first = true;
  for (const ResolvedItem& item : makes) {
    // A staff's spell stands where a suffix would.
    const AffixEntry* suffix = item.spell != nullptr ? nullptr : item.suffix;
    buildBox(tables, hellfire, *item.base, item.prefix, suffix, item.spell,
             nullptr, &one);
    mergeBox(one, first, &total);
    first = false;
  }
  *out += kHeader;
  appendBox(total, out);
}

void appendUniqueItemBox(const GameTables& tables, bool hellfire, int uniqueRow,
                         std::string* out) {
  const UniqueItemEntry& unique =
      tables.uniqueItems[static_cast<std::size_t>(uniqueRow)];
  const std::vector<BaseItemEntry>& bases = tables.baseItems;
  // The rows to show it on: the first findable one of each name, or the
  // first row of its item id when none is findable.
  auto shownOn = [&](std::size_t row) {
    const BaseItemEntry& base = bases[row];
    if (base.itemId != unique.itemId || !base.findable) return false;
    for (std::size_t earlier = 0; earlier < row; ++earlier) {
      const BaseItemEntry& e = bases[earlier];
      if (e.findable && e.itemId == unique.itemId && e.name == base.name) {
        return false;
      }
    }
    return true;
  };
  int firstRow = -1;
  int names = 0;
  for (std::size_t row = 0; row < bases.size(); ++row) {
    if (firstRow < 0 && bases[row].itemId == unique.itemId) {
      firstRow = static_cast<int>(row);
    }
    if (shownOn(row)) ++names;
  }
  if (firstRow < 0) return;
  Box box;
  bool headed = false;
  for (std::size_t row = 0; row < bases.size(); ++row) {
    const bool shown =
        names == 0 ? row == static_cast<std::size_t>(firstRow) : shownOn(row);
    const BaseItemEntry& base = bases[row];
    if (!shown || !showsItemBox(base)) continue;
    if (!headed) *out += kHeader;
    headed = true;
    if (names > 1) {
      *out += "On a ";
      appendPrintableText(base.shownName, out);
      *out += ":\n";
    }
    buildBox(tables, hellfire, base, nullptr, nullptr, nullptr, &unique, &box);
    appendBox(box, out);
  }
}
