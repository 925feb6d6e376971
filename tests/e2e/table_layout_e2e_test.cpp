// table_layout_e2e_test.cpp: both programs read each release's tables whole,
// up to their last rows.
#include <gtest/gtest.h>

#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

namespace {

// A world whose named rows sit at the last row of every table of the
// release: beyond the v1.09 counts under Hellfire.
GameFileRows lastRowsWorld(GameVersion version) {
  // The release's row counts come from its profile, so this one function builds a world for each
  // version, with its landmark names at the end of each table.
  const VersionProfile p = selectVersionProfile(version);
  GameFileRows w;
  w.version = version;
  // Grows a table to its full row count and hands back a reference to the final row, to be
  // assigned in place. The rows before it keep their default values.
  auto last = [](auto& table, int rows) -> auto& {
    table.resize(static_cast<std::size_t>(rows));
    return table.back();
  };
  last(w.prefixes, p.prefixRows) = {"Farthest", 5, 0x01, 0x01, 0, 0};
  last(w.suffixes, p.suffixRows) = {"the Last Row", 6, 0x01, 0, 0, 0};
  // Every base item row is named, as in a real release.
  w.items.resize(static_cast<std::size_t>(p.dumperItemRows));
  // The index makes each filler name different, "Trinket 0", "Trinket 1" and so on. This loop has
  // to run before the assignments below, or it would rename the rows they set.
  for (std::size_t i = 0; i < w.items.size(); ++i) {
    w.items[i].name = "Trinket " + std::to_string(i);
  }
  w.items[0] = {"Rod", 10, 3, 1, "Staff"};
  // Hellfire keeps its rings behind the 155 rows that v1.09 reads.
  if (p.dumperItemRows > 160) w.items[160] = {"Ring", 12, 5, 1, "Ring"};
  w.items.back() = {"Final Blade", 1, 7, 1, "Blade"};
  last(w.uniqueItems, p.uniqueItemRows) = {"Last Relic", 21};
  last(w.monsters, p.monsterRows) = {"Last Shade", 8, 30, 1};
  // The boss's base type is the index of the last monster row, 137 under Hellfire with its 138
  // types, so it points at "Last Shade".
  last(w.bosses, p.bossRows) = {"Last Warden", p.monsterRows - 1, 9};
  last(w.spells, p.spellRows) = {"Final Bolt", 7};
  return w;
}

// A run folder with lastRowsWorld(`version`) as game.exe and both
// configuration files naming it.
struct LayoutScene {
  Scene scene;
  explicit LayoutScene(GameVersion version) {
    writeConfig(
        scene,
        {.version = versionText(version), .itemInfo = "I 1", .location = "L 1"},
        kBothCfgs);
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function, which
    // GoogleTest does not allow in a constructor.
    EXPECT_TRUE(writeGameFile(scene.file("game.exe"), lastRowsWorld(version)));
  }
  std::string report(const char* name) { return scene.read(name); }
};

}  // namespace

TEST(TableLayoutE2eTest, HellfireTablesAreReadWhole) {
  LayoutScene r(GameVersion::kHellfire101);
  // The blade is refused because the suffix occurs on jewelry only, while the same suffix on the
  // ring passes. The last rows must therefore be read with their fields, not just their names.
  ProgramResult z = r.scene.zolt(
      "Farthest Ring of the Last Row\nFinal Blade of the Last Row\n"
      "Last Relic\nRod of Final Bolt\nexit\n");
  EXPECT_EQ(0, z.status);
  // 138 monster types and 100 bosses, 52 spells.
  EXPECT_NE(std::string::npos,
            z.output.find(
                "\nextracting monster data: " + std::string(138, '.') +
                "\nextracting unique monster data: " + std::string(100, '.') +
                "\nextracting spell data: " + std::string(52, '.') +
                "\nData tables built"));
  for (const char* answer :
       {"The item farthest ring of the last row is a valid item.\n",
        "The item final blade of the last row is not a valid item.\n",
        "The item last relic is a valid item.\n",
        "The item rod of final bolt is a valid item.\n"}) {
    EXPECT_NE(std::string::npos, z.output.find(answer)) << answer;
  }

  ProgramResult g = r.scene.gorvu();
  EXPECT_EQ(0, g.status);
  const std::string affixes = r.report("affixes.txt");
  // The blank line and the SUFFIXES heading straight after "Farthest" show that no prefix row
  // follows it.
  EXPECT_NE(std::string::npos,
            affixes.find("\r\nFarthest          5     no    -J-T--     00\r\n"
                         "\r\nSUFFIXES\r\n"));
  EXPECT_TRUE(
      endsWith(affixes, "\r\nthe Last Row      6     no    -J----     00\r\n"));
  // Only the last prefix and the last suffix have names, so the total of 193 line ends also counts
  // the unnamed rows before them.
  EXPECT_EQ(5 + 86 + 4 + 98, countOf(affixes, "\r\n"));
  const std::string items = r.report("items.txt");
  // The name is padded to 28 characters, 11 of its own and 17 spaces. The other reports pad to
  // their own widths.
  EXPECT_TRUE(endsWith(items, "\r\nFinal Blade" + std::string(17, ' ') +
                                  "  7     yes     Weapon (W)\r\n"));
  EXPECT_EQ(3 + 166, countOf(items, "\r\n"));
  EXPECT_TRUE(endsWith(r.report("uniqitem.txt"),
                       "\r\nLast Relic" + std::string(14, ' ') + "  21\r\n"));
  // The report puts the monster level 30 first, then 5 for the stored minimum level of 8, which is
  // not printed as it stands.
  EXPECT_TRUE(endsWith(
      r.report("monsters.txt"),
      "\r\nLast Shade" + std::string(12, ' ') + " 30       5      yes\r\n"));
  EXPECT_EQ(3 + 138, countOf(r.report("monsters.txt"), "\r\n"));
  EXPECT_TRUE(endsWith(
      r.report("bosses.txt"),
      "\r\nLast Warden" + std::string(14, ' ') + "    9       yes\r\n"));
  EXPECT_EQ(3 + 100, countOf(r.report("bosses.txt"), "\r\n"));
}

TEST(TableLayoutE2eTest, V109ReadsItsLastStaffSpell) {
  LayoutScene r(GameVersion::kDiablo109);
  ProgramResult z = r.scene.zolt("Rod of Final Bolt\nexit\n");
  EXPECT_EQ(0, z.status);
  // One dot stands for each spell row, so 37 dots mean that the table was read up to "Final Bolt",
  // which the answer then shows as a suffix with its level 7.
  EXPECT_NE(std::string::npos,
            z.output.find("\nextracting spell data: " + std::string(37, '.') +
                          "\nData tables built"));
  EXPECT_NE(std::string::npos,
            z.output.find("The item rod of final bolt is a valid item.\n"
                          "\nItem Information\n~~~~~~~~~~~~~~~~\n"
                          "suffix final bolt qlvl: 7\n"));
}
