// run.cpp: each report is created, filled row by row and closed in turn.
#include "dumper/run.h"

#include <string>
#include <vector>

#include "base/text_file.h"
#include "dumper/rows.h"
#include "dumper/texts.h"
#include "gamedata/config.h"
#include "gamedata/config_hints.h"
#include "gamedata/exe_reader.h"
#include "gamedata/records.h"
#include "gamedata/release_check.h"
#include "gamedata/table_layout.h"

namespace {

struct DumpContext {
  GameExeReader reader;
  VersionProfile profile;
  TableLayout layout;
  std::string path;  // the configured executable path, as written
  // What no report may overwrite: the run's own input files, its standard
  // output, and the reports written before it in this run.
  SparedFiles spared;
};

std::string affixReport(DumpContext& c) {
  std::string text = affixReportHeading(c.path) + prefixSectionHeading();
  for (const TableSpan* affixes : {&c.layout.prefixes, &c.layout.suffixes}) {
    if (affixes == &c.layout.suffixes) text += suffixSectionHeading();
    for (int row = 0; row < affixes->rows; ++row) {
      writeAffixRow(readAffixRecord(c.reader, *affixes, row), &text);
    }
  }
  return text;
}

std::string itemReport(DumpContext& c) {
  std::string text = itemReportHeading(c.path);
  const TableSpan& items = c.layout.dumperItems;
  for (int row = 0; row < items.rows; ++row) {
    writeItemRow(readItemRecord(c.reader, items, row), &text);
  }
  return text;
}

std::string uniqueItemReport(DumpContext& c) {
  std::string text = uniqueItemReportHeading(c.path);
  for (int row = 0; row < c.layout.uniqueItems.rows; ++row) {
    writeUniqueItemRow(readUniqueItemRecord(c.reader, c.layout, row), &text);
  }
  return text;
}

std::string monsterReport(DumpContext& c) {
  std::string text = monsterReportHeading(c.path);
  for (int row = 0; row < c.layout.monsters.rows; ++row) {
    writeMonsterRow(readMonsterRecord(c.reader, c.layout, row), &text);
  }
  return text;
}

std::string uniqueMonsterReport(DumpContext& c) {
  std::string text = uniqueMonsterReportHeading(c.path);
  for (int row = 0; row < c.layout.bosses.rows; ++row) {
    UniqueMonsterRecord boss = readUniqueMonsterRecord(c.reader, c.layout, row);
    writeUniqueMonsterRow(
        boss, readAvailability(c.reader, c.layout, boss.baseType), &text);
  }
  return text;
}

// Creates `fileName`, writes the report that `build` makes and closes it.
// Prints the failure and returns false when creating, writing or closing
// fails. The report is locked, as zolt locks its log, from before it is
// emptied until it is closed: a file that a zolt logs to, or another gorvu
// writes, is one that cannot be created, and is left untouched. A report
// written is spared from then on.
bool writeReport(DumpContext& c, const std::string& fileName,
                 std::string (*build)(DumpContext&), std::FILE* out) {
  OutputFile file;
  bool created = openLockedFile(file, fileName, c.spared);
  // A device or a FIFO cannot be emptied, and needs not be; a regular file
  // that cannot be emptied is not this run's to write.
  if (created && !cutOutputFile(file, 0) && sizeOfOutputFile(file) != 0) {
    closeOutputFile(file);
    created = false;
  }
  if (!created) {
    printText(out, std::string(kReportNotCreatedText) + fileName);
    return false;
  }
  std::string text;
  appendCrLfText(build(c), &text);
  std::size_t written = 0;
  const bool wrote = writeOutputFile(file, text.data(), text.size(), &written);
  const bool closed = closeOutputFile(file);
  if (!wrote || !closed) {
    printText(out, std::string(kReportNotWrittenText) + fileName);
    return false;
  }
  c.spared.paths.push_back(fileName);
  return true;
}

}  // namespace

int runDumper(std::FILE* out) {
  Config config;
  if (!readConfig(kDumperConfigFile, kDumperConfigLines, &config)) {
    printText(out, kDumperNoConfigText);
    return 1;
  }
  if (config.gameVersion == GameVersion::kUnknownVersion) {
    printText(out, kDumperUnknownVersionText);
    printText(out, versionLineHint(config));
    printText(out, textFormHint(kDumperConfigFile, config));
    return 1;
  }
  DumpContext c;
  c.profile = selectVersionProfile(config.gameVersion);
  c.layout = tableLayoutOf(c.profile);
  c.path = config.gameExePath;
  c.spared.paths = {config.gameExePath, kDumperConfigFile};
  c.spared.standardOutput = true;
  if (!openGameExe(c.reader, config.gameExePath, c.profile.imageBaseDelta)) {
    printText(out, kNoGameFileText);
    printText(out, exePathHint(kDumperConfigFile, "gorvu", config));
    return 1;
  }
  // Tables of another release, or of no game at all, make no reports.
  const std::string mismatch = releaseMismatchOf(
      c.reader, config, ItemRowsOf::kDumper, kDumperConfigFile);
  if (!mismatch.empty()) {
    printText(out, mismatch);
    return 1;
  }
  const struct {
    const char* fileName;
    std::string (*build)(DumpContext&);
  } reports[] = {
      {"affixes.txt", affixReport},        {"items.txt", itemReport},
      {"uniqitem.txt", uniqueItemReport},  {"monsters.txt", monsterReport},
      {"bosses.txt", uniqueMonsterReport},
  };
  for (const auto& report : reports) {
    if (!writeReport(c, report.fileName, report.build, out)) return 1;
  }
  return 0;
}
