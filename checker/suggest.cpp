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
#include "checker/suggest.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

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

// The number of names of each kind, with short names, and where each kind's
// letter counts begin in the scratch.
struct NameCounts {
  std::size_t first[kKinds + 1] = {};
};

NameCounts nameCountsOf(const GameTables& tables) {
  NameCounts c;
  c.first[kPrefixKind] = tables.uniqueItems.size();
  c.first[kBaseKind] = c.first[kPrefixKind] + tables.prefixes.size();
  c.first[kSuffixKind] = c.first[kBaseKind] + 2 * tables.baseItems.size();
  c.first[kKinds] =
      c.first[kSuffixKind] + tables.suffixes.size() + tables.spells.size();
  return c;
}

void countLetters(std::string_view text, LetterCounts& counts) {
  counts.fill(0);
  for (char c : text) ++counts[static_cast<unsigned char>(c) & 31];
}

// A lower bound of the distance of two texts from their letter counts: a
// byte that one holds more often than the other must be inserted, deleted
// or replaced, and one edit mends at most one such byte on each side.
// Both texts are shorter than 256 bytes, so that no count wraps around.
int letterCountBound(const LetterCounts& name, std::size_t nameSize,
                     const LetterCounts& part, std::size_t partSize) {
  unsigned excess = 0;  // the bytes of `name` that `part` lacks
  for (std::size_t i = 0; i < name.size(); ++i) {
    // A byte-wide difference, which compilers turn into vector code.
    const std::uint8_t over =
        name[i] > part[i] ? static_cast<std::uint8_t>(name[i] - part[i]) : 0;
    excess += over;
  }
  const int nameOnly = static_cast<int>(excess);
  const int partOnly =
      nameOnly - static_cast<int>(nameSize) + static_cast<int>(partSize);
  return std::max(nameOnly, partOnly);
}

// The lookups of one typed line: its text and words, and each part's
// closest name once it is known.
struct PartLookup {
  const GameTables& tables;
  bool shortNames;
  SuggestScratch& s;
  NameCounts names;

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
  const LetterCounts& countsOf(NameKind kind, std::size_t number,
                               const std::string& name) {
    const std::size_t at = names.first[kind] + number;
    if (s.countedOnLine[at] != s.lineStamp) {
      countLetters(name, s.counts[at]);
      s.countedOnLine[at] = s.lineStamp;
    }
    return s.counts[at];
  }
  int closestOf(NameKind kind, std::string_view part, int bound,
                const std::string*& closest);
  int distance(NameKind kind, std::size_t from, std::size_t to, int below);
  const std::string& name(NameKind kind, std::size_t from, std::size_t to) {
    return *part(kind, from, to).closest;
  }
};

// The closest name of `kind` to `part` nearer than `bound`, the first of
// equally close ones: its distance, or kNoName. Stops with kNoName when the
// line's cells run out.
int PartLookup::closestOf(NameKind kind, std::string_view part, int bound,
                          const std::string*& closest) {
  closest = nullptr;
  const std::string* lastFar = nullptr;  // the last name compared in vain
  LetterCounts partCounts;
  countLetters(part, partCounts);
  auto compare = [&](const std::string& name, std::size_t number) {
    // Empty names stand for no item.
    if (name.empty()) return true;
    const std::size_t gap = name.size() > part.size()
                                ? name.size() - part.size()
                                : part.size() - name.size();
    if (gap >= static_cast<std::size_t>(bound)) return true;
    // Many rows share a name (short names most): the same as one just
    // compared is no nearer.
    if (closest != nullptr && name == *closest) return true;
    if (lastFar != nullptr && name == *lastFar) return true;
    if (letterCountBound(countsOf(kind, number, name), name.size(), partCounts,
                         part.size()) >= bound) {
      return true;
    }
    if (s.rows.cellsFilled >= kSuggestCellBudget) {
      s.overBudget = true;
      return false;
    }
    const int distance =
        boundedAlignmentDistance(name, part, bound - 1, s.rows);
    if (distance < bound) {
      bound = distance;
      closest = &name;
    } else {
      lastFar = &name;
    }
    return bound > 0;
  };
  forEachName(tables, kind, shortNames, compare);
  return closest != nullptr && !s.overBudget ? bound : kNoName;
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
    p.distance = closestOf(kind, partText, bound, p.closest);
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

}  // namespace

bool findClosestName(const GameTables& tables, bool shortNames,
                     std::string_view typed, SuggestScratch* scratch,
                     std::string* suggestionOut) {
  SuggestScratch& s = *scratch;
  std::string& suggestion = *suggestionOut;
  s.rows.cellsFilled = 0;
  s.overBudget = false;
  if (!splitWords(typed, s)) return false;
  s.parts.assign(kKinds * kPartSlots * kPartSlots, PartResult{});
  PartLookup parts{tables, shortNames, s, nameCountsOf(tables)};
  const std::size_t allNames = parts.names.first[kKinds];
  if (s.counts.size() < allNames) {
    s.counts.resize(allNames);
    s.countedOnLine.resize(allNames, s.lineStamp);
  }
  // A new stamp makes every name's counts stale; after the stamps wrap
  // around, all are cleared.
  if (++s.lineStamp == 0) {
    std::fill(s.countedOnLine.begin(), s.countedOnLine.end(), 0);
    s.lineStamp = 1;
  }
  const std::size_t n = parts.words();

  // The unique items first: a cut must be nearer to win.
  int best = parts.distance(kUniqueKind, 0, n, kNoName);
  bool bestIsUnique = best != kNoName;
  std::size_t bestBase = 0, bestEnd = 0;  // words of the best cut's base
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
      bestIsUnique = false;
      bestBase = base;
      bestEnd = end;
    }
  }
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
