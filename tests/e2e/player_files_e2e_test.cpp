// player_files_e2e_test.cpp: the programs never overwrite their own input
// files or standard streams, nor gorvu one report with another, read
// configuration files with either line end, show the prompt before they wait,
// and report a failed standard output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

#ifdef __linux__
#include <fcntl.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "tests/e2e/child_run.h"
#endif

#include "checker/texts.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

namespace {

namespace fs = std::filesystem;

const std::string kPrompt{kPromptText};
const std::string kTidecaller =
    "\nResults\n~~~~~~~\nThe item tidecaller is a valid item.\n";

// Both configuration files naming `path`, item information on, location
// off, each line ended by `lineEnd`.
ConfigLines configFor(const std::string& path, const char* lineEnd = "\r\n") {
  return {.path = path,
          .itemInfo = "Info = 1",
          .location = "Location = 0",
          .lineEnd = lineEnd};
}

// Puts the checker world into `scene` as `exeName`, and both configuration
// files naming it; returns the game file's bytes.
std::string putCheckerWorld(const Scene& scene,
                            const std::string& exeName = "game.exe") {
  const std::string game = buildGameFile(checkerWorld());
  scene.write(exeName, game);
  writeConfig(scene, configFor(exeName), kBothCfgs);
  return game;
}

// A hard link made through the narrow API that the programs and the file
// helpers use, so that a non-ASCII name means the same file to all of them.
void makeHardLink(const std::string& existing, const std::string& link) {
#ifdef _WIN32
  ASSERT_TRUE(CreateHardLinkA(link.c_str(), existing.c_str(), nullptr) != 0)
      << link;
#else
  ASSERT_EQ(0, ::link(existing.c_str(), link.c_str())) << link;
#endif
}

}  // namespace

TEST(PlayerFilesTest, TheLogNeverReplacesTheGameOrTheConfiguration) {
  enum Link { kNone, kHard, kSymbolic };
  struct Case {
    std::string exeName;
    std::string logPath;
    Link link;  // the log path is made a link to the game file first
  };
  // The game's non-ASCII name comes from zolt.cfg, read and compared
  // through the same narrow API; the command line holds only ASCII.
  std::vector<Case> cases = {
      {"game.exe", "game.exe", kNone},
      {"game.exe", "zolt.cfg", kNone},
      {"game.exe", "./game.exe", kNone},
      {"spiel_\xc3\xa9.exe", "alias.exe", kHard},
      // The files that runProgram makes standard input and output.
      {"game.exe", "../stdin.bin", kNone},
      {"game.exe", "../stdout.bin", kNone},
  };
#ifndef _WIN32
  cases.push_back({"game.exe", "alias.exe", kSymbolic});
#endif
  for (const Case& c : cases) {
    Scene scene;
    const std::string game = putCheckerWorld(scene, c.exeName);
    const std::string config = scene.read("zolt.cfg");
    if (c.link == kHard) {
      makeHardLink(scene.file(c.exeName), scene.file(c.logPath));
    }
#ifndef _WIN32
    if (c.link == kSymbolic) {
      fs::create_symlink(c.exeName, scene.run / c.logPath);
    }
#endif
    ProgramResult r = scene.zolt("Tidecaller\nexit\n", {"-f:" + c.logPath});
    // The answers go on; the status tells that there is no log.
    EXPECT_EQ(1, r.status) << c.logPath;
    EXPECT_TRUE(startsWith(
        r.output, "\nunable to create " + c.logPath + "\nZOLT - item checker"))
        << c.logPath << "\n"
        << r.output;
    EXPECT_NE(std::string::npos, r.output.find(kTidecaller)) << c.logPath;
    EXPECT_EQ(std::string::npos, r.output.find("unable to write"));
    EXPECT_EQ(game, scene.read(c.exeName)) << c.logPath;
    EXPECT_EQ(config, scene.read("zolt.cfg")) << c.logPath;
    EXPECT_EQ("Tidecaller\nexit\n",
              readFileBytes((scene.dir.path / "stdin.bin").string()))
        << c.logPath;
    EXPECT_EQ(std::string::npos, r.output.find("\r\n")) << c.logPath;
  }
}

