// start_messages_e2e_test.cpp: what both programs say at start about a
// wrong configuration line and about arguments they do not use: line 2 and
// line 4 quoted as read, odd bytes in hex; the notes on standard error,
// standard output and the status unchanged.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <filesystem>

#include "checker/texts.h"
#include "gamedata/config_hints.h"
#include "gamedata/release.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

namespace {

namespace fs = std::filesystem;

const std::string kBanner{kBannerText};
const std::string kPrompt{kPromptText};
const std::string kFarewell{kFarewellText};
const std::string kChoices = "set it to 1.01 (Hellfire 1.01), 1.07 or 1.09.\n";

// Puts the checker world as game.exe into `scene`, and both configuration
// files naming it.
void putCheckerWorld(const Scene& scene) {
  EXPECT_TRUE(writeGameFile(scene.file("game.exe"), checkerWorld()));
  writeConfig(scene, {}, kBothCfgs);
}

}  // namespace

TEST(StartMessagesTest, LineTwoIsQuotedAsRead) {
  const struct {
    std::string file;
    std::string hint;
  } cases[] = {
      {"V\r\n 1.09\r\nP\r\ngame.exe\r\n", "Line 2 reads \" 1.09\"; "},
      {"V\nv1.09\nP\ngame.exe\n", "Line 2 reads \"v1.09\"; "},
      {"V\r\n109\r\nP\r\ngame.exe\r\n", "Line 2 reads \"109\"; "},
      {"V\r\n1.08", "Line 2 reads \"1.08\"; "},
      {"V\r\n\r\nP\r\ngame.exe\r\n", "Line 2 reads \"\"; "},
      // A tab, a stray CR before the line end, bytes beyond ASCII.
      {"V\r\n1.0\t9\r\n", "Line 2 reads \"1.0\\x099\"; "},
      {"V\r\n1,09\x7f\r\r\n", "Line 2 reads \"1,09\\x7F\\x0D\"; "},
      {"V\r\n\xC3\xA9 1.09\r\n", "Line 2 reads \"\\xC3\\xA9 1.09\"; "},
      {std::string("V\r\n\0"
                   "1.09\r\n",
                   10),
       "Line 2 reads \"\\x001.09\"; "},
      // The file ends before line 2.
      {"Diablo version 1.09", "Line 2 is missing; "},
      {"Diablo version 1.09\r\n", "Line 2 is missing; "},
      {"", "Line 2 is missing; "},
  };
  for (const auto& c : cases) {
    Scene scene;
    putCheckerWorld(scene);
    writeConfigBytes(scene, c.file, kBothCfgs);
    const std::string hint = c.hint + kChoices;
    ProgramResult z = scene.zolt("exit\n", {"-f"});
    EXPECT_EQ(1, z.status) << c.hint;
    EXPECT_EQ(kBanner + "Unknown 'Diablo Version' in zolt.cfg!\n" + hint,
              z.output)
        << c.hint;
    EXPECT_EQ("", z.errors) << c.hint;
    ProgramResult g = scene.gorvu();
    EXPECT_EQ(1, g.status) << c.hint;
    EXPECT_EQ("Unknown 'Diablo Version' in Gorvu.cfg!\n" + hint, g.output)
        << c.hint;
    EXPECT_EQ("", g.errors) << c.hint;
  }
}

// `text` as UTF-16 with its byte order mark: little-endian (FF FE) or
// big-endian (FE FF). `text` is ASCII.
std::string utf16(const std::string& text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (char c : text) {
    bytes += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
  }
  return bytes;
}

