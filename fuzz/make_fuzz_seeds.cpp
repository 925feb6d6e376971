// make_fuzz_seeds.cpp: writes the seed corpus of every fuzz target into the
// folder given, one subfolder per target.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "fuzz/fuzz_support.h"
#include "sample/sample_world.h"
#include "testsupport/game_file_builder.h"

namespace {

namespace fs = std::filesystem;

// Writes hand-made starting inputs, each in the byte format that its fuzz target decodes. Seeds
// for tables, answer and prompt begin with a selector byte, config seeds are plain file text, and
// values seeds are runs of 4-byte numbers. A change to how a target reads its input, or to the
// rows of the worlds, therefore has to be matched here. Missing folders are created on the way.
void writeSeed(const fs::path& dir, const std::string& name,
               const std::string& bytes) {
  fs::create_directories(dir);
  writeBytesFile((dir / name).string(), bytes);
}

// The leading byte and the layout must agree: tables_fuzzer turns that byte back into the same
// profile and looks for the tables at its offsets.
std::string tablesSeed(int variant, const GameFileRows& rows) {
  return std::string(1, static_cast<char>(variant)) +
         buildGameFileForProfile(rows, fuzzProfile(variant));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_fuzz_seeds <corpus folder>\n", stderr);
    return 1;
  }
  const fs::path root = argv[1];
  const fs::path config = root / "config";
  writeSeed(config, "zolt.cfg",
            "Diablo Version\r\n1.09\r\nPath\r\nC:\\DIABLO\\DIABLO.EXE\r\n"
            "Show item information = 0\r\nShow location = 1\r\n");
  // A switch is the last character before the line end, here a space, so both switches stay on in
  // spite of the 0. The path keeps its spaces too.
  writeSeed(config, "bare_line_feeds.cfg",
            "V\n1.01 comment\nP\n game.exe \nA=0 \nB=0\n");
  // A line longer than kConfigLinePiece is cut there and its rest is taken as the next line, which
  // moves every later line down.
  writeSeed(config, "long_line.cfg",
            std::string(200, 'c') + "\r\n1.07\r\n\r\n" + std::string(130, 'p') +
                "\r\n");

  const fs::path tables = root / "tables";
  GameFileRows world = sampleWorld();
  writeSeed(tables, "sample_compact", tablesSeed(0, world));
  GameFileRows few;
  few.prefixes = {{"Keen", 2, 0x10, 0x11, 0x13, 3}};
  few.items = {{"Flail", 2, 3}, {"Rod", 10, 200, 0}};
  few.monsters = {{"Moth", 255, 30, 1}};
  // Old One refers to base type 200 although one monster row is given; Kept refers to row 0, the
  // Moth.
  few.bosses = {{"Old One", 200, 2, 1}, {"Kept", 0, 3, 0}};
  few.spells = {{"Sparks", 10}};
  writeSeed(tables, "few_rows_wide_stride", tablesSeed(1, few));
  writeSeed(tables, "real_layout_short",
            std::string("\x02", 1) + std::string(64, '\0'));

  const fs::path answer = root / "answer";
  // The explicit length keeps the zero byte, which as a plain C string would end the text before
  // it began.
  writeSeed(answer, "valid",
            std::string("\x00", 1) + "Brinewoven Reed Flail of the Hawk");
  writeSeed(answer, "combo",
            std::string("\x00", 1) + "Hallowed Iron Maul of Ruin");
  writeSeed(answer, "unique", std::string("\x03", 1) + "Tidecaller");
  // The literal is split because a hex escape takes in every hex digit that follows: joined, \x01
  // and the F of Fine would become one character.
  writeSeed(answer, "same_named",
            "\x01"
            "Fine Reed Flail of Sparks");
  writeSeed(answer, "spell",
            "\x01"
            "fine rod of sparks");
  writeSeed(answer, "empty_tables",
            "\x02"
            "Flail");
  writeSeed(answer, "hellfire_staff",
            "\x03"
            "Driftwood Staff of Tidal Surge");
  writeSeed(answer, "v107_valid",
            "\x04"
            "Brinewoven Reed Flail of the Hawk");

  const fs::path prompt = root / "prompt";
  // First bytes: the world is the byte modulo 5 (see fuzzWorld).
  writeSeed(prompt, "session",
            std::string("\x64", 1) +
                "Brinewoven Reed Flail of the Hawk\n"
                "Tidecaller\nKeen Glass Dirk\nexit\n");
  writeSeed(prompt, "crlf_no_exit",
            "\x70"
            "Fine Rod of Sparks\r\nVest\r");
  writeSeed(prompt, "nul_bytes", std::string("\x2E\n\0exit\n\n", 8));
  // 0x53 is 83, and 83 % 5 = 3 picks the Hellfire world, whose own version overrides the v1.07 bit
  // 0x10.
  writeSeed(prompt, "hellfire_session",
            "\x53"
            "Driftwood Staff of Tidal Surge\nBrinewoven Reed Flail\nexit\n");
  writeSeed(prompt, "v107_session",
            "\x63"
            "Brinewoven Reed Flail of the Hawk\nTidecaller\nexit\n");

  // Costs of the five base items, six numbers of each affix, the charges.
  const fs::path values = root / "values";
  // Low byte first, as values_fuzzer reads them. The unsigned cast gives negative numbers their
  // two's complement bytes: -30 becomes E2 FF FF FF.
  auto numbers = [](std::initializer_list<int32_t> list) {
    std::string bytes;
    for (int32_t n : list) {
      for (int i = 0; i < 4; ++i) {
        bytes +=
            static_cast<char>((static_cast<uint32_t>(n) >> (8 * i)) & 0xFF);
      }
    }
    return bytes;
  };
  writeSeed(values, "prices",
            numbers({50, 120, 300, 1,   800,      // costs
                     0,  1,   3,   20,  40,  0,   // Fine (weapon)
                     0,  1,   3,   10,  30,  0,   // Fine (armor)
                     0,  2,   1,   5,   2,   1,   // Keen
                     0,  1,   2,   100, 200, 2,   // Sparks
                     0,  5,   5,   -30, -10, -3,  // the Fox
                     2,  6,   50}));              // charges
  // The rows of six do not line up with the affixes, since five costs come first: the second
  // prefix, for example, gets power 2, four times INT32_MAX and multiplier -1.
  writeSeed(
      values, "extremes",
      numbers({INT32_MIN, INT32_MAX, -1,        0,         1,         INT32_MIN,
               INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN, INT32_MIN, 2,
               INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, -1,        INT32_MIN,
               INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MAX, 0,
               0,         0,         0,         0,         0,         0,
               0,         0,         0,         0,         0,         0,
               INT32_MAX, INT32_MAX, INT32_MIN}));
  return 0;
}
