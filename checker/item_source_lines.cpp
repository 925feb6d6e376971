// item_source_lines.cpp: the lines that name an item's sources.
#include <string>
#include <string_view>

#include "checker/item_sources.h"
#include "checker/text_append.h"

namespace {

// "NAME sells it from the start." or from the dungeon level two below the
// shop level (or the release's deeper places that count as the last shop
// level), which a character reaches at twice that level in multiplayer.
void appendShopLine(std::string_view name, const ShopStart& start,
                    std::string_view deepPlaces, std::string* out) {
  if (start.shopLevel == 0) return;
  out->append(name);
  if (start.fromStart) {
    out->append(" sells it from the start.\n");
    return;
  }
  const int dungeonLevel = start.shopLevel - 2;
  out->append(" sells it once you have been to dungeon level ");
  appendInt(dungeonLevel, out);
  out->append(deepPlaces);
  out->append(" (character level ");
  appendInt(2 * dungeonLevel, out);
  out->append(" in multiplayer).\n");
}

// What a shop that offers items at character levels says.
struct CharacterShopText {
  std::string_view opening{};
  int cap = 0;
  int tries = 0;  // 0: it never keeps a roll over its cap
  // For a staff: the class it is offered to first, and the tries before
  // other classes get it; 0: none.
  std::string_view staffClass{};
  int classTries = 0;
};

// The opening and the character levels of the rolls within the cap, or of
// those over it when there are none, then " (single player)" when only
// jewelry rows make it there, the staff class for staff rows only, the
// last-try phrase for rolls over the cap, and ".\n".
void appendCharacterShopLine(const CharacterShopText& text,
                             const CharacterShop& shop, std::string* out) {
  const bool overCap = shop.withinCap.levels == 0;
  const CharacterOffer& offer = overCap ? shop.overCap : shop.withinCap;
  if (offer.levels == 0) return;
  out->append(text.opening);
  appendLevelRuns(offer.levels, out);
  if (!offer.notJewelry) out->append(" (single player)");
  if (!offer.notStaff && text.classTries > 0) {
    out->append(", to ");
    out->append(text.staffClass);
    out->append(" (other classes only after ");
    appendInt(text.classTries, out);
    out->append(" failed tries)");
  }
  if (overCap) {
    out->append(", only as the last of ");
    appendInt(text.tries, out);
    out->append(" tries (its value is over ");
    appendInt(text.cap, out);
    out->append(")");
  }
  out->append(".\n");
}

}  // namespace

void appendItemSourceLines(const ItemSources& sources, bool cannotBeDropped,
                           std::string* out) {
  if (sources.constants == nullptr) return;
  const ItemSourceConstants& k = *sources.constants;
  if (sources.chestLevel != 0) {
    out->append("Chests and barrels hold it from dungeon level ");
    appendInt(sources.chestLevel, out);
    out->append(".\n");
  }
  appendShopLine("Griswold", sources.griswold, k.deepShopPlaces, out);
  appendCharacterShopLine(
      {.opening = "Griswold's premium items offer it at character ",
       .cap = k.shopValueCap,
       .tries = k.premiumTries},
      sources.premium, out);
  appendShopLine("Adria", sources.adria, k.deepShopPlaces, out);
  appendCharacterShopLine({.opening = "Wirt sells it at character ",
                           .cap = k.wirtValueCap,
                           .tries = k.wirtTries,
                           .staffClass = k.staffClass,
                           .classTries = k.wirtClassTries},
                          sources.wirt, out);
  if (!sources.questName.empty()) {
    out->append("A quest gives it: ");
    out->append(sources.questName);
    out->append(".\n");
  }
  if (isNeverMade(sources, cannotBeDropped)) out->append(kNeverMadeText);
}
