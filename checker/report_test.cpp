// report_test.cpp: the three sections of answers, from typed names to text.
#include <gtest/gtest.h>

#include "checker/answer.h"
#include "tests/checker_world.h"

namespace {

const std::string kResults = "\nResults\n~~~~~~~\n";
const std::string kInfo = "\nItem Information\n~~~~~~~~~~~~~~~~\n";

class ReportTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    world_ = new LoadedWorld(loadWorld(checkerWorld()));
  }
  static void TearDownTestSuite() { delete world_; }

  ItemReport answer(const std::string& typed,
                    GameVersion version = GameVersion::kDiablo109) {
    std::string line = typed;
    lowerAscii(&line);
    const ParseResult r =
        parseItemName(world_->tables, world_->index.names, line, &scan_);
    EXPECT_TRUE(r.parsed) << typed;
    return evaluateItem(world_->tables, world_->index, version, r.item);
  }

  static LoadedWorld* world_;
  NameScan scan_;
};

LoadedWorld* ReportTest::world_ = nullptr;

}  // namespace

TEST_F(ReportTest, ValidItemWithPrefixAndSuffix) {
  ItemReport r = answer("Keen Reed Flail of the Hawk");
  EXPECT_EQ(
      kResults + "The item keen reed flail of the hawk is a valid item.\n",
      r.results);
  EXPECT_EQ(kInfo +
                "Prefix keen qlvl: 2\nsuffix the hawk qlvl: 3\n"
                "Base item type reed flail qlvl: 5\n",
            r.itemInfo);
  EXPECT_EQ(
      "\nThe item keen reed flail of the hawk can be dropped by monsters "
      "which are at least mlvl 5 (mlvl 1 if a boss), the earliest it "
      "can drop is level 2, on normal difficulty.\n",
      r.locationInfo);
}

TEST_F(ReportTest, OneReasonByPrecedence) {
  const struct {
    const char* typed;
    std::string reason;
  } cases[] = {
      {"Hallowed Iron Maul of Ruin",
       "The combination of hallowed and ruin cannot occur on the same item.\n"},
      {"Hallowed Pale Tonic of Ruin",  // the misfits are not mentioned
       "The combination of hallowed and ruin cannot occur on the same item.\n"},
      {"Keen Flail of the Deep",
       "The qlvl of the prefix keen and the qlvl of the suffix the deep are "
       "too far apart\n"},
      {"Keen Quilted Vest of the Deep",  // the misfit is not mentioned
       "The qlvl of the prefix keen and the qlvl of the suffix the deep are "
       "too far apart\n"},
      {"Gleaming Flail of the Hawk",
       "The prefix gleaming cannot occur with the base type flail.\n"},
      {"Quilted Vest of the Hawk",
       "The suffix the hawk cannot occur with the base type quilted vest.\n"},
      {"Keen Quilted Vest of the Hawk",
       "Neither the prefix keen or the suffix the hawk can occur with the "
       "base type quilted vest.\n"},
      {"Reed Flail of Ember Dart",
       "The suffix ember dart cannot occur with the base type reed flail.\n"},
      {"Driftwood Staff of Null Hex",  // a spell on no staff
       "The suffix null hex cannot occur with the base type driftwood "
       "staff.\n"},
  };
  for (const auto& c : cases) {
    ItemReport r = answer(c.typed);
    std::string name = c.typed;
    lowerAscii(&name);
    EXPECT_EQ(
        kResults + "The item " + name + " is not a valid item.\n" + c.reason,
        r.results)
        << c.typed;
    EXPECT_EQ("", r.locationInfo) << c.typed;
  }
  EXPECT_EQ(
      "",
      answer("Keen Flail of the Deep", GameVersion::kDiablo107).locationInfo);
}

TEST_F(ReportTest, UniqueItem) {
  ItemReport r = answer("TIDECALLER");
  EXPECT_EQ(kResults + "The item tidecaller is a valid item.\n", r.results);
  EXPECT_EQ(kInfo + "Base item type tidecaller qlvl: 30\n", r.itemInfo);
  // No boss makes items at 30: only the Deep Wyrm (mlvl 34) drops it.
  EXPECT_EQ(
      "\nThe item tidecaller can be dropped by monsters which are at "
      "least mlvl 34 (no boss drops it), the earliest it can drop is "
      "level 11, on normal difficulty.\n",
      r.locationInfo);
}

