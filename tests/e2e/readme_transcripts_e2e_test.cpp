// readme_transcripts_e2e_test.cpp: what README.md and docs/DEVELOPING.md
// show is what the programs do on the sample data. POSIX only: zolt runs
// through a pseudo-terminal, which echoes each typed name and its line end as a
// player's terminal does.
//
// How the documents mark what is checked here:
// - A transcript is a fenced block opened by the line "```text" that holds
//   a line beginning with "ZOLT: ". zolt runs in a fresh copy of the sample
//   folder; the text after each "ZOLT: " is typed once that prompt shows
//   (then "exit", if the transcript stops before it). The terminal's
//   output, with CR LF read as LF, must hold the block as one piece. The
//   block may begin anywhere, at a prompt say, and "............ (N dots)"
//   stands for N dots.
// - Comment lines "<!-- zolt.cfg line N: TEXT -->" right above a
//   transcript's fence replace line N of that copy's zolt.cfg by TEXT.
// - A report excerpt is a fenced "```text" block whose first line begins
//   "The following " and holds " were extracted from ". gorvu runs in a copy
//   of the sample folder; the report that begins with that line must hold
//   the block's pieces between lines "..." (rows left out) as whole lines,
//   one after the other.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/scene.h"

namespace {

namespace fs = std::filesystem;

struct Block {
  std::vector<std::string> lines;   // the block's lines, without line ends
  std::vector<std::string> before;  // the lines right above the fence
  std::string where;                // the document and line of the fence
};

// Every fenced "```text" block of both documents, with the comment lines
// above.
std::vector<Block> textBlocks() {
  std::vector<Block> blocks;
  for (const char* path : {README_PATH, DEVELOPING_PATH}) {
    const std::vector<std::string> lines = linesOf(readFileBytes(path));
    EXPECT_FALSE(lines.empty()) << path;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "```text") continue;
      Block block;
      block.where = std::string(path) + " line " + std::to_string(i + 1);
      for (std::size_t up = i; up > 0 && lines[up - 1].rfind("<!--", 0) == 0;) {
        block.before.insert(block.before.begin(), lines[--up]);
      }
      for (++i; i < lines.size() && lines[i] != "```"; ++i) {
        block.lines.push_back(lines[i]);
      }
      blocks.push_back(block);
    }
  }
  return blocks;
}

bool isTranscript(const Block& block) {
  for (const std::string& line : block.lines) {
    if (line.rfind("ZOLT: ", 0) == 0) return true;
  }
  return false;
}

bool isReportExcerpt(const Block& block) {
  return !block.lines.empty() &&
         block.lines[0].rfind("The following ", 0) == 0 &&
         block.lines[0].find(" were extracted from ") != std::string::npos;
}

// The block's text, lines joined by LF, with "............ (N dots)"
// written out as N dots.
std::string expandedText(const std::vector<std::string>& lines) {
  const std::string mark = "............ (";
  std::string text;
  for (const std::string& line : lines) {
    std::size_t at = line.find(mark);
    std::size_t close = line.find(" dots)", at);
    if (at != std::string::npos && close != std::string::npos) {
      const int dots = std::atoi(line.c_str() + at + mark.size());
      text +=
          line.substr(0, at) + std::string(dots, '.') + line.substr(close + 6);
    } else {
      text += line;
    }
    text += '\n';
  }
  return text;
}

// `text` with every CR LF read as LF.
std::string withLf(const std::string& text) {
  std::string lf;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' || i + 1 >= text.size() || text[i + 1] != '\n') {
      lf += text[i];
    }
  }
  return lf;
}

// `text` after a line feed.
std::string afterLineFeed(const std::string& text) {
  std::string out(1, '\n');
  out += text;
  return out;
}

// Replaces line `number` (from 1) of the file at `path` by `text`, keeping
// the line's own line end.
void replaceLine(const fs::path& path, int number, const std::string& text) {
  std::string bytes = readFileBytes(path.string());
  std::size_t from = 0;
  for (int n = 1; n < number; ++n) {
    from = bytes.find('\n', from);
    ASSERT_NE(std::string::npos, from) << path << " has no line " << number;
    ++from;
  }
  std::size_t end = bytes.find('\n', from);
  if (end == std::string::npos) end = bytes.size();
  if (end > from && bytes[end - 1] == '\r') --end;
  bytes.replace(from, end - from, text);
  writeFileBytes(path.string(), bytes);
}

// Applies the "<!-- zolt.cfg line N: TEXT -->" lines above a transcript.
void applyConfigLines(const Block& block, const fs::path& run) {
  const std::string head = "<!-- zolt.cfg line ";
  for (const std::string& comment : block.before) {
    if (comment.rfind(head, 0) != 0) continue;
    const std::size_t colon = comment.find(": ", head.size());
    const std::size_t close = comment.rfind(" -->");
    ASSERT_TRUE(colon != std::string::npos && close != std::string::npos &&
                close > colon)
        << comment;
    replaceLine(run / "zolt.cfg", std::atoi(comment.c_str() + head.size()),
                comment.substr(colon + 2, close - colon - 2));
  }
}

