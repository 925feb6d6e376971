// documents_e2e_test.cpp: the build's own man pages (man-local/) and the
// players' readme.txt show what the programs do on the sample data. The
// man pages' examples run as written, on a copy of the build's sample
// folder. POSIX only: the examples are shell commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "gamedata/release.h"
#include "tests/e2e/scene.h"

namespace {

namespace fs = std::filesystem;

// `text` as roff prints it, for the escapes that the pages use in their
// examples: \- a hyphen, \e and \\ a backslash, \(dq a double quote.
std::string unroffed(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 4, "\\(dq") == 0) {
      out += '"';
      i += 3;
    } else if (text[i] == '\\' && i + 1 < text.size() &&
               (text[i + 1] == '-' || text[i + 1] == 'e' ||
                text[i + 1] == '\\')) {
      out += text[i + 1] == '-' ? '-' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The no-fill blocks (.nf to .fi) of a page's EXAMPLE section, each as the
// reader sees it, lines joined by LF.
std::vector<std::string> exampleBlocks(const std::string& page) {
  std::vector<std::string> blocks;
  bool inExample = false;
  bool inBlock = false;
  for (const std::string& line : linesOf(page)) {
    if (line.rfind(".SH", 0) == 0) inExample = line == ".SH EXAMPLE";
    if (!inExample) continue;
    if (line == ".nf") {
      inBlock = true;
      blocks.emplace_back();
    } else if (line == ".fi") {
      inBlock = false;
    } else if (inBlock) {
      blocks.back() += unroffed(line) + "\n";
    }
  }
  return blocks;
}

// Runs `commands` with /bin/sh in `dir`, /tmp/sample standing for
// `sample`; returns what they print.
std::string runExample(std::string commands, const fs::path& dir,
                       const fs::path& sample) {
  const std::string mark = "/tmp/sample";
  for (std::size_t at; (at = commands.find(mark)) != std::string::npos;) {
    commands.replace(at, mark.size(), sample.string());
  }
  const fs::path script = dir / "example.sh";
  const fs::path out = dir / "example.out";
  writeFileBytes(script.string(), commands);
  const std::string line = "cd \"" + dir.string() + "\" && sh \"" +
                           script.string() + "\" > \"" + out.string() + "\"";
  EXPECT_EQ(0, std::system(line.c_str())) << commands;
  return readFileBytes(out.string());
}

// The build's sample folder as the pages write a path.
std::string roffSampleFolder() {
  std::string roff;
  for (char c : std::string(SAMPLE_DATA_DIR)) {
    if (c == '-')
      roff += "\\-";
    else if (c == '\\')
      roff += "\\e";
    else
      roff += c;
  }
  return roff;
}

}  // namespace

TEST(DocumentsTest, TheBuildsManPagesNameItsSampleAndTheirExamplesRun) {
  for (const char* name : {"zolt.1", "gorvu.1"}) {
    SCOPED_TRACE(name);
    const std::string page =
        readFileBytes((fs::path(MAN_LOCAL_DIR) / name).string());
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(std::string::npos, page.find('@'));
    EXPECT_NE(std::string::npos, page.find(roffSampleFolder()));
    const std::vector<std::string> blocks = exampleBlocks(page);
    ASSERT_FALSE(blocks.empty());
    TempDir dir;
    const std::string shown =
        runExample(blocks[0], dir.path, dir.path / "sample");
    if (std::string(name) == "zolt.1") {
      // The answer shown below the commands is the one they print.
      ASSERT_EQ(2u, blocks.size());
      EXPECT_NE(std::string::npos, shown.find("\n" + blocks[1]))
          << "page:\n"
          << blocks[1] << "\nprinted:\n"
          << shown;
    } else {
      EXPECT_EQ(0u, shown.rfind("The following monsters were extracted from "
                                "sample_game.exe\r\n",
                                0))
          << shown;
    }
  }
}

