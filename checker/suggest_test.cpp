// suggest_test.cpp: the closest name to a mistyped line: distances, cuts,
// limits and ties, and agreement with a plain search over every name.
#include "checker/suggest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "checker/alignment_bits.h"
#include "sample/sample_world.h"
#include "tests/checker_world.h"

namespace {

// The optimal string alignment distance, the whole table filled.
int plainDistance(const std::string& a, const std::string& b) {
  std::vector<std::vector<int>> d(a.size() + 1, std::vector<int>(b.size() + 1));
  for (std::size_t i = 0; i <= a.size(); ++i) d[i][0] = static_cast<int>(i);
  for (std::size_t j = 0; j <= b.size(); ++j) d[0][j] = static_cast<int>(j);
  for (std::size_t i = 1; i <= a.size(); ++i) {
    for (std::size_t j = 1; j <= b.size(); ++j) {
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1,
                          d[i - 1][j - 1] + (a[i - 1] != b[j - 1])});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[a.size()][b.size()];
}

// The suggestion as the rules state it, every name compared in full: ""
// when there is none.
std::string plainSuggestion(const GameTables& t, bool shortNames,
                            const std::string& typed) {
  std::vector<std::string> words;
  std::string word;
  for (char c : typed + " ") {
    if (c != ' ') {
      word += c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (typed.size() > 80 || words.empty() || words.size() > 10) return "";
  auto join = [&](std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to; ++i)
      text += (i > from ? " " : "") + words[i];
    return text;
  };
  // The first closest non-empty name and its distance, or INT_MAX.
  auto closest = [](const std::vector<std::string>& names,
                    const std::string& part, std::string& name) {
    int best = INT_MAX;
    for (const std::string& n : names) {
      const int d = n.empty() ? INT_MAX : plainDistance(n, part);
      if (d < best) best = d, name = n;
    }
    return best <= std::max(1, static_cast<int>(part.size()) / 4) ? best
                                                                  : INT_MAX;
  };
  std::vector<std::string> uniques, prefixes, bases, suffixes;
  for (const auto& e : t.uniqueItems) uniques.push_back(e.name);
  for (const auto& e : t.prefixes) prefixes.push_back(e.name);
  for (const auto& e : t.baseItems) bases.push_back(e.name);
  if (shortNames)
    for (const auto& e : t.baseItems) bases.push_back(e.shortName);
  for (const auto& e : t.suffixes) suffixes.push_back(e.name);
  for (const auto& e : t.spells) suffixes.push_back(e.name);
  std::string winner;
  int best = closest(uniques, join(0, words.size()), winner);
  for (std::size_t p = 0; p < words.size(); ++p) {
    for (std::size_t e = p + 1; e <= words.size(); ++e) {
      if (e < words.size() && (words[e] != "of" || e + 1 == words.size()))
        continue;
      std::string pn, bn, sn;
      const int dp = p == 0 ? 0 : closest(prefixes, join(0, p), pn);
      const int db = closest(bases, join(p, e), bn);
      const int ds = e == words.size()
                         ? 0
                         : closest(suffixes, join(e + 1, words.size()), sn);
      if (dp == INT_MAX || db == INT_MAX || ds == INT_MAX) continue;
      if (dp + db + ds < best) {
        best = dp + db + ds;
        winner = (p > 0 ? pn + " " : "") + bn + (sn.empty() ? "" : " of " + sn);
      }
    }
  }
  std::string lowered = typed;
  lowerAscii(&lowered);
  return best == INT_MAX || winner == lowered ? "" : winner;
}

std::string suggestionFor(const GameTables& t, const std::string& typed,
                          bool shortNames = false) {
  SuggestScratch scratch;
  std::string suggestion;
  return findClosestName(t, shortNames, typed, &scratch, &suggestion)
             ? suggestion
             : "";
}

// Tables stated by name only: the suggestion reads nothing else.
GameTables namedTables(std::vector<std::string> uniques,
                       std::vector<std::string> prefixes,
                       std::vector<std::pair<std::string, std::string>> bases,
                       std::vector<std::string> suffixes,
                       std::vector<std::string> spells = {}) {
  GameTables t;
  for (auto& n : uniques) t.uniqueItems.push_back({n, 1});
  for (auto& n : prefixes) t.prefixes.push_back({n, 1, 0, 0});
  for (auto& [full, shortName] : bases) {
    t.baseItems.push_back({full, 1, ItemClass::kWeapon, shortName});
  }
  for (auto& n : suffixes) t.suffixes.push_back({n, 1, 0, 0});
  for (auto& n : spells) t.spells.push_back({n, 1});
  return t;
}

}  // namespace

TEST(SuggestTest, AlignmentDistances) {
  const struct {
    const char* a;
    const char* b;
    int distance;
  } cases[] = {
      {"", "", 0},
      {"reed", "reed", 0},
      {"reed", "", 4},
      {"ab", "ba", 1},
      {"abc", "ca", 3},
      {"kitten", "sitting", 3},
      {"breast plate", "breastplate", 1},
      {"fireblot", "firebolt", 1},
      {"harlequin crst", "harlequin crest", 1},
      {"aab", "aba", 1},
  };
  for (const auto& c : cases) {
    for (int limit = 0; limit <= 5; ++limit) {
      const int expected = c.distance <= limit ? c.distance : limit + 1;
      AlignmentRows rows;
      EXPECT_EQ(expected, boundedAlignmentDistance(c.a, c.b, limit, rows))
          << c.a << " / " << c.b << " within " << limit;
      EXPECT_EQ(expected, boundedAlignmentDistance(c.b, c.a, limit, rows))
          << c.b << " / " << c.a << " within " << limit;
      PartBits bits;
      setPartBits(c.b, bits);
      EXPECT_EQ(expected, bitsAlignmentDistance(c.a, bits, limit))
          << c.a << " / " << c.b << " within " << limit << " (bits)";
      setPartBits(c.a, bits);
      EXPECT_EQ(expected, bitsAlignmentDistance(c.b, bits, limit))
          << c.b << " / " << c.a << " within " << limit << " (bits)";
    }
  }
}

// Fresh rows, and rows kept from call to call: parts repeat, names begin
// alike and limits go up and down, so that kept rows are used and refused;
// the bit vectors agree too, up to parts of the word's 64 bytes.
TEST(SuggestTest, BandedDistanceAgreesWithTheWholeTable) {
  uint64_t state = 7;
  auto next = [&](int count) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((state >> 33) % static_cast<uint64_t>(count));
  };
  const std::string parts[] = {"abcab", "bacbacbaca", "cc"};
  AlignmentRows kept;
  PartBits bits;
  for (int round = 0; round < 3000; ++round) {
    std::string a, b;
    for (int i = next(12); i > 0; --i) a += static_cast<char>('a' + next(3));
    if (next(2) == 0) {
      b = parts[next(3)];
    } else {
      for (int i = next(12); i > 0; --i) b += static_cast<char>('a' + next(3));
    }
    const int limit = next(8);
    const int expected = std::min(plainDistance(a, b), limit + 1);
    AlignmentRows fresh;
    EXPECT_EQ(expected, boundedAlignmentDistance(a, b, limit, fresh))
        << a << " / " << b << " within " << limit;
    EXPECT_EQ(expected, boundedAlignmentDistance(a, b, limit, kept))
        << a << " / " << b << " within " << limit << " (rows kept)";
    setPartBits(b, bits);
    EXPECT_EQ(expected, bitsAlignmentDistance(a, bits, limit))
        << a << " / " << b << " within " << limit << " (bits)";
  }
  for (int round = 0; round < 500; ++round) {
    std::string a, b;
    for (int i = 40 + next(30); i > 0; --i) {
      a += static_cast<char>('a' + next(3));
    }
    for (int i = 40 + next(25); i > 0; --i) {
      b += static_cast<char>('a' + next(3));
    }
    const int limit = next(30);
    setPartBits(b, bits);
    EXPECT_EQ(std::min(plainDistance(a, b), limit + 1),
              bitsAlignmentDistance(a, bits, limit))
        << a << " / " << b << " within " << limit << " (bits)";
  }
}

