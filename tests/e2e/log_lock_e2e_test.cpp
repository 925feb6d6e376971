// log_lock_e2e_test.cpp: one log per run. A log that another run holds is
// left untouched and the run ends with status 1; (on Linux) two runs at the
// same time, every answer at the end of a log cut from outside, and a
// failed write after such a cut.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "base/platform.h"
#include "base/text_file.h"
#include "checker/texts.h"
#include "gamedata/release.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

#ifdef __linux__
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/e2e/child_run.h"
#endif

namespace {

namespace fs = std::filesystem;

const std::string kStart = std::string(kBannerText) +
                           bannerLineOf(*releaseOf(GameVersion::kDiablo109)) +
                           "\nExtracting data from game.exe:\n" +
                           extractionProgress() + std::string(kTablesBuiltText);
const std::string kPrompt{kPromptText};
const std::string kFarewell{kFarewellText};
const std::string kDeepAnswer =
    "\nResults\n~~~~~~~\nThe item keen flail of the deep is not a valid item.\n"
    "The qlvl of the prefix keen and the qlvl of the suffix the deep are too "
    "far apart\n"
    "\nItem Information\n~~~~~~~~~~~~~~~~\nPrefix keen qlvl: 2\n"
    "suffix the deep qlvl: 45\nBase item type flail qlvl: 3\n";

// Puts `world` into `scene` as game.exe, and a zolt.cfg and a Gorvu.cfg
// naming it: item information on, location off, line 7 on.
void putWorld(const Scene& scene, const GameFileRows& world = checkerWorld()) {
  EXPECT_TRUE(writeGameFile(scene.file("game.exe"), world));
  writeConfig(scene,
              {.itemInfo = "Info = 1",
               .location = "Location = 0",
               .shownNames = "Shown names = 1"},
              kBothCfgs);
}

}  // namespace

