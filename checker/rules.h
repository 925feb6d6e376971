// rules.h: whether the game can generate a parsed item, and why not.
#pragma once

#include <string_view>

#include "checker/resolved_item.h"

// Why the game cannot generate an item; kNone for an item it can.
enum class Reason {
  kNone,
  kCombination,   // the prefix and the suffix exclude each other
  kSpread,        // their qlvls lie too far apart
  kPrefixMisfit,  // the prefix never occurs on the base item's class
  kSuffixMisfit,  // nor the suffix (or spell)
  kBothMisfit,    // neither does
  // Set by the answer, not by these rules, where the chests, shops and
  // quests are known: neither monsters nor any of those make the item.
  kNeverMade,
};

// The verdict on one item.
struct Verdict {
  Reason reason = Reason::kNone;
};

inline bool isValid(const Verdict& verdict) {
  return verdict.reason == Reason::kNone;
}

// Two affixes whose combination bytes add up to this exclude each other.
constexpr int kExcludingComboSum = 17;
// Two affixes may lie as far apart as they like when one's qlvl reaches
// kHighQlvl and the other's kHighPartnerQlvl; else each qlvl may be at most
// twice the other's plus one.
constexpr int kHighQlvl = 50;
constexpr int kHighPartnerQlvl = 25;

// The line that gives `reason`, with %p, %s and %b standing for the names
// of the prefix, the suffix (or spell) and the base; empty for kNone.
std::string_view reasonTextOf(Reason reason);

// The reason of an item that neither monsters nor any source make.
constexpr std::string_view kNeverMadeText =
    "No monster, chest, shop or quest makes it: the game never makes this "
    "item.\n";

// Applies the rules to `item`, the first that it breaks giving the reason:
// the combination of prefix and suffix, then their qlvl spread, then the
// class fit of both, of the prefix, of the suffix. A unique item has no
// affix, so it breaks none.
Verdict evaluateRules(const ResolvedItem& item);