TEST(SuggestTest, CutsLimitsAndTies) {
  const GameTables t =
      namedTables({"iron mace", "a b c d e f g h i j", "abcdefgh", ""},
                  {"iron", "red", "red oak"},
                  {{"maze", "maul"},
                   {"oak staff", "staff"},
                   {"staffs", ""},
                   {"oak staff of fira", ""},
                   {"", ""},
                   {"blade", "mace"}},
                  {"firo", "the owl"}, {"the ows"});
  const struct {
    const char* typed;
    const char* expected;
  } cases[] = {
      // A tie between the unique and a cut goes to the unique.
      {"iron mave", "iron mace"},
      {"Iron Mace", ""},            // the typed line itself
      {"iron  mace", "iron mace"},  // words joined by one space
      // Fewer prefix words win a tie, then fewer base words.
      {"red oak stafff", "red oak staff"},
      {"oak staff of fire", "oak staff of firo"},
      // A suffix before a spell; "of" cuts only before a suffix word.
      {"staffs of the owk", "staffs of the owl"},
      {"staffs of", ""},
      // Up to a quarter of a part's length, and at least 1, counts.
      {"abcdefXY", "abcdefgh"},
      {"abcdeXYZ", ""},
      {"x", ""},  // an empty name is no candidate
      {"red blad", "red blade"},
      // Ten words at most.
      {"a b c d e f g h i jj", "a b c d e f g h i j"},
      {"a b c d e f g h i j k", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, suggestionFor(t, c.typed)) << c.typed;
    EXPECT_EQ(c.expected, plainSuggestion(t, false, c.typed)) << c.typed;
  }
  // Short names come after all full names.
  EXPECT_EQ("red maze", suggestionFor(t, "red mase", true));
  EXPECT_EQ("red maul", suggestionFor(t, "red mauk", true));
  EXPECT_EQ("", suggestionFor(t, "red mauk", false));
}

