// parser_test.cpp: typed names split into unique, base, prefix and suffix.
#include "checker/parser.h"

#include <gtest/gtest.h>

#include "sample/sample_world.h"
#include "tests/checker_world.h"

namespace {

class ParserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    tables_ = new GameTables(loadTables(checkerWorld()));
  }
  static void TearDownTestSuite() { delete tables_; }
  static GameTables* tables_;
};

GameTables* ParserTest::tables_ = nullptr;

constexpr int U = -2;  // marks a unique match in the table below

// Two parses are the same item.
bool sameItem(const ParsedItem& a, const ParsedItem& b) {
  return a.baseIndex == b.baseIndex && a.prefixIndex == b.prefixIndex &&
         a.suffixIndex == b.suffixIndex && a.suffixIsSpell == b.suffixIsSpell &&
         a.isUnique == b.isUnique;
}

}  // namespace

TEST_F(ParserTest, SplitsTypedNames) {
  const struct {
    const char* typed;
    int base, prefix, suffix;  // prefix U: a unique match of number `base`
    bool spell = false;        // the suffix is that spell
  } cases[] = {
      {"Flail", 0, -1, -1},
      {"Reed Flail", 1, -1, -1},  // "flail" occurs first but cannot match
      {"KEEN Reed Flail of the Hawk", 1, 0, 0},
      {"keen flail", 0, 0, -1},
      {"Flail of the Hawk", 0, -1, 0},
      {"Keen-Flail", 0, 0, -1},         // any one character before the base
      {"Flail XYZthe hawk", 0, -1, 0},  // any four characters behind it
      {"Fine Quilted Vest", 2, 4, -1},  // the second Fine is for armor
      {"Fine Flail", 0, 3, -1},
      {"Fine Pale Tonic", 4, 3, -1},    // neither fits: the first
      {"Heron Bow of Sparks", 6, -1, 3},
      {"Driftwood Staff of Sparks", 3, -1, 0, true},  // a spell fits a staff
      {"Flail of Sparks", 0, -1, 3},    // neither fits: the suffix first
      {"Driftwood Staff of Ember Dart", 3, -1, 1, true},
      {"Tidecaller", 0, U, 0},
      {"tIDECALLER of the Storm", 0, U, 0},  // no base item: unique anywhere
      {"Iron Maul of Ruin", 5, -1, 2},  // a base item before a unique
      {"Ruin", 1, U, 0},
      {"the ruin of all", 1, U, 0},
  };
  for (const auto& c : cases) {
    std::string line = c.typed;
    ParsedItem item;
    std::string_view message;
    NameScan scan;
    ASSERT_TRUE(parseItemName(*tables_, &line, &scan, &item, &message))
        << c.typed;
    ParsedItem wanted;
    wanted.baseIndex = c.base;
    wanted.isUnique = c.prefix == U;
    if (c.prefix != U) {
      wanted.prefixIndex = c.prefix;
      wanted.suffixIndex = c.suffix;
      wanted.suffixIsSpell = c.spell;
    }
    EXPECT_TRUE(sameItem(wanted, item)) << c.typed;
  }
}

TEST_F(ParserTest, FailuresNameTheMissingPart) {
  const struct { const char* typed; std::string_view message; } cases[] = {
      {"", kNoBaseItemMessage},
      {"Nothing here", kNoBaseItemMessage},
      {"Reed Flai", kNoBaseItemMessage},
      {"Dull Flail", kNoAffixMessage},
      {" Flail", kNoAffixMessage},          // an empty prefix text
      {"Flail of ", kNoAffixMessage},       // an empty suffix text
      {"Flail o", kNoAffixMessage},         // fewer than four characters
      {"Keen  Flail", kNoAffixMessage},     // a space too many
      {"Flail of the hawk ", kNoAffixMessage},
      {"Keen Flail of Nothing", kNoAffixMessage},
      {"Dull Flail of the Hawk", kNoAffixMessage},
  };
  for (const auto& c : cases) {
    std::string line = c.typed;
    ParsedItem item;
    std::string_view message;
    NameScan scan;
    EXPECT_FALSE(parseItemName(*tables_, &line, &scan, &item, &message))
        << c.typed;
    EXPECT_EQ(c.message, message) << c.typed;
  }
}

