// suggest.cpp: the closest name to a typed line, by cutting its words into
// prefix, base and suffix parts.
//
// A part's closest name is looked up at most twice, whatever number of cuts
// share the part's text, and at first only as far as the best cut so far
// leaves it a chance to win. Each lookup skips names whose length or letter
// counts alone put them too far, and names just compared; the distance of
// the others is computed in a band around the diagonal, starts after the
// rows it shares with the name before, and is given up as soon as it passes
// the best distance found so far. The cells filled are counted, and a line
// that would fill more than kSuggestCellBudget gets no suggestion, so that
// no tables can make a line costly.
//
// That is the plain search, name by name in table order. A line is first
// searched by length instead: each lookup reads only the names as long as
// the part within its bound (the names of every kind are read once, with
// their letter counts, and sorted by length), and finds the same closest
// names, while it adds up the most cells that the plain search could fill.
// Only when that reaches the budget is the line searched again the plain
// way, which tells whether it runs out: a line gets a suggestion exactly
// when the plain search gives it one.
#include "checker/suggest.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <tuple>
#include <utility>

#include "gamedata/config_hints.h"

namespace {

// The kinds of name a part is compared with.
enum NameKind { kUniqueKind, kPrefixKind, kBaseKind, kSuffixKind, kKinds };

constexpr int kNoName = INT_MAX;  // the distance of a part that counts not
constexpr std::size_t kPartSlots = kMaxSuggestedWords + 1;

// The largest distance at which a part of `length` bytes counts.
int allowedDistance(std::size_t length) {
  return std::max(1, static_cast<int>(length / 4));
}

// Visits the names of `kind` in their order: base items' full names, then
// (with `shortNames`) their short names; suffixes, then spells. `visit`
// takes the name and its number within the kind, and returns false to stop.
template <typename Visit>
void forEachName(const GameTables& tables, NameKind kind, bool shortNames,
                 Visit&& visit) {
  std::size_t number = 0;
  auto each = [&](const auto& entries) {
    for (const auto& e : entries) {
      if (!visit(e.name, number++)) return false;
    }
    return true;
  };
  switch (kind) {
    case kUniqueKind: each(tables.uniqueItems); return;
    case kPrefixKind: each(tables.prefixes); return;
    case kBaseKind:
      if (!each(tables.baseItems) || !shortNames) return;
      for (const BaseItemEntry& e : tables.baseItems) {
        if (!visit(e.shortName, number++)) return;
      }
      return;
    case kSuffixKind:
      if (each(tables.suffixes)) each(tables.spells);
      return;
    case kKinds: return;
  }
}

void countLetters(std::string_view text, LetterCounts& counts) {
  counts.fill(0);
  for (char c : text) ++counts[static_cast<unsigned char>(c) & 31];
}

// What identifies the tables that the names were read from.
std::array<const void*, 6> identityOf(const GameTables& t) {
  return {&t,
          t.uniqueItems.data(),
          t.prefixes.data(),
          t.baseItems.data(),
          t.suffixes.data(),
          t.spells.data()};
}

// Reads every name of every kind (base items' short names after their full
// names) into s.names, unless they were read from these tables already.
void readNames(const GameTables& tables, SuggestScratch& s) {
  const std::size_t total = tables.uniqueItems.size() + tables.prefixes.size() +
                            2 * tables.baseItems.size() +
                            tables.suffixes.size() + tables.spells.size();
  if (s.madeFrom == identityOf(tables) && s.names.size() == total) return;
  s.names.clear();
  for (int kind = kUniqueKind; kind < kKinds; ++kind) {
    s.kindStart[kind] = s.names.size();
    forEachName(tables, static_cast<NameKind>(kind), true,
                [&s](const std::string& name, std::size_t) {
                  SuggestName& n = s.names.emplace_back();
                  n.name = &name;
                  n.size = name.size();
                  // Longer names are never compared: their lengths alone
                  // put them too far from any part searched.
                  if (name.size() < 256) countLetters(name, n.counts);
                  return true;
                });
  }
  s.kindStart[kKinds] = s.names.size();
  for (int kind = kUniqueKind; kind < kKinds; ++kind) {
    for (std::size_t at = s.kindStart[kind] + 1; at < s.kindStart[kind + 1];
         ++at) {
      s.names[at].sameAsBefore = *s.names[at].name == *s.names[at - 1].name;
    }
  }
  // Orderings 0 to 4: unique items, prefixes, base items' full names, base
  // items' full and short names, suffixes and spells.
  s.byLength.clear();
  const std::size_t baseFull = s.kindStart[kBaseKind] + tables.baseItems.size();
  const std::size_t ranges[5][2] = {
      {s.kindStart[kUniqueKind], s.kindStart[kPrefixKind]},
      {s.kindStart[kPrefixKind], s.kindStart[kBaseKind]},
      {s.kindStart[kBaseKind], baseFull},
      {s.kindStart[kBaseKind], s.kindStart[kSuffixKind]},
      {s.kindStart[kSuffixKind], s.kindStart[kKinds]}};
  for (std::size_t order = 0; order < 5; ++order) {
    s.byLengthStart[order] = s.byLength.size();
    // A name the same as the one before it is never a candidate.
    for (std::size_t at = ranges[order][0]; at < ranges[order][1]; ++at) {
      if (s.names[at].sameAsBefore || s.names[at].size == 0) continue;
      s.byLength.push_back(s.names[at]);
      s.byLength.back().at = static_cast<std::uint32_t>(at);
    }
    std::stable_sort(s.byLength.begin() +
                         static_cast<std::ptrdiff_t>(s.byLengthStart[order]),
                     s.byLength.end(),
                     [](const SuggestName& a, const SuggestName& b) {
                       return a.size < b.size;
                     });
  }
  s.byLengthStart[5] = s.byLength.size();
  s.rowsBefore.assign(1, 0);
  for (const SuggestName& n : s.byLength) {
    s.rowsBefore.push_back(s.rowsBefore.back() +
                           static_cast<std::int64_t>(n.size));
  }
  s.distinctByLength.clear();
  // An open-addressing table of the texts met in one ordering: positions
  // in byLength plus 1, 0 for none.
  std::vector<std::uint32_t> seen;
  for (std::size_t order = 0; order < 5; ++order) {
    s.distinctStart[order] = s.distinctByLength.size();
    const std::size_t from = s.byLengthStart[order];
    const std::size_t to = s.byLengthStart[order + 1];
    seen.assign(std::bit_ceil(2 * (to - from) + 1), 0);
    const std::size_t mask = seen.size() - 1;
    // Sorted by length and table order: a text's first name comes first.
    for (std::size_t at = from; at < to; ++at) {
      const std::string& text = *s.byLength[at].name;
      std::size_t slot = std::hash<std::string_view>{}(text)&mask;
      while (seen[slot] != 0 && *s.byLength[seen[slot] - 1].name != text) {
        slot = (slot + 1) & mask;
      }
      if (seen[slot] != 0) continue;
      seen[slot] = static_cast<std::uint32_t>(at + 1);
      s.distinctByLength.push_back(s.byLength[at]);
    }
  }
  s.distinctStart[5] = s.distinctByLength.size();
  auto keepLengths = [](const std::vector<SuggestName>& names,
                        const std::size_t* start,
                        std::vector<std::uint32_t>& fromLength) {
    constexpr std::size_t kept = SuggestScratch::kLengthsKept + 1;
    fromLength.assign(5 * kept, 0);
    for (std::size_t order = 0; order < 5; ++order) {
      std::size_t at = start[order];
      for (std::size_t length = 0; length < kept; ++length) {
        while (at < start[order + 1] && names[at].size < length) ++at;
        fromLength[order * kept + length] = static_cast<std::uint32_t>(at);
      }
    }
  };
  keepLengths(s.byLength, s.byLengthStart, s.fromLength);
  keepLengths(s.distinctByLength, s.distinctStart, s.distinctFromLength);
  s.madeFrom = identityOf(tables);
}

// A lower bound of the distance of two texts from their letter counts: a
// byte that one holds more often than the other must be inserted, deleted
// or replaced, and one edit mends at most one such byte on each side; so
// the longer text's length less the bytes that both hold. Both texts are
// shorter than 256 bytes, so that no count wraps around and the counts
// add up to the lengths.
int letterCountBound(const LetterCounts& name, std::size_t nameSize,
                     const LetterCounts& part, std::size_t partSize) {
  // As min(a, b) = (a + b - |a - b|) / 2 and the counts add up to the
  // lengths, the bytes both hold are (nameSize + partSize - apart) / 2,
  // where `apart` sums the counts' differences; the longer length less
  // that is (|nameSize - partSize| + apart) / 2, an exact half as both
  // terms have the parity of nameSize + partSize. The sum of absolute
  // differences of bytes is a few vector instructions.
  int apart = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    apart += std::abs(static_cast<int>(name[i]) - static_cast<int>(part[i]));
  }
  const int gap =
      std::abs(static_cast<int>(nameSize) - static_cast<int>(partSize));
  return (gap + apart) / 2;
}

