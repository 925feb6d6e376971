// parser.cpp: matching typed names against the table names, in table order.
//
// The names searched in a line are all found in one pass (name_index.h);
// the texts cut around a base name are looked up whole.
#include "checker/parser.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr std::size_t kSuffixSeparatorLength = 4;  // " of " in item names

using RowRange = std::pair<std::size_t, std::size_t>;

// The name lookups of one parse: many base rows can share a name, and so
// the texts around it; each distinct text is looked up once.
struct TextLookups {
  std::string_view prefixText;
  RowRange prefixRows{0, 0};
  bool hasPrefix = false;
  std::string_view suffixText;
  RowRange suffixRows{0, 0};
  RowRange spellRows{0, 0};
  bool hasSuffix = false;
};

// The same text: the same bytes of the input (a cut at the same place).
bool sameText(std::string_view a, std::string_view b) {
  return a.data() == b.data() && a.size() == b.size();
}

// The tables and names that one parse reads.
struct Tables {
  const GameTables& tables;
  const NameIndex& names;
};

RowRange prefixRowsOf(const Tables& t, std::string_view text,
                      TextLookups& lookups) {
  if (!lookups.hasPrefix || !sameText(lookups.prefixText, text)) {
    lookups.prefixText = text;
    lookups.prefixRows = t.names.prefixes.rowsNamed(text);
    lookups.hasPrefix = true;
  }
  return lookups.prefixRows;
}

void suffixRowsOf(const Tables& t, std::string_view text,
                  TextLookups& lookups) {
  if (!lookups.hasSuffix || !sameText(lookups.suffixText, text)) {
    lookups.suffixText = text;
    lookups.suffixRows = t.names.suffixes.rowsNamed(text);
    lookups.spellRows = t.names.spells.rowsNamed(text);
    lookups.hasSuffix = true;
  }
}

// Returns the number of the prefix equal to `text`: the first such prefix
// that may occur on `baseClass`, else the first such prefix; -1 if none.
int matchPrefix(const Tables& t, std::string_view text, ItemClass baseClass,
                TextLookups& lookups) {
  const NameList& list = t.names.prefixes;
  const auto [from, to] = prefixRowsOf(t, text, lookups);
  for (std::size_t i = from; i < to; ++i) {
    const int row = list.entries[i].second;
    if (affixOccursOn(t.tables.prefixes[static_cast<std::size_t>(row)],
                      baseClass)) {
      return row;
    }
  }
  return from < to ? list.entries[from].second : -1;
}

// A suffix or a spell; row -1: none.
struct SuffixMatch {
  int row = -1;
  bool isSpell = false;
};

// Returns the suffix or spell equal to `text`, taking suffixes before
// spells: the first that may occur on `baseClass` (a spell on staves only,
// and never one with no staff level), else the first of all.
SuffixMatch matchSuffix(const Tables& t, std::string_view text,
                        ItemClass baseClass, TextLookups& lookups) {
  SuffixMatch first;
  suffixRowsOf(t, text, lookups);
  const NameList& suffixes = t.names.suffixes;
  const auto [from, to] = lookups.suffixRows;
  for (std::size_t i = from; i < to; ++i) {
    const int row = suffixes.entries[i].second;
    if (affixOccursOn(t.tables.suffixes[static_cast<std::size_t>(row)],
                      baseClass)) {
      return {row, false};
    }
    if (first.row < 0) first = {row, false};
  }
  const NameList& spells = t.names.spells;
  const auto [spellFrom, spellTo] = lookups.spellRows;
  for (std::size_t i = spellFrom; i < spellTo; ++i) {
    const int row = spells.entries[i].second;
    if (baseClass == ItemClass::kStaff &&
        spellOccursOnStaves(t.tables.spells[static_cast<std::size_t>(row)])) {
      return {row, true};
    }
    if (first.row < 0) first = {row, true};
  }
  return first;
}

