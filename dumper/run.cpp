// run.cpp: each report is created, filled row by row and closed in turn.
#include "dumper/run.h"

#include <string>
#include <vector>

#include "dumper/rows.h"
#include "gamedata/config.h"
#include "gamedata/exe_reader.h"
#include "gamedata/records.h"
#include "gamedata/release_check.h"
#include "gamedata/table_layout.h"
#include "gamedata/text_file.h"

namespace {

struct DumpContext {
  GameExeReader reader;
  VersionProfile profile;
  TableLayout layout;
  std::string path;  // the configured executable path, as written
  // The run's own input files, which no report may overwrite.
  std::vector<std::string> inputs;
};

std::string affixReport(DumpContext& c) {
  std::string text = affixReportHeading(c.path) + prefixSectionHeading();
  auto row = [&](int, int64_t r) {
    writeAffixRow(readAffixRecord(c.reader, r), text);
  };
  walkTable(c.layout.prefixes, row);
  text += suffixSectionHeading();
  walkTable(c.layout.suffixes, row);
  return text;
}

std::string itemReport(DumpContext& c) {
  std::string text = itemReportHeading(c.path);
  const TableSpan& items = c.layout.dumperItems;
  walkTable(items, [&](int, int64_t r) {
    writeItemRow(readItemRecord(c.reader, r), text);
  });
  return text;
}

std::string uniqueItemReport(DumpContext& c) {
  std::string text = uniqueItemReportHeading(c.path);
  const TableSpan& uniques = c.layout.uniqueItems;
  walkTable(uniques, [&](int, int64_t r) {
                writeUniqueItemRow(readUniqueItemRecord(c.reader, r), text);
              });
  return text;
}

std::string monsterReport(DumpContext& c) {
  std::string text = monsterReportHeading(c.path);
  const TableSpan& monsters = c.layout.monsters;
  walkTable(monsters, [&](int row, int64_t r) {
                writeMonsterRow(readMonsterRecord(c.reader, c.profile, r, row),
                                text);
              });
  return text;
}

std::string uniqueMonsterReport(DumpContext& c) {
  std::string text = uniqueMonsterReportHeading(c.path);
  const TableSpan& bosses = c.layout.bosses;
  walkTable(bosses, [&](int, int64_t r) {
    UniqueMonsterRecord boss = readUniqueMonsterRecord(c.reader, r);
    writeUniqueMonsterRow(
        boss, readAvailability(c.reader, c.profile, boss.baseType), text);
  });
  return text;
}

// Creates `fileName`, writes the report that `build` makes and closes it.
// Prints the failure and returns false when creating, writing or closing
// fails.
bool writeReport(DumpContext& c, const std::string& fileName,
                 std::string (*build)(DumpContext&), std::FILE* out) {
  std::FILE* file = createTextFile(fileName, c.inputs);
  if (file == nullptr) {
    printText(out, "Error creating " + fileName);
    return false;
  }
  bool written = writeCrLfText(file, build(c));
  bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    printText(out, "Error writing " + fileName);
    return false;
  }
  return true;
}

}  // namespace

int runDumper(std::FILE* out) {
  Config config;
  if (!readConfig(config, kDumperConfigFile, kDumperConfigLines)) {
    printText(out, "Error opening Gorvu.cfg!\n");
    return 1;
  }
  if (config.gameVersion == kUnknownVersion) {
    printText(out, "Unknown 'Diablo Version' in Gorvu.cfg!\n");
    return 1;
  }
  DumpContext c;
  c.profile = selectVersionProfile(config.gameVersion);
  c.layout = tableLayoutOf(c.profile);
  c.path = config.gameExePath;
  c.inputs = {config.gameExePath, kDumperConfigFile};
  if (!openGameExe(c.reader, config.gameExePath, c.profile.imageBaseDelta)) {
    printText(out, "Error accessing Diablo.exe!\n");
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
      {"affixes.txt", affixReport},
      {"items.txt", itemReport},
      {"uniqitem.txt", uniqueItemReport},
      {"monsters.txt", monsterReport},
      {"bosses.txt", uniqueMonsterReport},
  };
  for (const auto& report : reports) {
    if (!writeReport(c, report.fileName, report.build, out)) return 1;
  }
  return 0;
}
