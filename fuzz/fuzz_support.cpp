// fuzz_support.cpp: compact layouts, loaded worlds and temporary files.
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <filesystem>

#include "sample/sample_world.h"
#include "testsupport/game_file_builder.h"

VersionProfile fuzzProfile(int variant) {
  if (variant == 2) return selectVersionProfile(kDiablo109);
  if (variant == 3) return selectVersionProfile(kHellfire101);
  VersionProfile p;
  const bool wide = variant == 1;
  p.prefixTableOffset = 0;                       // 179 records of 48
  p.itemTableOffset = 8592;                      // 156 records of 76
  p.uniqueItemTableOffset = 20448;               // 90 records of 84
  p.monsterTableOffset = 28008;                  // 112 records of 128
  p.monsterAvailabilityOffset = 42344;           // 112 entries of 1 or 4
  p.monsterAvailabilityStride = wide ? 4 : 1;
  p.uniqueMonsterTableOffset = 42792;            // 97 records of 32
  p.spellTableOffset = 45896;                    // 36 records of 56
  p.imageBaseDelta = wide ? 0x401600 : 0x402200;
  p.nightmareBonusOffset = 47912;
  p.hellBonusOffset = 47913;
  return p;
}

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

GameFileRows smallWorld() {
  GameFileRows w;
  w.prefixes = {{"Fine", 4, 0, 0x10, 0}, {"Fine", 6, 0, 0, 0x10},
                {"Keen", 2, 0x10, 0x10, 0, 1}};
  w.suffixes = {{"Sparks", 8, 0x10, 0, 0, 16}, {"the Fox", 25, 0, 0x10, 0}};
  w.items = {{"Flail", 2, 3}, {"Reed Flail", 2, 5}, {"Rod", 10, 2},
             {"Vest", 6, 90}};
  w.uniqueItems = {{"Flail of Doom", 30}, {"Sparks", 40}};
  w.spells = {{"Sparks", 10}};
  w.monsters = {{"Moth", 0, 30, 0}, {"Lurker", 4, 9, 1}};
  w.bosses = {{"Old One", 1, 2, 0}};
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  return w;
}

GameTables load(const GameFileRows& rows) {
  std::string bytes = buildGameFile(rows);
  Config config;
  config.gameExePath = writeFuzzFile(
      "world", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  GameTables tables;
  extractGameTables(config, selectVersionProfile(rows.version), tables,
                    nullSink());
  std::remove(config.gameExePath.c_str());
  return tables;
}

}  // namespace

const GameTables& fuzzTables(int which) {
  static const GameTables sample = load(sampleWorld());
  static const GameTables small = load(smallWorld());
  static const GameTables empty;
  return which == 0 ? sample : which == 1 ? small : empty;
}