// The lookups of one typed line: its text and words, and each part's
// closest name once it is known.
struct PartLookup {
  const GameTables& tables;
  bool shortNames;
  SuggestScratch& s;

  std::size_t words() const { return s.wordStart.size(); }
  std::string_view word(std::size_t i) const {
    return std::string_view(s.text).substr(s.wordStart[i],
                                           s.wordEnd[i] - s.wordStart[i]);
  }
  std::string_view text(std::size_t from, std::size_t to) const {
    return std::string_view(s.text).substr(
        s.wordStart[from], s.wordEnd[to - 1] - s.wordStart[from]);
  }
  static std::size_t slot(NameKind kind, std::size_t from, std::size_t to) {
    return (kind * kPartSlots + from) * kPartSlots + to;
  }
  // The part of `kind` that holds what is known of words [from, to): the
  // first run of as many words with the same text.
  PartResult& part(NameKind kind, std::size_t from, std::size_t to) {
    const std::string_view wanted = text(from, to);
    for (std::size_t other = 0; other < from; ++other) {
      if (text(other, other + to - from) == wanted) {
        return s.parts[slot(kind, other, other + to - from)];
      }
    }
    return s.parts[slot(kind, from, to)];
  }
  int closestOf(NameKind kind, std::string_view part, int bound,
                const std::string*& closest);
  int closestByLength(NameKind kind, std::string_view part, int bound,
                      const std::string*& closest);
  int distance(NameKind kind, std::size_t from, std::size_t to, int below);
  const std::string& name(NameKind kind, std::size_t from, std::size_t to) {
    return *part(kind, from, to).closest;
  }
};

