// rules.h: whether the game can generate a parsed item, and why not.
#pragma once

#include <string_view>

#include "checker/parser.h"
#include "checker/tables.h"

// Why the game cannot generate an item; kNone for an item it can.
enum class Reason {
  kNone,
  kCombination,   // the prefix and the suffix exclude each other
  kSpread,        // their qlvls lie too far apart
  kPrefixMisfit,  // the prefix never occurs on the base item's class
  kSuffixMisfit,  // nor the suffix (or spell)
  kBothMisfit,    // neither does
};

constexpr std::string_view kNoneName = "none";

// The verdict on one item, with the names and qlvls of its parts. The names
// point into the tables.
struct Verdict {
  bool isUnique = false;
  bool isBareBase = false;  // a base item typed without prefix or suffix
  bool hasPrefix = false;
  bool hasSuffix = false;   // a suffix or a spell
  bool hasSpell = false;    // the suffix is a staff's spell
  std::string_view prefixName = kNoneName;
  std::string_view baseName = kNoneName;  // the unique's name for a unique
  std::string_view suffixName = kNoneName;
  int prefixQlvl = 0;
  int suffixQlvl = 0;  // the spell's staff level for a spell
  int baseQlvl = 0;    // the unique's qlvl for a unique
  Reason reason = Reason::kNone;
};

inline bool isValid(const Verdict& verdict) {
  return verdict.reason == Reason::kNone;
}

// Applies the rules to `item`, the first that it breaks giving the reason:
// the combination of prefix and suffix, then their qlvl spread, then the
// class fit of both, of the prefix, of the suffix. A unique item breaks
// none. REQUIRES: the rows of `item` exist, as the parser yields them.
Verdict evaluateRules(const GameTables& tables, const ParsedItem& item);