TEST(StartMessagesTest, AFileSavedAsUtf16OrWithCrAloneIsNamed) {
  const std::string cfg = "V\r\n1.09\r\nP\r\ngame.exe\r\n";
  // Line 2 of either UTF-16 form, as read up to its LF byte.
  const std::string utf16Line2 =
      "Line 2 reads \"\\x001\\x00.\\x000\\x009\\x00\\x0D\\x00\"; " + kChoices;
  const std::string crAlone =
      " ends its lines with CR alone; save it with CR LF or LF line ends.\n";
  const struct {
    std::string file;
    std::string hints;  // after the unknown version, %s for the file's name
  } cases[] = {
      {utf16(cfg, true),
       utf16Line2 + "%s is saved as UTF-16; save it as ANSI or UTF-8.\n"},
      {utf16(cfg, false),
       utf16Line2 + "%s is saved as UTF-16; save it as ANSI or UTF-8.\n"},
      // Read as one line, and line 2 missing.
      {"V\r1.09\rP\rgame.exe\r",
       "Line 2 is missing; " + kChoices + "%s" + crAlone},
      // Longer than a line: line 2 is a piece of it.
      {std::string(130, 'V') + "\r1.09\rP\r",
       "Line 2 reads \"VVV\\x0D1.09\\x0DP\\x0D\"; " + kChoices + "%s" +
           crAlone},
  };
  for (const auto& c : cases) {
    Scene scene;
    putCheckerWorld(scene);
    writeConfigBytes(scene, c.file, kBothCfgs);
    auto named = [&](const std::string& file) {
      std::string text = c.hints;
      text.replace(text.find("%s"), 2, file);
      return text;
    };
    ProgramResult z = scene.zolt("exit\n");
    EXPECT_EQ(1, z.status) << printableText(c.file);
    EXPECT_EQ(
        kBanner + "Unknown 'Diablo Version' in zolt.cfg!\n" + named("zolt.cfg"),
        z.output);
    ProgramResult g = scene.gorvu();
    EXPECT_EQ(1, g.status) << printableText(c.file);
    EXPECT_EQ("Unknown 'Diablo Version' in Gorvu.cfg!\n" + named("Gorvu.cfg"),
              g.output);
  }
  // A UTF-8 byte order mark stands in the caption of line 1: the file
  // works.
  Scene scene;
  putCheckerWorld(scene);
  writeConfigBytes(scene, "\xEF\xBB\xBF" + cfg, kBothCfgs);
  ProgramResult z = scene.zolt("exit\n");
  EXPECT_EQ(0, z.status);
  EXPECT_TRUE(
      endsWith(z.output, std::string(kTablesBuiltText) + kPrompt + kFarewell))
      << z.output;
  EXPECT_EQ(0, scene.gorvu().status);
}

// What both programs print when the game file of line 4 cannot be opened:
// `hints` after the first line, with %s for the configuration file's name
// and %p for the program's.
void expectGameFileHints(const Scene& scene, const std::string& path,
                         const std::string& hints, const std::string& label) {
  auto filled = [&](const char* cfg, const char* program) {
    std::string text = hints;
    for (std::size_t at; (at = text.find("%s")) != std::string::npos;) {
      text.replace(at, 2, cfg);
    }
    for (std::size_t at; (at = text.find("%p")) != std::string::npos;) {
      text.replace(at, 2, program);
    }
    return text;
  };
  ProgramResult z = scene.zolt("exit\n");
  EXPECT_EQ(1, z.status) << label;
  EXPECT_EQ(kBanner + bannerLineOf(*releaseOf(GameVersion::kDiablo109)) +
                "\nExtracting data from " + path + ":\n" +
                "\nError extracting data from " + path + "!\n" +
                filled("zolt.cfg", "zolt"),
            z.output)
      << label;
  ProgramResult g = scene.gorvu();
  EXPECT_EQ(1, g.status) << label;
  EXPECT_EQ("Error accessing Diablo.exe!\n" + filled("Gorvu.cfg", "gorvu"),
            g.output)
      << label;
}

const std::string kNotInFolder =
    "No file has that name in the folder %p was started in.\n";

std::string namesLine(const std::string& shown) {
  return "Line 4 of %s names \"" + shown + "\", which cannot be read.\n";
}

