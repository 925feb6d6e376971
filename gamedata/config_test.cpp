// config_test.cpp: the configuration file's lines, pieces and switches.
#include "gamedata/config.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/test_files.h"

namespace {

Config parse(const std::string& text, int lines = kCheckerConfigLines) {
  Config config;
  parseConfigText(text, lines, &config);
  return config;
}

std::string withVersion(const std::string& versionLine) {
  return "Version\r\n" + versionLine + "Path\r\nC:\\GAME.EXE\r\n";
}

}  // namespace

TEST(ConfigTest, VersionLineForms) {
  const struct {
    const char* line;
    GameVersion expected;
  } cases[] = {
      {"1.01\r\n", GameVersion::kHellfire101},
      {"1.07\r\n", GameVersion::kDiablo107},
      {"1.09\r\n", GameVersion::kDiablo109},
      {"1.09 the expansion-free one\r\n", GameVersion::kDiablo109},
      {"1.09", GameVersion::kDiablo109},  // no line end at all: the next line
                                          // is pushed in
      {" 1.09\r\n", GameVersion::kUnknownVersion},
      {"1.9\r\n", GameVersion::kUnknownVersion},
      {"v1.09\r\n", GameVersion::kUnknownVersion},
      {"1.0\n", GameVersion::kUnknownVersion},
      {"\r\n", GameVersion::kUnknownVersion},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, parse(withVersion(c.line)).gameVersion) << c.line;
  }
}

TEST(ConfigTest, PathIsTheLineWithoutItsLineEnd) {
  const struct {
    const char* line;
    const char* path;
  } cases[] = {
      {"C:\\DIABLO\\DIABLO.EXE\r\n", "C:\\DIABLO\\DIABLO.EXE"},
      {"game.exe \r\n", "game.exe "},
      {"  spaced.exe\r\n", "  spaced.exe"},
      {"unix.exe\n", "unix.exe"},
      {"last.exe", "last.exe"},  // the last line, without a line end
      {"cr.exe\r", "cr.exe\r"},  // a lone CR is no line end
      {"two\r\r\n", "two\r"},
      {"\n", ""},
      {"\r\n", ""},
  };
  for (const auto& c : cases) {
    Config config = parse(std::string("V\r\n1.09\r\nP\r\n") + c.line);
    EXPECT_EQ(c.path, config.gameExePath) << c.line;
  }
}

TEST(ConfigTest, SwitchIsOffOnlyForZeroBeforeTheLineEnd) {
  const struct {
    const char* line;
    bool on;
  } cases[] = {
      {"Show item info = 0\r\n", false},
      {"0\r\n", false},
      {"10\r\n", false},
      {"x=0\r\n", false},
      {"Show item info = 1\r\n", true},
      {"0 \r\n", true},
      {"= 0off\r\n", true},
      {"\r\n", true},
      {"\n", true},
      {"0\n", false},  // a bare line feed ends a line too
      {"= 0\n", false},
      {"= 0 \n", true},
      {"= 0\r", true},  // a lone CR is the last character
  };
  for (const auto& c : cases) {
    std::string file =
        std::string("V\r\n1.09\r\nP\r\ng.exe\r\n") + c.line + c.line;
    Config config = parse(file);
    EXPECT_EQ(c.on, config.showItemInfo) << c.line;
    EXPECT_EQ(c.on, config.showLocation) << c.line;
  }
  // The last line without a line end: its last character.
  for (const char* last : {"= 0", "0"}) {
    Config config =
        parse(std::string("V\r\n1.09\r\nP\r\ng.exe\r\nI=1\r\n") + last);
    EXPECT_TRUE(config.showItemInfo) << last;
    EXPECT_FALSE(config.showLocation) << last;
  }
}

// Lines 7 (shown names), 8 (suggestions), 9 (droppers), 10 (sources) and
// 11 (the game's item box) follow the same rule, each on its own line.
TEST(ConfigTest, LinesSevenToElevenAreOnOnlyForOne) {
  const std::string six = "V\r\n1.09\r\nP\r\ng.exe\r\nI=1\r\nL=1\r\n";
  const struct {
    std::string line;
    bool on;
  } cases[] = {
      {"", false},  // no such line
      {"Match names as the game shows them (1 = yes, 0 = no) = 1\r\n", true},
      {"Suggest the closest name (1 = yes, 0 = no) = 1\r\n", true},
      {"Match = 0\r\n", false},
      {"Match = 1\n", true},
      {"Match = 1", true},
      {"Match = 1 \r\n", false},
      {"Match = 2\r\n", false},
      {"\r\n", false},
  };
  auto switches = [](const Config& c) {
    return std::array<bool, 5>{c.matchShownNames, c.suggestNames,
                               c.nameDroppers, c.nameSources, c.showGameBox};
  };
  for (const auto& c : cases) {
    for (std::size_t line = 0; line < 5; ++line) {
      std::string before;
      for (std::size_t i = 0; i < line; ++i) before += "S = 0\r\n";
      std::array<bool, 5> want{};
      want[line] = c.on;
      EXPECT_EQ(want, switches(parse(six + before + c.line)))
          << "line " << line + 7 << ": " << c.line;
    }
  }
  const Config dumper =
      parse(six + "1\r\n1\r\n1\r\n1\r\n1\r\n", kDumperConfigLines);
  EXPECT_EQ((std::array<bool, 5>{}), switches(dumper));
}

