// switch_lines_e2e_test.cpp: the rule that every switch line of zolt.cfg
// from line 7 on shares: on only when its last character before the line
// end is "1" (CR LF, LF, or the end of the file), off for anything else and
// when the line is missing. One table for every such line, on the sample
// world, each line seen by a text that only it adds to an answer.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gamedata/config.h"
#include "tests/e2e/scene.h"

namespace {

// A switch line: the member of ConfigLines that writes it, a name to type
// and a text that the line, on, adds to the answer.
struct SwitchCase {
  int line;
  std::optional<std::string> ConfigLines::*member;
  const char* typed;
  const char* shows;
};

const SwitchCase kSwitchCases[] = {
    {7, &ConfigLines::shownNames, "Staff of Tidal Surge",
     "The game shows this name for 3 base items"},
    {8, &ConfigLines::suggestions, "Pale Orery", "Did you mean"},
    {9, &ConfigLines::droppers, "Tidecaller", "Bosses that drop it on"},
    {10, &ConfigLines::sources, "Tidecaller", "A quest gives it: "},
    {11, &ConfigLines::gameBox, "Tidecaller", "The game shows on it:"},
};

// Every switch line in its order, so that one can end the file.
constexpr std::optional<std::string> ConfigLines::*kInOrder[] = {
    &ConfigLines::shownNames, &ConfigLines::suggestions, &ConfigLines::droppers,
    &ConfigLines::sources, &ConfigLines::gameBox};

}  // namespace

TEST(SwitchLinesTest, OnOnlyForALastOneBeforeTheLineEnd) {
  // Every switch line that is on only for a "1" has its case here.
  std::vector<int> cased;
  for (const SwitchCase& s : kSwitchCases) cased.push_back(s.line);
  std::vector<int> listed;
  for (const SwitchLine& line : switchLines()) {
    if (line.rule == SwitchRule::kOnOnlyForOne) listed.push_back(line.line);
  }
  EXPECT_EQ(listed, cased);
  Scene scene;
  scene.copySampleFolder();
  const struct {
    std::optional<std::string> caption;  // none: the file ends before it
    const char* lineEnd;                 // of this line, the last one
    bool on;
  } forms[] = {
      {"Switch (1 = yes, 0 = no) = 1", "\r\n", true},
      {"Switch = 1", "\n", true},
      {"Switch = 1", "", true},
      {"1", "\r\n", true},
      {"Switch = 0", "\r\n", false},
      {"Switch = 1 ", "\r\n", false},
      {"Switch = 1\t", "\n", false},
      {"", "\r\n", false},
      {std::nullopt, "\r\n", false},
  };
  for (const SwitchCase& s : kSwitchCases) {
    for (const auto& form : forms) {
      // Every other line off; this one last, as the form says.
      ConfigLines lines{.path = "sample_game.exe",
                        .itemInfo = "Info = 1",
                        .location = "Location = 1"};
      for (auto member : kInOrder) {
        if (member == s.member) break;
        lines.*member = "Off = 0";
      }
      lines.*s.member = form.caption;
      lines.lastLineEnd = form.lineEnd;
      writeConfig(scene, lines);
      const ProgramResult r = scene.zolt(std::string(s.typed) + "\nexit\n");
      EXPECT_EQ(0, r.status);
      EXPECT_EQ(form.on, r.output.find(s.shows) != std::string::npos)
          << "line " << s.line << " \"" << form.caption.value_or("(missing)")
          << "\" ended by "
          << (form.lineEnd[0] == '\r'   ? "CR LF"
              : form.lineEnd[0] == '\n' ? "LF"
                                        : "nothing");
    }
  }
}