TEST_F(ParserTest, LowersTheLineInPlace) {
  std::string line = "KEEN Flail \xC4";
  ParsedItem item;
  std::string_view message;
  NameScan scan;
  parseItemName(*tables_, &line, &scan, &item, &message);
  EXPECT_EQ("keen flail \xC4", line);
}

TEST(ParserEmptyTablesTest, EmptyNamesNeverMatch) {
  GameTables empty;  // as after a failed open of the executable
  for (const char* typed : {"", "Flail", "anything at all"}) {
    std::string line = typed;
    ParsedItem item;
    std::string_view message;
    NameScan scan;
    EXPECT_FALSE(parseItemName(empty, &line, &scan, &item, &message)) << typed;
    EXPECT_EQ(kNoBaseItemMessage, message) << typed;
  }
}

// Every base item of the sample world, with each prefix and each suffix that
// fits it, is among the candidates of its full name, of its short name and,
// for a staff with a spell, of "Staff of <spell>".
TEST(ShownNameTest, SampleWorldNamesFindTheirBaseItems) {
  const GameTables tables = loadTables(sampleWorld());
  auto fits = [](const AffixEntry& affix, ItemClass itemClass) {
    return (affix.occursMask & classFitBit(itemClass)) != 0;
  };
  NameScan scan;
  auto expectCandidate = [&](std::string shown, const ParsedItem& wanted) {
    std::vector<ParsedItem> candidates;
    std::string_view message;
    const std::string typed = shown;
    ASSERT_TRUE(parseShownName(tables, &shown, &scan, &candidates, &message))
        << typed;
    bool found = false;
    for (const ParsedItem& c : candidates) found = found || sameItem(c, wanted);
    EXPECT_TRUE(found) << typed;
  };
  int checked = 0;
  for (int b = 0; b < static_cast<int>(tables.baseItems.size()); ++b) {
    const BaseItemEntry& base = tables.baseItems[b];
    if (repeatsEarlierName(tables.names, b) || base.itemClass == ItemClass::kOther) {
      continue;
    }
    auto firstFitting = [&](const std::vector<AffixEntry>& affixes) {
      for (int i = 0; i < static_cast<int>(affixes.size()); ++i) {
        if (fits(affixes[i], base.itemClass)) return i;
      }
      return -1;
    };
    const int anyPrefix = firstFitting(tables.prefixes);
    const int anySuffix = firstFitting(tables.suffixes);
    auto both = [&](int p, int s, const std::string& sName) {
      const std::string prefix = tables.prefixes[p].name + " ";
      const std::string suffix = " of " + sName;
      const ParsedItem wanted{b, p, s, false, false};
      expectCandidate(prefix + base.name + suffix, wanted);
      if (!base.shortName.empty()) {
        expectCandidate(prefix + base.shortName + suffix, wanted);
      }
      ++checked;
    };
    for (int p = 0; p < static_cast<int>(tables.prefixes.size()); ++p) {
      if (anySuffix >= 0 && fits(tables.prefixes[p], base.itemClass)) {
        both(p, anySuffix, tables.suffixes[anySuffix].name);
      }
    }
    for (int s = 0; s < static_cast<int>(tables.suffixes.size()); ++s) {
      if (anyPrefix >= 0 && fits(tables.suffixes[s], base.itemClass)) {
        both(anyPrefix, s, tables.suffixes[s].name);
      }
    }
    if (base.itemClass != ItemClass::kStaff) continue;
    for (int n = 0; n < static_cast<int>(tables.spells.size()); ++n) {
      const std::string& spell = tables.spells[n].name;
      expectCandidate("staff of " + spell, ParsedItem{b, -1, n, true, false});
      if (anyPrefix >= 0) {
        expectCandidate(tables.prefixes[anyPrefix].name + " staff of " + spell,
                        ParsedItem{b, anyPrefix, n, true, false});
      }
    }
  }
  EXPECT_GT(checked, 1000);
}