// Tries base item `base`, one of whose names of `nameLength` characters was
// found at `pos` in `input`: fills `item` and returns true when the prefix
// and suffix texts around it both match (or are absent).
bool matchAroundBase(const Tables& t, std::string_view input, int base,
                     std::size_t pos, std::size_t nameLength,
                     TextLookups& lookups, ParsedItem* item) {
  const BaseItemEntry& entry =
      t.tables.baseItems[static_cast<std::size_t>(base)];
  std::size_t end = pos + nameLength;
  int prefix = -1;
  if (pos > 0) {
    prefix = matchPrefix(t, input.substr(0, pos - 1), entry.itemClass, lookups);
    if (prefix < 0) return false;
  }
  SuffixMatch suffix;
  if (end < input.size()) {
    // With fewer than four characters behind the base name the suffix text
    // is empty, and an empty text matches no name.
    std::size_t start = end + kSuffixSeparatorLength;
    std::string_view text =
        start < input.size() ? input.substr(start) : std::string_view();
    suffix = matchSuffix(t, text, entry.itemClass, lookups);
    if (suffix.row < 0) return false;
  }
  *item = suffix.isSpell ? staffWithSpell(base, prefix, suffix.row)
                         : baseItem(base, prefix, suffix.row);
  return true;
}

// The first unique item whose name equals the whole input of the findNames
// that filled `scan`: a name that ends where the input ends and is as long.
bool matchWholeUnique(const NameIndex& index, std::string_view input,
                      const NameScan& scan, ParsedItem* item) {
  for (int32_t pattern : scan.found) {
    const auto p = static_cast<std::size_t>(pattern);
    if (index.uniqueRowsOf[p].empty() || scan.firstEnd[p] != input.size() ||
        static_cast<std::size_t>(index.patternLength[p]) != input.size()) {
      continue;
    }
    *item = uniqueItem(index.uniqueRowsOf[p].front());
    return true;
  }
  return false;
}

// The first unique item whose name occurs anywhere in the input of the
// findNames that filled `scan`.
bool matchUniqueAnywhere(const NameIndex& index, const NameScan& scan,
                         ParsedItem* item) {
  int32_t first = -1;
  for (int32_t pattern : scan.found) {
    const auto& rows = index.uniqueRowsOf[static_cast<std::size_t>(pattern)];
    if (!rows.empty() && (first < 0 || rows.front() < first)) {
      first = rows.front();
    }
  }
  if (first < 0) return false;
  *item = uniqueItem(first);
  return true;
}