// The lock that another run would hold, taken by the test itself.
TEST(LogLockTest, ALogThatAnotherRunHoldsIsLeftUntouched) {
  Scene scene;
  putWorld(scene);
  scene.write("answers.txt", "another run's answers\r\n");
  OutputFile held;
  ASSERT_TRUE(openOutputFile(held, scene.file("answers.txt")));
  ASSERT_EQ(FileLock::kTaken, lockOutputFile(held));
  ProgramResult r =
      scene.zolt("Keen Flail of the Deep\nexit\n", {"-f:answers.txt"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("\nunable to create answers.txt\n" + kStart + kPrompt +
                kDeepAnswer + kPrompt + kFarewell,
            r.output);
  EXPECT_EQ("another run's answers\r\n", scene.read("answers.txt"));
  // Once the other run has let it go, the log is this run's.
  closeOutputFile(held);
  r = scene.zolt("Keen Flail of the Deep\nexit\n", {"-f:answers.txt"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(withCrLf(kDeepAnswer), scene.read("answers.txt"));
}

// gorvu takes the lock that zolt takes on its log before it empties each
// report, and keeps it while it writes: a report that another process holds
// is left untouched and ends the run, and a zolt started meanwhile finds
// its log held. The test holds the report as gorvu does.
TEST(LogLockTest, GorvuAndZoltLeaveEachOthersFilesAlone) {
  Scene scene;
  putWorld(scene);
  scene.write("items.txt", "held\r\n");
  OutputFile held;
  ASSERT_TRUE(openLockedFile(held, scene.file("items.txt"), {}));
  ProgramResult g = scene.gorvu();
  EXPECT_EQ(1, g.status);
  EXPECT_EQ("Error creating items.txt", g.output);
  EXPECT_EQ(std::vector<std::string>({"Gorvu.cfg", "affixes.txt", "game.exe",
                                      "items.txt", "zolt.cfg"}),
            filesIn(scene.run));
  ProgramResult z =
      scene.zolt("Keen Flail of the Deep\nexit\n", {"-f:items.txt"});
  EXPECT_EQ(1, z.status);
  EXPECT_EQ("\nunable to create items.txt\n" + kStart + kPrompt + kDeepAnswer +
                kPrompt + kFarewell,
            z.output);
  EXPECT_EQ("held\r\n", scene.read("items.txt"));
  // Once let go, the report is gorvu's to replace.
  closeOutputFile(held);
  g = scene.gorvu();
  EXPECT_EQ(0, g.status) << g.output;
  EXPECT_NE(std::string::npos,
            scene.read("items.txt").find("Qlvl  Findable  Type\r\n"));
}

#ifdef __linux__
namespace {

// A zolt whose standard input is a FIFO that the test writes when it
// chooses; it runs in a thread of its own until the FIFO is closed.
struct FedZolt {
  std::string fifo;
  int input = -1;
  std::thread thread;
  ChildResult result;

  FedZolt(const Scene& scene, const std::vector<std::string>& args,
          long long fileSizeLimit = -1) {
    fifo = (scene.dir.path / "input.fifo").string();
    EXPECT_EQ(0, mkfifo(fifo.c_str(), 0600));
    ChildRun run;
    run.command = {ZOLT_PROGRAM};
    run.command.insert(run.command.end(), args.begin(), args.end());
    run.workDir = scene.run;
    run.inputPath = fifo;
    run.fileSizeLimit = fileSizeLimit;
    thread = std::thread([this, run] { result = runChild(run); });
    input = open(fifo.c_str(), O_WRONLY);  // once zolt opens its end
  }
  ~FedZolt() {
    if (thread.joinable()) finish();
  }
  void type(const std::string& text) const {
    EXPECT_EQ(static_cast<ssize_t>(text.size()),
              write(input, text.data(), text.size()));
  }
  ChildResult finish() {
    close(input);
    thread.join();
    return result;
  }
};

}  // namespace

// A second run leaves the first one's log alone, even to empty it; the
// first run's answers land at the end of the file however it was cut.
TEST(LogLockTest, TwoRunsAndALogCutFromOutside) {
  Scene scene;
  putWorld(scene);
  const std::string log = scene.file("answers.txt");
  const std::string answer = withCrLf(kDeepAnswer);
  FedZolt first(scene, {"-f:answers.txt"});
  first.type("Keen Flail of the Deep\n");
  ASSERT_TRUE(waitForFileBytes(log, answer));

  ProgramResult second =
      scene.zolt("Keen Flail of the Deep\nexit\n", {"-f:answers.txt"});
  EXPECT_EQ(1, second.status);
  EXPECT_EQ("\nunable to create answers.txt\n" + kStart + kPrompt +
                kDeepAnswer + kPrompt + kFarewell,
            second.output);
  EXPECT_EQ(answer, readFileBytes(log));

  fs::resize_file(log, 0);
  first.type("Keen Flail of the Deep\n");
  ASSERT_TRUE(waitForFileBytes(log, answer));
  first.type("Keen Flail of the Deep\nexit\n");
  const ChildResult r = first.finish();
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(kStart + kPrompt + kDeepAnswer + kPrompt + kDeepAnswer + kPrompt +
                kDeepAnswer + kPrompt + kFarewell,
            r.output);
  EXPECT_EQ(answer + answer, readFileBytes(log));
}

// A write that fails after the log was cut from outside takes back only
// what it wrote itself: the file never grows with zeros.
TEST(LogLockTest, AFailedWriteAfterACutLeavesNoZeros) {
  // Sixty staves that the game shows as "Rod": an answer of about 20 KB.
  GameFileRows world = checkerWorld();
  for (int i = 0; i < 60; ++i) {
    world.items.push_back(
        {"Rod " + std::to_string(i), 10, 1 + i % 30, 1, "Rod"});
  }
  Scene scene;
  putWorld(scene, world);
  const std::string log = scene.file("iteminfo.txt");
  FedZolt zolt(scene, {"-f"}, 4096);
  zolt.type("Keen Flail of the Deep\n");
  ASSERT_TRUE(waitForFileBytes(log, withCrLf(kDeepAnswer)));
  fs::resize_file(log, 0);
  zolt.type("Rod\nexit\n");
  const ChildResult r = zolt.finish();
  EXPECT_EQ(1, r.status);
  EXPECT_NE(std::string::npos,
            r.output.find("\nunable to write iteminfo.txt\n"));
  EXPECT_EQ("", readFileBytes(log));
}
// A gorvu started while zolt logs to items.txt leaves the log alone.
TEST(LogLockTest, GorvuLeavesALogThatZoltHolds) {
  Scene scene;
  putWorld(scene);
  const std::string log = scene.file("items.txt");
  const std::string answer = withCrLf(kDeepAnswer);
  FedZolt zolt(scene, {"-f:items.txt"});
  zolt.type("Keen Flail of the Deep\n");
  ASSERT_TRUE(waitForFileBytes(log, answer));
  const ProgramResult g = scene.gorvu();
  EXPECT_EQ(1, g.status);
  EXPECT_EQ("Error creating items.txt", g.output);
  EXPECT_EQ(answer, readFileBytes(log));
  zolt.type("Keen Flail of the Deep\nexit\n");
  const ChildResult r = zolt.finish();
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(answer + answer, readFileBytes(log));
}

// Only a regular file is locked: a device that some other process holds
// locked is a log all the same.
TEST(LogLockTest, ADeviceTakesNoLock) {
  Scene scene;
  putWorld(scene);
  const int device = open("/dev/null", O_WRONLY);
  ASSERT_LE(0, device);
  ASSERT_EQ(0, flock(device, LOCK_EX | LOCK_NB));
  ProgramResult r =
      scene.zolt("Keen Flail of the Deep\nexit\n", {"-f:/dev/null"});
  close(device);
  EXPECT_EQ(0, r.status);
  EXPECT_EQ(kStart + kPrompt + kDeepAnswer + kPrompt + kFarewell, r.output);
}
#endif
