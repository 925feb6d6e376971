// parser.cpp: matching typed names against the table names, in table order.
#include "checker/parser.h"

#include <bitset>
#include <string_view>

namespace {

// The pairs of neighbouring characters in the input, hashed into 4096 bits:
// a name can occur in the input only where its first two characters do, so
// most names are passed over without a search.
struct PairFilter {
  std::bitset<4096> pairs;
  std::bitset<256> singles;

  static std::size_t hash(unsigned char a, unsigned char b) {
    return (std::size_t{a} << 4 ^ b) & 4095;
  }
  explicit PairFilter(std::string_view input) {
    for (std::size_t i = 0; i < input.size(); ++i) {
      auto c = static_cast<unsigned char>(input[i]);
      singles.set(c);
      if (i + 1 < input.size()) {
        pairs.set(hash(c, static_cast<unsigned char>(input[i + 1])));
      }
    }
  }
  // False when `name` cannot occur in the input; true when it may.
  bool mayOccur(std::string_view name) const {
    auto first = static_cast<unsigned char>(name[0]);
    if (name.size() == 1) return singles.test(first);
    return pairs.test(hash(first, static_cast<unsigned char>(name[1])));
  }
};

constexpr std::size_t kSuffixSeparatorLength = 4;  // " of " in item names

bool affixFits(const AffixEntry& affix, ItemClass baseClass) {
  return (affix.occursMask & classFitBit(baseClass)) != 0;
}

// Returns the number of the prefix equal to `text`: the first such prefix
// that may occur on `baseClass`, else the first such prefix; -1 if none.
int matchPrefix(const GameTables& tables, std::string_view text,
                ItemClass baseClass) {
  int first = -1;
  for (int i = 0; i < static_cast<int>(tables.prefixes.size()); ++i) {
    const AffixEntry& prefix = tables.prefixes[i];
    if (prefix.name.empty() || prefix.name != text) continue;
    if (affixFits(prefix, baseClass)) return i;
    if (first < 0) first = i;
  }
  return first;
}

// Returns the suffix number equal to `text`, or 200 + n for spell n, taking
// suffixes before spells: the first that may occur on `baseClass` (a spell on
// staves only, and never one with no staff level), else the first of all;
// -1 if none.
int matchSuffix(const GameTables& tables, std::string_view text,
                ItemClass baseClass) {
  int first = -1;
  for (int i = 0; i < static_cast<int>(tables.suffixes.size()); ++i) {
    const AffixEntry& suffix = tables.suffixes[i];
    if (suffix.name.empty() || suffix.name != text) continue;
    if (affixFits(suffix, baseClass)) return i;
    if (first < 0) first = i;
  }
  for (int i = 0; i < static_cast<int>(tables.spells.size()); ++i) {
    const SpellEntry& spell = tables.spells[i];
    if (spell.name.empty() || spell.name != text) continue;
    if (baseClass == kClassStaff && spellOccursOnStaves(spell)) {
      return kSpellSuffixBase + i;
    }
    if (first < 0) first = kSpellSuffixBase + i;
  }
  return first;
}

// Tries base item `base`, one of whose names of `nameLength` characters was
// found at `pos` in `input`: fills `item` and returns true when the prefix
// and suffix texts around it both match (or are absent).
bool matchAroundBase(const GameTables& tables, std::string_view input,
                     int base, std::size_t pos, std::size_t nameLength,
                     ParsedItem& item) {
  const BaseItemEntry& entry = tables.baseItems[base];
  std::size_t end = pos + nameLength;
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

// Finds the first unique item whose name equals the input, or with
// `anywhere` the first whose name occurs in it.
bool matchUnique(const GameTables& tables, std::string_view input,
                 const PairFilter* anywhere, ParsedItem& item) {
  for (int i = 0; i < static_cast<int>(tables.uniqueItems.size()); ++i) {
    const std::string& name = tables.uniqueItems[i].name;
    if (name.empty()) continue;
    if (anywhere != nullptr
            ? name.size() <= input.size() && anywhere->mayOccur(name) &&
                  input.find(name) != std::string_view::npos
            : input == name) {
      item = ParsedItem{i, -1, -1, true};
      return true;
    }
  }
  return false;
}

// Where `name` first occurs in `input`; npos when it does not, or is empty.
std::size_t firstOccurrence(std::string_view input, const std::string& name,
                            const PairFilter& filter) {
  if (name.empty() || name.size() > input.size() || !filter.mayOccur(name)) {
    return std::string_view::npos;
  }
  return input.find(name);
}

}  // namespace

bool parseItemName(const GameTables& tables, std::string& line,
                   ParsedItem& item, std::string& message) {
  lowerAscii(line);
  const std::string_view input = line;
  if (matchUnique(tables, input, nullptr, item)) return true;
  const PairFilter filter(input);
  bool baseOccurred = false;
  for (int i = 0; i < static_cast<int>(tables.baseItems.size()); ++i) {
    const std::string& name = tables.baseItems[i].name;
    if (name.empty() || name.size() > input.size() || !filter.mayOccur(name)) {
      continue;
    }
    std::size_t pos = input.find(name);
    if (pos == std::string_view::npos) continue;
    baseOccurred = true;
    if (matchAroundBase(tables, input, i, pos, name.size(), item)) return true;
  }
  if (matchUnique(tables, input, &filter, item)) return true;
  message = baseOccurred ? kNoAffixMessage : kNoBaseItemMessage;
  return false;
}

bool parseShownName(const GameTables& tables, std::string& line,
                    std::vector<ParsedItem>& candidates,
                    std::string& message) {
  lowerAscii(line);
  candidates.clear();
  const std::string_view input = line;
  ParsedItem item;
  if (matchUnique(tables, input, nullptr, item)) {
    candidates.push_back(item);
    return true;
  }
  const PairFilter filter(input);
  bool baseOccurred = false;
  for (int i = 0; i < static_cast<int>(tables.baseItems.size()); ++i) {
    const BaseItemEntry& base = tables.baseItems[i];
    if (base.repeatsEarlierName) continue;
    // The full name first; the short name only when that gives nothing.
    std::size_t pos = firstOccurrence(input, base.name, filter);
    if (pos != std::string_view::npos) {
      baseOccurred = true;
      if (matchAroundBase(tables, input, i, pos, base.name.size(), item)) {
        candidates.push_back(item);
        continue;
      }
    }
    if (base.shortName == base.name) continue;
    pos = firstOccurrence(input, base.shortName, filter);
    if (pos == std::string_view::npos) continue;
    baseOccurred = true;
    if (matchAroundBase(tables, input, i, pos, base.shortName.size(), item)) {
      candidates.push_back(item);
    }
  }
  if (!candidates.empty()) return true;
  if (matchUnique(tables, input, &filter, item)) {
    candidates.push_back(item);
    return true;
  }
  message = baseOccurred ? kNoAffixMessage : kNoBaseItemMessage;
  return false;
}