TEST(DocumentsTest, ThePlayersReadmeShowsTheSampleAnswer) {
  const std::string readme = readFileBytes(PLAYERS_README_PATH);
  // "Type <name> and Enter; zolt answers:", then the answer indented by two
  // blanks, up to the next line that is not.
  std::string flowing;
  for (const std::string& line : linesOf(readme)) flowing += line + " ";
  const std::size_t end = flowing.find(" and Enter; zolt answers:");
  ASSERT_NE(std::string::npos, end);
  const std::size_t start = flowing.rfind("Type ", end);
  ASSERT_NE(std::string::npos, start);
  const std::string typed = flowing.substr(start + 5, end - start - 5);
  std::string answer;
  bool inAnswer = false;
  for (const std::string& line : linesOf(readme)) {
    if (inAnswer) {
      if (!line.empty() && line.rfind("  ", 0) != 0) break;
      answer += (line.empty() ? line : line.substr(2)) + "\n";
    } else if (line.size() >= 8 &&
               line.compare(line.size() - 8, 8, "answers:") == 0) {
      inAnswer = true;
    }
  }
  while (answer.size() >= 2 &&
         answer.compare(answer.size() - 2, 2, "\n\n") == 0) {
    answer.pop_back();
  }
  ASSERT_FALSE(answer.empty());
  Scene scene;
  scene.copySampleFolder();
  ProgramResult r = scene.zolt(typed + "\nexit\n");
  EXPECT_EQ(0, r.status);
  EXPECT_NE(std::string::npos, r.output.find("ZOLT: " + answer))
      << "readme.txt:\n"
      << answer << "\nprinted:\n"
      << r.output;
}

// The releases that line 10 covers, as the README, zolt(1) and readme.txt
// name them, are those of the release table.
TEST(DocumentsTest, LineTensReleasesAreThoseOfTheReleaseTable) {
  const std::string releases = itemSourceReleasesText();
  std::string flowing;  // README.md with its lines joined by blanks
  for (const std::string& line : linesOf(readFileBytes(README_PATH))) {
    flowing += line + " ";
  }
  EXPECT_NE(std::string::npos,
            flowing.find("| 10 | `zolt` only: a caption ending in `1` names "
                         "the chests, shops and quests that make the item "
                         "(under " +
                         releases + ")"));
  EXPECT_NE(std::string::npos,
            flowing.find("`zolt` names, under " + releases + ", where else"));
  std::string page;
  for (const std::string& line :
       linesOf(readFileBytes((fs::path(MAN_LOCAL_DIR) / "zolt.1").string()))) {
    page += unroffed(line) + " ";
  }
  EXPECT_NE(std::string::npos,
            page.find(".IP 10. 4 A caption ending in 1 names, under " +
                      releases + ", where else"));
  std::string players;
  for (const std::string& line : linesOf(readFileBytes(PLAYERS_README_PATH))) {
    players += line + " ";
  }
  EXPECT_NE(std::string::npos,
            players.find("line 10 covers " + releases + "."));
}

namespace {

// The headings of `level` ("## " or "### ") of a Markdown text, in order,
// without their marks; fenced blocks are skipped.
std::vector<std::string> headingsOf(const std::string& text,
                                    const std::string& level) {
  std::vector<std::string> headings;
  bool fenced = false;
  for (const std::string& line : linesOf(text)) {
    if (line.rfind("```", 0) == 0) fenced = !fenced;
    if (!fenced && line.rfind(level, 0) == 0) {
      headings.push_back(line.substr(level.size()));
    }
  }
  return headings;
}

// The text of the section that the heading line `heading` opens, up to the
// next heading of its level or above; "" when there is none.
std::string sectionOf(const std::string& text, const std::string& heading) {
  const std::size_t at = text.find("\n" + heading + "\n");
  if (at == std::string::npos) return "";
  const std::string level = heading.substr(0, heading.find(' ') + 1);
  std::size_t end = text.size();
  for (std::string up = level; up.size() > 2; up.erase(0, 1)) {
    end = std::min(end, text.find("\n" + up, at + heading.size() + 1));
  }
  return text.substr(at, end - at);
}

}  // namespace

