// dump_world.cpp: the worked examples of the five dump reports.
#include "tests/dump_world.h"

// Pairs a small set of game rows with the exact text that the reports should give for them.
// dumpWorld builds the rows, the kExample constants hold their lines in the same order, and
// fillerRows makes the lines for the rest of a table from a kZero line. A change to a row here
// needs the same change in its constant.
GameFileRows dumpWorld(GameVersion version) {
  GameFileRows w;
  w.version = version;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {{"Brinewoven", 7, 0x10, 0x11, 0x00, 0x03, 1},
                {"Gloomspun", 1, 0x00, 0x10, 0x11, 0x1b, 0}};
  // Its name and values appear in none of the expected lines, so a report that listed this row
  // would differ from them.
  w.skippedAffix = {"Never Listed", 99, 0x11, 0x11, 0x11, 0x77, 1};
  // The last value, 5, checks that any non-zero notCursed counts as not cursed: the expected line
  // says "no".
  w.suffixes = {{"of Drizzle", 12, 0x11, 0x00, 0x01, 0x0a, 5}};
  // name, itemType, qlvl, findable
  w.items = {{"Reed Flail", 2, 5, 1},
             {"Copper Charm", 12, 10, 0},
             {"Lantern Shard", 11, 104, 2}};
  w.uniqueItems = {{"Crown of the Sunken Reeves", 17}, {"Pale Orrery", 8}};
  w.monsters = {{"Ash Lurker", 4, 9, 1}, {"Grave Moth", 9, 14, 0}};
  w.bosses = {{"Old Mossjaw", 1, 6, 0}, {"Corwen the Hollow", 0, 12, 3}};
  return w;
}

// Each occurrence byte gives two letters, high digit first: 0x10 becomes "B-", 0x11 "WT" and 0x00
// "--".
const char* const kExampleAffixPrefixRows =
    "Brinewoven        7     no    B-WT--     03\n"
    "Gloomspun         1     yes   --W-AS     1b\n";
const char* const kExampleAffixSuffixRows =
    "of Drizzle       12     no    BJ---S     0a\n";
// The three digits of 104 push the rest of that line one column right. Findable 2 reads "yes",
// just like 1.
const char* const kExampleItemRows =
    "Reed Flail                    5     yes     Weapon (W)\n"
    "Copper Charm                 10     no      Jewelery (J)\n"
    "Lantern Shard                104     yes     Other\n";
const char* const kExampleUniqueItemRows =
    "Crown of the Sunken Reeves  17\n"
    "Pale Orrery                8\n";
// The level is half the minLevel byte, rounded down, plus 1: 4 gives 3 and 9 gives 5.
const char* const kExampleMonsterRows =
    "Ash Lurker              9       3      yes\n"
    "Grave Moth             14       5      no \n";
// The last column follows the base type's activation: type 1, Grave Moth, gives "no", and type 0,
// Ash Lurker, "yes".
const char* const kExampleBossRows =
    "Old Mossjaw                  6       no \n"
    "Corwen the Hollow           12       yes\n";

const char* const kZeroAffixRow =
    "                  0     yes   ------     00\n";
const char* const kZeroItemRow =
    "                              0     no      Other\n";
const char* const kZeroUniqueItemRow = "                           0\n";
const char* const kZeroMonsterRow =
    "                        0       1      no \n";
const char* const kZeroBossRow = "                             0       yes\n";

std::string fillerRows(const char* zeroRow, const char* word, int from,
                       int to) {
  std::string text;
  for (int row = from; row < to; ++row) {
    std::string line = zeroRow;
    const std::string name = std::string(word) + " " + std::to_string(row);
    // Replaces as many characters as the name has, so the columns stay in place. The name must fit
    // into the leading blanks, or it would cover the values.
    line.replace(0, name.size(), name);
    text += line;
  }
  return text;
}
