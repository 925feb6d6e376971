// answer_log_random_test.cpp: the log's open, lock, emptying, appends and
// cut-back under random faults, over the in-memory file of
// tests/fake_platform.h (linked in place of the real platform calls). After
// every step the file holds exactly the whole answers given since it was
// emptied, in order, after what it held before a cut from outside; a failed
// write leaves no part of its answer where the file can be cut, and never
// zero bytes; a file that is not the run's stays untouched.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "base/text_file.h"
#include "checker/answer_log.h"
#include "tests/fake_platform.h"

namespace {

// The messages that openAnswerLog prints go to a scratch file.
struct Screen {
  std::string path =
      (std::filesystem::temp_directory_path() / "zg_answer_log_random_test.txt")
          .string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  ~Screen() {
    if (file != nullptr) std::fclose(file);
    std::remove(path.c_str());
  }
};

std::string randomText(std::mt19937& random, std::size_t most) {
  // Letters, blanks, CR and LF: no zero byte, so that one in the file can
  // only come from a gap.
  static constexpr char kBytes[] = "abc XYZ\r\n\n";
  std::string text(std::uniform_int_distribution<std::size_t>(0, most)(random),
                   'a');
  for (char& c : text) {
    c = kBytes[std::uniform_int_distribution<std::size_t>(
        0, sizeof kBytes - 2)(random)];
  }
  return text;
}

std::string withCrLfs(const std::string& text) {
  std::string out;
  appendCrLfText(text, &out);
  return out;
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos;
       at = text.find(part, at + 1)) {
    ++n;
  }
  return n;
}

// One run's life of the log, with faults drawn from `random`.
void runOnce(std::mt19937& random, std::FILE* out) {
  auto chance = [&random](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  FakeFile& f = fakeFile();
  f = FakeFile{};
  f.exists = chance(70);
  if (f.exists) f.bytes = randomText(random, 40);
  f.lockable = chance(90);
  f.cuttable = f.lockable || chance(50);
  f.spared = chance(5);
  f.failOpen = chance(5);
  f.lockedElsewhere = f.exists && chance(15);
  const std::string before = f.bytes;
  const bool existed = f.exists;

  const bool created =
      !f.spared && !f.failOpen && !(f.lockable && f.lockedElsewhere);
  AnswerLog log;
  Config config;
  openAnswerLog(log, "-f:answers.txt", config, out);
  ASSERT_EQ(created, log.enabled);
  ASSERT_EQ(!created, log.notCreated);
  ASSERT_EQ(before, f.bytes) << "the file is emptied only once the run goes on";
  ASSERT_EQ(created ? 1 : 0, f.openHandles);
  if (!created) {
    ASSERT_EQ(existed, f.exists);
    return;
  }
  std::string screen;
  if (chance(10)) {  // the run ends before its answers: nothing is lost
    closeAnswerLog(log, &screen);
    ASSERT_EQ(before, f.bytes);
    ASSERT_EQ(0, f.openHandles);
    return;
  }
  emptyAnswerLog(log);
  std::string expected = f.cuttable ? "" : before;
  ASSERT_EQ(expected, f.bytes);

  const int answers = std::uniform_int_distribution<int>(1, 8)(random);
  for (int i = 0; i < answers; ++i) {
    if (chance(20)) {  // cut from outside, as a user or another program may
      f.bytes.resize(std::uniform_int_distribution<std::size_t>(
          0, f.bytes.size())(random));
      expected = f.bytes;
    }
    const std::string answer = randomText(random, 60);
    const std::string block = withCrLfs(answer);
    const bool wasEnabled = log.enabled;
    const int writes = f.writes;
    const bool fails = chance(20);
    std::size_t part = 0;
    bool partStays = false;
    if (fails) {
      part =
          std::uniform_int_distribution<std::size_t>(0, block.size())(random);
      f.failWriteAfter = part;
      f.failSize = chance(20);
      f.failCut = chance(20);
      partStays = part > 0 && (f.failSize || f.failCut || !f.cuttable);
    }
    writeAnswer(log, answer, &screen);
    if (!wasEnabled) {  // after a lost write the log takes nothing
      ASSERT_EQ(writes, f.writes);
      ASSERT_EQ(expected, f.bytes);
      f.failWriteAfter = std::string::npos;
      f.failSize = f.failCut = false;
      continue;
    }
    if (!fails) {
      expected += block;
      ASSERT_EQ(expected, f.bytes);
      continue;
    }
    ASSERT_FALSE(log.enabled);
    ASSERT_TRUE(log.lostWrite);
    ASSERT_EQ(0, f.openHandles);
    if (partStays) expected += block.substr(0, part);
    ASSERT_EQ(expected, f.bytes);
    f.failSize = f.failCut = false;
  }
  f.failClose = chance(10);
  const bool closeFails = log.enabled && f.failClose;
  closeAnswerLog(log, &screen);
  ASSERT_EQ(0, f.openHandles);
  ASSERT_EQ(std::string::npos, f.bytes.find('\0')) << "a gap in the file";
  ASSERT_EQ(log.lostWrite ? 1u : 0u,
            countOf(screen, "\nunable to write answers.txt\n"));
  if (closeFails) {
    ASSERT_TRUE(log.lostWrite);
  }
  ASSERT_EQ(log.notCreated || log.lostWrite, answerLogFailed(log));
}

}  // namespace

TEST(AnswerLogRandomTest, EveryAnswerWholeOrNotAtAll) {
  Screen screen;
  ASSERT_NE(nullptr, screen.file);
  for (unsigned seed = 1; seed <= 20000; ++seed) {
    std::mt19937 random(seed);
    runOnce(random, screen.file);
    if (::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << "seed " << seed;
      return;
    }
  }
}
