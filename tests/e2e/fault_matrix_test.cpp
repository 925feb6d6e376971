// fault_matrix_test.cpp: both programs against broken configurations,
// broken or foreign executables, and (on Linux) closed or odd standard
// streams, failing writes and reads: the exact message, the exit status and
// the files left behind. Every run is cut off after 60 s, so a hang fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "checker/texts.h"
#include "gamedata/records.h"
#include "gamedata/table_layout.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

#ifdef __linux__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "tests/e2e/child_run.h"
#endif

namespace {

namespace fs = std::filesystem;

const std::string kBanner{kBannerText};
const std::string kPrompt{kPromptText};
const std::string kFarewell{kFarewellText};
const char* const kReports[] = {"affixes.txt", "items.txt", "uniqitem.txt",
                                "monsters.txt", "bosses.txt"};

// Both programs' configuration files naming `path`.
ConfigLines goodConfig(const std::string& path) {
  return {.path = path, .itemInfo = "Info = 1", .location = "Location = 1"};
}

// The game file of the checker world with its tables at the v1.09 offsets.
std::string worldBytes() { return buildGameFile(checkerWorld()); }

// Gives the first base item of the checker world ("Flail") the name pointer
// `pointer` in `bytes`.
void pointFirstBaseItemAt(std::string& bytes, uint32_t pointer) {
  const TableSpan items =
      tableLayoutOf(selectVersionProfile(GameVersion::kDiablo109)).checkerItems;
  storeItemRecord(items, 0, checkerWorld().items[0], pointer, 0, &bytes);
}

}  // namespace

