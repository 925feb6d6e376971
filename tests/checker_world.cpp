// checker_world.cpp: the checker tests' world.
#include "tests/checker_world.h"

#include <gtest/gtest.h>

#include "checker/extract.h"
#include "tests/test_files.h"

GameFileRows checkerWorld(GameVersion version) {
  GameFileRows w;
  w.version = version;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo
  w.prefixes = {
      {"Keen", 2, 0x10, 0x10, 0, 0},
      {"Gleaming", 5, 0, 0, 0x10, 0},
      {"Hallowed", 12, 0x11, 0x11, 0x11, 1},
      {"Fine", 4, 0, 0x10, 0, 0},
      {"Fine", 6, 0, 0, 0x10, 0},
      {"Brute", 40, 0, 0x10, 0, 0},
      {"Mighty", 50, 0, 0x10, 0, 0},
  };
  w.suffixes = {
      {"the Hawk", 3, 0x10, 0x10, 0, 0},  {"the Deep", 45, 0x11, 0x11, 0x11, 0},
      {"Ruin", 24, 0x11, 0x11, 0x11, 16}, {"Sparks", 8, 0x10, 0, 0, 0},
      {"the Fox", 25, 0, 0x10, 0, 0},     {"Thorns", 12, 0, 0, 0x10, 0},
  };
  w.items = {
      {"Flail", 2, 3},        {"Reed Flail", 2, 5},
      {"Quilted Vest", 6, 1}, {"Driftwood Staff", 10, 2},
      {"Pale Tonic", 0, 1},   {"Iron Maul", 4, 20},
      {"Heron Bow", 3, 6},    {"Tower Plate", 9, 60},
  };
  w.uniqueItems = {{"Tidecaller", 30}, {"Ruin", 40}};
  w.spells = {{"Sparks", 10}, {"Ember Dart", 2}, {"Null Hex", 255}};
  // Monster type 0 is not activated and drops nothing, so the boss rows
  // left zero (base type 0) appear only as quest rows 0 to 9, which drop
  // items at 5 whatever their type's treasure says. Each type lives on the
  // five levels from its first.
  w.monsters = {{"Grave Moth", 0, 1, 0},
                {"Ash Lurker", 4, 9, 1},
                {"Fen Crawler", 10, 25, 1},
                {"Bog Wight", 2, 5, 1},
                {"Deep Wyrm", 20, 34, 1}};
  w.monsters[0].treasure = kTreasureNone;
  // Corwen's byte 18 (its minimum damage) is not 0.
  w.bosses.resize(10);
  w.bosses.push_back({"Old Mossjaw", 1, 3, 0});
  w.bosses.push_back({"Corwen", 2, 6, 1});
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  return w;
}

GameTables loadTables(const GameFileRows& rows) {
  TempDir dir;
  writeGameFile(dir.file("game.exe"), rows);
  Config config;
  config.gameVersion = rows.version;
  config.gameExePath = dir.file("game.exe");
  GameTables tables;
  std::FILE* sink = openScratchFile(dir, "progress.txt");
  if (sink == nullptr) return tables;
  EXPECT_TRUE(extractGameTables(config, selectVersionProfile(rows.version),
                                sink, &tables));
  std::fclose(sink);
  return tables;
}

LoadedWorld loadWorld(const GameFileRows& rows) {
  LoadedWorld world;
  world.tables = loadTables(rows);
  world.index =
      buildCheckerIndex(world.tables, selectVersionProfile(rows.version));
  return world;
}

std::string extractionProgress(GameVersion version) {
  const VersionProfile p = selectVersionProfile(version);
  auto dots = [](int rows) {
    return std::string(static_cast<std::size_t>(rows), '.');
  };
  return "extracting prefix data: " + dots(p.prefixRows) +
         "\nextracting suffix data: " + dots(p.suffixRows) +
         "\nextracting item data: " + dots(p.checkerItemRows) +
         "\nextracting unique item data: " + dots(p.uniqueItemRows) +
         "\nextracting monster data: " + dots(p.monsterRows) +
         "\nextracting unique monster data: " + dots(p.bossRows) +
         "\nextracting spell data: " + dots(p.spellRows);
}
