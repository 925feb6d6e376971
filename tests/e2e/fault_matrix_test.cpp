// fault_matrix_test.cpp: both programs against broken configurations and
// broken or foreign executables: the exact message, the exit status and the
// files left behind. Every run is cut off after 60 s, so a hang fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "gamedata/records.h"
#include "gamedata/table_layout.h"
#include "tests/checker_world.h"
#include "tests/e2e/run_program.h"
#include "tests/test_files.h"

namespace {

namespace fs = std::filesystem;

const std::string kBanner = "ZOLT - item checker for Diablo and Hellfire\n";
const std::string kPrompt =
    "\nWhat is the item you want ZOLT to check? (Type exit to close ZOLT)\n"
    "ZOLT: ";
const std::string kFarewell = "\nThank-you for using ZOLT!\n";
const char* const kReports[] = {"affixes.txt", "items.txt", "uniqitem.txt",
                                "monsters.txt", "bosses.txt"};

std::string goodConfig(const std::string& path) {
  return "Diablo version\r\n1.09\r\nExecutable\r\n" + path +
         "\r\nInfo = 1\r\nLocation = 1\r\n";
}

// A fresh run folder holding `config` (or a folder, or nothing) under both
// programs' configuration names.
struct Scene {
  TempDir dir;
  fs::path run = dir.path / "run";
  explicit Scene(const std::function<void(const fs::path&)>& setUp) {
    fs::create_directory(run);
    setUp(run);
  }
  ProgramResult zolt(const std::string& input) {
    return runProgram(ZOLT_PROGRAM, {}, run, input);
  }
  ProgramResult gorvu() { return runProgram(GORVU_PROGRAM, {}, run, ""); }
};

void writeBothConfigs(const fs::path& run, const std::string& text) {
  writeFileBytes((run / "zolt.cfg").string(), text);
  writeFileBytes((run / "Gorvu.cfg").string(), text);
}


// The game file of the checker world with its tables at the v1.09 offsets.
std::string worldBytes() { return buildGameFile(checkerWorld()); }

// Gives the first base item of the checker world ("Flail") the name pointer
// `pointer` in `bytes`.
void pointFirstBaseItemAt(std::string& bytes, uint32_t pointer) {
  const TableSpan items = tableLayoutOf(selectVersionProfile(kDiablo109)).checkerItems;
  storeItemRecord(bytes, items.recordAt(0), checkerWorld().items[0], pointer, 0);
}

}  // namespace

TEST(FaultMatrixTest, BrokenConfigurations) {
  const std::string junk = [] {
    std::string bytes;
    for (int i = 0; i < 300; ++i) bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
  }();
  const std::string unknown = "Unknown 'Diablo Version' in ";
  const struct {
    const char* what;
    std::function<void(const fs::path&)> setUp;
    std::string zoltOutput;
    std::string gorvuOutput;
  } cases[] = {
      {"missing", [](const fs::path&) {}, "Error opening zolt.cfg!\n",
       "Error opening Gorvu.cfg!\n"},
      {"a folder",
       [](const fs::path& run) {
         fs::create_directory(run / "zolt.cfg");
         fs::create_directory(run / "Gorvu.cfg");
       },
       "Error opening zolt.cfg!\n", "Error opening Gorvu.cfg!\n"},
      {"empty", [](const fs::path& run) { writeBothConfigs(run, ""); },
       kBanner + unknown + "zolt.cfg!\n", unknown + "Gorvu.cfg!\n"},
      {"binary junk",
       [&](const fs::path& run) { writeBothConfigs(run, junk); },
       kBanner + unknown + "zolt.cfg!\n", unknown + "Gorvu.cfg!\n"},
      {"one line only",
       [](const fs::path& run) { writeBothConfigs(run, "1.09\r\n"); },
       kBanner + unknown + "zolt.cfg!\n", unknown + "Gorvu.cfg!\n"},
      {"lines of 1000 characters",
       [](const fs::path& run) {
         std::string line(1000, 'c');
         writeBothConfigs(run, line + "\r\n" + line + "\r\n" + line + "\r\n" +
                                   line + "\r\n");
       },
       kBanner + unknown + "zolt.cfg!\n", unknown + "Gorvu.cfg!\n"},
  };
  for (const auto& c : cases) {
    Scene scene(c.setUp);
    ProgramResult z = scene.zolt("exit\n");
    EXPECT_EQ(1, z.status) << c.what;
    EXPECT_EQ(c.zoltOutput, z.output) << c.what;
    ProgramResult g = scene.gorvu();
    EXPECT_EQ(1, g.status) << c.what;
    EXPECT_EQ(c.gorvuOutput, g.output) << c.what;
    for (const char* report : kReports) {
      EXPECT_FALSE(fs::exists(scene.run / report)) << c.what << " " << report;
    }
  }
}

TEST(FaultMatrixTest, LongVersionLinePushesThePathIntoPieces) {
  // "1.09" and 996 more characters: the version counts, and the path is the
  // third 127-character piece of that line, whole, as a piece has no line
  // end.
  Scene scene([](const fs::path& run) {
    writeBothConfigs(run, "V\r\n1.09" + std::string(996, 'x') +
                              "\r\nP\r\ngame.exe\r\n");
  });
  const std::string path(127, 'x');
  ProgramResult z = scene.zolt("Flail\n");
  EXPECT_EQ(0, z.status);
  EXPECT_EQ(kBanner + "Configured for Diablo v1.09 (and mods)\n" +
                "\nExtracting data from " + path + ":\n" +
                "\nError extracting data from " + path + "!\n" + kPrompt +
                "\nCould not match the base item!\n" + kPrompt + kFarewell,
            z.output);
  ProgramResult g = scene.gorvu();
  EXPECT_EQ(1, g.status);
  EXPECT_EQ("Error accessing Diablo.exe!\n", g.output);
}

