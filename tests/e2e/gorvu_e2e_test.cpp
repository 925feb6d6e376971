// gorvu_e2e_test.cpp: the built dumper run in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/game_file_builder.h"
#include "tests/dump_world.h"
#include "tests/e2e/run_program.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kConfig =
    "Diablo version\r\n1.09\r\nGame executable\r\nDIABLO.EXE\r\n";

std::string configFor(GameVersion version) {
  const char* line = version == GameVersion::kHellfire101 ? "1.01"
                     : version == GameVersion::kDiablo107 ? "1.07"
                                             : "1.09";
  return "Diablo version\r\n" + std::string(line) +
         "\r\nGame executable\r\nDIABLO.EXE\r\n";
}

// The five reports of dumpWorld, as they must stand on disk.
struct ExpectedReports {
  std::string affixes, items, uniqitem, monsters, bosses;
};

ExpectedReports expectedReports(GameVersion version) {
  const VersionProfile p = selectVersionProfile(version);
  const std::string columns = "Name            Qlvl  Cursed  Occurs  Combo Flag\n";
  ExpectedReports e;
  e.affixes = withCrLf(
      "The following affixes were extracted from DIABLO.EXE\n\nPREFIXES\n\n" +
      columns + kExampleAffixPrefixRows + fillerRows(kZeroAffixRow, "Prefix", 2, p.prefixRows) +
      "\nSUFFIXES\n\n" + columns + kExampleAffixSuffixRows +
      fillerRows(kZeroAffixRow, "Suffix", 1, p.suffixRows));
  e.items = withCrLf(
      "The following item types were extracted from DIABLO.EXE\n\n"
      "Name                        Qlvl  Findable  Type\n" +
      std::string(kExampleItemRows) + fillerRows(kZeroItemRow, "Item", 3, p.dumperItemRows));
  e.uniqitem = withCrLf(
      "The following unique items were extracted from DIABLO.EXE\n\n"
      "Name                     Qlvl\n" +
      std::string(kExampleUniqueItemRows) + fillerRows(kZeroUniqueItemRow, "Unique", 2, p.uniqueItemRows));
  e.monsters = withCrLf(
      "The following monsters were extracted from DIABLO.EXE\n\n"
      "Name                  Mlvl  Appears  Activated\n" +
      std::string(kExampleMonsterRows) + fillerRows(kZeroMonsterRow, "Monster", 2, p.monsterRows));
  e.bosses = withCrLf(
      "The following unique monsters were extracted from DIABLO.EXE\n\n"
      "Name                     Appears  Activated\n" +
      std::string(kExampleBossRows) + fillerRows(kZeroBossRow, "Boss", 2, p.bossRows));
  return e;
}

const char* const kReportNames[] = {"affixes.txt", "items.txt", "uniqitem.txt",
                                    "monsters.txt", "bosses.txt"};

class GorvuTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directory(run_); }
  ProgramResult gorvu(const std::vector<std::string>& args = {}) {
    return runProgram(GORVU_PROGRAM, args, run_, "");
  }
  void writeWorld(GameVersion version) {
    writeFileBytes(file("Gorvu.cfg"), configFor(version));
    ASSERT_TRUE(writeGameFile(file("DIABLO.EXE"), dumpWorld(version)));
  }
  std::string file(const std::string& name) { return (run_ / name).string(); }

  TempDir dir_;
  fs::path run_ = dir_.path / "run";
};

class GorvuReleaseTest : public GorvuTest,
                         public ::testing::WithParamInterface<GameVersion> {};

}  // namespace

TEST_P(GorvuReleaseTest, WritesTheFiveReportsByteForByte) {
  writeWorld(GetParam());
  ProgramResult r = gorvu();
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.output);
  ExpectedReports e = expectedReports(GetParam());
  EXPECT_EQ(e.affixes, readFileBytes(file("affixes.txt")));
  EXPECT_EQ(e.items, readFileBytes(file("items.txt")));
  EXPECT_EQ(e.uniqitem, readFileBytes(file("uniqitem.txt")));
  EXPECT_EQ(e.monsters, readFileBytes(file("monsters.txt")));
  EXPECT_EQ(e.bosses, readFileBytes(file("bosses.txt")));
}

INSTANTIATE_TEST_SUITE_P(AllReleases, GorvuReleaseTest,
                         ::testing::Values(GameVersion::kHellfire101, GameVersion::kDiablo107,
                                           GameVersion::kDiablo109));

