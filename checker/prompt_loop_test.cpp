// prompt_loop_test.cpp: how typed lines are cut from standard input.
#include "checker/prompt_loop.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace {

std::vector<std::string> linesOf(const std::string& bytes, bool ctrlZ) {
  std::istringstream in(bytes);
  LineSource source{&in, ctrlZ, false};
  std::vector<std::string> lines;
  std::string line;
  while (readTypedLine(source, line)) lines.push_back(line);
  return lines;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TypedLineTest, LineEndsAreLineFeedOrCrLf) {
  EXPECT_EQ(Lines({"a", "b", "", "c\rd", "e\r"}),
            linesOf("a\nb\r\n\nc\rd\ne\r", false));
  EXPECT_EQ(Lines({}), linesOf("", false));
  EXPECT_EQ(Lines({std::string("x\0y", 3)}), linesOf(std::string("x\0y\n", 4), false));
}

TEST(TypedLineTest, CtrlZEndsTheInputOnlyOnAWindowsConsole) {
  EXPECT_EQ(Lines({"a\x1A" "b"}), linesOf("a\x1A" "b\n", false));
  EXPECT_EQ(Lines({"a"}), linesOf("a\x1A" "b\nc\n", true));
  EXPECT_EQ(Lines({"a"}), linesOf("a\n\x1A\nc\n", true));
}