// The closest name of `kind` to `part` nearer than `bound`, the first of
// equally close ones: its distance, or kNoName. Stops with kNoName when the
// line's cells run out.
//
// Name by name in table order, the plain search, as closestByLength does
// unless the plain search could run out of cells.
int PartLookup::closestOf(NameKind kind, std::string_view part, int bound,
                          const std::string*& closest) {
  closest = nullptr;
  const std::string* lastFar = nullptr;  // the last name compared in vain
  LetterCounts partCounts;
  countLetters(part, partCounts);
  const SuggestName* from = s.names.data() + s.kindStart[kind];
  // Without short names, the base items' full names alone.
  const SuggestName* to =
      kind == kBaseKind && !shortNames
          ? from + (s.kindStart[kind + 1] - s.kindStart[kind]) / 2
          : s.names.data() + s.kindStart[kind + 1];
  for (const SuggestName* n = from; n != to; ++n) {
    // Empty names stand for no item.
    if (n->size == 0) continue;
    const std::size_t gap =
        n->size > part.size() ? n->size - part.size() : part.size() - n->size;
    if (gap >= static_cast<std::size_t>(bound)) continue;
    const std::string& name = *n->name;
    // Many rows share a name (short names most): the same as one just
    // compared is no nearer.
    if (closest != nullptr && name == *closest) continue;
    if (lastFar != nullptr && name == *lastFar) continue;
    if (letterCountBound(n->counts, n->size, partCounts, part.size()) >=
        bound) {
      continue;
    }
    if (s.rows.cellsFilled >= kSuggestCellBudget) {
      s.overBudget = true;
      break;
    }
    const int distance =
        boundedAlignmentDistance(name, part, bound - 1, s.rows);
    if (distance < bound) {
      bound = distance;
      closest = &name;
    } else {
      lastFar = &name;
    }
    if (bound == 0) break;
  }
  return closest != nullptr && !s.overBudget ? bound : kNoName;
}