TEST(StartMessagesTest, LineFourIsNamedWhenTheGameCannotBeRead) {
  Scene absolute;
  const std::string nowhere = absolute.file("nowhere/game.exe");
  const struct {
    std::string path;   // as line 4 holds it
    std::string shown;  // as the messages show it
    std::string reason;
  } cases[] = {
      {"missing.exe", "missing.exe", kNotInFolder},
      {"no such\tgame.exe", "no such\\x09game.exe", kNotInFolder},
      {"Spiele/Diablo \xC3\xA9.exe", "Spiele/Diablo \\xC3\\xA9.exe",
       kNotInFolder},
      // A folder on the way that is a file.
      {"game.exe/game.exe", "game.exe/game.exe", kNotInFolder},
      {nowhere, printableText(nowhere), "No file has that name.\n"},
#ifdef _WIN32
      {"C:\\DIABLO\\DIABLO.EXE", "C:\\DIABLO\\DIABLO.EXE",
       "No file has that name.\n"},
#else
      // Windows' paths are relative names elsewhere; so is a name with a
      // trailing blank, which Windows would read without it.
      {"C:\\DIABLO\\DIABLO.EXE", "C:\\DIABLO\\DIABLO.EXE", kNotInFolder},
      {"game.exe ", "game.exe ", kNotInFolder},
#endif
      {".", ".", "It is a folder.\n"},
      {std::string("game\0.exe", 9), "game\\x00.exe", "It cannot be opened.\n"},
  };
  for (const auto& c : cases) {
    Scene scene;
    putCheckerWorld(scene);
    writeConfig(scene, {.path = c.path}, kBothCfgs);
    expectGameFileHints(scene, c.path, namesLine(c.shown) + c.reason, c.shown);
    EXPECT_EQ(std::vector<std::string>({"Gorvu.cfg", "game.exe", "zolt.cfg"}),
              filesIn(scene.run))
        << c.shown;
  }
}

TEST(StartMessagesTest, AnEmptyOrMissingLineFourIsNamed) {
  const std::string hint =
      "Line 4 of %s is empty or missing; set it to the path of the game's "
      "executable.\n";
  for (const char* file : {"V\r\n1.09\r\nP\r\n\r\n", "V\r\n1.09\r\nP\r\n",
                           "V\r\n1.09\r\nP", "V\n1.09\n"}) {
    Scene scene;
    putCheckerWorld(scene);
    writeConfigBytes(scene, file, kBothCfgs);
    expectGameFileHints(scene, "", hint, printableText(file));
  }
}

#ifndef _WIN32
// Files that exist but cannot be opened, and a link to nothing.
TEST(StartMessagesTest, LineFourNamesWhyAnExistingNameCannotBeOpened) {
  Scene scene;
  putCheckerWorld(scene);
  fs::create_symlink("gone.exe", scene.run / "dangling.exe");
  // A socket exists, but opening it fails (ENXIO), even for root.
  const std::string socketPath = scene.file("game.sock");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.size(), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_EQ(
      0, bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address));
  close(listener);
  struct Case {
    std::string path;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"dangling.exe", kNotInFolder},
      {"game.sock", "It cannot be opened.\n"},
      {socketPath, "It cannot be opened.\n"},
  };
  if (geteuid() != 0) {
    // Access denied, which root never is.
    scene.write("locked.exe", "MZ");
    fs::permissions(scene.run / "locked.exe", fs::perms::none);
    cases.push_back({"locked.exe", "It cannot be opened.\n"});
  }
  for (const Case& c : cases) {
    writeConfig(scene, {.path = c.path}, kBothCfgs);
    expectGameFileHints(scene, c.path, namesLine(c.path) + c.reason, c.path);
  }
}
#endif

