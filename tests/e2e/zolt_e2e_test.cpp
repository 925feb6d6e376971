// zolt_e2e_test.cpp: the built checker run in a temporary folder with piped
// input, its output and log compared byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "checker/texts.h"
#include "gamedata/release.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

namespace {

namespace fs = std::filesystem;

const std::string kBanner{kBannerText};
const std::string kV109 = bannerLineOf(*releaseOf(GameVersion::kDiablo109));
const std::string kPrompt{kPromptText};
const std::string kFarewell{kFarewellText};
const std::string kNoBase{kNoBaseItemMessage};
const std::string kNoAffix{kNoAffixMessage};

std::string loading(const std::string& path,
                    GameVersion version = GameVersion::kDiablo109) {
  return "\nExtracting data from " + path + ":\n" +
         extractionProgress(version) + "\nData tables built successfully!\n";
}

// The answer to "Keen Reed Flail of the Hawk" in the checker world.
const std::string kHawkResults =
    "\nResults\n~~~~~~~\nThe item keen reed flail of the hawk is a valid "
    "item.\n";
const std::string kHawkInfo =
    "\nItem Information\n~~~~~~~~~~~~~~~~\nPrefix keen qlvl: 2\n"
    "suffix the hawk qlvl: 3\nBase item type reed flail qlvl: 5\n";
const std::string kHawkLocation =
    "\nThe item keen reed flail of the hawk can be dropped by monsters which "
    "are at least mlvl 5 (mlvl 1 if a boss), the earliest it can drop is "
    "level 2, on normal difficulty.\n";
// The answer to "Keen Flail of the Deep".
const std::string kDeepResults =
    "\nResults\n~~~~~~~\nThe item keen flail of the deep is not a valid item.\n"
    "The qlvl of the prefix keen and the qlvl of the suffix the deep are too "
    "far apart\n";
const std::string kDeepInfo =
    "\nItem Information\n~~~~~~~~~~~~~~~~\nPrefix keen qlvl: 2\n"
    "suffix the deep qlvl: 45\nBase item type flail qlvl: 3\n";

ConfigLines config(const char* version, const char* path,
                   const char* itemInfo = "1", const char* location = "1") {
  return {.version = version,
          .path = path,
          .itemInfo = std::string("Show item info = ") + itemInfo,
          .location = std::string("Show location = ") + location};
}

class ZoltTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), checkerWorld()));
    writeConfig(scene_, config("1.09", "game.exe"));
  }
  ProgramResult zolt(const std::string& input,
                     const std::vector<std::string>& args = {}) {
    return scene_.zolt(input, args);
  }
  std::string start() { return kBanner + kV109 + loading("game.exe"); }

  Scene scene_;
};

// A release, the version line that zolt shows for it, and the location
// section of the answer to "Keen Reed Flail of the Hawk" under it.
struct ReleaseCase {
  GameVersion version;
  std::string_view versionLine;
  std::string location;
};

void PrintTo(const ReleaseCase& c, std::ostream* out) {
  PrintTo(c.version, out);
}

class ZoltReleaseTest : public ZoltTest,
                        public ::testing::WithParamInterface<ReleaseCase> {};

}  // namespace

// v1.07 shows no drop location; Hellfire places and equips its monsters as
// v1.09 does, here to the same answer. zolt writes no file unasked.
TEST_P(ZoltReleaseTest, AnswersAValidItem) {
  const ReleaseCase& c = GetParam();
  ASSERT_TRUE(writeGameFile(scene_.file("game.exe"), checkerWorld(c.version)));
  writeConfig(scene_, config(versionText(c.version).c_str(), "game.exe"));
  ProgramResult r = zolt("Keen Reed Flail of the Hawk\nexit\n");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(kBanner + std::string(c.versionLine) +
                loading("game.exe", c.version) + kPrompt + kHawkResults +
                kHawkInfo + c.location + kPrompt + kFarewell,
            r.output);
  EXPECT_EQ(std::vector<std::string>({"game.exe", "zolt.cfg"}),
            filesIn(scene_.run));
}

