// config_test.cpp: the configuration file's lines, pieces and switches.
#include "gamedata/config.h"

#include <gtest/gtest.h>

#include "tests/test_files.h"

namespace {

Config parse(const std::string& text, int lines = kCheckerConfigLines) {
  Config config;
  parseConfigText(text, lines, config);
  return config;
}

std::string withVersion(const std::string& versionLine) {
  return "Version\r\n" + versionLine + "Path\r\nC:\\GAME.EXE\r\n";
}

}  // namespace

TEST(ConfigTest, VersionLineForms) {
  const struct { const char* line; GameVersion expected; } cases[] = {
      {"1.01\r\n", kHellfire101},
      {"1.07\r\n", kDiablo107},
      {"1.09\r\n", kDiablo109},
      {"1.09 the expansion-free one\r\n", kDiablo109},
      {"1.09", kDiablo109},  // no line end at all: the next line is pushed in
      {" 1.09\r\n", kUnknownVersion},
      {"1.9\r\n", kUnknownVersion},
      {"v1.09\r\n", kUnknownVersion},
      {"1.0\n", kUnknownVersion},
      {"\r\n", kUnknownVersion},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.expected, parse(withVersion(c.line)).gameVersion) << c.line;
  }
}

TEST(ConfigTest, PathLoosesExactlyItsLastTwoCharacters) {
  const struct { const char* line; const char* path; } cases[] = {
      {"C:\\DIABLO\\DIABLO.EXE\r\n", "C:\\DIABLO\\DIABLO.EXE"},
      {"game.exe \r\n", "game.exe "},
      {"  spaced.exe\r\n", "  spaced.exe"},
      {"unix.exe\n", "unix.ex"},
      {"\n", ""},
      {"\r\n", ""},
  };
  for (const auto& c : cases) {
    Config config = parse(std::string("V\r\n1.09\r\nP\r\n") + c.line);
    EXPECT_EQ(c.path, config.gameExePath) << c.line;
  }
}

TEST(ConfigTest, SwitchIsOffOnlyForZeroBeforeTheLineEnd) {
  const struct { const char* line; bool on; } cases[] = {
      {"Show item info = 0\r\n", false},
      {"0\r\n", false},
      {"10\r\n", false},
      {"x=0\r\n", false},
      {"Show item info = 1\r\n", true},
      {"0 \r\n", true},
      {"= 0off\r\n", true},
      {"\r\n", true},
      {"0\n", true},      // fewer than three characters
      {"= 0\n", true},    // bare line feed: tested on the blank before the 0
      {"= 0 \n", false},  // bare line feed: the 0 stands third from the end
  };
  for (const auto& c : cases) {
    std::string file = std::string("V\r\n1.09\r\nP\r\ng.exe\r\n") + c.line +
                       c.line;
    Config config = parse(file);
    EXPECT_EQ(c.on, config.showItemInfo) << c.line;
    EXPECT_EQ(c.on, config.showLocation) << c.line;
  }
}

TEST(ConfigTest, LongLinesAreReadInPiecesOf127) {
  // A caption of 127 characters fills line 1 without its line end; its
  // CR LF then counts as line 2, and the version meant for line 2 as line 3.
  std::string caption(127, 'c');
  Config config = parse(caption + "\r\n1.09\r\nP\r\ngame.exe\r\n");
  EXPECT_EQ(kUnknownVersion, config.gameVersion);
  EXPECT_EQ("P", config.gameExePath);
  // Without its line end the caption's 127 characters push "1.09" up.
  config = parse(caption + "1.09\r\nP\r\ngame.exe\r\n");
  EXPECT_EQ(kDiablo109, config.gameVersion);
  EXPECT_EQ("game.exe", config.gameExePath);
  // A path line of exactly 127 characters with its CR LF is one piece.
  std::string path(125, 'p');
  config = parse("V\r\n1.09\r\nP\r\n" + path + "\r\n");
  EXPECT_EQ(path, config.gameExePath);
  // 126 characters and CR LF: the first piece ends before the LF, so the
  // path loses its last character and the CR.
  std::string longer(126, 'q');
  config = parse("V\r\n1.09\r\nP\r\n" + longer + "\r\nSwitch=0\r\n");
  EXPECT_EQ(std::string(125, 'q'), config.gameExePath);
}

TEST(ConfigTest, MissingLinesReadAsEmpty) {
  Config config = parse("only a caption\r\n");
  EXPECT_EQ(kUnknownVersion, config.gameVersion);
  EXPECT_EQ("", config.gameExePath);
  EXPECT_TRUE(config.showItemInfo);
  EXPECT_TRUE(config.showLocation);
  config = parse("V\r\n1.07\r\nP\r\ngame.exe");  // no line end on line 4
  EXPECT_EQ(kDiablo107, config.gameVersion);
  EXPECT_EQ("game.e", config.gameExePath);
}

TEST(ConfigTest, DumperReadsFourLinesOnly) {
  Config config = parse("V\r\n1.01\r\nP\r\nhf.exe\r\nA=0\r\nB=0\r\n",
                        kDumperConfigLines);
  EXPECT_EQ(kHellfire101, config.gameVersion);
  EXPECT_EQ("hf.exe", config.gameExePath);
  EXPECT_TRUE(config.showItemInfo);
  EXPECT_TRUE(config.showLocation);
}

TEST(ConfigTest, ReadConfigOpensTheFile) {
  TempDir dir;
  writeFileBytes(dir.file("zolt.cfg"),
                 "V\r\n1.09\r\nP\r\nDIABLO.EXE\r\nI=0\r\nL=1\r\n");
  Config config;
  ASSERT_TRUE(readConfig(config, dir.file("zolt.cfg"), kCheckerConfigLines));
  EXPECT_EQ(kDiablo109, config.gameVersion);
  EXPECT_EQ("DIABLO.EXE", config.gameExePath);
  EXPECT_FALSE(config.showItemInfo);
  EXPECT_TRUE(config.showLocation);
}

TEST(ConfigTest, ReadConfigFailsOnMissingFileOrDirectory) {
  TempDir dir;
  Config config;
  config.gameExePath = "before";
  EXPECT_FALSE(readConfig(config, dir.file("absent.cfg"), 6));
  EXPECT_FALSE(readConfig(config, dir.path.string(), 6));
  EXPECT_EQ("before", config.gameExePath);
  writeFileBytes(dir.file("empty.cfg"), "");
  EXPECT_TRUE(readConfig(config, dir.file("empty.cfg"), 6));
  EXPECT_EQ("", config.gameExePath);
}