// Runs zolt in `dir` on a pseudo-terminal and types each of `names`, with
// the Enter key's CR, once as many "ZOLT: " prompts have shown as names
// were typed before it. Returns everything the terminal showed, CR LF read
// as LF. ZG_PROGRAM_WRAPPER, when set, goes in front of zolt.
std::string terminalRun(const fs::path& dir,
                        const std::vector<std::string>& names) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  const char* name =
      master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0
          ? ptsname(master)
          : nullptr;
  const int slave = name != nullptr ? open(name, O_RDWR | O_NOCTTY) : -1;
  if (slave < 0) {
    ADD_FAILURE() << "no pseudo-terminal";
    if (master >= 0) close(master);
    return {};
  }
  // A terminal as a player's: Enter reads as a line end, typed lines are
  // echoed, and a line feed shows as CR LF.
  termios modes{};
  tcgetattr(slave, &modes);
  modes.c_iflag |= ICRNL;
  modes.c_oflag |= OPOST | ONLCR;
  modes.c_lflag |= ICANON | ECHO;
  tcsetattr(slave, TCSANOW, &modes);

  std::vector<std::string> words;
  const char* wrapper = std::getenv("ZG_PROGRAM_WRAPPER");
  if (wrapper != nullptr && *wrapper != '\0') {
    words = {"/bin/sh", "-c", std::string("exec ") + wrapper + " \"$@\"", "sh"};
  }
  words.push_back(ZOLT_PROGRAM);
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const std::string workDir = dir.string();

  const pid_t pid = fork();
  if (pid == 0) {
    // Only system calls from here to exec.
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
    if (slave > 2) close(slave);
    close(master);
    if (chdir(workDir.c_str()) != 0) _exit(126);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(slave);

  std::string shown;
  std::size_t typed = 0;
  std::size_t prompts = 0;
  std::size_t searched = 0;
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd terminal{master, POLLIN, 0};
    if (poll(&terminal, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[65536];
    const ssize_t got = read(master, buffer, sizeof buffer);
    if (got <= 0) break;  // zolt has ended: the terminal is closed
    shown.append(buffer, static_cast<std::size_t>(got));
    std::size_t at;
    while ((at = shown.find("ZOLT: ", searched)) != std::string::npos) {
      ++prompts;
      searched = at + 6;
    }
    while (typed < names.size() && typed < prompts) {
      const std::string keys = names[typed++] + "\r";
      if (write(master, keys.data(), keys.size()) !=
          static_cast<ssize_t>(keys.size())) {
        break;
      }
    }
  }
  close(master);
  int raw = 0;
  waitpid(pid, &raw, 0);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << "status " << raw;
  return withLf(shown);
}

}  // namespace

TEST(ReadmeTranscripts, AreWhatTheTerminalShows) {
  int transcripts = 0;
  for (const Block& block : textBlocks()) {
    if (!isTranscript(block)) continue;
    ++transcripts;
    SCOPED_TRACE(block.where);
    Scene scene;
    scene.copySampleFolder();
    applyConfigLines(block, scene.run);
    std::vector<std::string> names;
    for (const std::string& line : block.lines) {
      if (line.rfind("ZOLT: ", 0) == 0) names.push_back(line.substr(6));
    }
    if (names.back() != "exit") names.push_back("exit");
    const std::string shown = terminalRun(scene.run, names);
    const std::string expected = expandedText(block.lines);
    EXPECT_NE(std::string::npos, shown.find(expected))
        << "document:\n"
        << expected << "\nterminal:\n"
        << shown;
  }
  EXPECT_GT(transcripts, 0) << "no transcript found in the documents";
}

TEST(ReadmeTranscripts, ReportExcerptsAreRowsOfTheReports) {
  Scene scene;
  scene.copySampleFolder();
  ASSERT_EQ(0, scene.gorvu().status);
  std::vector<std::string> reports;
  for (const char* name : {"affixes.txt", "items.txt", "uniqitem.txt",
                           "monsters.txt", "bosses.txt"}) {
    // Every line of the report follows a line feed.
    reports.push_back(afterLineFeed(withLf(scene.read(name))));
  }
  int excerpts = 0;
  for (const Block& block : textBlocks()) {
    if (!isReportExcerpt(block)) continue;
    ++excerpts;
    SCOPED_TRACE(block.where);
    const std::string* report = nullptr;
    for (const std::string& r : reports) {
      if (r.rfind(afterLineFeed(block.lines[0] + "\n"), 0) == 0) report = &r;
    }
    ASSERT_NE(nullptr, report) << block.lines[0];
    std::vector<std::vector<std::string>> pieces(1);
    for (const std::string& line : block.lines) {
      if (line == "...") {
        pieces.emplace_back();
      } else {
        pieces.back().push_back(line);
      }
    }
    std::size_t from = 0;
    for (const auto& piece : pieces) {
      if (piece.empty()) continue;
      const std::string wanted = afterLineFeed(expandedText(piece));
      const std::size_t at = report->find(wanted, from);
      ASSERT_NE(std::string::npos, at)
          << "not in the report, or out of order:\n"
          << wanted << "\nreport:" << *report;
      from = at + wanted.size() - 1;
    }
  }
  EXPECT_GT(excerpts, 0) << "no report excerpt found in the documents";
}