TEST(FaultMatrixTest, BrokenConfigurations) {
  const std::string junk = [] {
    std::string bytes;
    for (int i = 0; i < 300; ++i)
      bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
  }();
  const std::string unknown = "Unknown 'Diablo Version' in ";
  const std::string choices = "set it to 1.01 (Hellfire 1.01), 1.07 or 1.09.\n";
  const std::string missing = "Line 2 is missing; " + choices;
  // The junk's first line feed is its byte 83; line 2 is the 127-byte piece
  // after it, shown with every byte outside 0x20-0x7E in hex.
  ASSERT_EQ('\n', junk[83]);
  std::string junkLine2 = "Line 2 reads \"";
  for (unsigned char c : junk.substr(84, 127)) {
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", c);
    junkLine2 += c >= 0x20 && c <= 0x7E ? std::string(1, static_cast<char>(c))
                                        : std::string(hex);
  }
  junkLine2 += "\"; " + choices;
  // A long line 1 is read in pieces of 127 bytes: line 2 is its second.
  const std::string longLine2 =
      "Line 2 reads \"" + std::string(127, 'c') + "\"; " + choices;
  const struct {
    const char* what;
    std::function<void(const Scene&)> setUp;
    std::string zoltOutput;
    std::string gorvuOutput;
  } cases[] = {
      {"missing", [](const Scene&) {}, "Error opening zolt.cfg!\n",
       "Error opening Gorvu.cfg!\n"},
      {"a folder",
       [](const Scene& scene) {
         fs::create_directory(scene.run / "zolt.cfg");
         fs::create_directory(scene.run / "Gorvu.cfg");
       },
       "Error opening zolt.cfg!\n", "Error opening Gorvu.cfg!\n"},
      {"empty",
       [](const Scene& scene) { writeConfigBytes(scene, "", kBothCfgs); },
       kBanner + unknown + "zolt.cfg!\n" + missing,
       unknown + "Gorvu.cfg!\n" + missing},
      {"binary junk",
       [&](const Scene& scene) { writeConfigBytes(scene, junk, kBothCfgs); },
       kBanner + unknown + "zolt.cfg!\n" + junkLine2,
       unknown + "Gorvu.cfg!\n" + junkLine2},
      {"one line only",
       [](const Scene& scene) {
         writeConfigBytes(scene, "1.09\r\n", kBothCfgs);
       },
       kBanner + unknown + "zolt.cfg!\n" + missing,
       unknown + "Gorvu.cfg!\n" + missing},
      {"lines of 1000 characters",
       [](const Scene& scene) {
         std::string line(1000, 'c');
         writeConfigBytes(
             scene,
             line + "\r\n" + line + "\r\n" + line + "\r\n" + line + "\r\n",
             kBothCfgs);
       },
       kBanner + unknown + "zolt.cfg!\n" + longLine2,
       unknown + "Gorvu.cfg!\n" + longLine2},
  };
  for (const auto& c : cases) {
    Scene scene;
    c.setUp(scene);
    ProgramResult z = scene.zolt("exit\n");
    EXPECT_EQ(1, z.status) << c.what;
    EXPECT_EQ(c.zoltOutput, z.output) << c.what;
    // An earlier run's log keeps its answers, in either form of the option.
    for (const char* option : {"-f", "-f:answers.txt"}) {
      const std::string log =
          option[2] == '\0' ? "iteminfo.txt" : "answers.txt";
      scene.write(log, "an earlier run's answers\r\n");
      z = scene.zolt("exit\n", {option});
      EXPECT_EQ(1, z.status) << c.what;
      EXPECT_EQ(c.zoltOutput, z.output) << c.what;
      EXPECT_EQ("an earlier run's answers\r\n", scene.read(log))
          << c.what << " " << option;
      fs::remove(scene.run / log);
    }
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
  Scene scene;
  writeConfig(scene, {.version = "1.09" + std::string(996, 'x')}, kBothCfgs);
  const std::string path(127, 'x');
  ProgramResult z = scene.zolt("Flail\n");
  EXPECT_EQ(1, z.status);
  EXPECT_EQ(kBanner + "Configured for Diablo v1.09 (and mods)\n" +
                "\nExtracting data from " + path + ":\n" +
                "\nError extracting data from " + path + "!\n" +
                "Line 4 of zolt.cfg names \"" + path +
                "\", which cannot be read.\n"
                "No file has that name in the folder zolt was started in.\n",
            z.output);
  ProgramResult g = scene.gorvu();
  EXPECT_EQ(1, g.status);
  EXPECT_EQ("Error accessing Diablo.exe!\nLine 4 of Gorvu.cfg names \"" + path +
                "\", which cannot be read.\n"
                "No file has that name in the folder gorvu was started in.\n",
            g.output);
}

// zolt ends at once, with no prompt; an earlier run's log keeps its
// answers, and a log that did not exist is left empty.
TEST(FaultMatrixTest, ExecutableMissingOrAFolder) {
  for (bool folder : {false, true}) {
    Scene scene;
    writeConfig(scene, goodConfig("game.exe"), kBothCfgs);
    if (folder) fs::create_directory(scene.run / "game.exe");
    scene.write("iteminfo.txt", "earlier answers\r\n");
    auto reason = [folder](const std::string& program) {
      return folder ? std::string("It is a folder.\n")
                    : "No file has that name in the folder " + program +
                          " was started in.\n";
    };
    const std::string start = kBanner +
                              "Configured for Diablo v1.09 (and mods)\n" +
                              "\nExtracting data from game.exe:\n" +
                              "\nError extracting data from game.exe!\n"
                              "Line 4 of zolt.cfg names \"game.exe\", which "
                              "cannot be read.\n" +
                              reason("zolt");
    ProgramResult z = scene.zolt("Flail\n", {"-f"});
    EXPECT_EQ(1, z.status) << folder;
    EXPECT_EQ(start, z.output) << folder;
    EXPECT_EQ("earlier answers\r\n", scene.read("iteminfo.txt")) << folder;
    z = scene.zolt("Flail\n", {"-f:new.txt"});
    EXPECT_EQ(1, z.status) << folder;
    EXPECT_EQ(start, z.output) << folder;
    EXPECT_TRUE(fs::exists(scene.run / "new.txt")) << folder;
    EXPECT_EQ("", scene.read("new.txt")) << folder;
    ProgramResult g = scene.gorvu();
    EXPECT_EQ(1, g.status) << folder;
    EXPECT_EQ(
        "Error accessing Diablo.exe!\n"
        "Line 4 of Gorvu.cfg names \"game.exe\", which cannot be read.\n" +
            reason("gorvu"),
        g.output)
        << folder;
    for (const char* report : kReports) {
      EXPECT_FALSE(fs::exists(scene.run / report)) << report;
    }
  }
}

TEST(FaultMatrixTest, ShortDamagedOrForeignExecutables) {
  const VersionProfile p = selectVersionProfile(GameVersion::kDiablo109);
  const std::string world = worldBytes();
  struct Case {
    std::string what;
    std::string bytes;
    bool namesLost = true;  // the file holds no base item name
  };
  std::vector<Case> cases = {{"empty", ""}, {"one byte", "Z"}};
  const struct {
    const char* table;
    uint32_t offset;
  } tables[] = {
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
    Scene scene;
    writeConfig(scene, goodConfig("game.exe"), kBothCfgs);
    scene.write("game.exe", c.bytes);
    ProgramResult z = scene.zolt("Flail\nQ\nKeen Reed Flail of the Hawk\n");
    EXPECT_EQ(0, z.status) << c.what;
    const std::string notLikeV109 =
        "The tables in game.exe do not look like those of Diablo v1.09: 0 of ";
    EXPECT_NE(
        std::string::npos,
        z.output.find(c.namesLost
                          ? "\n" + notLikeV109 +
                                "155 base items have a readable "
                                "name.\nCheck lines 2 and 4 of "
                                "zolt.cfg.\n" +
                                kPrompt
                          : "\nData tables built successfully!\n" + kPrompt))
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
      EXPECT_EQ(lines[i], countOf(scene.read(kReports[i]), "\r\n"))
          << c.what << " " << kReports[i];
    }
  }
}