TEST(PlayerFilesTest, NoReportReplacesTheGameOrTheConfiguration) {
  struct Case {
    std::string exeName;  // the configured executable
    std::string report;   // the report in its place, or a link to it
    std::string linkTo;   // a symbolic link to this, or "hard": a hard
                          // link to the executable; none when empty
  };
  std::vector<Case> cases = {
      {"items.txt", "items.txt", ""},
      {"affixes.txt", "affixes.txt", ""},
  };
#ifndef _WIN32
  cases.push_back({"game.exe", "uniqitem.txt", "game.exe"});
  cases.push_back({"game.exe", "monsters.txt", "Gorvu.cfg"});
  // Nor a report written before it in the same run.
  cases.push_back({"game.exe", "items.txt", "affixes.txt"});
#endif
  // A non-ASCII game name, with a hard link to it in a report's place.
  cases.push_back({"spiel_\xc3\xa9.exe", "bosses.txt", "hard"});
  const char* const reports[] = {"affixes.txt", "items.txt", "uniqitem.txt",
                                 "monsters.txt", "bosses.txt"};
  for (const Case& c : cases) {
    Scene scene;
    const std::string game = putCheckerWorld(scene, c.exeName);
    const std::string config = scene.read("Gorvu.cfg");
    if (c.linkTo == "hard") {
      makeHardLink(scene.file(c.exeName), scene.file(c.report));
    }
#ifndef _WIN32
    if (!c.linkTo.empty() && c.linkTo != "hard") {
      fs::create_symlink(c.linkTo, scene.run / c.report);
    }
#endif
    ProgramResult r = scene.gorvu();
    EXPECT_EQ(1, r.status) << c.report;
    EXPECT_EQ("Error creating " + c.report, r.output);
    EXPECT_EQ(game, scene.read(c.exeName)) << c.report;
    EXPECT_EQ(config, scene.read("Gorvu.cfg")) << c.report;
    // The reports before it are written, none behind it.
    bool before = true;
    for (const char* report : reports) {
      if (report == c.report) {
        before = false;
        continue;
      }
      if (report == c.exeName) continue;
      EXPECT_EQ(before, fs::exists(scene.run / report))
          << c.report << " " << report;
    }
  }
}

TEST(PlayerFilesTest, ConfigurationFilesWithLinuxLineEnds) {
  for (const char* lastLineEnd : {"\n", ""}) {
    Scene scene;
    putCheckerWorld(scene);
    ConfigLines config = configFor("game.exe", "\n");
    config.lastLineEnd = lastLineEnd;
    writeConfig(scene, config);
    ProgramResult z = scene.zolt("Tidecaller\nexit\n");
    EXPECT_EQ(0, z.status);
    EXPECT_NE(std::string::npos,
              z.output.find("\nData tables built successfully!\n"));
    // Line 5 keeps the item information, line 6 turns the location off.
    EXPECT_NE(std::string::npos,
              z.output.find(kTidecaller + "\nItem Information\n"));
    EXPECT_EQ(std::string::npos, z.output.find("can be dropped"));

    // The dumper's last line is its path, often without a line end.
    writeConfig(scene, {.lineEnd = "\n", .lastLineEnd = lastLineEnd},
                kGorvuCfg);
    ProgramResult g = scene.gorvu();
    EXPECT_EQ(0, g.status);
    EXPECT_EQ("", g.output);
    EXPECT_TRUE(startsWith(scene.read("items.txt"),
                           "The following item types were extracted from "
                           "game.exe\r\n"));
  }
}

TEST(PlayerFilesTest, APathWithAZeroByteCannotBeOpened) {
  Scene scene;
  putCheckerWorld(scene);
  const std::string path = std::string("game.exe\0junk", 13);
  writeConfig(scene, configFor(path), kBothCfgs);
  ProgramResult z = scene.zolt("exit\n");
  EXPECT_EQ(1, z.status);
  EXPECT_TRUE(
      z.output.ends_with("\nExtracting data from " + path + ":\n" +
                         "\nError extracting data from " + path + "!\n" +
                         "Line 4 of zolt.cfg names \"game.exe\\x00junk\", "
                         "which cannot be read.\n"
                         "It cannot be opened.\n"));
  ProgramResult g = scene.gorvu();
  EXPECT_EQ(1, g.status);
  EXPECT_EQ(
      "Error accessing Diablo.exe!\n"
      "Line 4 of Gorvu.cfg names \"game.exe\\x00junk\", which cannot "
      "be read.\n"
      "It cannot be opened.\n",
      g.output);
}

