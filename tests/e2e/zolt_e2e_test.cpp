// zolt_e2e_test.cpp: the built checker run in a temporary folder with piped
// input, its output and log compared byte for byte.
#include <gtest/gtest.h>

#include <filesystem>

#include "gamedata/release.h"
#include "tests/checker_world.h"
#include "checker/texts.h"
#include "tests/e2e/run_program.h"
#include "tests/test_files.h"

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
         extractionProgress(version) +
         "\nData tables built successfully!\n";
}

// The answer to "Keen Reed Flail of the Hawk" in the checker world.
const std::string kHawkResults =
    "\nResults\n~~~~~~~\nThe item keen reed flail of the hawk is a valid item.\n";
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

std::string config(const char* version, const char* path,
                   const char* itemInfo = "1", const char* location = "1") {
  return std::string("Diablo version\r\n") + version +
         "\r\nGame executable\r\n" + path + "\r\nShow item info = " +
         itemInfo + "\r\nShow location = " + location + "\r\n";
}

class ZoltTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(run_);
    ASSERT_TRUE(writeGameFile(file("game.exe"), checkerWorld()));
    writeFileBytes(file("zolt.cfg"), config("1.09", "game.exe"));
  }
  ProgramResult zolt(const std::string& input,
                     const std::vector<std::string>& args = {}) {
    return runProgram(ZOLT_PROGRAM, args, run_, input);
  }
  std::string file(const std::string& name) { return (run_ / name).string(); }
  std::string start() { return kBanner + kV109 + loading("game.exe"); }

  TempDir dir_;
  fs::path run_ = dir_.path / "run";
};

}  // namespace

TEST_F(ZoltTest, AnswersAValidItem) {
  ProgramResult r = zolt("Keen Reed Flail of the Hawk\nexit\n");
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kHawkResults + kHawkInfo + kHawkLocation +
                kPrompt + kFarewell,
            r.output);
  EXPECT_EQ(std::vector<std::string>({"game.exe", "zolt.cfg"}), filesIn(run_));
}

// v1.07 shows no drop location; Hellfire places and equips its monsters as
// v1.09 does, here to the same answer.
TEST_F(ZoltTest, LocationsUnderEachRelease) {
  const struct {
    const char* line;
    GameVersion version;
    const char* banner;
    std::string location;
  } cases[] = {
      {"1.07", GameVersion::kDiablo107, "Configured for Diablo v1.07 (and mods)\n",
       "\nLocation information only available for v1.09 and Hellfire 1.01\n"},
      {"1.01", GameVersion::kHellfire101,
       "Configured for Diablo Hellfire 1.01 (and mods)\n", kHawkLocation},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(writeGameFile(file("game.exe"), checkerWorld(c.version)));
    writeFileBytes(file("zolt.cfg"), config(c.line, "game.exe"));
    ProgramResult r = zolt("Keen Reed Flail of the Hawk\nexit\n");
    EXPECT_EQ(0, r.status) << c.line;
    EXPECT_EQ(kBanner + c.banner + loading("game.exe", c.version) + kPrompt +
                  kHawkResults + kHawkInfo + c.location + kPrompt + kFarewell,
              r.output)
        << c.line;
  }
}

