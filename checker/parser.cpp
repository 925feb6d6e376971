// parser.cpp: matching typed names against the table names, in table order.
#include "checker/parser.h"

#include <string_view>

namespace {

constexpr std::size_t kSuffixSeparatorLength = 4;  // " of " in item names

bool affixFits(const AffixEntry& affix, ItemClass baseClass) {
  return (affix.occursMask & classFitBit(baseClass)) != 0;
}

// Returns the number of the prefix equal to `text`: the first such prefix
// that may occur on `baseClass`, else the first such prefix; -1 if none.
int matchPrefix(const GameTables& tables, std::string_view text,
                ItemClass baseClass) {
  int first = -1;
  for (int i = 0; i < kPrefixRows; ++i) {
    const AffixEntry& prefix = tables.prefixes[i];
    if (prefix.name.empty() || prefix.name != text) continue;
    if (affixFits(prefix, baseClass)) return i;
    if (first < 0) first = i;
  }
  return first;
}

// Returns the suffix number equal to `text`, or 200 + n for spell n, taking
// suffixes before spells: the first that may occur on `baseClass` (a spell on
// staves only), else the first of all; -1 if none.
int matchSuffix(const GameTables& tables, std::string_view text,
                ItemClass baseClass) {
  int first = -1;
  for (int i = 0; i < kSuffixRows; ++i) {
    const AffixEntry& suffix = tables.suffixes[i];
    if (suffix.name.empty() || suffix.name != text) continue;
    if (affixFits(suffix, baseClass)) return i;
    if (first < 0) first = i;
  }
  for (int i = 0; i < kSpellRows; ++i) {
    const SpellEntry& spell = tables.spells[i];
    if (spell.name.empty() || spell.name != text) continue;
    if (baseClass == kClassStaff) return kSpellSuffixBase + i;
    if (first < 0) first = kSpellSuffixBase + i;
  }
  return first;
}

// Tries base item `base` found at `pos` in `input`: fills `item` and returns
// true when its prefix and suffix texts both match (or are absent).
bool matchAroundBase(const GameTables& tables, std::string_view input,
                     int base, std::size_t pos, ParsedItem& item) {
  const BaseItemEntry& entry = tables.baseItems[base];
  std::size_t end = pos + entry.name.size();
  int prefix = -1;
  if (pos > 0) {
    prefix = matchPrefix(tables, input.substr(0, pos - 1), entry.itemClass);
    if (prefix < 0) return false;
  }
  int suffix = -1;
  if (end < input.size()) {
    // With fewer than four characters behind the base name the suffix text
    // is empty, and an empty text matches no name.
    std::size_t start = end + kSuffixSeparatorLength;
    std::string_view text =
        start < input.size() ? input.substr(start) : std::string_view();
    suffix = matchSuffix(tables, text, entry.itemClass);
    if (suffix < 0) return false;
  }
  item = ParsedItem{base, prefix, suffix, false};
  return true;
}

bool matchUnique(const GameTables& tables, std::string_view input,
                 bool anywhere, ParsedItem& item) {
  for (int i = 0; i < kUniqueItemRows; ++i) {
    const std::string& name = tables.uniqueItems[i].name;
    if (name.empty()) continue;
    if (anywhere ? input.find(name) != std::string_view::npos
                 : input == name) {
      item = ParsedItem{i, -1, -1, true};
      return true;
    }
  }
  return false;
}

}  // namespace

bool parseItemName(const GameTables& tables, std::string& line,
                   ParsedItem& item, std::string& message) {
  lowerAscii(line);
  const std::string_view input = line;
  if (matchUnique(tables, input, false, item)) return true;
  bool baseOccurred = false;
  for (int i = 0; i < kCheckerItemRows; ++i) {
    const std::string& name = tables.baseItems[i].name;
    if (name.empty() || name.size() > input.size()) continue;
    std::size_t pos = input.find(name);
    if (pos == std::string_view::npos) continue;
    baseOccurred = true;
    if (matchAroundBase(tables, input, i, pos, item)) return true;
  }
  if (matchUnique(tables, input, true, item)) return true;
  message = baseOccurred ? kNoAffixMessage : kNoBaseItemMessage;
  return false;
}