// The same as closestOf, from the names whose length is within `bound` of
// the part's, each text once, with the same cheap tests; the cells filled
// are not those of closestOf, which fills no more than (2 * bound - 1)
// cells (a band of that width, or of the part's length) for each byte of
// each name it compares, and compares only names of those lengths, none
// just after one of the same text. That many cells for every such name,
// added to s.plainCellsBound, tells whether the plain search could have
// run out of cells; sets s.overBudget when it could.
int PartLookup::closestByLength(NameKind kind, std::string_view part, int bound,
                                const std::string*& closest) {
  closest = nullptr;
  LetterCounts partCounts;
  countLetters(part, partCounts);
  const std::size_t order = kind <= kPrefixKind ? static_cast<std::size_t>(kind)
                            : kind == kBaseKind ? (shortNames ? 3u : 2u)
                                                : 4u;
  const std::size_t shortest = part.size() + 1 > static_cast<std::size_t>(bound)
                                   ? part.size() + 1 - bound
                                   : 1;
  const std::size_t longest = part.size() + static_cast<std::size_t>(bound);
  // The names of `shortest` to `longest` - 1 bytes (both within the
  // lengths kept, as the part is at most kMaxAlignedPart bytes long).
  constexpr std::size_t kept = SuggestScratch::kLengthsKept + 1;
  auto window = [&](const std::vector<SuggestName>& of,
                    const std::vector<std::uint32_t>& fromLength) {
    const SuggestName* base = of.data();
    return std::pair(base + fromLength[order * kept + shortest],
                     base + fromLength[order * kept + longest]);
  };
  const std::int64_t band = std::min<std::int64_t>(
      2 * bound - 1, static_cast<std::int64_t>(part.size()));
  const SuggestName* names = s.byLength.data();
  auto [first, last] = window(s.byLength, s.fromLength);
  // The names that pass the cheap tests, but for one with the same text as
  // the name just before it in the table (left out of byLength), which the
  // plain search skips as it skips that one or compares it in vain or as
  // the closest.
  std::vector<SuggestScratch::Candidate>& passed = s.candidates;
  passed.clear();
  // All the names of the window count toward the bound, as any of them
  // may pass the plain search's cheap tests; each text is compared once.
  s.plainCellsBound +=
      band * (s.rowsBefore[static_cast<std::size_t>(last - names)] -
              s.rowsBefore[static_cast<std::size_t>(first - names)]);
  if (s.plainCellsBound >= kSuggestCellBudget) {
    s.overBudget = true;
    return kNoName;
  }
  std::tie(first, last) = window(s.distinctByLength, s.distinctFromLength);
  for (const SuggestName* n = first; n != last; ++n) {
    const int countBound =
        letterCountBound(n->counts, n->size, partCounts, part.size());
    if (countBound < bound) passed.push_back({n->at, countBound});
  }
  // The best so far: its distance and its place in the table. A name
  // before it in the table wins a tie, whatever the order of the
  // comparisons; those of the lowest bounds come first, so that the best
  // is found early and the names whose bounds pass it are never compared.
  if (passed.size() > 1) {
    std::sort(passed.begin(), passed.end(),
              [](const SuggestScratch::Candidate& a,
                 const SuggestScratch::Candidate& b) {
                return a.countBound != b.countBound
                           ? a.countBound < b.countBound
                           : a.at < b.at;
              });
  }
  int bestDistance = bound;
  std::uint32_t bestAt = UINT32_MAX;
  bool bitsSet = false;  // s.partBits are the part's
  for (const SuggestScratch::Candidate& c : passed) {
    if (c.countBound > bestDistance) break;  // and so are the rest
    const int limit =
        closest != nullptr && c.at < bestAt ? bestDistance : bestDistance - 1;
    if (c.countBound > limit) continue;
    const SuggestName& n = s.names[c.at];
    int distance = 0;
    if (part.size() <= kMaxBitsPart) {
      // One word per byte of the name, which the cells count.
      if (!bitsSet) setPartBits(part, s.partBits);
      bitsSet = true;
      distance = bitsAlignmentDistance(*n.name, s.partBits, limit);
      s.rows.cellsFilled += static_cast<std::int64_t>(n.name->size());
    } else {
      distance = boundedAlignmentDistance(*n.name, part, limit, s.rows);
    }
    if (distance <= limit) {
      bestDistance = distance;
      bestAt = c.at;
      closest = n.name;
    }
  }
  return closest != nullptr ? bestDistance : kNoName;
}