TEST(FaultMatrixTest, NameAtTheVeryEndOfTheFile) {
  // A name that runs into the end of the file ends there.
  const VersionProfile p = selectVersionProfile(GameVersion::kDiablo109);
  std::string bytes = worldBytes();
  pointFirstBaseItemAt(bytes,
                       p.imageBaseDelta + static_cast<uint32_t>(bytes.size()));
  bytes += "Q";
  Scene scene;
  writeConfig(scene, goodConfig("game.exe"), kBothCfgs);
  scene.write("game.exe", bytes);
  ProgramResult z = scene.zolt("Q\nexit\n");
  EXPECT_NE(std::string::npos, z.output.find("The item q is a valid item.\n"));
  scene.gorvu();
  std::string items = scene.read("items.txt");
  EXPECT_NE(std::string::npos,
            items.find("\r\nQ" + std::string(27, ' ') + "  3     yes"));
}

#ifdef __linux__
namespace {

// The checker world as game.exe, both configuration files naming it.
void setUpWorld(const Scene& scene) {
  writeConfig(scene, goodConfig("game.exe"), kBothCfgs);
  scene.write("game.exe", worldBytes());
}

ChildRun childIn(const fs::path& run, const char* program,
                 const std::vector<std::string>& args,
                 const std::string& input = "") {
  ChildRun child;
  child.command = {program};
  child.command.insert(child.command.end(), args.begin(), args.end());
  child.workDir = run;
  child.inputPieces = {input};
  return child;
}

const std::string kStart =
    kBanner + "Configured for Diablo v1.09 (and mods)\n" +
    "\nExtracting data from game.exe:\n" + extractionProgress() +
    "\nData tables built successfully!\n";
const std::string kDeepAnswer =
    "\nResults\n~~~~~~~\nThe item keen flail of the deep is not a valid item.\n"
    "The qlvl of the prefix keen and the qlvl of the suffix the deep are too "
    "far apart\n"
    "\nItem Information\n~~~~~~~~~~~~~~~~\nPrefix keen qlvl: 2\n"
    "suffix the deep qlvl: 45\nBase item type flail qlvl: 3\n";

}  // namespace

