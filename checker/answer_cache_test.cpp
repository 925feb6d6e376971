// answer_cache_test.cpp: what the answer cache keeps, and what it leaves
// alone once full.
#include "checker/answer_cache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The answer stored for `line`, as "screen|log|logged"; "none" when none is.
std::string found(const AnswerCache& cache, std::string_view line) {
  CachedAnswer answer;
  if (!findCachedAnswer(cache, line, &answer)) return "none";
  return std::string(answer.screen) + "|" + std::string(answer.log) + "|" +
         (answer.logged ? "logged" : "not logged");
}

CachedAnswer answerOf(std::string_view screen, std::string_view log,
                      bool logged) {
  return {.screen = screen, .log = log, .logged = logged};
}

}  // namespace

TEST(AnswerCacheTest, KeepsEachLinesAnswerApart) {
  AnswerCache cache;
  reserveAnswerCache(&cache);
  EXPECT_EQ("none", found(cache, "keen flail"));
  EXPECT_TRUE(storeCachedAnswer(&cache, "keen flail",
                                answerOf("screen 1", "log 1", true)));
  EXPECT_TRUE(storeCachedAnswer(&cache, "", answerOf("empty", "", false)));
  EXPECT_TRUE(storeCachedAnswer(&cache, "keen flail ",
                                answerOf("screen 2", "", false)));
  // The first answer stays: a line is stored once.
  EXPECT_FALSE(
      storeCachedAnswer(&cache, "keen flail", answerOf("other", "", false)));
  EXPECT_EQ("screen 1|log 1|logged", found(cache, "keen flail"));
  EXPECT_EQ("empty||not logged", found(cache, ""));
  EXPECT_EQ("screen 2||not logged", found(cache, "keen flail "));
  EXPECT_EQ("none", found(cache, "keen flai"));
  // Lines that share their first 8 bytes and differ after them.
  EXPECT_TRUE(storeCachedAnswer(&cache, "abcdefgh1", answerOf("1", "", true)));
  EXPECT_TRUE(storeCachedAnswer(&cache, "abcdefgh2", answerOf("2", "", true)));
  EXPECT_EQ("1||logged", found(cache, "abcdefgh1"));
  EXPECT_EQ("2||logged", found(cache, "abcdefgh2"));
}

TEST(AnswerCacheTest, ALongLineIsNotStored) {
  AnswerCache cache;
  reserveAnswerCache(&cache);
  const std::string longest(kMaxCachedLine, 'a');
  const std::string over(kMaxCachedLine + 1, 'a');
  EXPECT_TRUE(storeCachedAnswer(&cache, longest, answerOf("a", "", true)));
  EXPECT_FALSE(storeCachedAnswer(&cache, over, answerOf("b", "", true)));
  EXPECT_EQ("a||logged", found(cache, longest));
  EXPECT_EQ("none", found(cache, over));
}

TEST(AnswerCacheTest, OnceFullItKeepsWhatItHolds) {
  AnswerCache cache;
  reserveAnswerCache(&cache, 76);
  const std::string screen(30, 's');
  // 20 bytes of header, 3 of line, 30 of screen: 56 with padding.
  EXPECT_TRUE(storeCachedAnswer(&cache, "one", answerOf(screen, "", true)));
  EXPECT_FALSE(storeCachedAnswer(&cache, "two", answerOf(screen, "", true)));
  // A smaller answer still fits in what is left: 20 bytes.
  EXPECT_TRUE(storeCachedAnswer(&cache, "", answerOf("", "", false)));
  EXPECT_EQ(screen + "||logged", found(cache, "one"));
  EXPECT_EQ("none", found(cache, "two"));
  EXPECT_EQ(76u, cache.used);

  // The slots run out at half of them, however large the arena.
  AnswerCache slots;
  reserveAnswerCache(&slots);
  std::size_t stored = 0;
  for (std::size_t i = 0; i < kAnswerCacheSlots; ++i) {
    if (storeCachedAnswer(&slots, std::to_string(i), answerOf("x", "", true))) {
      ++stored;
    }
  }
  EXPECT_EQ(kAnswerCacheSlots / 2, stored);
  EXPECT_EQ("x||logged", found(slots, "0"));
  EXPECT_EQ("none", found(slots, std::to_string(kAnswerCacheSlots - 1)));
}
