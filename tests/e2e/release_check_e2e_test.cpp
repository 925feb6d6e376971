// release_check_e2e_test.cpp: both programs on game files of another release
// than the configured one, and on a file that is no game at all.
#include <gtest/gtest.h>

#include <filesystem>

#include "checker/texts.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

namespace {

namespace fs = std::filesystem;

const std::string kPrompt{kPromptText};

// Puts `bytes` as game.exe into `scene`, both configuration files naming
// `configured`, and a report left by an earlier run.
void setUpScene(const Scene& scene, const std::string& bytes,
                GameVersion configured) {
  writeConfig(scene,
              {.version = versionText(configured),
               .itemInfo = "I 1",
               .location = "L 1"},
              kBothCfgs);
  scene.write("game.exe", bytes);
  scene.write("items.txt", "earlier run");
}

// What a program prints for tables that do not look like `release`'s:
// `readable` of `rows` names, and the line 2 that reads them, if any.
std::string warning(const std::string& cfg, const std::string& release,
                    int readable, int rows, const std::string& other = "",
                    const std::string& line2 = "") {
  std::string text = "The tables in game.exe do not look like those of " +
                     release + ": " + std::to_string(readable) + " of " +
                     std::to_string(rows) +
                     " base items have a readable name.\nCheck lines 2 and 4 "
                     "of " +
                     cfg + ".\n";
  if (!other.empty()) {
    text += "They read like those of " + other + ": set line 2 of " + cfg +
            " to " + line2 + ".\n";
  }
  return text;
}

}  // namespace

TEST(ReleaseCheckE2eTest, TablesOfAnotherReleaseOrOfNoGame) {
  const std::string noGame(1 << 20, 'A');
  const struct {
    std::string what;
    std::string bytes;
    GameVersion configured;
    std::string zolt, gorvu;  // the lines each prints
  } cases[] = {
      {"v1.09 read as v1.07",
       buildGameFile(checkerWorld(GameVersion::kDiablo109)),
       GameVersion::kDiablo107,
       warning("zolt.cfg", "Diablo v1.07", 0, 155, "Diablo v1.09", "1.09"),
       warning("Gorvu.cfg", "Diablo v1.07", 0, 156, "Diablo v1.09", "1.09")},
      // Four names of the Hellfire file happen to lie where v1.09 looks.
      {"Hellfire read as v1.09",
       buildGameFile(checkerWorld(GameVersion::kHellfire101)),
       GameVersion::kDiablo109,
       warning("zolt.cfg", "Diablo v1.09", 4, 155, "Diablo Hellfire 1.01",
               "1.01"),
       warning("Gorvu.cfg", "Diablo v1.09", 4, 156, "Diablo Hellfire 1.01",
               "1.01")},
      {"v1.07 read as v1.09",
       buildGameFile(checkerWorld(GameVersion::kDiablo107)),
       GameVersion::kDiablo109,
       warning("zolt.cfg", "Diablo v1.09", 0, 155, "Diablo v1.07", "1.07"),
       warning("Gorvu.cfg", "Diablo v1.09", 0, 156, "Diablo v1.07", "1.07")},
      {"v1.07 read as Hellfire",
       buildGameFile(checkerWorld(GameVersion::kDiablo107)),
       GameVersion::kHellfire101,
       warning("zolt.cfg", "Diablo Hellfire 1.01", 0, 166, "Diablo v1.07",
               "1.07"),
       warning("Gorvu.cfg", "Diablo Hellfire 1.01", 0, 166, "Diablo v1.07",
               "1.07")},
      {"no game", noGame, GameVersion::kDiablo109,
       warning("zolt.cfg", "Diablo v1.09", 0, 155),
       warning("Gorvu.cfg", "Diablo v1.09", 0, 156)},
  };
  for (const auto& c : cases) {
    Scene scene;
    setUpScene(scene, c.bytes, c.configured);
    scene.write("answers.txt", "earlier answers\r\n");
    const std::string warned = extractionProgress(c.configured) + "\n" + c.zolt;
    // Tables that another release reads end the run right after the
    // warning: no prompt, an earlier log kept, a new one left empty. A file
    // that no release reads is warned about, and then prompted for.
    const bool readByOther = c.zolt.find("They read like") != std::string::npos;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, {"-f:answers.txt"}, {"-f"}}) {
      ProgramResult z = scene.zolt("Reed Flail\nexit\n", args);
      const std::string what = c.what + " " + (args.empty() ? "" : args[0]);
      EXPECT_EQ(readByOther ? 1 : 0, z.status) << what;
      if (readByOther) {
        EXPECT_TRUE(endsWith(z.output, warned)) << what << "\n" << z.output;
      } else {
        EXPECT_NE(std::string::npos,
                  z.output.find(warned + kPrompt +
                                "\nCould not match the base item!\n" + kPrompt))
            << what << "\n"
            << z.output;
      }
      EXPECT_EQ(std::string::npos, z.output.find("successfully")) << what;
    }
    EXPECT_EQ(readByOther ? "earlier answers\r\n" : "",
              scene.read("answers.txt"))
        << c.what;
    EXPECT_EQ("", scene.read("iteminfo.txt")) << c.what;
    ASSERT_TRUE(fs::exists(scene.file("iteminfo.txt"))) << c.what;
    fs::remove(scene.file("answers.txt"));
    fs::remove(scene.file("iteminfo.txt"));

    ProgramResult g = scene.gorvu();
    EXPECT_EQ(1, g.status) << c.what;
    EXPECT_EQ(c.gorvu, g.output) << c.what;
    EXPECT_EQ(std::vector<std::string>(
                  {"Gorvu.cfg", "game.exe", "items.txt", "zolt.cfg"}),
              filesIn(scene.run))
        << c.what;
    EXPECT_EQ("earlier run", scene.read("items.txt")) << c.what;
  }
}