// Names of other lengths than the part's, and names that only the full
// distance puts out of reach: the search by length keeps the table's order
// for ties and the allowance's bound.
TEST(SuggestTest, TiesAndBoundsWhateverTheLengths) {
  const GameTables t =
      namedTables({"abcdefghij", "abcdefgh", "abcdefghi x"}, {}, {}, {});
  const struct {
    const char* typed;
    const char* expected;
  } cases[] = {
      // Both at 1: the first in the table, though longer.
      {"abcdefghi", "abcdefghij"},
      // Swaps: the letter counts agree, the distance decides: 2 counts,
      // 3 (the allowance of 2, plus 1) does not.
      {"badcefgh", "abcdefgh"},
      {"badcfegh", ""},
      {"abcdefgh x", "abcdefghi x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, suggestionFor(t, c.typed)) << c.typed;
    EXPECT_EQ(c.expected, plainSuggestion(t, false, c.typed)) << c.typed;
  }
}

TEST(SuggestTest, LinesOfMoreThan80BytesGetNone) {
  const GameTables t = loadTables(sampleWorld());
  const std::string typed = "Brinewoven Reed Flial of the Hawk";
  EXPECT_EQ("brinewoven reed flail of the hawk", suggestionFor(t, typed));
  const std::string padded = typed + std::string(80 - typed.size(), ' ');
  EXPECT_EQ("brinewoven reed flail of the hawk", suggestionFor(t, padded));
  EXPECT_EQ("", suggestionFor(t, padded + " "));
}

// Mistyped names of the sample world: the pruned search finds what the
// plain one does.
TEST(SuggestTest, AgreesWithAPlainSearchOnTheSampleWorld) {
  const GameFileRows world = sampleWorld();
  const GameTables t = loadTables(world);
  uint64_t state = 11;
  auto next = [&](std::size_t count) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::size_t>((state >> 33) % count);
  };
  for (int round = 0; round < 150; ++round) {
    std::string name;
    if (next(4) == 0) {
      name = world.uniqueItems[next(world.uniqueItems.size())].name;
    } else {
      if (next(2) == 0)
        name = world.prefixes[next(world.prefixes.size())].name + " ";
      name += world.items[next(world.items.size())].name;
      if (next(2) == 0)
        name += " of " + world.suffixes[next(world.suffixes.size())].name;
    }
    // One or two letters changed, or a word dropped.
    for (int edits = 1 + static_cast<int>(next(2)); edits > 0; --edits) {
      name[next(name.size())] = static_cast<char>('a' + next(26));
    }
    for (bool shortNames : {false, true}) {
      EXPECT_EQ(plainSuggestion(t, shortNames, name),
                suggestionFor(t, name, shortNames))
          << name << (shortNames ? " (short names)" : "");
    }
  }
}

