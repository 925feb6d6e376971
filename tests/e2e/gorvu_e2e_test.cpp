// gorvu_e2e_test.cpp: the built dumper run in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/dump_world.h"
#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

namespace fs = std::filesystem;

// Gorvu.cfg naming `version` and DIABLO.EXE.
ConfigLines configFor(GameVersion version) {
  // Fields not named here keep the defaults of ConfigLines.
  return {.version = versionText(version), .path = "DIABLO.EXE"};
}

// The five reports of dumpWorld, as they must stand on disk.
struct ExpectedReports {
  // Each string holds a whole file with CRLF line ends, so a test can compare it with the bytes on
  // disk without converting anything.
  std::string affixes, items, uniqitem, monsters, bosses;
};

// Builds the texts with plain line feeds and converts each one as a whole through withCrLf. The
// row counts passed to fillerRows come from the version profile, so one function covers the three
// releases. Titles, blank lines and column heads are spelled out here, so a change to the layout
// gorvu prints has to be repeated in this function.
ExpectedReports expectedReports(GameVersion version) {
  const VersionProfile p = selectVersionProfile(version);
  const std::string columns =
      "Name            Qlvl  Cursed  Occurs  Combo Flag\n";
  ExpectedReports e;
  // This report has two tables under one title, and both use the same column heads. It has 9 lines
  // besides the rows: 5 up to the first heads and 4 more from the blank line before SUFFIXES to
  // the second heads.
  e.affixes = withCrLf(
      "The following affixes were extracted from DIABLO.EXE\n\nPREFIXES\n\n" +
      columns + kExampleAffixPrefixRows +
      fillerRows(kZeroAffixRow, "Prefix", 2, p.prefixRows) + "\nSUFFIXES\n\n" +
      columns + kExampleAffixSuffixRows +
      fillerRows(kZeroAffixRow, "Suffix", 1, p.suffixRows));
  // The explicit std::string gives the first + a string operand, which the literal on its left is
  // not. The count is the dumper's own: gorvu counts 156 base items for 1.09 where zolt counts
  // 155, so with the 3 heading lines items.txt has 159 lines.
  e.items = withCrLf(
      "The following item types were extracted from DIABLO.EXE\n\n"
      "Name                        Qlvl  Findable  Type\n" +
      std::string(kExampleItemRows) +
      fillerRows(kZeroItemRow, "Item", 3, p.dumperItemRows));
  e.uniqitem = withCrLf(
      "The following unique items were extracted from DIABLO.EXE\n\n"
      "Name                     Qlvl\n" +
      std::string(kExampleUniqueItemRows) +
      fillerRows(kZeroUniqueItemRow, "Unique", 2, p.uniqueItemRows));
  e.monsters = withCrLf(
      "The following monsters were extracted from DIABLO.EXE\n\n"
      "Name                  Mlvl  Appears  Activated\n" +
      std::string(kExampleMonsterRows) +
      fillerRows(kZeroMonsterRow, "Monster", 2, p.monsterRows));
  e.bosses = withCrLf(
      "The following unique monsters were extracted from DIABLO.EXE\n\n"
      "Name                     Appears  Activated\n" +
      std::string(kExampleBossRows) +
      fillerRows(kZeroBossRow, "Boss", 2, p.bossRows));
  return e;
}

// The order matters: it is the order in which gorvu writes the reports, and
// EachReportThatCannotBeCreatedStopsTheRun takes earlier and later reports from it by index.
const char* const kReportNames[] = {"affixes.txt", "items.txt", "uniqitem.txt",
                                    "monsters.txt", "bosses.txt"};

// GoogleTest constructs a new fixture object for each test, so each one starts with its own
// scene_. Tests that loop over cases make a local Scene per case instead, to keep files of one
// case out of the next.
class GorvuTest : public ::testing::Test {
 protected:
  ProgramResult gorvu(const std::vector<std::string>& args = {}) {
    return scene_.gorvu(args);
  }
  // ASSERT_TRUE needs a function returning void, and on failure it leaves this helper alone: the
  // calling test carries on and then fails on its own checks.
  void writeWorld(GameVersion version) {
    writeConfig(scene_, configFor(version), kGorvuCfg);
    ASSERT_TRUE(writeGameFile(scene_.file("DIABLO.EXE"), dumpWorld(version)));
  }
  std::string report(const std::string& name) { return scene_.read(name); }

  Scene scene_;
};

// Adds the release as a parameter; the plain GorvuTest cases choose their version themselves.
class GorvuReleaseTest : public GorvuTest,
                         public ::testing::WithParamInterface<GameVersion> {};

}  // namespace

TEST_P(GorvuReleaseTest, WritesTheFiveReportsByteForByte) {
  writeWorld(GetParam());
  ProgramResult r = gorvu();
  // Success is silent: exit status 0 and no output at all.
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.output);
  ExpectedReports e = expectedReports(GetParam());
  EXPECT_EQ(e.affixes, report("affixes.txt"));
  EXPECT_EQ(e.items, report("items.txt"));
  EXPECT_EQ(e.uniqitem, report("uniqitem.txt"));
  EXPECT_EQ(e.monsters, report("monsters.txt"));
  EXPECT_EQ(e.bosses, report("bosses.txt"));
}

INSTANTIATE_TEST_SUITE_P(AllReleases, GorvuReleaseTest,
                         ::testing::Values(GameVersion::kHellfire101,
                                           GameVersion::kDiablo107,
                                           GameVersion::kDiablo109));

