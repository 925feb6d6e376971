// rules.cpp: whether the game can generate a parsed item.
//
// Each rule is one function over the item's parts; kRules lists them in
// their precedence, and the first that an item breaks is its reason.
#include "checker/rules.h"

namespace {

// The class bits on which the suffix or spell may occur: a spell occurs on
// staves only, and not at all without a staff level.
OccursMask suffixOccurs(const ResolvedItem& item) {
  if (item.spell != nullptr) {
    return spellOccursOnStaves(*item.spell) ? classFitBit(ItemClass::kStaff)
                                            : 0;
  }
  return item.suffix != nullptr ? item.suffix->occursMask : 0;
}

// The class of the item's base; a unique item takes no affix anyway.
ItemClass baseClass(const ResolvedItem& item) {
  return item.base != nullptr ? item.base->itemClass : ItemClass::kOther;
}

bool prefixFits(const ResolvedItem& item) {
  return item.prefix == nullptr || affixOccursOn(*item.prefix, baseClass(item));
}

bool suffixFits(const ResolvedItem& item) {
  return !hasSuffixOrSpell(item) ||
         (suffixOccurs(item) & classFitBit(baseClass(item))) != 0;
}

// A missing affix adds 0, and a spell has no combination byte.
bool breaksCombination(const ResolvedItem& item) {
  const int prefix = item.prefix != nullptr ? item.prefix->comboGroup : 0;
  const int suffix = item.suffix != nullptr ? item.suffix->comboGroup : 0;
  return prefix + suffix == kExcludingComboSum;
}

bool breaksSpread(const ResolvedItem& item) {
  // One affix always passes, and so does a spell: the game gives a staff
  // with a spell its prefix by the item level alone.
  if (item.prefix == nullptr || item.suffix == nullptr) return false;
  const int a = item.prefix->qlvl;
  const int b = item.suffix->qlvl;
  if ((a >= kHighQlvl && b >= kHighPartnerQlvl) ||
      (b >= kHighQlvl && a >= kHighPartnerQlvl)) {
    return false;
  }
  return a - 1 > 2 * b || b - 1 > 2 * a;
}

bool breaksBothFits(const ResolvedItem& item) {
  return !prefixFits(item) && !suffixFits(item);
}

bool breaksPrefixFit(const ResolvedItem& item) { return !prefixFits(item); }

bool breaksSuffixFit(const ResolvedItem& item) { return !suffixFits(item); }

struct Rule {
  Reason reason;
  bool (*breaks)(const ResolvedItem&);
  std::string_view text;  // as reasonTextOf gives it
};

// In precedence order: an item gets the reason of the first rule it breaks.
constexpr Rule kRules[] = {
    {Reason::kCombination, breaksCombination,
     "The combination of %p and %s cannot occur on the same item.\n"},
    {Reason::kSpread, breaksSpread,
     "The qlvl of the prefix %p and the qlvl of the suffix %s are too far "
     "apart\n"},
    {Reason::kBothMisfit, breaksBothFits,
     "Neither the prefix %p or the suffix %s can occur with the base type "
     "%b.\n"},
    {Reason::kPrefixMisfit, breaksPrefixFit,
     "The prefix %p cannot occur with the base type %b.\n"},
    {Reason::kSuffixMisfit, breaksSuffixFit,
     "The suffix %s cannot occur with the base type %b.\n"},
};

}  // namespace

std::string_view reasonTextOf(Reason reason) {
  if (reason == Reason::kNeverMade) return kNeverMadeText;
  for (const Rule& rule : kRules) {
    if (rule.reason == reason) return rule.text;
  }
  return {};
}

Verdict evaluateRules(const ResolvedItem& item) {
  Verdict v;
  for (const Rule& rule : kRules) {
    if (rule.breaks(item)) {
      v.reason = rule.reason;
      break;
    }
  }
  return v;
}
