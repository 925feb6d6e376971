// config_hints_test.cpp: which bytes of a configured text show as hex.
#include "gamedata/config_hints.h"

#include <gtest/gtest.h>

#include <random>

TEST(ConfigHintsTest, OnlyPrintableAsciiStandsAsItIs) {
  const struct {
    std::string text;
    const char* shown;
  } cases[] = {
      {" ~", " ~"},  // 0x20 and 0x7E, the ends of the printable range
      {"\x1f\x7f", "\\x1F\\x7F"},
      {std::string("\0\n\r\t", 4), "\\x00\\x0A\\x0D\\x09"},
      {"\x80\xff", "\\x80\\xFF"},
      {"C:\\x", "C:\\x"},  // a backslash is printable
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shown, printableText(c.text)) << c.shown;
  }
}

// Every byte at every place of texts that the word-at-a-time scan reads in
// whole words and in a last piece, beside printable bytes of both ends of
// the range, shows as the byte-by-byte rule says.
TEST(ConfigHintsTest, EachByteAtEachPlace) {
  for (const char filler : {' ', '~', 'a'}) {
    for (std::size_t size : {1, 7, 8, 9, 16, 17}) {
      for (std::size_t at = 0; at < size; ++at) {
        for (int byte = 0; byte < 256; ++byte) {
          std::string text(size, filler);
          text[at] = static_cast<char>(byte);
          std::string expected(at, filler);
          if (byte >= 0x20 && byte <= 0x7E) {
            expected += static_cast<char>(byte);
          } else {
            static constexpr char kHex[] = "0123456789ABCDEF";
            expected += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
          }
          expected.append(size - at - 1, filler);
          ASSERT_EQ(expected, printableText(text))
              << size << " " << at << " " << byte;
        }
      }
    }
  }
}

// Random texts with several bytes outside the range, against the rule
// applied byte by byte.
TEST(ConfigHintsTest, RandomTextsShowAsByteByByte) {
  std::mt19937 random(35);
  for (int n = 0; n < 20000; ++n) {
    std::string text(std::uniform_int_distribution<std::size_t>(0, 40)(random),
                     ' ');
    std::string expected;
    for (char& c : text) {
      const int byte =
          std::uniform_int_distribution<int>(0, 3)(random) == 0
              ? std::uniform_int_distribution<int>(0, 255)(random)
              : std::uniform_int_distribution<int>(0x1E, 0x80)(random);
      c = static_cast<char>(byte);
      if (byte >= 0x20 && byte <= 0x7E) {
        expected += c;
      } else {
        static constexpr char kHex[] = "0123456789ABCDEF";
        expected += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
      }
    }
    ASSERT_EQ(expected, printableText(text)) << n;
  }
}