TEST_F(ZoltTest, StartupFailures) {
  fs::remove(run_ / "zolt.cfg");
  ProgramResult r = zolt("exit\n", {"-f"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error opening zolt.cfg!\n", r.output);
  EXPECT_FALSE(fs::exists(run_ / "iteminfo.txt"));

  fs::create_directory(run_ / "zolt.cfg");
  r = zolt("exit\n");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error opening zolt.cfg!\n", r.output);
  fs::remove(run_ / "zolt.cfg");

  writeFileBytes(file("zolt.cfg"), config("v1.09", "game.exe"));
  r = zolt("exit\n", {"-f"});
  EXPECT_EQ(1, r.status);
  const std::string unknownVersion =
      "Unknown 'Diablo Version' in zolt.cfg!\n"
      "Line 2 reads \"v1.09\"; set it to 1.01 (Hellfire 1.01), 1.07 or 1.09.\n";
  EXPECT_EQ(kBanner + unknownVersion, r.output);
  EXPECT_TRUE(fs::exists(run_ / "iteminfo.txt"));
  EXPECT_EQ("", readFileBytes(file("iteminfo.txt")));
  // A log that cannot be created is still said before the banner.
  r = zolt("exit\n", {"-f:no/such/folder.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("\nunable to create no/such/folder.txt\n" + kBanner + unknownVersion,
            r.output);
}

TEST_F(ZoltTest, LogReceivesEverySectionWhateverTheSwitches) {
  writeFileBytes(file("zolt.cfg"), config("1.09", "game.exe", "0", "0"));
  writeFileBytes(file("iteminfo.txt"), "an earlier run's answers");
  ProgramResult r = zolt(
      "Keen Reed Flail of the Hawk\nDull Flail\nKeen Flail of the Deep\nexit\n",
      {"-F"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kHawkResults + kPrompt + kNoAffix + kPrompt +
                kDeepResults + kPrompt + kFarewell,
            r.output);
  EXPECT_EQ(withCrLf(kHawkResults + kHawkInfo + kHawkLocation + kDeepResults +
                 kDeepInfo),
            readFileBytes(file("iteminfo.txt")));
}

TEST_F(ZoltTest, LogOptionForms) {
  const struct {
    std::vector<std::string> args;
    std::string message;      // printed before the banner
    std::string logFile;      // "" : no log file is written
  } cases[] = {
      {{"-f:My Answers.TXT"}, "", "My Answers.TXT"},
      {{"-F:log.txt"}, "", "log.txt"},
      {{"-f:"}, "\nunable to create \n", ""},
      {{"-f:no/such/folder.txt"}, "\nunable to create no/such/folder.txt\n", ""},
      {{"-f:."}, "\nunable to create .\n", ""},
      {{"-fx"}, "", ""},
      {{"/f"}, "", ""},
      {{"-f", "two.txt"}, "", ""},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::path run = dir.path / "run";
    fs::create_directory(run);
    writeGameFile((run / "game.exe").string(), checkerWorld());
    writeFileBytes((run / "zolt.cfg").string(), config("1.09", "game.exe"));
    ProgramResult r =
        runProgram(ZOLT_PROGRAM, c.args, run, "Keen Reed Flail of the Hawk");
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
                readFileBytes((run / c.logFile).string()))
          << label;
    }
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, filesIn(run)) << label;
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
  EXPECT_EQ(withCrLf(kDeepResults + kDeepInfo), readFileBytes(file("iteminfo.txt")));
}

TEST_F(ZoltTest, AGameFileThatCannotBeOpenedEndsTheRun) {
  writeFileBytes(file("zolt.cfg"), config("1.09", "missing.exe"));
  ProgramResult r = zolt("Flail\n\nexit\n");
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(kBanner + kV109 +
                "\nExtracting data from missing.exe:\n"
                "\nError extracting data from missing.exe!\n"
                "Line 4 of zolt.cfg names \"missing.exe\", which cannot be "
                "read.\n",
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
  fs::create_symlink("/dev/full", run_ / "iteminfo.txt");
  ProgramResult r = zolt("Keen Flail of the Deep\nKeen Flail of the Deep\n",
                         {"-f"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(start() + kPrompt + kDeepResults + kDeepInfo +
                "\nunable to write iteminfo.txt\n" + kPrompt + kDeepResults +
                kDeepInfo + kPrompt + kFarewell,
            r.output);
}

TEST_F(ZoltTest, ClosedStandardInputEndsLikeExit) {
  ProgramResult r = runProgram(ZOLT_PROGRAM, {"-f"}, run_, "", true);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(start() + kPrompt + kFarewell, r.output);
  EXPECT_EQ("", readFileBytes(file("iteminfo.txt")));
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