INSTANTIATE_TEST_SUITE_P(
    AllReleases, ZoltReleaseTest,
    ::testing::Values(
        ReleaseCase{GameVersion::kDiablo109,
                    "Configured for Diablo v1.09 (and mods)\n", kHawkLocation},
        ReleaseCase{GameVersion::kDiablo107,
                    "Configured for Diablo v1.07 (and mods)\n",
                    "\nLocation information only available for v1.09 and "
                    "Hellfire 1.01\n"},
        ReleaseCase{GameVersion::kHellfire101,
                    "Configured for Diablo Hellfire 1.01 (and mods)\n",
                    kHawkLocation}));

TEST_F(ZoltTest, StartupFailures) {
  fs::remove(scene_.run / "zolt.cfg");
  ProgramResult r = zolt("exit\n", {"-f"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error opening zolt.cfg!\n", r.output);
  EXPECT_FALSE(fs::exists(scene_.run / "iteminfo.txt"));

  fs::create_directory(scene_.run / "zolt.cfg");
  r = zolt("exit\n");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error opening zolt.cfg!\n", r.output);
  fs::remove(scene_.run / "zolt.cfg");

  writeConfig(scene_, config("v1.09", "game.exe"));
  r = zolt("exit\n", {"-f"});
  EXPECT_EQ(1, r.status);
  const std::string unknownVersion =
      "Unknown 'Diablo Version' in zolt.cfg!\n"
      "Line 2 reads \"v1.09\"; set it to 1.01 (Hellfire 1.01), 1.07 or 1.09.\n";
  EXPECT_EQ(kBanner + unknownVersion, r.output);
  EXPECT_TRUE(fs::exists(scene_.run / "iteminfo.txt"));
  EXPECT_EQ("", scene_.read("iteminfo.txt"));
  // A log that cannot be created is still said before the banner.
  r = zolt("exit\n", {"-f:no/such/folder.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(
      "\nunable to create no/such/folder.txt\n" + kBanner + unknownVersion,
      r.output);
}

TEST_F(ZoltTest, LogReceivesEverySectionWhateverTheSwitches) {
  writeConfig(scene_, config("1.09", "game.exe", "0", "0"));
  scene_.write("iteminfo.txt", "an earlier run's answers");
  ProgramResult r = zolt(
      "Keen Reed Flail of the Hawk\nDull Flail\nKeen Flail of the Deep\nexit\n",
      {"-F"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kHawkResults + kPrompt + kNoAffix + kPrompt +
                kDeepResults + kPrompt + kFarewell,
            r.output);
  EXPECT_EQ(withCrLf(kHawkResults + kHawkInfo + kHawkLocation + kDeepResults +
                     kDeepInfo),
            scene_.read("iteminfo.txt"));
}

TEST_F(ZoltTest, LogOptionForms) {
  const struct {
    std::vector<std::string> args;
    std::string message;  // printed before the banner
    std::string logFile;  // "" : no log file is written
  } cases[] = {
      {{"-f:My Answers.TXT"}, "", "My Answers.TXT"},
      {{"-F:log.txt"}, "", "log.txt"},
      {{"-f:"}, "\nunable to create \n", ""},
      {{"-f:no/such/folder.txt"},
       "\nunable to create no/such/folder.txt\n",
       ""},
      {{"-f:."}, "\nunable to create .\n", ""},
      {{"-fx"}, "", ""},
      {{"/f"}, "", ""},
      {{"-f", "two.txt"}, "", ""},
  };
  for (const auto& c : cases) {
    Scene scene;
    ASSERT_TRUE(writeGameFile(scene.file("game.exe"), checkerWorld()));
    writeConfig(scene, config("1.09", "game.exe"));
    ProgramResult r = scene.zolt("Keen Reed Flail of the Hawk", c.args);
    const std::string label = c.args[0];
    // A log that could not be created ends the run with status 1, after
    // the same answers.
    EXPECT_EQ(c.message.empty() ? 0 : 1, r.status) << label;
    EXPECT_EQ(c.message + start() + kPrompt + kHawkResults + kHawkInfo +
                  kHawkLocation + kPrompt + kFarewell,
              r.output)
        << label;
    std::vector<std::string> expected = {"game.exe", "zolt.cfg"};
    if (!c.logFile.empty()) {
      expected.push_back(c.logFile);
      EXPECT_EQ(withCrLf(kHawkResults + kHawkInfo + kHawkLocation),
                scene.read(c.logFile))
          << label;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, filesIn(scene.run)) << label;
  }
}

TEST_F(ZoltTest, OnlyExactExitEnds) {
  ProgramResult r = zolt("Exit\n exit\nexit \n\nexit\r\nFlail\n");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kNoBase + kPrompt + kNoBase + kPrompt +
                kNoBase + kPrompt + kNoBase + kPrompt + kFarewell,
            r.output);
}

TEST_F(ZoltTest, EndOfInputEndsLikeExit) {
  ProgramResult r = zolt("");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kFarewell, r.output);
  // A last line without a line end is answered first.
  r = zolt("Keen Flail of the Deep", {"-f"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kDeepResults + kDeepInfo + kPrompt + kFarewell,
            r.output);
  EXPECT_EQ(withCrLf(kDeepResults + kDeepInfo), scene_.read("iteminfo.txt"));
}

TEST_F(ZoltTest, AGameFileThatCannotBeOpenedEndsTheRun) {
  writeConfig(scene_, config("1.09", "missing.exe"));
  ProgramResult r = zolt("Flail\n\nexit\n");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(kBanner + kV109 +
                "\nExtracting data from missing.exe:\n"
                "\nError extracting data from missing.exe!\n"
                "Line 4 of zolt.cfg names \"missing.exe\", which cannot be "
                "read.\n"
                "No file has that name in the folder zolt was started in.\n",
            r.output);
}

TEST_F(ZoltTest, LongLinesAndOddBytesAreAnswered) {
  std::string longLine(100000, 'k');
  std::string input = longLine + "\n" + std::string("Fl\0ail\n", 7) +
                      "Keen Flail\rexit\n100% Flail\n";
  ProgramResult r = zolt(input);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kNoBase + kPrompt + kNoBase + kPrompt +
                kNoAffix + kPrompt + kNoAffix + kPrompt + kFarewell,
            r.output);
}

#ifdef __linux__
TEST_F(ZoltTest, AFailedLogWriteIsReportedOnce) {
  // The log file is a link to a device that is always full. The answers go
  // on; the status says that the log lost one.
  fs::create_symlink("/dev/full", scene_.run / "iteminfo.txt");
  ProgramResult r =
      zolt("Keen Flail of the Deep\nKeen Flail of the Deep\n", {"-f"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(start() + kPrompt + kDeepResults + kDeepInfo +
                "\nunable to write iteminfo.txt\n" + kPrompt + kDeepResults +
                kDeepInfo + kPrompt + kFarewell,
            r.output);
}

TEST_F(ZoltTest, ClosedStandardInputEndsLikeExit) {
  ProgramResult r = runProgram(ZOLT_PROGRAM, {"-f"}, scene_.run, "", true);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kFarewell, r.output);
  EXPECT_EQ("", scene_.read("iteminfo.txt"));
}
#endif

// The drop estimate as monsters drop items, through the whole program.
TEST_F(ZoltTest, DropEstimatesAsMonstersDropItems) {
  ProgramResult r = zolt(
      "Hallowed Driftwood Staff of Ember Dart\nDriftwood Staff of Null Hex\n"
      "Reed Flail of the Deep\nIron Maul\nexit\n");
  EXPECT_EQ(0, r.status);
  const char* const says[] = {
      // No spread between a prefix and a spell; the prefix's qlvl 12 is the
      // need: the Fen Crawler (mlvl 25), and Old Mossjaw (type mlvl 9) on
      // level 3.
      "The item hallowed driftwood staff of ember dart is a valid item.\n",
      "The item hallowed driftwood staff of ember dart can be dropped by "
      "monsters which are at least mlvl 25 (mlvl 9 if a boss), the earliest "
      "it can drop is level 3, on normal difficulty.\n",
      // A spell with no staff level occurs on no staff.
      "The item driftwood staff of null hex is not a valid item.\n"
      "The suffix null hex cannot occur with the base type driftwood staff.\n",
      // Qlvl 45 needs a monster of mlvl 45 to 91: there is none.
      "The item reed flail of the deep cannot be dropped by monsters on any "
      "difficulty.\n",
      // A plain base item drops from monster types alone: no boss, the
      // Fen Crawler (mlvl 25) on level 6.
      "The item iron maul can be dropped by monsters which are at least mlvl "
      "25 (no boss drops it), the earliest it can drop is level 6, on "
      "normal difficulty.\n",
  };
  for (const char* text : says) {
    EXPECT_NE(std::string::npos, r.output.find(text)) << text;
  }
}