// The README serves players first: what the tools do with the example
// answer, the quick start, the configuration, what an answer means, the
// reports, the releases, the messages and installing; the developers'
// matters are in docs/DEVELOPING.md, which its last section links.
TEST(DocumentsTest, TheReadmeIsForPlayersFirst) {
  const std::string readme = readFileBytes(README_PATH);
  const std::string developing = readFileBytes(DEVELOPING_PATH);
  EXPECT_EQ(std::vector<std::string>(
                {"Quick start", "Configuration", "What an answer means",
                 "gorvu's reports", "Supported game versions",
                 "Exit statuses and messages", "Installing",
                 "Building, testing and the code", "Licence"}),
            headingsOf(readme, "## "));
  // The example answer comes before the quick start.
  EXPECT_LT(readme.find("\n```text\nZOLT: Brinewoven Reed Flail of the Hawk\n"),
            readme.find("\n## Quick start\n"));
  // Both commands of the quick start, as they are typed.
  const std::string quickStart = sectionOf(readme, "## Quick start");
  for (const char* command : {"\n    cmake --workflow --preset default && cd "
                              "build/release/sample-data && ../zolt\n",
                              "\n    cmake --workflow --preset test\n"}) {
    EXPECT_NE(std::string::npos, quickStart.find(command)) << command;
  }
  // The glossary names each word of the answers.
  const std::string meaning = sectionOf(readme, "## What an answer means");
  const std::string glossary = sectionOf(meaning, "### Words in the answers");
  for (const char* word :
       {"**valid**", "**qlvl**", "**mlvl**", "(mlvl 5 if a boss)",
        "**bosses and monster types**", "\"The Dark Lord\"", "**difficulty**",
        "nightmare", "hell", "**level**", "levels 1 to 16", "17\n  to 20",
        "21 to 24"}) {
    EXPECT_NE(std::string::npos, glossary.find(word)) << word;
  }
  for (const char* heading :
       {"### Where an item drops (v1.09 and Hellfire 1.01)",
        "### Who drops it (line 9)", "### Where else it comes from (line 10)",
        "### Names as the game shows them (line 7)",
        "### The closest name (line 8)"}) {
    EXPECT_NE("", sectionOf(meaning, heading)) << heading;
  }
  const std::string installing = sectionOf(readme, "## Installing");
  for (const char* heading : {"### The Windows archive", "### Linux packages",
                              "### From the source tree"}) {
    EXPECT_NE("", sectionOf(installing, heading)) << heading;
  }
  EXPECT_NE(std::string::npos,
            sectionOf(readme, "## Building, testing and the code")
                .find("(docs/DEVELOPING.md)"));
  EXPECT_EQ(
      std::vector<std::string>({"Building", "Testing", "Benchmarks", "Layout"}),
      headingsOf(developing, "## "));
  // The developers' tools are named there, not in the README.
  for (const char* tool :
       {"tools/golden_run.sh", "fuzz/run_fuzzers.sh", "bench/whole_process.sh",
        "tools/valgrind_e2e.sh", "--preset asan", "tools/windows_tests.sh",
        "tools/linux_package_check.sh", ".ci/run"}) {
    EXPECT_EQ(std::string::npos, readme.find(tool)) << tool;
    EXPECT_NE(std::string::npos, developing.find(tool)) << tool;
  }
}

// The players' readme.txt follows the README's order for the players'
// parts, the example answer first.
TEST(DocumentsTest, ThePlayersReadmeFollowsTheReadmesOrder) {
  const std::string text = readFileBytes(PLAYERS_README_PATH);
  const std::vector<std::string> lines = linesOf(text);
  std::vector<std::string> headings;  // each underlined by dashes
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (!lines[i].empty() &&
        lines[i + 1] == std::string(lines[i].size(), '-')) {
      headings.push_back(lines[i]);
    }
  }
  EXPECT_EQ(
      std::vector<std::string>({"Try it first", "Point it at your game",
                                "What an answer means", "gorvu's reports",
                                "Supported versions",
                                "Exit status and messages", "Installing"}),
      headings);
  EXPECT_LT(text.find("\n  Results\n"), text.find("\nTry it first\n"));
}
