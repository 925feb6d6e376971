// item_source_lines.cpp: the lines that name an item's sources.
#include <string>
#include <string_view>

#include "checker/item_sources.h"
#include "checker/text_append.h"

namespace {

// "NAME sells it from the start." or from the dungeon level two below the
// shop level, which a character reaches at twice that level in multiplayer.
void appendShopLine(std::string_view name, const ShopStart& start,
                    std::string* out) {
  if (start.shopLevel == 0) return;
  out->append(name);
  if (start.fromStart) {
    out->append(" sells it from the start.\n");
    return;
  }
  const int dungeonLevel = start.shopLevel - 2;
  out->append(" sells it once you have been to dungeon level ");
  appendInt(dungeonLevel, out);
  out->append(" (character level ");
  appendInt(2 * dungeonLevel, out);
  out->append(" in multiplayer).\n");
}

// `opening`, the character levels, " (single player)" when only jewelry
// makes it there, and ".\n".
void appendCharacterLevelLine(std::string_view opening, LevelSet levels,
                              bool singlePlayer, std::string* out) {
  if (levels == 0) return;
  out->append(opening);
  appendLevelRuns(levels, out);
  if (singlePlayer) out->append(" (single player)");
  out->append(".\n");
}

}  // namespace

void appendItemSourceLines(const ItemSources& sources, bool cannotBeDropped,
                           std::string* out) {
  if (!sources.releaseHasSources) return;
  if (sources.chestLevel != 0) {
    out->append("Chests and barrels hold it from dungeon level ");
    appendInt(sources.chestLevel, out);
    out->append(".\n");
  }
  appendShopLine("Griswold", sources.griswold, out);
  appendCharacterLevelLine("Griswold's premium items offer it at character ",
                           sources.premiumLevels, sources.premiumSinglePlayer,
                           out);
  appendShopLine("Adria", sources.adria, out);
  appendCharacterLevelLine("Wirt sells it at character ", sources.wirtLevels,
                           sources.wirtSinglePlayer, out);
  if (!sources.questName.empty()) {
    out->append("A quest gives it: ");
    out->append(sources.questName);
    out->append(".\n");
  }
  if (isNeverMade(sources, cannotBeDropped)) out->append(kNeverMadeText);
}