TEST(FaultMatrixTest, ExecutableMissingOrAFolder) {
  for (bool folder : {false, true}) {
    Scene scene([&](const fs::path& run) {
      writeBothConfigs(run, goodConfig("game.exe"));
      if (folder) fs::create_directory(run / "game.exe");
    });
    ProgramResult z = scene.zolt("Flail\nexit\n");
    EXPECT_EQ(0, z.status) << folder;
    EXPECT_NE(std::string::npos,
              z.output.find("\nError extracting data from game.exe!\n" +
                            kPrompt + "\nCould not match the base item!\n"))
        << folder;
    ProgramResult g = scene.gorvu();
    EXPECT_EQ(1, g.status) << folder;
    EXPECT_EQ("Error accessing Diablo.exe!\n", g.output) << folder;
    for (const char* report : kReports) {
      EXPECT_FALSE(fs::exists(scene.run / report)) << report;
    }
  }
}

TEST(FaultMatrixTest, ShortDamagedOrForeignExecutables) {
  const VersionProfile p = selectVersionProfile(kDiablo109);
  const std::string world = worldBytes();
  struct Case {
    std::string what;
    std::string bytes;
    bool namesLost = true;  // the file holds no base item name
  };
  std::vector<Case> cases = {{"empty", ""}, {"one byte", "Z"}};
  const struct { const char* table; uint32_t offset; } tables[] = {
      {"prefixes", p.prefixTableOffset},
      {"suffixes", static_cast<uint32_t>(tableLayoutOf(p).suffixes.offset)},
      {"items", p.itemTableOffset},
      {"unique items", p.uniqueItemTableOffset},
      {"monsters", p.monsterTableOffset},
      {"bosses", p.uniqueMonsterTableOffset},
      {"spells", p.spellTableOffset},
  };
  // The names lie behind the last table: a cut file has none.
  for (const auto& t : tables) {
    cases.push_back({std::string("cut inside ") + t.table,
                     world.substr(0, t.offset + 100)});
  }
  // Name pointers of the first base item, "Flail", led astray.
  const auto withPointer = [&](const char* what, uint32_t pointer,
                               const std::string& tail) {
    std::string bytes = world + tail;
    pointFirstBaseItemAt(bytes, pointer);
    cases.push_back({what, bytes, false});
  };
  withPointer("pointer to offset 0", p.imageBaseDelta, "");
  withPointer("pointer to the last byte",
              p.imageBaseDelta + static_cast<uint32_t>(world.size()), "Q");
  withPointer("pointer beyond the end",
              p.imageBaseDelta + static_cast<uint32_t>(world.size()) + 100, "");
  withPointer("pointer to a negative offset", 5, "");
  withPointer("pointer of all ones", 0xFFFFFFFFu, "");

  for (const Case& c : cases) {
    Scene scene([&](const fs::path& run) {
      writeBothConfigs(run, goodConfig("game.exe"));
      writeFileBytes((run / "game.exe").string(), c.bytes);
    });
    ProgramResult z = scene.zolt("Flail\nQ\nKeen Reed Flail of the Hawk\n");
    EXPECT_EQ(0, z.status) << c.what;
    const std::string notLikeV109 =
        "The tables in game.exe do not look like those of Diablo v1.09: 0 of ";
    EXPECT_NE(std::string::npos,
              z.output.find(c.namesLost
                                ? "\n" + notLikeV109 +
                                      "155 base items have a readable "
                                      "name.\nCheck lines 2 and 4 of "
                                      "zolt.cfg.\n" + kPrompt
                                : "\nData tables built successfully!\n" +
                                      kPrompt))
        << c.what;
    EXPECT_EQ(4, countOf(z.output, kPrompt)) << c.what;  // three answers
    EXPECT_TRUE(z.output.size() >= kFarewell.size() &&
                z.output.compare(z.output.size() - kFarewell.size(),
                                 kFarewell.size(), kFarewell) == 0)
        << c.what;

    ProgramResult g = scene.gorvu();
    if (c.namesLost) {
      EXPECT_EQ(1, g.status) << c.what;
      EXPECT_EQ(notLikeV109 +
                    "156 base items have a readable name.\n"
                    "Check lines 2 and 4 of Gorvu.cfg.\n",
                g.output)
          << c.what;
      for (const char* report : kReports) {
        EXPECT_FALSE(fs::exists(scene.run / report)) << c.what << " " << report;
      }
      continue;
    }
    EXPECT_EQ(0, g.status) << c.what;
    EXPECT_EQ("", g.output) << c.what;
    const int lines[] = {187, 159, 93, 115, 100};
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(lines[i],
                countOf(readFileBytes((scene.run / kReports[i]).string()), "\r\n"))
          << c.what << " " << kReports[i];
    }
  }
}

TEST(FaultMatrixTest, NameAtTheVeryEndOfTheFile) {
  // A name that runs into the end of the file ends there.
  const VersionProfile p = selectVersionProfile(kDiablo109);
  std::string bytes = worldBytes();
  pointFirstBaseItemAt(bytes,
                      p.imageBaseDelta + static_cast<uint32_t>(bytes.size()));
  bytes += "Q";
  Scene scene([&](const fs::path& run) {
    writeBothConfigs(run, goodConfig("game.exe"));
    writeFileBytes((run / "game.exe").string(), bytes);
  });
  ProgramResult z = scene.zolt("Q\nexit\n");
  EXPECT_NE(std::string::npos, z.output.find("The item q is a valid item.\n"));
  scene.gorvu();
  std::string items = readFileBytes((scene.run / "items.txt").string());
  EXPECT_NE(std::string::npos,
            items.find("\r\nQ" + std::string(27, ' ') + "  3     yes"));
}
