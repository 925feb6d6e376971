// sample_e2e_test.cpp: the sample world fills every row and shows each kind
// of answer that its comments promise.
#include <gtest/gtest.h>

#include "sample/sample_world.h"
#include "tests/checker_world.h"
#include "tests/e2e/scene.h"

namespace {

// Takes any table with size() and rows that have a name. EXPECT rather than ASSERT, so one run
// reports each unnamed row by kind and index. An empty table passes, since the loop never starts.
template <typename Table>
void expectAllNamed(const Table& table, const char* what) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    EXPECT_FALSE(table[i].name.empty()) << what << " " << i;
  }
}

}  // namespace

TEST(SampleTest, EveryRowIsNamed) {
  GameTables t = loadTables(sampleWorld());
  expectAllNamed(t.prefixes, "prefix");
  expectAllNamed(t.suffixes, "suffix");
  expectAllNamed(t.baseItems, "base item");
  expectAllNamed(t.uniqueItems, "unique item");
  expectAllNamed(t.monsters, "monster");
  expectAllNamed(t.bosses, "boss");
  expectAllNamed(t.spells, "spell");
  // The bonuses are single numbers with no name to check, so they are compared by value.
  EXPECT_EQ(15, t.nightmareBonus);
  EXPECT_EQ(30, t.hellBonus);
}

TEST(SampleTest, ShowsEachKindOfAnswer) {
  Scene scene;
  ASSERT_TRUE(writeGameFile(scene.file("sample_game.exe"), sampleWorld()));
  // The sample's own configuration is used byte for byte, not one from writeConfig, so these
  // answers depend on that file too.
  scene.write("zolt.cfg",
              readFileBytes(std::string(SAMPLE_SOURCE_DIR) + "/zolt.cfg"));
  const struct {
    const char* typed;
    const char* says;
  } cases[] = {
      {"Brinewoven Reed Flail of the Hawk", "is a valid item."},
      {"Gleaming Reed Flail",
       "The prefix gleaming cannot occur with the base type reed flail."},
      {"Keen Glass Dirk of the Deep", "are too far apart"},
      {"Hallowed Iron Maul of Ruin",
       "The combination of hallowed and ruin cannot occur on the same item."},
      {"Driftwood Staff of Tidal Surge", "suffix tidal surge qlvl: 10"},
      {"Tidecaller", "The item tidecaller is a valid item."},
  };
  for (const auto& c : cases) {
    // Each name gets a run of its own, and a rejected item still has to end with status 0. The
    // phrase may stand anywhere in the output; "is a valid item." does not match "is not a valid
    // item.", so it tells the two verdicts apart.
    ProgramResult r = scene.zolt(std::string(c.typed) + "\nexit\n");
    EXPECT_EQ(0, r.status) << c.typed;
    EXPECT_NE(std::string::npos, r.output.find(c.says)) << c.typed << "\n"
                                                        << r.output;
  }
}
