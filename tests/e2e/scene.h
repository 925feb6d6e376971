// scene.h: what the end-to-end tests share: a run folder to start the
// programs in, the configuration files they read, and zolt's output split
// into its answers.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gamedata/config.h"
#include "tests/e2e/run_program.h"
#include "tests/test_files.h"

// A fresh temporary folder with an empty run/ in it, where the programs
// start. runProgram keeps its input and output files beside run/, so run/
// holds only what the test and the program put there. All goes when the
// scene does.
struct Scene {
  Scene();
  TempDir dir;
  std::filesystem::path run;

  // The path of `name` in run/, its bytes kept as they are (a
  // std::filesystem path would convert a non-ASCII name on Windows).
  std::string file(const std::string& name) const;
  // The bytes of `name` in run/; "" when it cannot be read.
  std::string read(const std::string& name) const;
  // Writes `bytes` as `name` in run/; fails the test when that fails.
  void write(const std::string& name, const std::string& bytes) const;
  // Copies the files of the build's sample folder (its game file and both
  // configuration files) into run/.
  void copySampleFolder() const;

  // The programs run in run/; zolt reads `input` as its standard input.
  ProgramResult zolt(const std::string& input,
                     const std::vector<std::string>& args = {}) const;
  ProgramResult gorvu(const std::vector<std::string>& args = {}) const;
};

// The lines of a configuration file by their meaning. Lines 1 and 3 are
// captions, "Diablo version" and "Game executable". Each switch line is
// written as given, without its line end; a switch not given ends the file
// before it, or is written empty when a later one is given.
struct ConfigLines {
  std::string version = "1.09";                           // line 2
  std::string path = "game.exe";                          // line 4
  std::optional<std::string> itemInfo = std::nullopt;     // line 5
  std::optional<std::string> location = std::nullopt;     // line 6
  std::optional<std::string> shownNames = std::nullopt;   // line 7
  std::optional<std::string> suggestions = std::nullopt;  // line 8
  std::optional<std::string> droppers = std::nullopt;     // line 9
  std::optional<std::string> sources = std::nullopt;      // line 10
  std::optional<std::string> gameBox = std::nullopt;      // line 11
  std::string lineEnd = "\r\n";  // after each line, and after the last
  std::optional<std::string> lastLineEnd = std::nullopt;  // unless this is set
};

// Line 2 as it names `version`: "1.01", "1.07" or "1.09".
std::string versionText(GameVersion version);
// Shows a release in the tests' names and messages by its line 2.
void PrintTo(GameVersion version, std::ostream* out);

// The text of a configuration file of `lines`.
std::string configText(const ConfigLines& lines);

// Which of the two configuration files to write.
enum ConfigFiles { kZoltCfg = 1, kGorvuCfg = 2, kBothCfgs = 3 };

// Writes `lines` as zolt.cfg, Gorvu.cfg or both into the scene's run/.
void writeConfig(const Scene& scene, const ConfigLines& lines,
                 ConfigFiles files = kZoltCfg);
// Writes `bytes` as they are as zolt.cfg, Gorvu.cfg or both: for tests of
// files that no named lines make (junk, a missing line 2, long lines).
void writeConfigBytes(const Scene& scene, const std::string& bytes,
                      ConfigFiles files);

// zolt's answers in `output`: what follows each prompt up to the next one,
// one for each line read before the last prompt.
std::vector<std::string> answersIn(const std::string& output);

// A typed name and the end that its answer must have.
struct AnswerEnding {
  const char* typed;
  std::string ending;
};

// Types every case's name into zolt in `scene`, then "exit"; expects status
// 0 and one answer for each case, each ending as the case says.
void expectAnswerEndings(const Scene& scene,
                         const std::vector<AnswerEnding>& cases);

bool startsWith(const std::string& text, const std::string& head);
bool endsWith(const std::string& text, const std::string& tail);
