// drop_estimate.cpp: the difficulty, the lowest monster level and the
// earliest dungeon level for a drop, as v1.09 and Hellfire make items.
//
// A dropper makes an item at its item level i and picks the base by its
// base level s plus the difficulty's bonus: the base needs a findable row
// of its name with a qlvl up to that; each affix of qlvl q needs
// low <= q <= i, where low is i / 2 on a staff and min(i / 2, 25)
// elsewhere; a spell needs max(1, i / 2) of at least its staff level.
#include "checker/drop_estimate.h"

#include <algorithm>
#include <initializer_list>

namespace {

// What an item asks of a dropper; the base level that `need` asks for
// comes from lowestBaseQlvl less the difficulty's bonus.
struct ItemNeed {
  DropNeed need;
  int lowestBaseQlvl = kNeverFound;  // of a findable base row it may take
  // False for a ring or amulet without affixes: the game always makes
  // them magic.
  bool dropsAtAll = true;
};

ItemNeed uniqueNeed(const CheckerIndex& index, const ResolvedItem& item) {
  ItemNeed n;
  n.need.lowItemLevel = item.unique->qlvl;
  n.need.uniqueRow = item.uniqueRow;
  n.lowestBaseQlvl =
      index.droppers
          .uniqueFindableQlvl[static_cast<std::size_t>(item.uniqueRow)];
  return n;
}

ItemNeed magicNeed(const CheckerIndex& index, const ResolvedItem& item) {
  ItemNeed n;
  n.lowestBaseQlvl =
      index.droppers.baseFindableQlvl[static_cast<std::size_t>(item.baseRow)];
  const ItemClass itemClass = item.base->itemClass;
  const bool staff = itemClass == ItemClass::kStaff;
  const bool prefixCursed = item.prefix != nullptr && item.prefix->cursed;
  if (staff && item.spell == nullptr && index.droppers.staffNeedsSpell) {
    n.dropsAtAll = false;  // every staff that monsters drop has a spell
    return n;
  }
  if (isBareBase(item)) {
    // The game rolls affixes for a monster's item as for a chest's. A
    // normal monster may skip that roll for weapons, bows, shields and
    // armor, but not for staves and jewelry, which stay plain only where
    // the roll gives no affix; a boss always rolls, and never drops gold,
    // potions or scrolls.
    const auto slot = static_cast<std::size_t>(itemClass);
    const AffixRolls& rolls = index.sources.rolls;
    n.need.byBosses = itemClass != ItemClass::kOther;
    n.need.bossPlainLevels = &rolls.plainLevels[slot];
    if (staff || itemClass == ItemClass::kJewelry) {
      n.need.typePlainLevels = &rolls.plainLevels[slot];
    }
    return n;
  }
  if (item.spell != nullptr) {
    // A prefix beside a spell needs only to be within the item level.
    const int staffQlvl = item.spell->staffQlvl;
    n.need.lowItemLevel = staffQlvl <= 1 ? 0 : 2 * staffQlvl;
    if (item.prefix != nullptr) {
      n.need.lowItemLevel = std::max(n.need.lowItemLevel, item.prefix->qlvl);
    }
    n.need.byBosses = item.prefix != nullptr && !prefixCursed;
    return n;
  }
  const bool suffixCursed = item.suffix != nullptr && item.suffix->cursed;
  int highest = 0;
  int lowest = kNoLevelLimit;
  for (const AffixEntry* affix : {item.prefix, item.suffix}) {
    if (affix == nullptr) continue;
    highest = std::max(highest, affix->qlvl);
    lowest = std::min(lowest, affix->qlvl);
  }
  n.need.lowItemLevel = highest;
  // low <= lowest holds for every i up to 2 x lowest + 1; off a staff, low
  // stops at 25, so an affix of qlvl 25 or more sets no upper limit.
  if (staff || lowest < index.sources.rolls.constants.windowFloorCap) {
    n.need.highItemLevel = 2 * lowest + 1;
  }
  n.need.byBosses = !prefixCursed && !suffixCursed;
  return n;
}

// The lower of two figures where -1 stands for none.
int lowerFigure(int a, int b) { return a < 0 ? b : b < 0 ? a : std::min(a, b); }

}  // namespace

DropEstimate estimateDropOfAny(const GameTables& tables,
                               const CheckerIndex& index,
                               std::span<const ResolvedItem> items,
                               std::vector<DropNeed>* needs) {
  DropEstimate estimate;
  needs->clear();
  if (index.droppers.typeMinima.empty()) return estimate;
  const struct {
    Difficulty difficulty;
    int bonus;
  } difficulties[] = {{Difficulty::kNormal, 0},
                      {Difficulty::kNightmare, tables.nightmareBonus},
                      {Difficulty::kHell, tables.hellBonus}};
  for (const auto& d : difficulties) {
    for (const ResolvedItem& item : items) {
      ItemNeed n = item.unique != nullptr ? uniqueNeed(index, item)
                                          : magicNeed(index, item);
      if (!n.dropsAtAll) continue;
      n.need.lowBaseLevel = n.lowestBaseQlvl - d.bonus;
      const DropSummary summary = summarizeDrop(index.droppers, n.need);
      if (summary.earliestLevel < 0) continue;
      estimate.earliestLevel =
          estimate.droppable
              ? std::min(estimate.earliestLevel, summary.earliestLevel)
              : summary.earliestLevel;
      estimate.droppable = true;
      estimate.difficulty = d.difficulty;
      estimate.typeMlvl = lowerFigure(estimate.typeMlvl, summary.typeMlvl);
      estimate.bossMlvl = lowerFigure(estimate.bossMlvl, summary.bossMlvl);
      needs->push_back(n.need);
    }
    if (estimate.droppable) break;
  }
  return estimate;
}

DropEstimate estimateDrop(const GameTables& tables, const CheckerIndex& index,
                          const ResolvedItem& item, const Verdict& verdict) {
  if (!isValid(verdict)) return {};
  std::vector<DropNeed> needs;
  return estimateDropOfAny(tables, index, std::span(&item, 1), &needs);
}
