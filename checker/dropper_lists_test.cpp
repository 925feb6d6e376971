// dropper_lists_test.cpp: line 9's lists made once for each set of drop
// needs are the lists that a fresh making gives.
#include "checker/dropper_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/answer.h"
#include "sample/sample_world.h"
#include "tests/checker_world.h"

// Every prefix, base and suffix name of the sample world together, many of
// them sharing their needs: the location section of each answer, made with
// the storage of all the answers before it, is the one made afresh.
TEST(DropperListsTest, ListsKeptForTheirNeedsAreTheListsMadeAfresh) {
  const GameFileRows rows = sampleWorld();
  const LoadedWorld world = loadWorld(rows);
  AnswerOptions options = answerOptionsOf(GameVersion::kDiablo109);
  options.nameDroppers = true;
  AnswerScratch shared;
  ItemReport report;
  NameScan scan;
  int lists = 0;
  for (std::size_t p = 0; p < 20; ++p) {
    for (std::size_t b = 0; b < 31; b += 3) {
      for (std::size_t s = 0; s < 20; s += 2) {
        std::string line = rows.prefixes[p].name + " " + rows.items[b].name +
                           " of " + rows.suffixes[s].name;
        lowerAscii(&line);
        const ParseResult parse =
            parseItemName(world.tables, world.index.names, line, &scan);
        ASSERT_TRUE(parse.parsed) << line;
        evaluateItem(world.tables, world.index, options, parse.item, &shared,
                     &report);
        AnswerScratch fresh;
        ItemReport alone;
        evaluateItem(world.tables, world.index, options, parse.item, &fresh,
                     &alone);
        EXPECT_EQ(alone.locationInfo, report.locationInfo) << line;
        if (report.locationInfo.find("drop it on") != std::string::npos) {
          ++lists;
        }
      }
    }
  }
  // Enough answers name droppers for the lists to be shared.
  EXPECT_LT(100, lists);
  EXPECT_GT(static_cast<std::size_t>(lists), shared.lists.memo.entries.size());
}
