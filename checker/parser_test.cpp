// parser_test.cpp: typed names split into unique, base, prefix and suffix.
#include "checker/parser.h"

#include <gtest/gtest.h>

#include "sample/sample_world.h"
#include "tests/checker_world.h"

namespace {

class ParserTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new LoadedWorld(loadWorld(checkerWorld()));
  }
  static void TearDownTestSuite() { delete world_; }
  static LoadedWorld* world_;
};

LoadedWorld* ParserTest::world_ = nullptr;

// The parse of `typed`, lowered first as the prompt loop lowers it.
ParseResult parsed(const GameTables& tables, const NameIndex& names,
                   std::string typed, NameScan* scan) {
  lowerAscii(&typed);
  return parseItemName(tables, names, typed, scan);
}

constexpr int U = -2;  // marks a unique match in the table below

// Two parses are the same item.
bool sameItem(const ParsedItem& a, const ParsedItem& b) {
  return a.kind == b.kind && a.uniqueRow == b.uniqueRow &&
         a.baseRow == b.baseRow && a.prefixRow == b.prefixRow &&
         a.suffixRow == b.suffixRow && a.spellRow == b.spellRow;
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
      {"Fine Pale Tonic", 4, 3, -1},  // neither fits: the first
      {"Heron Bow of Sparks", 6, -1, 3},
      {"Driftwood Staff of Sparks", 3, -1, 0, true},  // a spell fits a staff
      {"Flail of Sparks", 0, -1, 3},  // neither fits: the suffix first
      {"Driftwood Staff of Ember Dart", 3, -1, 1, true},
      {"Tidecaller", 0, U, 0},
      {"tIDECALLER of the Storm", 0, U, 0},  // no base item: unique anywhere
      {"Iron Maul of Ruin", 5, -1, 2},       // a base item before a unique
      {"Ruin", 1, U, 0},
      {"the ruin of all", 1, U, 0},
  };
  for (const auto& c : cases) {
    NameScan scan;
    const ParseResult r =
        parsed(world_->tables, world_->index.names, c.typed, &scan);
    ASSERT_TRUE(r.parsed) << c.typed;
    const ParsedItem wanted = c.prefix == U ? uniqueItem(c.base)
                              : c.spell
                                  ? staffWithSpell(c.base, c.prefix, c.suffix)
                                  : baseItem(c.base, c.prefix, c.suffix);
    EXPECT_TRUE(sameItem(wanted, r.item)) << c.typed;
  }
}

TEST_F(ParserTest, FailuresNameTheMissingPart) {
  const struct {
    const char* typed;
    std::string_view message;
  } cases[] = {
      {"", kNoBaseItemMessage},
      {"Nothing here", kNoBaseItemMessage},
      {"Reed Flai", kNoBaseItemMessage},
      {"Dull Flail", kNoAffixMessage},
      {" Flail", kNoAffixMessage},       // an empty prefix text
      {"Flail of ", kNoAffixMessage},    // an empty suffix text
      {"Flail o", kNoAffixMessage},      // fewer than four characters
      {"Keen  Flail", kNoAffixMessage},  // a space too many
      {"Flail of the hawk ", kNoAffixMessage},
      {"Keen Flail of Nothing", kNoAffixMessage},
      {"Dull Flail of the Hawk", kNoAffixMessage},
  };
  for (const auto& c : cases) {
    NameScan scan;
    const ParseResult r =
        parsed(world_->tables, world_->index.names, c.typed, &scan);
    EXPECT_FALSE(r.parsed) << c.typed;
    EXPECT_EQ(c.message, r.message) << c.typed;
  }
}

// Typed lines are lowered before the parse, ASCII capitals alone.
TEST(LowerAsciiTest, LowersOnlyAsciiCapitals) {
  std::string line = "KEEN Flail \xC4[@Z";
  lowerAscii(&line);
  EXPECT_EQ("keen flail \xC4[@z", line);
}

TEST(ParserEmptyTablesTest, EmptyNamesNeverMatch) {
  GameTables empty;  // as after a failed open of the executable
  const NameIndex names = buildNameIndex(empty);
  for (const char* typed : {"", "Flail", "anything at all"}) {
    NameScan scan;
    const ParseResult r = parsed(empty, names, typed, &scan);
    EXPECT_FALSE(r.parsed) << typed;
    EXPECT_EQ(kNoBaseItemMessage, r.message) << typed;
  }
}

