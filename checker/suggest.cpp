// suggest.cpp: the closest name to a typed line, by cutting its words into
// prefix, base and suffix parts.
//
// A part's closest name is looked up once, whatever number of cuts share the
// part. Each lookup skips names whose length alone puts them too far, and
// the distance of the others is computed in a band around the diagonal and
// given up as soon as it passes the best distance found so far, so a typed
// line costs a few passes over the names that are about as long as its
// parts.
#include "checker/suggest.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace {

// The kinds of name a part is compared with.
enum NameKind { kUniqueKind, kPrefixKind, kBaseKind, kSuffixKind, kKinds };

constexpr int kNoName = INT_MAX;  // the distance of a part that counts not
constexpr int kNotLooked = -1;    // a part not looked up yet
constexpr std::size_t kPartSlots = kMaxSuggestedWords + 1;

// The largest distance at which a part of `length` bytes counts.
int allowedDistance(std::size_t length) {
  return std::max(1, static_cast<int>(length / 4));
}

// Visits the names of `kind` in their order: base items' full names, then
// (with `shortNames`) their short names; suffixes, then spells. `visit`
// returns false to stop.
template <typename Visit>
void forEachName(const GameTables& tables, NameKind kind, bool shortNames,
                 Visit&& visit) {
  switch (kind) {
    case kUniqueKind:
      for (const UniqueItemEntry& e : tables.uniqueItems) {
        if (!visit(e.name)) return;
      }
      return;
    case kPrefixKind:
      for (const AffixEntry& e : tables.prefixes) {
        if (!visit(e.name)) return;
      }
      return;
    case kBaseKind:
      for (const BaseItemEntry& e : tables.baseItems) {
        if (!visit(e.name)) return;
      }
      if (!shortNames) return;
      for (const BaseItemEntry& e : tables.baseItems) {
        if (!visit(e.shortName)) return;
      }
      return;
    case kSuffixKind:
      for (const AffixEntry& e : tables.suffixes) {
        if (!visit(e.name)) return;
      }
      for (const SpellEntry& e : tables.spells) {
        if (!visit(e.name)) return;
      }
      return;
    case kKinds: return;
  }
}

// The closest name of `kind` to `part`, the first of equally close ones,
// when it counts; its distance, or kNoName.
int closestOf(const GameTables& tables, NameKind kind, bool shortNames,
              std::string_view part, const std::string*& closest) {
  // A name counts only when it is nearer than `bound`.
  int bound = allowedDistance(part.size()) + 1;
  closest = nullptr;
  forEachName(tables, kind, shortNames, [&](const std::string& name) {
    // Empty names stand for no item.
    if (name.empty()) return true;
    const std::size_t gap = name.size() > part.size()
                                ? name.size() - part.size()
                                : part.size() - name.size();
    if (gap >= static_cast<std::size_t>(bound)) return true;
    // Many rows share a name (short names most): the same as the closest
    // so far is no nearer.
    if (closest != nullptr && name == *closest) return true;
    const int distance = boundedAlignmentDistance(name, part, bound - 1);
    if (distance < bound) {
      bound = distance;
      closest = &name;
    }
    return bound > 0;
  });
  return closest != nullptr ? bound : kNoName;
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
  // The closest name of `kind` to words [from, to): its distance or kNoName.
  int distance(NameKind kind, std::size_t from, std::size_t to) {
    const std::size_t slot = (kind * kPartSlots + from) * kPartSlots + to;
    if (s.distance[slot] == kNotLooked) {
      const std::string_view part = std::string_view(s.text).substr(
          s.wordStart[from], s.wordEnd[to - 1] - s.wordStart[from]);
      s.distance[slot] =
          closestOf(tables, kind, shortNames, part, s.closest[slot]);
    }
    return s.distance[slot];
  }
  const std::string& name(NameKind kind, std::size_t from, std::size_t to) {
    return *s.closest[(kind * kPartSlots + from) * kPartSlots + to];
  }
};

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

