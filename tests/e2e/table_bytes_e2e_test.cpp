// table_bytes_e2e_test.cpp: names of the tables that hold control bytes,
// DEL, non-ASCII bytes or a line feed reach zolt's screen and log with each
// such byte as \xHH, in every text that names them; gorvu's reports keep
// them as read.
#include <gtest/gtest.h>

#include "tests/e2e/scene.h"
#include "testsupport/game_file_builder.h"

namespace {

constexpr int W = 0x10;            // the weapon bit of an occurrence byte
constexpr int A = 0x10;            // the armor bit
constexpr int kSpellPower = 0x42;  // a unique's power that casts a spell

// Two clubs that the game shows as "Club", a prefix for armor only, one
// monster type and one boss of it, each name with bytes that a terminal
// acts on: ESC sequences (clear the screen, set the window title), CR,
// backspace, DEL, 0xFF and a line feed.
GameFileRows hostileNamesWorld() {
  GameFileRows w;
  w.version = GameVersion::kDiablo109;
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {{"Keen\x1B[2J", 5, 0, W, 0, 0, 1},
                {"Sh\xFFrp", 5, 0, 0, A, 0, 1}};
  w.suffixes = {{"the\rFox", 5, 0, W, 0, 0, 1}};
  // name, itemType, qlvl, findable, short name, itemId
  w.items = {{"Club\x1B]0;owned\x07", 1, 1, 1, "Club", 1},
             {"Club\x08\x7F\n", 1, 2, 1, "Club", 2},
             {"Rod", 10, 1, 1, "", 3}};
  // A unique staff whose power casts spell row 1, whose name the item box
  // prints.
  UniqueItemRecord spellwood{"Spellwood", 1, 3, 1};
  spellwood.powers[0] = {kSpellPower, 1, 1};
  w.uniqueItems = {spellwood};
  w.spells = {{"", 0}, {"Fire\x1B[2J\rbolt", 1, 10, 20}};
  // name, minLevel, mlvl, available
  w.monsters = {{"Imp\x1B[2J\r", 0, 5, 1}};
  // name, baseType
  w.bosses = {{"Lord\x08\x08\xFF\n", 0}};
  return w;
}

// Every byte of `text` is 0x20 to 0x7E, or a line feed (with CR before it
// when `crLf`).
bool onlyPrintable(const std::string& text, bool crLf) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x20 && byte <= 0x7E) continue;
    if (byte == '\n' && (!crLf || (i > 0 && text[i - 1] == '\r'))) continue;
    if (crLf && byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      continue;
    }
    return false;
  }
  return true;
}

}  // namespace

TEST(TableBytesTest, NamesShowEachUnprintableByteInHex) {
  Scene scene;
  ASSERT_TRUE(writeGameFile(scene.file("game.exe"), hostileNamesWorld()));
  writeConfig(scene,
              {.itemInfo = "I 1",
               .location = "L 1",
               .shownNames = "Shown names = 1",
               .suggestions = "Suggestions = 1",
               .droppers = "Droppers = 1",
               .sources = "Sources = 0",
               .gameBox = "Game box = 1"},
              kBothCfgs);
  const ProgramResult r = scene.zolt(
      "Keen\x1B[2J Club of the\rFox\nSh\xFFrp Club\nShyrp Club\nSpellwood\n"
      "exit\n",
      {"-f"});
  EXPECT_EQ(0, r.status) << r.output;
  EXPECT_TRUE(onlyPrintable(r.output, false)) << r.output;
  const std::string log = scene.read("iteminfo.txt");
  EXPECT_TRUE(onlyPrintable(log, true)) << log;
  const std::string clubs = "club\\x1B]0;owned\\x07, club\\x08\\x7F\\x0A";
  const std::vector<std::string> shown = {
      // Line 7's header, the Results, Item Information and the location
      // sentence.
      "\nThe game shows this name for 2 base items: " + clubs + ".\n",
      "The item keen\\x1B[2j club\\x1B]0;owned\\x07 of the\\x0Dfox is a valid "
      "item.\n",
      "Prefix keen\\x1B[2j qlvl: 5\nsuffix the\\x0Dfox qlvl: 5\n"
      "Base item type club\\x08\\x7F\\x0A qlvl: 2\n",
      "\nThe item keen\\x1B[2j club\\x08\\x7F\\x0A of the\\x0Dfox can be "
      "dropped",
      // Line 9's lists (row 0 of the bosses is placed by a quest).
      "Lord\\x08\\x08\\xFF\\x0A (level 4), ",
      "Monster types that drop it on normal difficulty: Imp\\x1B[2J\\x0D "
      "(levels 1-5).\n",
      // "Did you mean".
      "\nDid you mean \"sh\\xFFrp club\"?\n",
      // A reason.
      "The prefix sh\\xFFrp cannot occur with the base type "
      "club\\x1B]0;owned\\x07.\n",
      // The item box's spell charges.
      " Fire\\x1B[2J\\x0Dbolt charges\n",
  };
  for (const std::string& text : shown) {
    EXPECT_NE(std::string::npos, r.output.find(text)) << text << "\n"
                                                      << r.output;
  }
  EXPECT_NE(std::string::npos, log.find(withCrLf(shown[1]))) << log;
  EXPECT_NE(std::string::npos, log.find(withCrLf(shown[4]))) << log;

  // gorvu's reports are a dump of the tables: the names as read.
  const ProgramResult g = scene.gorvu();
  EXPECT_EQ(0, g.status) << g.output;
  EXPECT_NE(std::string::npos,
            scene.read("items.txt").find("Club\x08\x7F\r\n"));
  EXPECT_NE(std::string::npos,
            scene.read("bosses.txt").find("Lord\x08\x08\xFF\r\n"));
}