TEST_F(GorvuTest, ReplacesEarlierReportsAndIgnoresArguments) {
  writeWorld(GameVersion::kDiablo109);
  const std::string old(100000, 'x');
  for (const char* name : kReportNames) writeFileBytes(file(name), old);
  ProgramResult r = gorvu({"-f", "extra"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.output);
  EXPECT_EQ(expectedReports(GameVersion::kDiablo109).bosses, readFileBytes(file("bosses.txt")));
  EXPECT_EQ(expectedReports(GameVersion::kDiablo109).affixes, readFileBytes(file("affixes.txt")));
}

TEST_F(GorvuTest, StartFailures) {
  const struct {
    const char* what;
    std::string config;  // "" : no Gorvu.cfg at all
    bool configIsDirectory;
    const char* message;
  } cases[] = {
      {"no configuration", "", false, "Error opening Gorvu.cfg!\n"},
      {"configuration is a folder", "", true, "Error opening Gorvu.cfg!\n"},
      {"unknown version", "V\r\n1.9\r\nP\r\nDIABLO.EXE\r\n", false,
       "Unknown 'Diablo Version' in Gorvu.cfg!\n"
       "Line 2 reads \"1.9\"; set it to 1.01 (Hellfire 1.01), 1.07 or 1.09.\n"},
      {"no executable", "V\r\n1.09\r\nP\r\nC:\\nowhere\\game.exe\r\n", false,
       "Error accessing Diablo.exe!\n"
       "Line 4 of Gorvu.cfg names \"C:\\nowhere\\game.exe\", which cannot be "
       "read.\n"},
      {"executable is a folder", "V\r\n1.09\r\nP\r\n.\r\n", false,
       "Error accessing Diablo.exe!\n"
       "Line 4 of Gorvu.cfg names \".\", which cannot be read.\n"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    fs::path run = dir.path / "run";
    fs::create_directory(run);
    if (c.configIsDirectory) fs::create_directory(run / "Gorvu.cfg");
    if (!c.config.empty()) writeFileBytes((run / "Gorvu.cfg").string(), c.config);
    ProgramResult r = runProgram(GORVU_PROGRAM, {}, run, "");
    EXPECT_EQ(1, r.status) << c.what;
    EXPECT_EQ(c.message, r.output) << c.what;
    for (const char* name : kReportNames) {
      EXPECT_FALSE(fs::exists(run / name)) << c.what << " " << name;
    }
  }
}

TEST_F(GorvuTest, EachReportThatCannotBeCreatedStopsTheRun) {
  ExpectedReports e = expectedReports(GameVersion::kDiablo109);
  const std::string* contents[] = {&e.affixes, &e.items, &e.uniqitem,
                                   &e.monsters, &e.bosses};
  for (int failing = 0; failing < 5; ++failing) {
    TempDir dir;
    fs::path run = dir.path / "run";
    fs::create_directory(run);
    writeFileBytes((run / "Gorvu.cfg").string(), kConfig);
    writeGameFile((run / "DIABLO.EXE").string(), dumpWorld(GameVersion::kDiablo109));
    // A folder in the report's place cannot be created as a file, whoever
    // runs the test; a later report must stay as it was.
    fs::create_directory(run / kReportNames[failing]);
    for (int later = failing + 1; later < 5; ++later) {
      writeFileBytes((run / kReportNames[later]).string(), "earlier run");
    }
    ProgramResult r = runProgram(GORVU_PROGRAM, {}, run, "");
    EXPECT_EQ(1, r.status) << kReportNames[failing];
    EXPECT_EQ(std::string("Error creating ") + kReportNames[failing], r.output);
    for (int before = 0; before < failing; ++before) {
      EXPECT_EQ(*contents[before],
                readFileBytes((run / kReportNames[before]).string()))
          << kReportNames[before];
    }
    for (int later = failing + 1; later < 5; ++later) {
      EXPECT_EQ("earlier run",
                readFileBytes((run / kReportNames[later]).string()))
          << kReportNames[later];
    }
  }
}

#ifdef __linux__
TEST_F(GorvuTest, AFullDiskIsAFailure) {
  writeWorld(GameVersion::kDiablo109);
  fs::create_symlink("/dev/full", run_ / "uniqitem.txt");
  ProgramResult r = gorvu();
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error writing uniqitem.txt", r.output);
  EXPECT_EQ(expectedReports(GameVersion::kDiablo109).items, readFileBytes(file("items.txt")));
  EXPECT_FALSE(fs::exists(run_ / "monsters.txt"));
  EXPECT_FALSE(fs::exists(run_ / "bosses.txt"));
}
#endif
