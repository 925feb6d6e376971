// rules.cpp: whether the game can generate a parsed item.
//
// Each rule is one function over the item's parts; kRules lists them in
// their precedence, and the first that an item breaks is its reason.
#include "checker/rules.h"

namespace {

// What the rules look at of an item that is not unique.
struct ItemParts {
  bool hasPrefix = false;
  bool hasSuffix = false;
  bool hasSpell = false;
  int prefixQlvl = 0;
  int suffixQlvl = 0;
  int prefixComboGroup = 0;
  int suffixComboGroup = 0;
  OccursMask prefixOccurs = 0;
  OccursMask suffixOccurs = 0;
  ItemClass baseClass = ItemClass::kOther;
};

bool prefixFits(const ItemParts& p) {
  return !p.hasPrefix || (p.prefixOccurs & classFitBit(p.baseClass)) != 0;
}

bool suffixFits(const ItemParts& p) {
  return !p.hasSuffix || (p.suffixOccurs & classFitBit(p.baseClass)) != 0;
}

// Affixes whose combination values add up to exactly 17 exclude each other;
// a missing affix adds 0.
bool breaksCombination(const ItemParts& p) {
  return p.prefixComboGroup + p.suffixComboGroup == 17;
}

bool breaksSpread(const ItemParts& p) {
  // One affix always passes, and so does a spell: the game gives a staff
  // with a spell its prefix by the item level alone.
  if (!p.hasPrefix || !p.hasSuffix || p.hasSpell) return false;
  const int a = p.prefixQlvl;
  const int b = p.suffixQlvl;
  if ((a >= 50 && b >= 25) || (b >= 50 && a >= 25)) return false;
  // Each qlvl may be at most twice the other plus one.
  return a - 1 > 2 * b || b - 1 > 2 * a;
}

bool breaksBothFits(const ItemParts& p) {
  return !prefixFits(p) && !suffixFits(p);
}

bool breaksPrefixFit(const ItemParts& p) { return !prefixFits(p); }

bool breaksSuffixFit(const ItemParts& p) { return !suffixFits(p); }

struct Rule {
  Reason reason;
  bool (*breaks)(const ItemParts&);
};

// In precedence order: an item gets the reason of the first rule it breaks.
constexpr Rule kRules[] = {
    {Reason::kCombination, breaksCombination},
    {Reason::kSpread, breaksSpread},
    {Reason::kBothMisfit, breaksBothFits},
    {Reason::kPrefixMisfit, breaksPrefixFit},
    {Reason::kSuffixMisfit, breaksSuffixFit},
};

}  // namespace

Verdict evaluateRules(const GameTables& tables, const ParsedItem& item) {
  Verdict v;
  if (item.isUnique) {
    const UniqueItemEntry& unique =
        tables.uniqueItems[static_cast<std::size_t>(item.baseIndex)];
    v.isUnique = true;
    v.baseName = unique.name;
    v.baseQlvl = unique.qlvl;
    return v;
  }
  ItemParts parts;
  const BaseItemEntry& base =
      tables.baseItems[static_cast<std::size_t>(item.baseIndex)];
  v.baseName = base.name;
  v.baseQlvl = base.qlvl;
  parts.baseClass = base.itemClass;
  v.isBareBase = item.prefixIndex < 0 && item.suffixIndex < 0;
  if (item.prefixIndex >= 0) {
    const AffixEntry& prefix =
        tables.prefixes[static_cast<std::size_t>(item.prefixIndex)];
    v.hasPrefix = parts.hasPrefix = true;
    v.prefixName = prefix.name;
    v.prefixQlvl = parts.prefixQlvl = prefix.qlvl;
    parts.prefixComboGroup = prefix.comboGroup;
    parts.prefixOccurs = prefix.occursMask;
  }
  if (item.suffixIndex >= 0 && item.suffixIsSpell) {
    // A spell is the suffix of a staff: it occurs on staves only, and not
    // at all without a staff level.
    const SpellEntry& spell =
        tables.spells[static_cast<std::size_t>(item.suffixIndex)];
    v.hasSuffix = parts.hasSuffix = true;
    v.hasSpell = parts.hasSpell = true;
    v.suffixName = spell.name;
    v.suffixQlvl = parts.suffixQlvl = spell.staffQlvl;
    parts.suffixOccurs =
        spellOccursOnStaves(spell) ? classFitBit(ItemClass::kStaff) : 0;
  } else if (item.suffixIndex >= 0) {
    const AffixEntry& suffix =
        tables.suffixes[static_cast<std::size_t>(item.suffixIndex)];
    v.hasSuffix = parts.hasSuffix = true;
    v.suffixName = suffix.name;
    v.suffixQlvl = parts.suffixQlvl = suffix.qlvl;
    parts.suffixComboGroup = suffix.comboGroup;
    parts.suffixOccurs = suffix.occursMask;
  }
  for (const Rule& rule : kRules) {
    if (rule.breaks(parts)) {
      v.reason = rule.reason;
      break;
    }
  }
  return v;
}