TEST(ConfigTest, LongLinesAreReadInPiecesOf127) {
  // A caption of 127 characters fills line 1 without its line end; its
  // CR LF then counts as line 2, and the version meant for line 2 as line 3.
  std::string caption(127, 'c');
  Config config = parse(caption + "\r\n1.09\r\nP\r\ngame.exe\r\n");
  EXPECT_EQ(GameVersion::kUnknownVersion, config.gameVersion);
  EXPECT_EQ("P", config.gameExePath);
  // Without its line end the caption's 127 characters push "1.09" up.
  config = parse(caption + "1.09\r\nP\r\ngame.exe\r\n");
  EXPECT_EQ(GameVersion::kDiablo109, config.gameVersion);
  EXPECT_EQ("game.exe", config.gameExePath);
  // A path line of exactly 127 characters with its CR LF is one piece.
  std::string path(125, 'p');
  config = parse("V\r\n1.09\r\nP\r\n" + path + "\r\n");
  EXPECT_EQ(path, config.gameExePath);
  // 126 characters and CR LF: the first piece ends before the LF, so it
  // has no line end and the path keeps the CR.
  std::string longer(126, 'q');
  config = parse("V\r\n1.09\r\nP\r\n" + longer + "\r\nSwitch=0\r\n");
  EXPECT_EQ(longer + "\r", config.gameExePath);
}

TEST(ConfigTest, MissingLinesReadAsEmpty) {
  Config config = parse("only a caption\r\n");
  EXPECT_EQ(GameVersion::kUnknownVersion, config.gameVersion);
  EXPECT_EQ("", config.gameExePath);
  EXPECT_TRUE(config.showItemInfo);
  EXPECT_TRUE(config.showLocation);
  config = parse("V\r\n1.07\r\nP\r\ngame.exe");  // no line end on line 4
  EXPECT_EQ(GameVersion::kDiablo107, config.gameVersion);
  EXPECT_EQ("game.exe", config.gameExePath);
}

TEST(ConfigTest, DumperReadsFourLinesOnly) {
  Config config =
      parse("V\r\n1.01\r\nP\r\nhf.exe\r\nA=0\r\nB=0\r\n", kDumperConfigLines);
  EXPECT_EQ(GameVersion::kHellfire101, config.gameVersion);
  EXPECT_EQ("hf.exe", config.gameExePath);
  EXPECT_TRUE(config.showItemInfo);
  EXPECT_TRUE(config.showLocation);
}

TEST(ConfigTest, ReadConfigOpensTheFile) {
  TempDir dir;
  writeFileBytes(dir.file("zolt.cfg"),
                 "V\r\n1.09\r\nP\r\nDIABLO.EXE\r\nI=0\r\nL=1\r\n");
  Config config;
  ASSERT_TRUE(readConfig(dir.file("zolt.cfg"), kCheckerConfigLines, &config));
  EXPECT_EQ(GameVersion::kDiablo109, config.gameVersion);
  EXPECT_EQ("DIABLO.EXE", config.gameExePath);
  EXPECT_FALSE(config.showItemInfo);
  EXPECT_TRUE(config.showLocation);
}

TEST(ConfigTest, ReadConfigFailsOnMissingFileOrDirectory) {
  TempDir dir;
  Config config;
  config.gameExePath = "before";
  EXPECT_FALSE(readConfig(dir.file("absent.cfg"), 6, &config));
  EXPECT_FALSE(readConfig(dir.path.string(), 6, &config));
  EXPECT_EQ("before", config.gameExePath);
  writeFileBytes(dir.file("empty.cfg"), "");
  EXPECT_TRUE(readConfig(dir.file("empty.cfg"), 6, &config));
  EXPECT_EQ("", config.gameExePath);
}