TEST(StartMessagesTest, ZoltNotesArgumentsItDoesNotUse) {
  const std::string many =
      "zolt: ignoring the arguments: give one, -f or -f:FILE\n";
  const struct {
    std::vector<std::string> args;
    std::string errors;
    const char* log;  // the log written, or null
  } cases[] = {
      {{}, "", nullptr},
      {{"-f"}, "", "iteminfo.txt"},
      {{"-F:answers.txt"}, "", "answers.txt"},
      {{"-f=log.txt"},
       "zolt: ignoring argument \"-f=log.txt\" (the log options are -f and "
       "-f:FILE)\n",
       nullptr},
      {{"/f"},
       "zolt: ignoring argument \"/f\" (the log options are -f and -f:FILE)\n",
       nullptr},
      {{"-fx"},
       "zolt: ignoring argument \"-fx\" (the log options are -f and -f:FILE)\n",
       nullptr},
      {{"-f", "extra"}, many, nullptr},
      {{"--help", "-f"}, many, nullptr},
      {{"-f:a.txt", "b", "c"}, many, nullptr},
  };
  const std::string answered =
      kBanner + bannerLineOf(*releaseOf(GameVersion::kDiablo109)) +
      "\nExtracting data from game.exe:\n" + extractionProgress() +
      std::string(kTablesBuiltText) + kPrompt + kFarewell;
  for (const auto& c : cases) {
    Scene scene;
    putCheckerWorld(scene);
    const std::string label = c.args.empty() ? "(none)" : c.args[0];
    ProgramResult r = scene.zolt("exit\n", c.args);
    EXPECT_EQ(0, r.status) << label;
    EXPECT_EQ(answered, r.output) << label;
    EXPECT_EQ(c.errors, r.errors) << label;
    std::vector<std::string> files = {"Gorvu.cfg", "game.exe", "zolt.cfg"};
    if (c.log != nullptr) files.push_back(c.log);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, filesIn(scene.run)) << label;
  }
  // The note comes before zolt.cfg is read: also when it is missing.
  Scene scene;
  putCheckerWorld(scene);
  fs::remove(scene.run / "zolt.cfg");
  ProgramResult r = scene.zolt("exit\n", {"-f", "extra"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ("Error opening zolt.cfg!\n", r.output);
  EXPECT_EQ(many, r.errors);
}

TEST(StartMessagesTest, GorvuNotesEachArgument) {
  Scene scene;
  putCheckerWorld(scene);
  ProgramResult r = scene.gorvu({"-f", "--help", "two words"});
  EXPECT_EQ(0, r.status);
  EXPECT_EQ("", r.output);
  EXPECT_EQ(
      "gorvu: ignoring argument \"-f\" (gorvu takes no arguments)\n"
      "gorvu: ignoring argument \"--help\" (gorvu takes no arguments)\n"
      "gorvu: ignoring argument \"two words\" (gorvu takes no arguments)\n",
      r.errors);
  EXPECT_EQ(8u, filesIn(scene.run).size());  // the five reports written
  // A failed run: the note first, then the failure as before.
  writeConfig(scene, {.path = "missing.exe"}, kBothCfgs);
  r = scene.gorvu({"x"});
  EXPECT_EQ(1, r.status);
  EXPECT_EQ(
      "Error accessing Diablo.exe!\n"
      "Line 4 of Gorvu.cfg names \"missing.exe\", which cannot be read.\n"
      "No file has that name in the folder gorvu was started in.\n",
      r.output);
  EXPECT_EQ("gorvu: ignoring argument \"x\" (gorvu takes no arguments)\n",
            r.errors);
}

// The usage texts are written out by hand: each names every release that
// line 2 can give, as the release table holds them.
TEST(StartMessagesTest, HelpNamesEveryRelease) {
  Scene scene;
  for (const char* program : {ZOLT_PROGRAM, GORVU_PROGRAM}) {
    const ProgramResult r = runProgram(program, {"--help"}, scene.run, "");
    for (const Release& release : releases()) {
      EXPECT_NE(std::string::npos,
                r.output.find(std::string(release.versionLine)))
          << program << " " << release.versionLine;
    }
  }
}

// zolt's usage text names the releases whose chests, shops and quests line
// 10 names.
TEST(StartMessagesTest, HelpNamesLineTensReleases) {
  Scene scene;
  const ProgramResult r = runProgram(ZOLT_PROGRAM, {"--help"}, scene.run, "");
  EXPECT_NE(std::string::npos,
            r.output.find(" 10 ends in 1: name the chests, shops and quests "
                          "that make the item\n    (under " +
                          itemSourceReleasesText() + " only)\n"))
      << r.output;
}

TEST(StartMessagesTest, HelpAndVersionStayQuiet) {
  Scene scene;
  putCheckerWorld(scene);
  for (const char* program : {ZOLT_PROGRAM, GORVU_PROGRAM}) {
    for (const char* arg : {"--help", "-h", "/?", "--version"}) {
      ProgramResult r = runProgram(program, {arg}, scene.run, "");
      EXPECT_EQ(0, r.status) << program << " " << arg;
      EXPECT_FALSE(r.output.empty()) << program << " " << arg;
      EXPECT_EQ("", r.errors) << program << " " << arg;
    }
  }
}