// The distance of the closest name of `kind` to words [from, to) when it is
// below `below`, else kNoName. What a lookup found is kept for the line, and
// so is the bound under which it found nothing.
int PartLookup::distance(NameKind kind, std::size_t from, std::size_t to,
                         int below) {
  PartResult& p = part(kind, from, to);
  const std::string_view partText = text(from, to);
  // A name counts only when it is nearer than this.
  const int allowed = allowedDistance(partText.size()) + 1;
  if (p.searchedBelow < std::min(below, allowed)) {
    // The first lookup goes only as far as `below`; a second one, which
    // a looser bound needs, takes the whole allowance, so that no part is
    // looked up more than twice.
    const int bound = p.searchedBelow == 0 ? std::min(below, allowed) : allowed;
    p.distance = s.plainSearch
                     ? closestOf(kind, partText, bound, p.closest)
                     : closestByLength(kind, partText, bound, p.closest);
    // A closest name found is the closest within the whole allowance.
    p.searchedBelow = p.distance != kNoName ? kNoName : bound;
  }
  return p.distance < below ? p.distance : kNoName;
}

// Splits `typed` at spaces into lowered words, joined by single spaces in
// scratch.text. Returns false for a line too long or with too few or too
// many words.
bool splitWords(std::string_view typed, SuggestScratch& s) {
  s.text.clear();
  s.wordStart.clear();
  s.wordEnd.clear();
  if (typed.size() > kMaxSuggestedLine) return false;
  std::size_t at = 0;
  while (at < typed.size()) {
    if (typed[at] == ' ') {
      ++at;
      continue;
    }
    if (s.wordStart.size() == static_cast<std::size_t>(kMaxSuggestedWords)) {
      return false;
    }
    if (!s.text.empty()) s.text += ' ';
    s.wordStart.push_back(s.text.size());
    for (; at < typed.size() && typed[at] != ' '; ++at) s.text += typed[at];
    s.wordEnd.push_back(s.text.size());
  }
  lowerAscii(&s.text);
  return !s.wordStart.empty();
}