namespace {

// The parse as a plain scan of every table in order: what the name index
// must give, line for line.
bool scanParse(const GameTables& t, std::string line, ParsedItem& item,
               std::string_view& message) {
  lowerAscii(&line);
  auto prefixOf = [&](const std::string& text, ItemClass itemClass) {
    int first = -1;
    for (int i = 0; i < static_cast<int>(t.prefixes.size()); ++i) {
      const AffixEntry& p = t.prefixes[i];
      if (p.name.empty() || p.name != text) continue;
      if (p.occursMask & classFitBit(itemClass)) return i;
      if (first < 0) first = i;
    }
    return first;
  };
  // The suffix row, and whether it is a spell's; row -1: none.
  using Suffix = std::pair<int, bool>;
  auto suffixOf = [&](const std::string& text, ItemClass itemClass) {
    Suffix first{-1, false};
    for (int i = 0; i < static_cast<int>(t.suffixes.size()); ++i) {
      const AffixEntry& s = t.suffixes[i];
      if (s.name.empty() || s.name != text) continue;
      if (s.occursMask & classFitBit(itemClass)) return Suffix{i, false};
      if (first.first < 0) first = {i, false};
    }
    for (int i = 0; i < static_cast<int>(t.spells.size()); ++i) {
      const SpellEntry& s = t.spells[i];
      if (s.name.empty() || s.name != text) continue;
      if (itemClass == ItemClass::kStaff && s.staffQlvl != 255) {
        return Suffix{i, true};
      }
      if (first.first < 0) first = {i, true};
    }
    return first;
  };
  for (int i = 0; i < static_cast<int>(t.uniqueItems.size()); ++i) {
    if (!t.uniqueItems[i].name.empty() && t.uniqueItems[i].name == line) {
      item = ParsedItem{i, -1, -1, false, true};
      return true;
    }
  }
  bool occurred = false;
  for (int i = 0; i < static_cast<int>(t.baseItems.size()); ++i) {
    const std::string& name = t.baseItems[i].name;
    std::size_t pos = name.empty() ? std::string::npos : line.find(name);
    if (pos == std::string::npos) continue;
    occurred = true;
    std::size_t end = pos + name.size();
    int prefix = -1;
    Suffix suffix{-1, false};
    if (pos > 0) {
      prefix = prefixOf(line.substr(0, pos - 1), t.baseItems[i].itemClass);
      if (prefix < 0) continue;
    }
    if (end < line.size()) {
      std::string text = end + 4 < line.size() ? line.substr(end + 4) : "";
      suffix = suffixOf(text, t.baseItems[i].itemClass);
      if (suffix.first < 0) continue;
    }
    item = ParsedItem{i, prefix, suffix.first, suffix.second, false};
    return true;
  }
  for (int i = 0; i < static_cast<int>(t.uniqueItems.size()); ++i) {
    const std::string& name = t.uniqueItems[i].name;
    if (!name.empty() && line.find(name) != std::string::npos) {
      item = ParsedItem{i, -1, -1, false, true};
      return true;
    }
  }
  message = occurred ? kNoAffixMessage : kNoBaseItemMessage;
  return false;
}

// True when parseItemName gives for `line` what the scan gives.
bool parsesAsTheScan(const GameTables& tables, const std::string& line,
                     NameScan* scan) {
  ParsedItem expected, got;
  std::string_view expectedMessage, gotMessage;
  const bool want = scanParse(tables, line, expected, expectedMessage);
  std::string typed = line;
  if (want != parseItemName(tables, &typed, scan, &got, &gotMessage)) {
    return false;
  }
  if (!want) return expectedMessage == gotMessage;
  return sameItem(expected, got);
}

}  // namespace

// Lines made of the sample world's names, glued in every way, parse as the
// plain scan of the tables parses them.
TEST(ParserIndexTest, AgreesWithAScanOfTheTables) {
  const GameTables tables = loadTables(sampleWorld());
  std::vector<std::string> pieces = {"", " ", " of ", "x", "of", "  "};
  for (const auto& p : tables.prefixes) pieces.push_back(p.name);
  for (const auto& s : tables.suffixes) pieces.push_back(s.name);
  for (const auto& b : tables.baseItems) {
    pieces.push_back(b.name);
    pieces.push_back(b.shortName);
  }
  for (const auto& u : tables.uniqueItems) pieces.push_back(u.name);
  for (const auto& s : tables.spells) pieces.push_back(s.name);
  NameScan scan;
  uint32_t seed = 12345;
  auto pick = [&]() -> const std::string& {
    seed = seed * 1103515245u + 12345u;
    return pieces[(seed >> 8) % pieces.size()];
  };
  for (int n = 0; n < 20000; ++n) {
    std::string line = pick();
    const int more = n % 5;
    for (int k = 0; k < more; ++k) {
      line += (k % 2 == 0) ? " " : " of ";
      line += pick();
    }
    if (n % 7 == 0 && !line.empty()) line[0] = 'Q';
    ASSERT_TRUE(parsesAsTheScan(tables, line, &scan)) << line;
  }
}