TEST_F(ReportTest, BareBaseItemIsItsOwnItem) {
  ItemReport r = answer("Iron Maul");
  EXPECT_EQ(kResults + "The item iron maul is a valid item.\n", r.results);
  EXPECT_EQ(kInfo + "Base item type iron maul qlvl: 20\n", r.itemInfo);
  // A plain base item is never a boss's; the lowest type of mlvl 20 or
  // more is the Fen Crawler.
  EXPECT_EQ(
      "\nThe item iron maul can be dropped by monsters which are at "
      "least mlvl 25 (no boss drops it), the earliest it can drop is "
      "level 6, on normal difficulty.\n",
      r.locationInfo);
}

TEST_F(ReportTest, SpellSuffixAndOtherVersions) {
  ItemReport r = answer("Driftwood Staff of Sparks", GameVersion::kDiablo107);
  EXPECT_EQ(kResults + "The item driftwood staff of sparks is a valid item.\n",
            r.results);
  EXPECT_EQ(kInfo +
                "suffix sparks qlvl: 10\n"
                "Base item type driftwood staff qlvl: 2\n",
            r.itemInfo);
  EXPECT_EQ(
      "\nLocation information only available for v1.09 and Hellfire 1.01\n",
      r.locationInfo);
  EXPECT_EQ(0u,
            answer("Keen Flail", GameVersion::kHellfire101)
                .locationInfo.rfind("\nThe item keen flail can be dropped", 0));
}

TEST_F(ReportTest, ItemNoMonsterCanDrop) {
  ItemReport r = answer("Tower Plate of Thorns");
  EXPECT_EQ(kResults + "The item tower plate of thorns is a valid item.\n",
            r.results);
  EXPECT_EQ(
      "\nThe item tower plate of thorns cannot be dropped by monsters "
      "on any difficulty.\n",
      r.locationInfo);
}

// The drop estimate as monsters drop items: affixes of qlvl q from mlvl q to
// 2q + 1, the base's qlvl at most the mlvl plus the difficulty's bonus, a
// spell from twice its staff level with no upper limit.
TEST_F(ReportTest, DropLocations) {
  const struct {
    const char* typed;
    const char* says;
  } cases[] = {
      // The base's qlvl 5 raises the mlvl of the suffix's qlvl 3.
      {"Reed Flail of the Hawk",
       "at least mlvl 5 (mlvl 1 if a boss), the earliest it can drop is "
       "level 2, on normal difficulty.\n"},
      // 20 - 15 = 5 fits the bound 2 x 3 + 1 on nightmare.
      {"Iron Maul of the Hawk",
       "at least mlvl 5 (mlvl 1 if a boss), the earliest it can drop is "
       "level 2, on nightmare difficulty.\n"},
      // A prefix with a spell is never too far from it; the prefix's qlvl 12
      // is the need: the Fen Crawler (mlvl 25), and the boss Old Mossjaw
      // (type mlvl 9, items at 13) on level 3.
      {"Hallowed Driftwood Staff of Ember Dart",
       "at least mlvl 25 (mlvl 9 if a boss), the earliest it can drop is "
       "level 3, on normal difficulty.\n"},
      // Staff level 2 needs item level 4, and no boss drops a staff with a
      // spell alone: the Bog Wight (mlvl 5) on level 2.
      {"Driftwood Staff of Ember Dart",
       "at least mlvl 5 (no boss drops it), the earliest it can drop is "
       "level 2, on normal difficulty.\n"},
      // Staff level 10 needs item level 20: the Fen Crawler (mlvl 25) on
      // level 6.
      {"Driftwood Staff of Sparks",
       "at least mlvl 25 (no boss drops it), the earliest it can drop is "
       "level 6, on normal difficulty.\n"},
      // Qlvl 45 needs mlvl 45 to 91: no monster reaches it.
      {"Reed Flail of the Deep",
       " cannot be dropped by monsters on any difficulty.\n"},
  };
  for (const auto& c : cases) {
    ItemReport r = answer(c.typed);
    EXPECT_NE(std::string::npos, r.results.find(" is a valid item."))
        << c.typed;
    const std::string& location = r.locationInfo;
    EXPECT_TRUE(location.size() >= std::string(c.says).size() &&
                location.compare(location.size() - std::string(c.says).size(),
                                 std::string::npos, c.says) == 0)
        << c.typed << "\n"
        << location;
  }
}
