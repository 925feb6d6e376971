// scene.cpp: the run folder, the configuration writer and the answer split
// of the end-to-end tests.
#include "tests/e2e/scene.h"

#include <gtest/gtest.h>

#include "checker/texts.h"
#include "gamedata/release.h"

namespace fs = std::filesystem;

// The run folder sits one level below the temporary one because runProgram puts its input and
// output files in the parent; filesIn(run) then does not list them. create_directory makes one
// level only, so dir.path has to exist by now.
Scene::Scene() : run(dir.path / "run") { fs::create_directory(run); }

std::string Scene::file(const std::string& name) const {
  return run.string() + "/" + name;
}

std::string Scene::read(const std::string& name) const {
  return readFileBytes(file(name));
}

void Scene::write(const std::string& name, const std::string& bytes) const {
  writeFileBytes(file(name), bytes);
}

void Scene::copySampleFolder() const {
  // Without an overwrite option the copy throws when a file of the same name is already in the run
  // folder, so copy first and write changed files afterwards.
  fs::copy(SAMPLE_DATA_DIR, run, fs::copy_options::recursive);
}

ProgramResult Scene::zolt(const std::string& input,
                          const std::vector<std::string>& args) const {
  return runProgram(ZOLT_PROGRAM, args, run, input);
}

ProgramResult Scene::gorvu(const std::vector<std::string>& args) const {
  // With empty input, a read from standard input meets its end at once.
  return runProgram(GORVU_PROGRAM, args, run, "");
}

std::string versionText(GameVersion version) {
  const Release* release = releaseOf(version);
  if (release == nullptr) {
    // ADD_FAILURE marks the test as failed but does not stop it, so the caller goes on with an
    // empty version line.
    ADD_FAILURE() << "no release of version " << static_cast<int>(version);
    return "";
  }
  return std::string(release->versionLine);
}

// GoogleTest finds this overload by its name and uses it to show a GameVersion in failure
// messages.
void PrintTo(GameVersion version, std::ostream* out) {
  *out << versionText(version);
}

std::string configText(const ConfigLines& lines) {
  std::vector<std::string> text = {"Diablo version", lines.version,
                                   "Game executable", lines.path};
  const std::optional<std::string>* switches[] = {
      &lines.itemInfo, &lines.location, &lines.shownNames, &lines.suggestions,
      &lines.droppers, &lines.sources,  &lines.gameBox};
  std::size_t given = 0;  // switch lines up to the last one given
  for (std::size_t i = 0; i < std::size(switches); ++i) {
    if (switches[i]->has_value()) given = i + 1;
  }
  for (std::size_t i = 0; i < given; ++i) {
    text.push_back(switches[i]->value_or(""));
  }
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool last = i + 1 == text.size();
    bytes += text[i];
    // The last line can have an ending of its own, an empty one included, to test a file that
    // stops without a line feed.
    bytes += last ? lines.lastLineEnd.value_or(lines.lineEnd) : lines.lineEnd;
  }
  return bytes;
}

void writeConfigBytes(const Scene& scene, const std::string& bytes,
                      ConfigFiles files) {
  if (files & kZoltCfg) scene.write("zolt.cfg", bytes);
  if (files & kGorvuCfg) scene.write("Gorvu.cfg", bytes);
}

void writeConfig(const Scene& scene, const ConfigLines& lines,
                 ConfigFiles files) {
  writeConfigBytes(scene, configText(lines), files);
}

std::vector<std::string> answersIn(const std::string& output) {
  const std::string prompt{kPromptText};
  std::vector<std::string> answers;
  std::size_t at = output.find(prompt);
  while (at != std::string::npos) {
    const std::size_t start = at + prompt.size();
    at = output.find(prompt, start);
    if (at != std::string::npos) {
      // Only text between two prompts counts: what comes before the first or after the last is
      // dropped. Two names and "exit" give three prompts and so two answers.
      answers.push_back(output.substr(start, at - start));
    }
  }
  return answers;
}

void expectAnswerEndings(const Scene& scene,
                         const std::vector<AnswerEnding>& cases) {
  std::string input;
  for (const AnswerEnding& c : cases) input += std::string(c.typed) + "\n";
  const ProgramResult r = scene.zolt(input + "exit\n");
  EXPECT_EQ(0, r.status);
  const std::vector<std::string> answers = answersIn(r.output);
  // Has to be fatal, as the loop below indexes `cases` by answer.
  ASSERT_EQ(cases.size(), answers.size()) << r.output;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_TRUE(endsWith(answers[i], cases[i].ending)) << cases[i].typed << "\n"
                                                       << answers[i];
  }
}

bool startsWith(const std::string& text, const std::string& head) {
  return text.compare(0, head.size(), head) == 0;
}

bool endsWith(const std::string& text, const std::string& tail) {
  // The size is checked first: for a shorter text the subtraction would wrap around and compare
  // would throw.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}