// Names that hold each other, and lines of their letters: every overlap of
// the automaton's matches.
TEST(ParserIndexTest, AgreesOnNamesInsideNames) {
  GameFileRows rows;
  rows.prefixes = {{"a", 1, 0, 0x10, 0}, {"ab", 2, 0, 0x10, 0}, {"b", 3}};
  rows.suffixes = {{"b", 1, 0, 0x10, 0}, {"ba", 2}, {"aa", 3, 0, 0x10, 0}};
  rows.items = {{"aab", 1, 1, 1, "ab"}, {"ab", 1, 2, 1, "b"},
                {"b", 10, 3, 1, "bb"}, {"aaab", 1, 4, 1, "a"},
                {"ba", 1, 5}};
  rows.uniqueItems = {{"bab", 9}, {"abba", 9}, {"a", 9}};
  rows.spells = {{"ab", 3}, {"a", 255}};
  const GameTables tables = loadTables(rows);
  NameScan scan;
  uint32_t seed = 7;
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    const int length = n % 13;
    for (int k = 0; k < length; ++k) {
      seed = seed * 1103515245u + 12345u;
      line += "ab  "[(seed >> 10) % 4];
    }
    ASSERT_TRUE(parsesAsTheScan(tables, line, &scan)) << line;
  }
}

// A compared text is turned away by its length alone when it is longer than
// every name of its list; texts up to that length are still looked up.
TEST(NameListTest, TextsLongerThanEveryNameMatchNothing) {
  GameTables tables;
  tables.prefixes = {{"ab", 1, 0, 0}, {"abcd", 1, 0, 0}, {"abcd", 2, 0, 0}};
  const NameIndex index = buildNameIndex(tables);
  EXPECT_EQ(4u, index.prefixes.longestName);
  using Range = std::pair<std::size_t, std::size_t>;
  EXPECT_EQ(Range(0, 1), index.prefixes.rowsNamed("ab"));
  EXPECT_EQ(Range(1, 3), index.prefixes.rowsNamed("abcd"));
  EXPECT_EQ(Range(0, 0), index.prefixes.rowsNamed("abcde"));
  EXPECT_EQ(Range(0, 0), index.prefixes.rowsNamed(std::string(1 << 20, 'a')));
  EXPECT_EQ(Range(0, 0), index.suffixes.rowsNamed(""));
}

// Tables whose automaton needs more states than 16 bits hold (names longer
// than a game file's) parse as the scan of the tables does too.
TEST(ParserIndexTest, AgreesOnTablesOfLongNames) {
  GameTables tables;
  uint32_t seed = 3;
  auto letters = [&](std::size_t length) {
    std::string text;
    for (std::size_t k = 0; k < length; ++k) {
      seed = seed * 1103515245u + 12345u;
      text += "abcdefgh "[(seed >> 10) % 9];
    }
    return text;
  };
  for (int i = 0; i < 300; ++i) {
    tables.uniqueItems.push_back({letters(240), 1, 0});
    tables.baseItems.push_back({letters(3), 1, ItemClass::kWeapon,
                                letters(2), true, 0});
  }
  for (int i = 0; i < 40; ++i) {
    tables.prefixes.push_back({letters(2), 1, 0, 0x7E, false});
    tables.suffixes.push_back({letters(3), 1, 0, 0x7E, false});
  }
  tables.names = buildNameIndex(tables);
  ASSERT_FALSE(tables.names.wideNext.empty());
  ASSERT_TRUE(tables.names.next.empty());
  NameScan scan;
  for (int n = 0; n < 3000; ++n) {
    std::string line;
    if (n % 3 == 0) {
      line = tables.uniqueItems[static_cast<std::size_t>(n % 300)].name;
    }
    line += letters(static_cast<std::size_t>(n % 40));
    ASSERT_TRUE(parsesAsTheScan(tables, line, &scan)) << line;
  }
}