// Whether `name` is `typed` with its ASCII capitals lowered.
bool isTypedLowered(std::string_view name, std::string_view typed) {
  if (name.size() != typed.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = typed[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    if (c != name[i]) return false;
  }
  return true;
}

// Forgets what is known of the parts of a line of `words` words: those
// slots alone, of all.
void clearParts(SuggestScratch& s, std::size_t words) {
  s.parts.resize(kKinds * kPartSlots * kPartSlots);
  for (int kind = kUniqueKind; kind < kKinds; ++kind) {
    for (std::size_t from = 0; from <= words; ++from) {
      for (std::size_t to = from + 1; to <= words; ++to) {
        s.parts[PartLookup::slot(static_cast<NameKind>(kind), from, to)] = {};
      }
    }
  }
}

// The best way of cutting the typed words into parts: its distance
// (kNoName for none), whether it is the unique items' name, and the words
// of its base, [base, end).
struct Cut {
  int distance = kNoName;
  bool unique = false;
  std::size_t base = 0, end = 0;
};

Cut bestCut(PartLookup& parts) {
  const SuggestScratch& s = parts.s;
  const std::size_t n = parts.words();
  // The unique items first: a cut must be nearer to win.
  Cut cut;
  cut.distance = parts.distance(kUniqueKind, 0, n, kNoName);
  cut.unique = cut.distance != kNoName;
  int& best = cut.distance;
  for (std::size_t base = 0; base < n && !s.overBudget; ++base) {
    // Each part is looked up only as far as it could still win: ties go
    // to the fewer prefix words, then the fewer base words.
    int prefixDistance = 0;
    if (base > 0) {
      prefixDistance = parts.distance(kPrefixKind, 0, base, best);
      if (prefixDistance == kNoName) continue;
    }
    for (std::size_t end = base + 1; end <= n && !s.overBudget; ++end) {
      const bool hasSuffix = end < n;
      if (hasSuffix && (end + 1 == n || parts.word(end) != "of")) continue;
      const int baseDistance =
          parts.distance(kBaseKind, base, end, best - prefixDistance);
      if (baseDistance == kNoName) continue;
      int total = prefixDistance + baseDistance;
      if (hasSuffix) {
        const int suffixDistance =
            parts.distance(kSuffixKind, end + 1, n, best - total);
        if (suffixDistance == kNoName) continue;
        total += suffixDistance;
      }
      best = total;
      cut.unique = false;
      cut.base = base;
      cut.end = end;
    }
  }
  return cut;
}

}  // namespace

bool findClosestName(const GameTables& tables, bool shortNames,
                     std::string_view typed, SuggestScratch* scratch,
                     std::string* suggestionOut) {
  SuggestScratch& s = *scratch;
  std::string& suggestion = *suggestionOut;
  s.rows.cellsFilled = 0;
  s.overBudget = false;
  if (!splitWords(typed, s)) return false;
  readNames(tables, s);
  PartLookup parts{tables, shortNames, s};
  const std::size_t n = parts.words();
  // By length first; when the plain search could have run out of cells,
  // the plain search, which tells whether it does.
  Cut cut;
  for (const bool plain : {false, true}) {
    s.plainSearch = plain;
    s.plainCellsBound = 0;
    s.rows.cellsFilled = 0;
    s.overBudget = false;
    clearParts(s, n);
    cut = bestCut(parts);
    if (!s.overBudget) break;
  }
  const int best = cut.distance;
  const bool bestIsUnique = cut.unique;
  const std::size_t bestBase = cut.base, bestEnd = cut.end;
  if (s.overBudget || best == kNoName) return false;
  suggestion.clear();
  if (bestIsUnique) {
    suggestion = parts.name(kUniqueKind, 0, n);
  } else {
    if (bestBase > 0) {
      suggestion += parts.name(kPrefixKind, 0, bestBase);
      suggestion += ' ';
    }
    suggestion += parts.name(kBaseKind, bestBase, bestEnd);
    if (bestEnd < n) {
      suggestion += " of ";
      suggestion += parts.name(kSuffixKind, bestEnd + 1, n);
    }
  }
  lowerAscii(&suggestion);
  return !isTypedLowered(suggestion, typed);
}

void appendSuggestion(const GameTables& tables, const NameIndex& names,
                      const Config& config, std::string_view typed,
                      SuggestScratch* scratch, std::string* out) {
  if (!config.matchShownNames &&
      parseShownName(tables, names, typed, &scratch->scan, &scratch->items)
          .parsed) {
    *out += kShownNamesHint;
    return;
  }
  if (!findClosestName(tables, config.matchShownNames, typed, scratch,
                       &scratch->suggestion)) {
    return;
  }
  *out += "\nDid you mean \"";
  appendPrintableText(scratch->suggestion, out);
  *out += "\"?\n";
}