// Every base item of the sample world, with each prefix and each suffix that
// fits it, is among the candidates of its full name, of its short name and,
// for a staff with a spell, of "Staff of <spell>".
TEST(ShownNameTest, SampleWorldNamesFindTheirBaseItems) {
  const LoadedWorld world = loadWorld(sampleWorld());
  const GameTables& tables = world.tables;
  auto fits = [](const AffixEntry& affix, ItemClass itemClass) {
    return (affix.occursMask & classFitBit(itemClass)) != 0;
  };
  NameScan scan;
  auto expectCandidate = [&](std::string shown, const ParsedItem& wanted) {
    std::vector<ParsedItem> candidates;
    const std::string typed = shown;
    lowerAscii(&shown);
    ASSERT_TRUE(
        parseShownName(tables, world.index.names, shown, &scan, &candidates)
            .parsed)
        << typed;
    bool found = false;
    for (const ParsedItem& c : candidates) found = found || sameItem(c, wanted);
    EXPECT_TRUE(found) << typed;
  };
  int checked = 0;
  for (int b = 0; b < static_cast<int>(tables.baseItems.size()); ++b) {
    const BaseItemEntry& base = tables.baseItems[b];
    if (repeatsEarlierName(world.index.names, b) ||
        base.itemClass == ItemClass::kOther) {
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
      const ParsedItem wanted = baseItem(b, p, s);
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
      expectCandidate("staff of " + spell, staffWithSpell(b, -1, n));
      if (anyPrefix >= 0) {
        expectCandidate(tables.prefixes[anyPrefix].name + " staff of " + spell,
                        staffWithSpell(b, anyPrefix, n));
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
      item = uniqueItem(i);
      return true;
    }
  }
  bool occurred = false;
  // A row never found gives way to a later found row that matches too.
  bool neverFound = false;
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
    if (neverFound && !t.baseItems[i].findable) continue;
    item = suffix.second ? staffWithSpell(i, prefix, suffix.first)
                         : baseItem(i, prefix, suffix.first);
    if (t.baseItems[i].findable) return true;
    neverFound = true;
  }
  if (neverFound) return true;
  for (int i = 0; i < static_cast<int>(t.uniqueItems.size()); ++i) {
    const std::string& name = t.uniqueItems[i].name;
    if (!name.empty() && line.find(name) != std::string::npos) {
      item = uniqueItem(i);
      return true;
    }
  }
  message = occurred ? kNoAffixMessage : kNoBaseItemMessage;
  return false;
}

// True when parseItemName gives for `line` what the scan gives.
bool parsesAsTheScan(const GameTables& tables, const NameIndex& names,
                     const std::string& line, NameScan* scan) {
  ParsedItem expected;
  std::string_view expectedMessage;
  const bool want = scanParse(tables, line, expected, expectedMessage);
  const ParseResult got = parsed(tables, names, line, scan);
  if (want != got.parsed) return false;
  if (!want) return expectedMessage == got.message;
  return sameItem(expected, got.item);
}

}  // namespace

// Lines made of the sample world's names, glued in every way, parse as the
// plain scan of the tables parses them.
TEST(ParserIndexTest, AgreesWithAScanOfTheTables) {
  const LoadedWorld world = loadWorld(sampleWorld());
  const GameTables& tables = world.tables;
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
    ASSERT_TRUE(parsesAsTheScan(tables, world.index.names, line, &scan))
        << line;
  }
}

// Names that hold each other, and lines of their letters: every overlap of
// the automaton's matches.
TEST(ParserIndexTest, AgreesOnNamesInsideNames) {
  GameFileRows rows;
  rows.prefixes = {{"a", 1, 0, 0x10, 0}, {"ab", 2, 0, 0x10, 0}, {"b", 3}};
  rows.suffixes = {{"b", 1, 0, 0x10, 0}, {"ba", 2}, {"aa", 3, 0, 0x10, 0}};
  rows.items = {{"aab", 1, 1, 1, "ab"},
                {"ab", 1, 2, 1, "b"},
                {"b", 10, 3, 1, "bb"},
                {"aaab", 1, 4, 1, "a"},
                {"ba", 1, 5}};
  rows.uniqueItems = {{"bab", 9}, {"abba", 9}, {"a", 9}};
  rows.spells = {{"ab", 3}, {"a", 255}};
  const GameTables tables = loadTables(rows);
  const NameIndex names = buildNameIndex(tables);
  NameScan scan;
  uint32_t seed = 7;
  for (int n = 0; n < 20000; ++n) {
    std::string line;
    const int length = n % 13;
    for (int k = 0; k < length; ++k) {
      seed = seed * 1103515245u + 12345u;
      line += "ab  "[(seed >> 10) % 4];
    }
    ASSERT_TRUE(parsesAsTheScan(tables, names, line, &scan)) << line;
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

// Tables whose automaton has more states than 16 bits hold (names longer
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
    tables.baseItems.push_back(
        {letters(3), 1, ItemClass::kWeapon, letters(2), true, 0});
  }
  for (int i = 0; i < 40; ++i) {
    tables.prefixes.push_back({letters(2), 1, 0, 0x7E, false});
    tables.suffixes.push_back({letters(3), 1, 0, 0x7E, false});
  }
  const NameIndex names = buildNameIndex(tables);
  ASSERT_GT(names.fail.size(), 0xFFFFu);
  NameScan scan;
  for (int n = 0; n < 3000; ++n) {
    std::string line;
    if (n % 3 == 0) {
      line = tables.uniqueItems[static_cast<std::size_t>(n % 300)].name;
    }
    line += letters(static_cast<std::size_t>(n % 40));
    ASSERT_TRUE(parsesAsTheScan(tables, names, line, &scan)) << line;
  }
}