TEST_F(GorvuTest, ReplacesEarlierReportsAndIgnoresArguments) {
  writeWorld(GameVersion::kDiablo109);
  // 100000 bytes is far longer than a report, so one written over the old file without cutting it
  // would keep a tail of x and fail the comparison.
  const std::string old(100000, 'x');
  for (const char* name : kReportNames) scene_.write(name, old);
  ProgramResult r = gorvu({"-f", "extra"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.output);
  EXPECT_EQ(expectedReports(GameVersion::kDiablo109).bosses,
            report("bosses.txt"));
  EXPECT_EQ(expectedReports(GameVersion::kDiablo109).affixes,
            report("affixes.txt"));
}

// Why C:\nowhere\game.exe cannot be read: elsewhere than on Windows it is
// a relative name.
#ifdef _WIN32
constexpr const char* kNoWindowsPath = "No file has that name.\n";
#else
constexpr const char* kNoWindowsPath =
    "No file has that name in the folder gorvu was started in.\n";
#endif

TEST_F(GorvuTest, StartFailures) {
  const struct {
    const char* what;
    // The cases that give just a path need the default version to be a known one. In the unknown
    // version case no DIABLO.EXE exists either, yet the version message alone is expected: the
    // version is judged before the executable is opened.
    std::optional<ConfigLines> config;  // none: no Gorvu.cfg at all
    bool configIsDirectory;
    std::string message;
  } cases[] = {
      {"no configuration", std::nullopt, false, "Error opening Gorvu.cfg!\n"},
      {"configuration is a folder", std::nullopt, true,
       "Error opening Gorvu.cfg!\n"},
      {"unknown version", ConfigLines{.version = "1.9", .path = "DIABLO.EXE"},
       false,
       "Unknown 'Diablo Version' in Gorvu.cfg!\n"
       "Line 2 reads \"1.9\"; set it to 1.01 (Hellfire 1.01), 1.07 or 1.09.\n"},
      {"no executable", ConfigLines{.path = "C:\\nowhere\\game.exe"}, false,
       std::string("Error accessing Diablo.exe!\n"
                   "Line 4 of Gorvu.cfg names \"C:\\nowhere\\game.exe\", "
                   "which cannot be read.\n") +
           kNoWindowsPath},
      {"executable is a folder", ConfigLines{.path = "."}, false,
       "Error accessing Diablo.exe!\n"
       "Line 4 of Gorvu.cfg names \".\", which cannot be read.\n"
       "It is a folder.\n"},
  };
  for (const auto& c : cases) {
    Scene scene;
    // No case sets both this flag and a config, as a folder and a file cannot share the name.
    if (c.configIsDirectory) fs::create_directory(scene.run / "Gorvu.cfg");
    if (c.config) writeConfig(scene, *c.config, kGorvuCfg);
    ProgramResult r = scene.gorvu();
    EXPECT_EQ(1, r.status) << c.what;
    EXPECT_EQ(c.message, r.output) << c.what;
    for (const char* name : kReportNames) {
      // A start failure must come before the first report is created.
      EXPECT_FALSE(fs::exists(scene.run / name)) << c.what << " " << name;
    }
  }
}

TEST_F(GorvuTest, EachReportThatCannotBeCreatedStopsTheRun) {
  ExpectedReports e = expectedReports(GameVersion::kDiablo109);
  // Runs parallel to kReportNames: index i in one belongs to index i in the other.
  const std::string* contents[] = {&e.affixes, &e.items, &e.uniqitem,
                                   &e.monsters, &e.bosses};
  // With failing = 2, affixes.txt and items.txt must be complete, uniqitem.txt is the folder in
  // the way, and monsters.txt and bosses.txt must still read "earlier run".
  for (int failing = 0; failing < 5; ++failing) {
    Scene scene;
    writeConfig(scene, configFor(GameVersion::kDiablo109), kGorvuCfg);
    ASSERT_TRUE(writeGameFile(scene.file("DIABLO.EXE"),
                              dumpWorld(GameVersion::kDiablo109)));
    // A folder in the report's place cannot be created as a file, whoever
    // runs the test; a later report must stay as it was.
    fs::create_directory(scene.run / kReportNames[failing]);
    for (int later = failing + 1; later < 5; ++later) {
      scene.write(kReportNames[later], "earlier run");
    }
    ProgramResult r = scene.gorvu();
    EXPECT_EQ(1, r.status) << kReportNames[failing];
    // Unlike the start failures, this message has no line feed at its end.
    EXPECT_EQ(std::string("Error creating ") + kReportNames[failing], r.output);
    for (int before = 0; before < failing; ++before) {
      EXPECT_EQ(*contents[before], scene.read(kReportNames[before]))
          << kReportNames[before];
    }
    for (int later = failing + 1; later < 5; ++later) {
      EXPECT_EQ("earlier run", scene.read(kReportNames[later]))
          << kReportNames[later];
    }
  }
}

#ifdef __linux__
// Opening /dev/full succeeds but writing to it fails with "no space left", so this reaches the
// write error, where a folder in the way gives "Error creating". Through the symlink gorvu meets
// the device under the report's usual name.
TEST_F(GorvuTest, AFullDiskIsAFailure) {
  writeWorld(GameVersion::kDiablo109);
  fs::create_symlink("/dev/full", scene_.run / "uniqitem.txt");
  ProgramResult r = gorvu();
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error writing uniqitem.txt", r.output);
  // The report before the failure stays whole, and the two after it are not even created.
  EXPECT_EQ(expectedReports(GameVersion::kDiablo109).items,
            report("items.txt"));
  EXPECT_FALSE(fs::exists(scene_.run / "monsters.txt"));
  EXPECT_FALSE(fs::exists(scene_.run / "bosses.txt"));
}
#endif
