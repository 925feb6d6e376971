// fuzz_support.cpp: compact layouts, loaded worlds and temporary files.
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <filesystem>

#include "checker/extract.h"
#include "gamedata/records.h"
#include "sample/sample_world.h"
#include "testsupport/game_file_builder.h"

// Prepares what the fuzz targets run on: version profiles with tables packed from offset 0, and
// worlds of tables with their indexes. A loaded world goes from made-up rows to a game file in the
// temp folder, back through the checker's extraction, and then into an index. fuzzWorld keeps its
// worlds in statics, so that cost falls once per process and the references stay valid between
// inputs.
VersionProfile fuzzProfile(int variant) {
  if (variant == 2) return selectVersionProfile(GameVersion::kDiablo109);
  if (variant == 3) return selectVersionProfile(GameVersion::kHellfire101);
  // The release's row counts, with its tables packed one behind the other.
  const bool wide = variant == 1;
  VersionProfile p = selectVersionProfile(wide ? GameVersion::kHellfire101
                                               : GameVersion::kDiablo109);
  uint32_t at = 0;
  // Stores the running offset, then moves it past the table, so the order of the calls is the
  // order in the file and each table starts where the one before it ends.
  auto place = [&at](uint32_t& offset, int64_t bytes) {
    offset = at;
    at += static_cast<uint32_t>(bytes);
  };
  // firstSuffixRecord already counts the prefixes and their terminating record; the + 1 leaves
  // room for one more record behind the last suffix.
  place(p.prefixTableOffset,
        (p.firstSuffixRecord + p.suffixRows + 1) * kAffixRecordSize);
  place(p.itemTableOffset, p.dumperItemRows * kItemRecordSize);
  place(p.uniqueItemTableOffset, p.uniqueItemRows * kUniqueItemRecordSize);
  place(p.monsterTableOffset, p.monsterRows * kMonsterRecordSize);
  place(p.monsterAvailabilityOffset,
        p.monsterRows * int64_t{p.monsterAvailabilityStride});
  place(p.uniqueMonsterTableOffset, p.bossRows * kUniqueMonsterRecordSize);
  place(p.spellTableOffset, p.spellRows * kSpellRecordSize);
  place(p.nightmareBonusOffset, 1);
  place(p.hellBonusOffset, 1);
  return p;
}

// Tag and process id make the name, so parallel fuzzers stay apart while a second call with the
// same tag overwrites the first file. `data` may be null when `size` is 0. The path comes back
// even if the file could not be opened, and deleting it is left to the caller.
std::string writeFuzzFile(const char* tag, const uint8_t* data,
                          std::size_t size) {
  std::string path = (std::filesystem::temp_directory_path() /
                      ("zg_fuzz_" + std::string(tag) + "_" +
                       std::to_string(getpid()) + ".bin"))
                         .string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file != nullptr) {
    if (size > 0) std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  return path;
}

std::FILE* nullSink() {
  static std::FILE* sink = std::fopen("/dev/null", "wb");
  return sink;
}

namespace {

// values_fuzzer fills these rows by position (5 items, 3 prefixes, 2 suffixes, 1 spell), so a
// changed count or order shifts the meaning of its input.
GameFileRows smallWorld() {
  GameFileRows w;
  w.prefixes = {{"Fine", 4, 0, 0x10, 0},
                {"Fine", 6, 0, 0, 0x10},
                {"Keen", 2, 0x10, 0x10, 0, 1}};
  w.suffixes = {{"Sparks", 8, 0x10, 0, 0, 16}, {"the Fox", 25, 0, 0x10, 0}};
  w.items = {{"Flail", 2, 3, 1, "Flail"},
             {"Reed Flail", 2, 5, 1, "Flail"},
             {"Rod", 10, 2, 1, "Staff"},
             {"Flail", 2, 7, 1, "Rod"},
             {"Vest", 6, 90}};
  w.uniqueItems = {{"Flail of Doom", 30}, {"Sparks", 40}};
  w.spells = {{"Sparks", 10}};
  w.monsters = {{"Moth", 0, 30, 0}, {"Lurker", 4, 9, 1}};
  w.bosses = {{"Old One", 1, 2, 0}};
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  return w;
}

GameFileRows hellfireWorld() {
  GameFileRows w = sampleWorld();
  w.version = GameVersion::kHellfire101;
  const VersionProfile p = selectVersionProfile(w.version);
  // Has to come before the writes to rows 109 and 117; the rows it adds have available 0.
  w.monsters.resize(static_cast<std::size_t>(p.monsterRows),
                    {"Unseen", 0, 60, 0});
  // name, minLevel, mlvl, available, maxLevel
  w.monsters[3] = {"Hive Bug", 32, 30, 1, 38};      // 17 to 20
  w.monsters[4] = {"Crypt Wraith", 40, 35, 1, 46};  // 21 to 24
  w.monsters[5] = {"Deep Walker", 28, 25, 1, 36};   // 15, then 17 to 19
  w.monsters[109] = {"Golem", 0, 5, 1};             // drops as a boss only
  w.monsters[117] = {"Hork Spawn", 0, 7, 1};        // never drops
  // name, baseType, level: rows 10 to 12 drop loot of their own.
  w.bosses[10] = {"Hork Demon", 1, 3, 0};
  w.bosses[11] = {"Defiler", 3, 18, 0};
  w.bosses[12] = {"Na-Krul", 4, 24, 0};
  w.bosses[13] = {"Golem Lord", 109, 3, 0};
  w.bosses[14] = {"Hive Queen", 3, 19, 0};
  return w;
}

FuzzWorld load(const GameFileRows& rows) {
  std::string bytes = buildGameFile(rows);
  Config config;
  config.gameExePath = writeFuzzFile(
      "world", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  FuzzWorld world;
  const VersionProfile profile = selectVersionProfile(rows.version);
  extractGameTables(config, profile, nullSink(), &world.tables);
  // The index is built from the tables in memory, so the file can go once extraction returns.
  std::remove(config.gameExePath.c_str());
  world.index = buildCheckerIndex(world.tables, profile);
  world.version = rows.version;
  return world;
}

}  // namespace

const FuzzWorld& fuzzWorld(int which) {
  static const FuzzWorld sample = load(sampleWorld());
  static const FuzzWorld small = load(smallWorld());
  static const FuzzWorld empty = [] {
    FuzzWorld world;
    world.index = buildCheckerIndex(world.tables, VersionProfile{});
    return world;
  }();
  switch (which) {
    case 0: return sample;
    case 1: return small;
    // Loaded when first asked for, unlike the three above, which the first call builds whatever
    // `which` is.
    case 3: {
      static const FuzzWorld hellfire = load(hellfireWorld());
      return hellfire;
    }
    case 4: {
      static const FuzzWorld v107 = [] {
        GameFileRows rows = sampleWorld();
        rows.version = GameVersion::kDiablo107;
        return load(rows);
      }();
      return v107;
    }
    default: return empty;
  }
}