#ifdef __linux__
namespace {

std::string repeatedText(const std::string& text, std::size_t count) {
  std::string all;
  for (std::size_t i = 0; i < count; ++i) all += text;
  return all;
}

// Runs a bash script in `dir`; the programs are at $ZOLT and $GORVU.
int runScript(const fs::path& dir, const std::string& script) {
  const std::string command = "cd '" + dir.string() + "' && ZOLT='" +
                              ZOLT_PROGRAM + "' GORVU='" + GORVU_PROGRAM +
                              "' timeout 60 bash -c '" + script + "'";
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

TEST(PlayerFilesTest, ThePromptShowsWhileHalfALineWaits) {
  Scene scene;
  putCheckerWorld(scene);
  // The writer sends a name and half of the next, waits, then the rest;
  // the output is copied in the middle of the wait.
  ASSERT_EQ(0, runScript(scene.dir.path,
                         "(printf \"Tidecaller\\nTide\"; sleep 2; "
                         "printf \"caller\\nexit\\n\") | "
                         "(cd run && \"$ZOLT\" > ../out) & "
                         "sleep 1; cp out mid; wait"));
  const std::string mid = readFileBytes((scene.dir.path / "mid").string());
  const std::string out = readFileBytes((scene.dir.path / "out").string());
  const std::size_t answer = mid.find(kTidecaller);
  ASSERT_NE(std::string::npos, answer) << mid;
  EXPECT_EQ(mid.size(), mid.find(kPrompt, answer) + kPrompt.size()) << mid;
  EXPECT_EQ(2, countOf(out, kTidecaller));
  EXPECT_NE(std::string::npos, out.find("\nThank-you for using ZOLT!\n"));
}

// A game file whose open waits for a writer (a FIFO, as a slow share
// would): what zolt printed is shown while it waits; once open, the file
// goes on to the table check, which finds no tables in it.
TEST(PlayerFilesTest, TheExtractionShowsWhileTheGameFileBlocks) {
  Scene scene;
  putCheckerWorld(scene);
  fs::remove(scene.run / "game.exe");
  ASSERT_EQ(0, mkfifo(scene.file("game.exe").c_str(), 0600));
  ChildRun run;
  run.command = {ZOLT_PROGRAM};
  run.workDir = scene.run;
  run.inputPieces = {"exit\n"};
  run.outputPath = "../out";
  std::atomic<bool> ended{false};
  ChildResult r;
  std::thread zolt([&] {
    r = runChild(run);
    ended = true;
  });
  const std::string out = (scene.dir.path / "out").string();
  EXPECT_TRUE(waitForFileBytes(out, std::string(kBannerText) +
                                        "Configured for Diablo v1.09 (and "
                                        "mods)\n\nExtracting data from "
                                        "game.exe:\n"));
  // Each open of the FIFO (the table check opens it again) meets a writer
  // that closes at once: an empty file.
  while (!ended) {
    const int writer =
        open(scene.file("game.exe").c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  zolt.join();
  EXPECT_EQ(0, r.status);
  const std::string output = readFileBytes(out);
  EXPECT_NE(std::string::npos,
            output.find("\nThe tables in game.exe do not look like those of "
                        "Diablo v1.09"))
      << output;
  EXPECT_TRUE(output.ends_with(kPrompt + "\nThank-you for using ZOLT!\n"));
}

TEST(PlayerFilesTest, AFailedStandardOutputIsAFailure) {
  Scene scene;
  putCheckerWorld(scene);
  scene.write("in", "Tidecaller\nexit\n");
  EXPECT_EQ(1, runScript(scene.run, "\"$ZOLT\" -f < in > /dev/full 2> ../err"));
  EXPECT_EQ("zolt: cannot write to standard output\n",
            readFileBytes((scene.dir.path / "err").string()));
  // A closed pipe: the checker is not killed, and says so.
  EXPECT_EQ(1,
            runScript(scene.run,
                      "yes Tidecaller | head -n 100000 > many; "
                      "(\"$ZOLT\" -f < many 2> ../err2; echo $? > ../status) "
                      "| head -c 200000 > /dev/null; exit $(cat ../status)"));
  EXPECT_EQ("zolt: cannot write to standard output\n",
            readFileBytes((scene.dir.path / "err2").string()));
  // The log holds whole answers only.
  const std::string log = scene.read("iteminfo.txt");
  const std::string oneAnswer = withCrLf(
      kTidecaller +
      "\nItem Information\n~~~~~~~~~~~~~~~~\nBase item type tidecaller qlvl: "
      "30\n\nThe item tidecaller can be dropped by monsters which are at least "
      "mlvl 34 (no boss drops it), the earliest it can drop is level 11, on "
      "normal difficulty.\n");
  EXPECT_GT(log.size(), 200000u);
  EXPECT_LT(log.size(), 100000 * oneAnswer.size());
  EXPECT_EQ(0u, log.size() % oneAnswer.size()) << log.size();
  EXPECT_TRUE(repeatedText(oneAnswer, log.size() / oneAnswer.size()) == log);
  // gorvu prints only on failure: its message cannot be shown either.
  fs::remove(scene.run / "Gorvu.cfg");
  EXPECT_EQ(1, runScript(scene.run, "\"$GORVU\" > /dev/full 2> ../err3"));
  EXPECT_EQ("gorvu: cannot write to standard output\n",
            readFileBytes((scene.dir.path / "err3").string()));
}

#if !defined(__SANITIZE_ADDRESS__)
TEST(PlayerFilesTest, ALineTooLongForMemoryIsSkipped) {
  if (std::getenv("ZG_PROGRAM_WRAPPER") != nullptr) {
    GTEST_SKIP() << "a memory limit means nothing under a wrapper";
  }
  Scene scene;
  putCheckerWorld(scene);
  // 300 MB of "a" cannot be held under a limit of 200 MB of address space.
  const std::string big = "head -c 300000000 /dev/zero | tr \"\\0\" a";
  ASSERT_EQ(0,
            runScript(scene.run, "ulimit -v 200000; (" + big +
                                     "; printf \"\\nTidecaller\\nexit\\n\") | "
                                     "\"$ZOLT\" > ../out"));
  const std::string out = readFileBytes((scene.dir.path / "out").string());
  EXPECT_NE(std::string::npos,
            out.find(kPrompt + "\nThe input line is too long to check.\n" +
                     kPrompt + kTidecaller));
  // The last line without a line end: the message, then the farewell.
  ASSERT_EQ(0, runScript(scene.run, "ulimit -v 200000; (" + big +
                                        ") | \"$ZOLT\" > ../out2"));
  const std::string out2 = readFileBytes((scene.dir.path / "out2").string());
  const std::string tail = kPrompt +
                           "\nThe input line is too long to check.\n"
                           "\nThank-you for using ZOLT!\n";
  EXPECT_EQ(tail,
            out2.substr(out2.size() - std::min(out2.size(), tail.size())));
}
#endif
#endif

TEST(PlayerFilesTest, HelpAndVersionReadAndWriteNothing) {
  Scene scene;
  putCheckerWorld(scene);
  const std::vector<std::string> before = filesIn(scene.run);
  for (const char* program : {ZOLT_PROGRAM, GORVU_PROGRAM}) {
    const std::string name =
        program == std::string(ZOLT_PROGRAM) ? "zolt" : "gorvu";
    for (const char* help : {"--help", "-h", "/?"}) {
      ProgramResult r = runProgram(program, {help}, scene.run, "exit\n");
      EXPECT_EQ(0, r.status) << name << " " << help;
      EXPECT_TRUE(startsWith(r.output, "Usage: " + name)) << r.output;
    }
    ProgramResult v = runProgram(program, {"--version"}, scene.run, "");
    EXPECT_EQ(0, v.status);
    EXPECT_EQ(name + " " + ZG_VERSION + "\n", v.output);
  }
  EXPECT_EQ(before, filesIn(scene.run));  // no report, no log
  // Other spellings, or a second argument, are a normal run.
  fs::remove(scene.run / "zolt.cfg");
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--HELP"},
        {"-help"},
        {"--help", "x"},
        {"--version "}}) {
    ProgramResult r = scene.zolt("exit\n", args);
    EXPECT_EQ(1, r.status) << args[0];
    EXPECT_EQ("Error opening zolt.cfg!\n", r.output) << args[0];
  }
#ifdef __linux__
  // A failed standard output fails here too.
  EXPECT_EQ(1, runScript(scene.run, "\"$ZOLT\" --version > /dev/full 2> ../e"));
  EXPECT_EQ(1, runScript(scene.run, "\"$GORVU\" --help > /dev/full 2> ../e"));
#endif
}