TEST(FaultMatrixTest, ClosedStandardStreamsAreNeverAFile) {
  {
    // zolt always writes to standard output: without one it fails at once,
    // reading nothing and creating no log.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {"-f"}, "Flail\nexit\n");
    run.closed = {1};
    ChildResult r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("zolt: cannot write to standard output\n", r.errors);
    EXPECT_EQ(std::vector<std::string>({"Gorvu.cfg", "game.exe", "zolt.cfg"}),
              filesIn(scene.run));
  }
  {
    // gorvu prints nothing when it succeeds: a closed standard output
    // fails it only when it has a message.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, GORVU_PROGRAM, {});
    run.closed = {0, 1};
    ChildResult r = runChild(run);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.errors);
    Scene open;
    setUpWorld(open);
    open.gorvu();
    for (const char* report : kReports) {
      EXPECT_EQ(open.read(report), scene.read(report)) << report;
    }
    fs::remove(scene.run / "Gorvu.cfg");
    r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("gorvu: cannot write to standard output\n", r.errors);
  }
}

TEST(FaultMatrixTest, NoFileIsTheProgramsOwnStandardOutput) {
  {
    // A report that is gorvu's standard output is refused.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, GORVU_PROGRAM, {});
    run.outputPath = "items.txt";
    ChildResult r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("Error creating items.txt", scene.read("items.txt"));
    EXPECT_TRUE(fs::exists(scene.run / "affixes.txt"));
    EXPECT_FALSE(fs::exists(scene.run / "uniqitem.txt"));
  }
}

// A log that is zolt's own standard input or output, by identity: a regular
// file, a pipe or a FIFO, through /dev/stdin, /proc/self/fd/0 or a hard
// link, is refused (answers read back as names, a full pipe that blocks);
// a device never matches.
TEST(FaultMatrixTest, NoLogIsZoltsOwnInputOrOutput) {
  const std::string typed = "Keen Flail of the Deep\nexit\n";
  const std::string answers =
      kStart + kPrompt + kDeepAnswer + kPrompt + kFarewell;
  const struct {
    std::string what, log;
    std::string inputPath;  // "": a pipe; "fifo": a FIFO fed by the test
    bool refused;
  } cases[] = {
      {"standard output, a pipe", "/dev/stdout", "", true},
      {"standard input, a pipe", "/dev/stdin", "", true},
      {"standard input through /proc", "/proc/self/fd/0", "", true},
      {"standard input, a FIFO", "in.fifo", "fifo", true},
      {"a hard link to the input file", "link.txt", "in.txt", true},
      {"the null device as both", "/dev/null", "/dev/null", false},
  };
  for (const auto& c : cases) {
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {"-f:" + c.log}, typed);
    std::thread feeder;
    if (c.inputPath == "fifo") {
      const std::string fifo = scene.file("in.fifo");
      ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
      run.inputPath = fifo;
      feeder = std::thread([fifo, typed] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        if (fd < 0) return;
        EXPECT_EQ(static_cast<ssize_t>(typed.size()),
                  write(fd, typed.data(), typed.size()));
        close(fd);
      });
    } else if (c.inputPath == "in.txt") {
      scene.write("in.txt", typed);
      fs::create_hard_link(scene.run / "in.txt", scene.run / "link.txt");
      run.inputPath = "in.txt";
    } else {
      run.inputPath = c.inputPath;
    }
    const ChildResult r = runChild(run);
    if (feeder.joinable()) feeder.join();
    if (c.refused) {
      EXPECT_EQ(1, r.status) << c.what;
      EXPECT_EQ("\nunable to create " + c.log + "\n" + answers, r.output)
          << c.what;
    } else {
      EXPECT_EQ(0, r.status) << c.what;
      EXPECT_EQ(kStart + kPrompt + kFarewell, r.output) << c.what;
    }
  }
  // The input file is as it was.
  Scene scene;
  setUpWorld(scene);
  scene.write("in.txt", typed);
  ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {"-f:in.txt"});
  run.inputPath = "in.txt";
  EXPECT_EQ(1, runChild(run).status);
  EXPECT_EQ(typed, scene.read("in.txt"));
}

