// table_check.cpp: the outcome of the extraction, judged by the base item
// names that were read.
#include "checker/table_check.h"

#include "checker/texts.h"
#include "gamedata/exe_reader.h"
#include "gamedata/release_check.h"

// Counts the readable base item names and has looksLikeRelease weigh that count against the row
// total. A pass returns the success text without touching the executable. Otherwise the executable
// is reopened, and the release found there shapes both the message and the flag.
std::string tablesBuiltMessage(const Config& config, const GameTables& tables,
                               bool* readByOther) {
  if (readByOther != nullptr) *readByOther = false;
  int readable = 0;
  for (const BaseItemEntry& item : tables.baseItems) {
    if (isReadableName(item.name)) ++readable;
  }
  const int rows = static_cast<int>(tables.baseItems.size());
  if (looksLikeRelease(readable, rows)) {
    return std::string(kTablesBuiltText);
  }
  GameVersion other = GameVersion::kUnknownVersion;
  GameExeReader reader;
  // A failed open leaves `other` unknown, so the message is still built.
  if (openGameExe(reader, config.gameExePath, 0)) {
    other = releaseThatReads(reader, config.gameVersion, ItemRowsOf::kChecker);
  }
  if (readByOther != nullptr) {
    *readByOther = other != GameVersion::kUnknownVersion;
  }
  std::string text(1, '\n');
  text += releaseMismatchText(config.gameExePath, config.gameVersion, readable,
                              rows, kCheckerConfigFile, other);
  return text;
}
