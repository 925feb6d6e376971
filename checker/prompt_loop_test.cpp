// prompt_loop_test.cpp: how typed lines are cut from standard input.
#include "checker/prompt_loop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The lines of `bytes`, read through buffers of every size from 1 byte up,
// so that lines and line ends cross the refills; all must agree.
std::vector<std::string> linesOf(const std::string& bytes, bool ctrlZ) {
  std::vector<std::string> first;
  for (std::size_t size :
       {std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{1} << 16}) {
    LineSource source;
    source.fromStandardInput = false;
    source.text = bytes;
    source.ctrlZEndsInput = ctrlZ;
    source.capacity = size;
    std::vector<std::string> lines;
    std::string line;
    while (readTypedLine(source, &line) == TypedLine::kLine) {
      lines.push_back(line);
    }
    if (size == 1) first = lines;
    EXPECT_EQ(first, lines) << "buffer of " << size;
  }
  return first;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(TypedLineTest, LineEndsAreLineFeedOrCrLf) {
  EXPECT_EQ(Lines({"a", "b", "", "c\rd", "e\r"}),
            linesOf("a\nb\r\n\nc\rd\ne\r", false));
  EXPECT_EQ(Lines({}), linesOf("", false));
  EXPECT_EQ(Lines({std::string("x\0y", 3)}),
            linesOf(std::string("x\0y\n", 4), false));
}

TEST(TypedLineTest, CtrlZEndsTheInputOnlyOnAWindowsConsole) {
  EXPECT_EQ(Lines({"a\x1A"
                   "b"}),
            linesOf("a\x1A"
                    "b\n",
                    false));
  EXPECT_EQ(Lines({"a"}), linesOf("a\x1A"
                                  "b\nc\n",
                                  true));
  EXPECT_EQ(Lines({"a"}), linesOf("a\n\x1A\nc\n", true));
}