// A FIFO as the log or as a report is opened without waiting for a reader:
// with none it is a file that cannot be created, at once; with one it is
// written as any file.
TEST(FaultMatrixTest, AFifoAsLogOrReportNeedsAReader) {
  for (const bool reader : {false, true}) {
    Scene scene;
    setUpWorld(scene);
    const std::string fifo = scene.file("answers.fifo");
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    ASSERT_EQ(0, mkfifo(scene.file("items.txt").c_str(), 0600));
    // The reader takes what the program writes once it has ended: both
    // texts fit into the FIFO's buffer.
    const int logReader =
        reader ? open(fifo.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    const int itemsReader =
        reader ? open(scene.file("items.txt").c_str(), O_RDONLY | O_NONBLOCK)
               : -1;
    auto drain = [](int fd) {
      std::string bytes;
      char buffer[4096];
      ssize_t got = 0;
      while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, static_cast<std::size_t>(got));
      }
      close(fd);
      return bytes;
    };
    const ChildResult z =
        runChild(childIn(scene.run, ZOLT_PROGRAM, {"-f:answers.fifo"},
                         "Keen Flail of the Deep\nexit\n"));
    const ChildResult g = runChild(childIn(scene.run, GORVU_PROGRAM, {}));
    const std::string answers =
        kStart + kPrompt + kDeepAnswer + kPrompt + kFarewell;
    if (reader) {
      EXPECT_EQ(0, z.status);
      EXPECT_EQ(answers, z.output);
      EXPECT_EQ(withCrLf(kDeepAnswer), drain(logReader));
      EXPECT_EQ(0, g.status) << g.output;
      EXPECT_NE(std::string::npos,
                drain(itemsReader).find("Qlvl  Findable  Type\r\n"));
    } else {
      EXPECT_EQ(1, z.status);
      EXPECT_EQ("\nunable to create answers.fifo\n" + answers, z.output);
      EXPECT_EQ(1, g.status);
      EXPECT_EQ("Error creating items.txt", g.output);
      EXPECT_TRUE(fs::exists(scene.run / "affixes.txt"));
      EXPECT_FALSE(fs::exists(scene.run / "uniqitem.txt"));
    }
  }
}

TEST(FaultMatrixTest, ReadErrorsOfStandardInput) {
  {
    // A folder as standard input: reading it fails. The log is closed as
    // on exit, and there is no farewell.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {"-f"});
    run.inputPath = "/";
    ChildResult r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(kStart + kPrompt, r.output);
    const std::string head = "zolt: cannot read standard input: ";
    EXPECT_EQ(head, r.errors.substr(0, head.size())) << r.errors;
    EXPECT_EQ('\n', r.errors.back());
    EXPECT_EQ(1, countOf(r.errors, "\n"));
    EXPECT_EQ("", scene.read("iteminfo.txt"));
  }
  {
    // A non-blocking input that a parent fills a line at a time is waited
    // for, not taken as ended.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {"-f"});
    run.inputPieces = {"Keen Flail of the Deep\n", "Keen Flail of the Deep\n",
                       "exit\n"};
    run.pauseMs = 300;
    run.nonBlockingInput = true;
    ChildResult r = runChild(run);
    EXPECT_EQ(0, r.status);
    EXPECT_EQ(kStart + kPrompt + kDeepAnswer + kPrompt + kDeepAnswer + kPrompt +
                  kFarewell,
              r.output);
    EXPECT_EQ("", r.errors);
    EXPECT_EQ(withCrLf(kDeepAnswer + kDeepAnswer), scene.read("iteminfo.txt"));
  }
}

