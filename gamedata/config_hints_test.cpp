// config_hints_test.cpp: which bytes of a configured text show as hex.
#include "gamedata/config_hints.h"

#include <gtest/gtest.h>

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