// Fills scan.rows with the base rows, in table order, that bear a name the
// scan found: a full name, and with `shortNames` a short one too.
void collectBaseRows(const NameIndex& index, bool shortNames, NameScan* scan) {
  std::vector<int32_t>& rows = scan->rows;
  rows.clear();
  for (int32_t pattern : scan->found) {
    const auto p = static_cast<std::size_t>(pattern);
    rows.insert(rows.end(), index.fullRowsOf[p].begin(),
                index.fullRowsOf[p].end());
    if (shortNames) {
      rows.insert(rows.end(), index.shortRowsOf[p].begin(),
                  index.shortRowsOf[p].end());
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

// The length of pattern `pattern`.
std::size_t lengthOf(const NameIndex& index, int pattern) {
  return static_cast<std::size_t>(
      index.patternLength[static_cast<std::size_t>(pattern)]);
}

// Whether base row `row` is one that monsters find.
bool isFoundRow(const GameTables& tables, int row) {
  return tables.baseItems[static_cast<std::size_t>(row)].findable;
}

// Adds `item` to `candidates`, one per full name: the first row of its name
// that matched, unless that one is never found and `item`'s row is.
void addCandidate(const Tables& t, const ParsedItem& item,
                  std::vector<ParsedItem>* candidates) {
  const int name = t.names.baseFullOf[static_cast<std::size_t>(item.baseRow)];
  for (ParsedItem& earlier : *candidates) {
    const auto row = static_cast<std::size_t>(earlier.baseRow);
    if (name < 0 || t.names.baseFullOf[row] != name) continue;
    if (!isFoundRow(t.tables, earlier.baseRow) &&
        isFoundRow(t.tables, item.baseRow)) {
      earlier = item;
    }
    return;
  }
  candidates->push_back(item);
}

// Leaves out the candidates of rows that are never found when a found row
// gives one.
void dropNeverFoundCandidates(const GameTables& tables,
                              std::vector<ParsedItem>* candidates) {
  const bool anyFound = std::any_of(
      candidates->begin(), candidates->end(),
      [&](const ParsedItem& c) { return isFoundRow(tables, c.baseRow); });
  if (!anyFound) return;
  std::erase_if(*candidates, [&](const ParsedItem& c) {
    return !isFoundRow(tables, c.baseRow);
  });
}

}  // namespace

ParsedItem uniqueItem(int uniqueRow) {
  ParsedItem item;
  item.kind = ItemKind::kUnique;
  item.uniqueRow = uniqueRow;
  return item;
}

ParsedItem baseItem(int baseRow, int prefixRow, int suffixRow) {
  ParsedItem item;
  item.baseRow = baseRow;
  item.prefixRow = prefixRow;
  item.suffixRow = suffixRow;
  return item;
}

ParsedItem staffWithSpell(int baseRow, int prefixRow, int spellRow) {
  ParsedItem item;
  item.kind = ItemKind::kStaffWithSpell;
  item.baseRow = baseRow;
  item.prefixRow = prefixRow;
  item.spellRow = spellRow;
  return item;
}

ParseResult parseItemName(const GameTables& tables, const NameIndex& names,
                          std::string_view input, NameScan* scan) {
  const Tables t{tables, names};
  ParseResult result;
  findNames(names, input, scan);
  result.parsed = matchWholeUnique(names, input, *scan, &result.item);
  if (result.parsed) return result;
  collectBaseRows(names, false, scan);
  TextLookups lookups;
  // A row that is never found (a hero's starting gear) gives way to a
  // later row that is found and matches too.
  ParsedItem neverFound;
  bool hasNeverFound = false;
  for (int32_t row : scan->rows) {
    const int pattern = names.baseFullOf[static_cast<std::size_t>(row)];
    const std::size_t pos = firstOccurrenceOf(names, *scan, pattern);
    ParsedItem matched;
    if (!matchAroundBase(t, input, row, pos, lengthOf(names, pattern), lookups,
                         &matched)) {
      continue;
    }
    if (isFoundRow(tables, row)) {
      result.item = matched;
      result.parsed = true;
      return result;
    }
    if (!hasNeverFound) {
      neverFound = matched;
      hasNeverFound = true;
    }
  }
  if (hasNeverFound) {
    result.item = neverFound;
    result.parsed = true;
    return result;
  }
  result.parsed = matchUniqueAnywhere(names, *scan, &result.item);
  if (!result.parsed) {
    result.message = scan->rows.empty() ? kNoBaseItemMessage : kNoAffixMessage;
  }
  return result;
}

ParseResult parseShownName(const GameTables& tables, const NameIndex& names,
                           std::string_view input, NameScan* scan,
                           std::vector<ParsedItem>* candidates) {
  const Tables t{tables, names};
  ParseResult result;
  candidates->clear();
  findNames(names, input, scan);
  ParsedItem item;
  if (matchWholeUnique(names, input, *scan, &item)) {
    candidates->push_back(item);
    result.item = item;
    result.parsed = true;
    return result;
  }
  collectBaseRows(names, true, scan);
  TextLookups lookups;
  bool baseOccurred = false;
  // Tries one of the names of base `row`; true when it gave a candidate.
  auto tryName = [&](int32_t row, int pattern) {
    const std::size_t pos = firstOccurrenceOf(names, *scan, pattern);
    if (pos == std::string_view::npos) return false;
    baseOccurred = true;
    if (!matchAroundBase(t, input, row, pos, lengthOf(names, pattern), lookups,
                         &item)) {
      return false;
    }
    addCandidate(t, item, candidates);
    return true;
  };
  for (int32_t row : scan->rows) {
    const auto r = static_cast<std::size_t>(row);
    // The full name first; the short name only when that gives nothing.
    const int full = names.baseFullOf[r];
    const int shortName = names.baseShortOf[r];
    if (tryName(row, full) || shortName == full) continue;
    tryName(row, shortName);
  }
  if (!candidates->empty()) {
    dropNeverFoundCandidates(tables, candidates);
  } else if (matchUniqueAnywhere(names, *scan, &item)) {
    candidates->push_back(item);
  } else {
    result.message = baseOccurred ? kNoAffixMessage : kNoBaseItemMessage;
    return result;
  }
  result.item = candidates->front();
  result.parsed = true;
  return result;
}