TEST(FaultMatrixTest, AFileSizeLimitIsAWriteFailure) {
  const std::string answer = withCrLf(kDeepAnswer);
  {
    // The log: cut back to the last whole answer, logging stops, the screen
    // answers go on, and the status says so.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {"-f"},
                           "Keen Flail of the Deep\nKeen Flail of the Deep\n"
                           "Keen Flail of the Deep\nexit\n");
    run.fileSizeLimit = static_cast<long long>(answer.size() * 3 / 2);
    ChildResult r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ(kStart + kPrompt + kDeepAnswer + kPrompt + kDeepAnswer +
                  "\nunable to write iteminfo.txt\n" + kPrompt + kDeepAnswer +
                  kPrompt + kFarewell,
              r.output);
    EXPECT_EQ("", r.errors);
    EXPECT_EQ(answer, scene.read("iteminfo.txt"));
  }
  {
    // zolt's standard output, a file over the limit.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, ZOLT_PROGRAM, {}, "exit\n");
    run.outputPath = "../out.txt";
    run.fileSizeLimit = 100;
    ChildResult r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("zolt: cannot write to standard output\n", r.errors);
  }
  {
    // A gorvu report.
    Scene scene;
    setUpWorld(scene);
    ChildRun run = childIn(scene.run, GORVU_PROGRAM, {});
    run.fileSizeLimit = 4096;
    ChildResult r = runChild(run);
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("Error writing affixes.txt", r.output);
    EXPECT_FALSE(fs::exists(scene.run / "items.txt"));
  }
}

TEST(FaultMatrixTest, EachAnswerReachesTheLogInOneWrite) {
  if (std::system("strace -V > /dev/null 2>&1") != 0) {
    GTEST_SKIP() << "strace is not installed";
  }
  // Sixty staves that the game shows as "Rod": an answer of about 20 KB.
  GameFileRows world = checkerWorld();
  for (int i = 0; i < 60; ++i) {
    world.items.push_back(
        {"Rod " + std::to_string(i), 10, 1 + i % 30, 1, "Rod"});
  }
  Scene scene;
  ConfigLines config = goodConfig("game.exe");
  config.shownNames = "Shown names = 1";
  writeConfig(scene, config, kBothCfgs);
  ASSERT_TRUE(writeGameFile(scene.file("game.exe"), world));
  const std::string trace = (scene.dir.path / "trace.txt").string();
  // The leak check of a sanitizer build cannot run under ptrace.
  ChildRun run =
      childIn(scene.run, "strace",
              {"-o", trace, "-e", "trace=openat,write,writev,pwrite64", "-E",
               "ASAN_OPTIONS=detect_leaks=0", ZOLT_PROGRAM, "-f"},
              "Rod\nRod\nexit\n");
  run.wrapped = false;
  ChildResult r = runChild(run);
  ASSERT_EQ(0, r.status) << r.errors;
  EXPECT_GT(scene.read("iteminfo.txt").size(), 2u * 8192u);
  // The log's descriptor, then the writes to it.
  std::istringstream lines(readFileBytes(trace));
  std::string line;
  std::string fd;
  int writes = 0;
  while (std::getline(lines, line)) {
    if (fd.empty() && line.rfind("openat(", 0) == 0 &&
        line.find("\"iteminfo.txt\"") != std::string::npos) {
      fd = line.substr(line.rfind("= ") + 2);
    }
    if (fd.empty()) continue;
    for (const char* call : {"write(", "writev(", "pwrite64("}) {
      if (line.rfind(call + fd + ",", 0) == 0) ++writes;
    }
  }
  ASSERT_FALSE(fd.empty());
  EXPECT_EQ(2, writes);
}
#endif