int boundedAlignmentDistance(std::string_view a, std::string_view b,
                             int limit) {
  const int over = limit + 1;
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  if (limit < 0 || b.size() > kMaxSuggestedLine || std::abs(n - m) > limit) {
    return over;
  }
  // Three rows of the table, cell j of row i holding the distance of the
  // first i bytes of `a` and the first j of `b`. Only the cells within
  // `limit` of the diagonal are filled; those just outside hold `over`.
  int rows[3][kMaxSuggestedLine + 2];
  int* beforeLast = rows[0];
  int* last = rows[1];
  int* row = rows[2];
  const int firstHi = std::min(m, limit);
  for (int j = 0; j <= firstHi; ++j) last[j] = j;
  if (firstHi < m) last[firstHi + 1] = over;
  for (int i = 1; i <= n; ++i) {
    const int lo = std::max(1, i - limit);
    const int hi = std::min(m, i + limit);
    row[lo - 1] = lo == 1 ? i : over;
    int rowMin = row[lo - 1];
    const char ai = a[static_cast<std::size_t>(i - 1)];
    const char aBefore = i > 1 ? a[static_cast<std::size_t>(i - 2)] : '\0';
    for (int j = lo; j <= hi; ++j) {
      const char bj = b[static_cast<std::size_t>(j - 1)];
      int cell = last[j - 1] + (ai != bj ? 1 : 0);
      cell = std::min(cell, last[j] + 1);
      cell = std::min(cell, row[j - 1] + 1);
      if (i > 1 && j > 1 && ai == b[static_cast<std::size_t>(j - 2)] &&
          aBefore == bj) {
        cell = std::min(cell, beforeLast[j - 2] + 1);  // a swap
      }
      cell = std::min(cell, over);
      row[j] = cell;
      rowMin = std::min(rowMin, cell);
    }
    if (hi < m) row[hi + 1] = over;
    // Each later row's cells are at least this row's least.
    if (rowMin > limit) return over;
    int* freed = beforeLast;
    beforeLast = last;
    last = row;
    row = freed;
  }
  return last[m];
}

bool findClosestName(const GameTables& tables, bool shortNames,
                     std::string_view typed, SuggestScratch* scratch,
                     std::string* suggestionOut) {
  SuggestScratch& s = *scratch;
  std::string& suggestion = *suggestionOut;
  if (!splitWords(typed, s)) return false;
  s.distance.assign(kKinds * kPartSlots * kPartSlots, kNotLooked);
  s.closest.assign(s.distance.size(), nullptr);
  PartLookup parts{tables, shortNames, s};
  const std::size_t n = parts.words();

  // The unique items first: a cut must be nearer to win.
  int best = parts.distance(kUniqueKind, 0, n);
  bool bestIsUnique = best != kNoName;
  std::size_t bestBase = 0, bestEnd = 0;  // words of the best cut's base
  for (std::size_t base = 0; base < n; ++base) {
    int prefixDistance = 0;
    if (base > 0) {
      prefixDistance = parts.distance(kPrefixKind, 0, base);
      if (prefixDistance == kNoName) continue;
    }
    // Ties go to the fewer prefix words, then the fewer base words.
    if (prefixDistance >= best) continue;
    for (std::size_t end = base + 1; end <= n; ++end) {
      const bool hasSuffix = end < n;
      if (hasSuffix && (end + 1 == n || parts.word(end) != "of")) continue;
      const int baseDistance = parts.distance(kBaseKind, base, end);
      if (baseDistance == kNoName) continue;
      int total = prefixDistance + baseDistance;
      if (total >= best) continue;
      if (hasSuffix) {
        const int suffixDistance = parts.distance(kSuffixKind, end + 1, n);
        if (suffixDistance == kNoName) continue;
        total += suffixDistance;
        if (total >= best) continue;
      }
      best = total;
      bestIsUnique = false;
      bestBase = base;
      bestEnd = end;
    }
  }
  if (best == kNoName) return false;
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

void appendSuggestion(const GameTables& tables, const Config& config,
                      std::string_view typed, SuggestScratch* scratch,
                      std::string* out) {
  if (!config.matchShownNames) {
    scratch->line.assign(typed);
    if (parseShownName(tables, &scratch->line, &scratch->scan,
                       &scratch->items, &scratch->message)) {
      *out += kShownNamesHint;
      return;
    }
  }
  if (!findClosestName(tables, config.matchShownNames, typed, scratch,
                       &scratch->suggestion)) {
    return;
  }
  *out += "\nDid you mean \"";
  *out += scratch->suggestion;
  *out += "\"?\n";
}