// Tables on which every part of a line is about as long as many names, none
// of them close: each base item's full and short name, unique item, suffix
// and spell is 36 "a" and 13 "b", and prefixes are "a", "a a" and so on.
GameTables slowTables() {
  const std::string name = std::string(36, 'a') + std::string(13, 'b');
  std::vector<std::string> prefixes;
  for (std::string p = "a"; prefixes.size() < 10; p += " a") {
    prefixes.push_back(p);
  }
  prefixes.resize(83, "prefix");
  return namedTables(
      std::vector<std::string>(90, name), prefixes,
      std::vector<std::pair<std::string, std::string>>(155, {name, name}),
      std::vector<std::string>(95, name), std::vector<std::string>(37, name));
}

// The work of a line is counted in distance cells: on the slow tables, the
// first line below once filled 2.9 million of them (5.7 million with short
// names); now each line fills at most a tenth of the budget (the first a
// few hundred) and finds what a plain search finds.
TEST(SuggestTest, SlowTablesCostFewCells) {
  const GameTables t = slowTables();
  const std::string near = std::string(36, 'a') + std::string(12, 'b');
  const char* lines[] = {
      "a a a a a a a aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa of a",
      "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa of aaaaaaaaaaaaaaaaaaaaaa",
      "a a aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbb of a",
  };
  std::vector<std::string> typed(std::begin(lines), std::end(lines));
  typed.push_back("a a " + near);
  typed.push_back("a a a " + near + " of " + near.substr(0, 20));
  for (const std::string& line : typed) {
    for (bool shortNames : {false, true}) {
      SuggestScratch scratch;
      std::string suggestion;
      const bool found =
          findClosestName(t, shortNames, line, &scratch, &suggestion);
      EXPECT_FALSE(scratch.overBudget) << line;
      EXPECT_GT(kSuggestCellBudget / 10, scratch.rows.cellsFilled) << line;
      EXPECT_EQ(plainSuggestion(t, shortNames, line), found ? suggestion : "")
          << line;
    }
  }
}

// Names that begin as the typed line and end in its last 17 letters
// reordered pass every cheap test and are close, each a little closer or
// not: the search stops at the budget and suggests nothing, where the same
// line against three of the names gets the plain search's answer.
TEST(SuggestTest, ACostlyLineStopsAtTheBudget) {
  const std::string typed =
      "abcdefghijklmnopqrstuvwxyz abcdefghijklmnopqrstuv"
      "wxyz abcdefghijklmno";
  uint64_t state = 3;
  auto shuffledTail = [&](std::string text) {
    for (std::size_t k = text.size() - 1; k > 52; --k) {
      state = state * 6364136223846793005u + 1442695040888963407u;
      std::swap(text[k], text[52 + (state >> 33) % (k - 51)]);
    }
    return text;
  };
  std::vector<std::pair<std::string, std::string>> bases;
  for (int i = 0; i < 166; ++i) {
    bases.push_back({shuffledTail(typed), shuffledTail(typed)});
  }
  const GameTables all = namedTables({}, {}, bases, {});
  SuggestScratch scratch;
  std::string suggestion;
  EXPECT_FALSE(findClosestName(all, true, typed, &scratch, &suggestion));
  EXPECT_TRUE(scratch.overBudget);
  // One distance more than the budget at most: a table of 69 rows of at
  // most 2 * 17 + 1 cells.
  EXPECT_GE(kSuggestCellBudget + 69 * 35, scratch.rows.cellsFilled);

  bases.resize(3);
  const GameTables few = namedTables({}, {}, bases, {});
  const bool found = findClosestName(few, true, typed, &scratch, &suggestion);
  EXPECT_FALSE(scratch.overBudget);
  EXPECT_TRUE(found);
  EXPECT_EQ(plainSuggestion(few, true, typed), found ? suggestion : "");
}
