// item_sources.cpp: the shared rules of the chests and shops, and the
// sources of one item.
#include "checker/item_sources.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

constexpr int64_t kSaturation = int64_t{1} << 62;
constexpr LevelSet kOneLevel = 1;

int slotOf(ItemClass itemClass) { return static_cast<int>(itemClass); }

bool fits(const AffixEntry& affix, ItemClass itemClass, int lo, int hi,
          bool onlyGood) {
  return affixOccursOn(affix, itemClass) && lo <= affix.qlvl &&
         affix.qlvl <= hi && !(onlyGood && affix.cursed);
}

// The parts of an item that the sources read besides its base row.
struct Parts {
  const AffixEntry* prefix = nullptr;
  const AffixEntry* suffix = nullptr;
  const SpellEntry* spell = nullptr;
  bool plain() const { return !prefix && !suffix && !spell; }
};

// The window roll with onlyGood as given.
bool rollAs(const SourceIndex& index, ItemClass itemClass, int lo, int hi,
            bool onlyGood, const Parts& parts) {
  if (!parts.prefix && !parts.suffix) {
    const std::size_t good = onlyGood ? 1 : 0;
    const auto slot = static_cast<std::size_t>(slotOf(itemClass));
    return !anyQlvlBetween(index.prefixesBelow[good][slot], lo, hi) ||
           !anyQlvlBetween(index.suffixesBelow[good][slot], lo, hi);
  }
  if (const AffixEntry* p = parts.prefix) {
    if (!fits(*p, itemClass, lo, hi, onlyGood)) return false;
    // A staff's window roll never gives the charges prefix.
    if (itemClass == ItemClass::kStaff && p->power == index.roll.chargesPower) {
      return false;
    }
  }
  if (const AffixEntry* s = parts.suffix) {
    if (!fits(*s, itemClass, lo, hi, onlyGood)) return false;
    const int prefixGoodEvil = parts.prefix ? parts.prefix->comboGroup : 0;
    if ((prefixGoodEvil | s->comboGroup) == index.roll.goodAndEvil) {
      return false;
    }
  }
  return true;
}

// roll(): with onlyGood off, the game turns it on two times in three.
bool roll(const SourceIndex& index, ItemClass itemClass, int lo, int hi,
          bool onlyGood, const Parts& parts) {
  return rollAs(index, itemClass, lo, hi, onlyGood, parts) ||
         (!onlyGood && rollAs(index, itemClass, lo, hi, true, parts));
}

bool staffRoll(const SourceIndex& index, int lvl, bool onlyGood,
               const Parts& parts) {
  if (!parts.spell) {
    return roll(index, ItemClass::kStaff, lvl >> 1, lvl, onlyGood, parts);
  }
  if (parts.suffix || !spellOccursOnStaves(*parts.spell) ||
      parts.spell->staffQlvl > std::max(1, lvl >> 1)) {
    return false;
  }
  // Beside a spell the prefix needs only the item level, charges allowed.
  if (const AffixEntry* p = parts.prefix) {
    return affixOccursOn(*p, ItemClass::kStaff) && p->qlvl <= lvl &&
           !(onlyGood && p->cursed);
  }
  return !onlyGood || !anyQlvlBetween(index.goodStaffPrefixesBelow, 0, lvl);
}

// a x b, saturated at +-2^62. REQUIRES: |a|, |b| <= 2^62.
int64_t saturatedProduct(int64_t a, int64_t b) {
  if (a == 0 || b == 0) return 0;
  const bool negative = (a < 0) != (b < 0);
  const auto ua = static_cast<uint64_t>(a < 0 ? -a : a);
  const auto ub = static_cast<uint64_t>(b < 0 ? -b : b);
  const auto limit = static_cast<uint64_t>(kSaturation);
  if (ua > limit / ub) return negative ? -kSaturation : kSaturation;
  const auto product = static_cast<int64_t>(ua * ub);
  return negative ? -product : product;
}

// What an affix adds at its lowest: param2 > param1 rolls its value between
// min and max; otherwise the game always rolls param1, worth min value.
int64_t lowOf(const AffixEntry& affix) {
  if (affix.param2 > affix.param1) {
    return std::min(affix.minValue, affix.maxValue);
  }
  return affix.minValue;
}

int64_t chargedCost(int32_t cost, int32_t charges, int32_t costPerCharge) {
  return cost + saturatedProduct(charges, costPerCharge) / 5;
}

int64_t valueAt(int64_t cost, int64_t added, int64_t multipliers) {
  int64_t v = multipliers;
  if (v > 0) v = saturatedProduct(v, cost);
  if (v < 0) v = cost / v;
  return std::max<int64_t>(added + v, 1);
}

bool isArmament(ItemClass c) {
  return c == ItemClass::kWeapon || c == ItemClass::kBow ||
         c == ItemClass::kShield || c == ItemClass::kArmor;
}

// A class that Griswold's premium stock and Wirt sell.
bool soldAsMagic(ItemClass c) {
  return isArmament(c) || c == ItemClass::kJewelry;
}

bool chestHolds(const SourceIndex& index, ItemClass itemClass, int lvl,
                const Parts& parts) {
  if (itemClass == ItemClass::kStaff) {
    return staffRoll(index, lvl, false, parts);
  }
  if (parts.spell || itemClass == ItemClass::kOther) return parts.plain();
  if (isArmament(itemClass) && parts.plain()) return true;
  return roll(index, itemClass, std::min(lvl >> 1, 25), lvl, false, parts);
}

// What one base row makes, folded into `sources`.
struct RowSources {
  int chestLevel = 0;
  int griswoldLevel = 0;
  LevelSet premium = 0;
  int adriaLevel = 0;
  LevelSet wirt = 0;
};

RowSources sourcesOfRow(const SourceIndex& index, const BaseItemEntry& base,
                        const Parts& parts) {
  const ItemSourceConstants& k = index.constants;
  const ItemClass c = base.itemClass;
  RowSources row;
  for (int d = k.firstChestLevel; d <= k.lastChestLevel; ++d) {
    if (base.qlvl <= 2 * d && chestHolds(index, c, 2 * d, parts)) {
      row.chestLevel = d;
      break;
    }
  }
  if (parts.plain() && isArmament(c) && base.cost <= k.shopValueCap) {
    const int level = std::max(k.firstShopLevel, base.qlvl);
    if (level <= k.lastShopLevel) row.griswoldLevel = level;
  }
  const int64_t value =
      lowestValue(base.cost, parts.prefix, parts.suffix, parts.spell);
  if (soldAsMagic(c) && !parts.spell && value <= k.shopValueCap) {
    const int lastPremium = std::min(k.lastPremiumLevel, kLastSetLevel);
    for (int p = std::max(k.firstPremiumLevel, 0); p <= lastPremium; ++p) {
      if ((p >> 2) <= base.qlvl && base.qlvl <= p &&
          roll(index, c, p >> 1, p, true, parts)) {
        row.premium |=
            index.premiumCharacterLevels[static_cast<std::size_t>(p)];
      }
    }
  }
  if (c == ItemClass::kStaff && value <= k.shopValueCap) {
    for (int level = k.firstShopLevel; level <= k.lastShopLevel; ++level) {
      if (base.qlvl <= level && staffRoll(index, 2 * level, true, parts)) {
        row.adriaLevel = level;
        break;
      }
    }
  }
  if (soldAsMagic(c) && !parts.spell && value <= k.wirtValueCap) {
    const int lastCharacter = std::min(k.lastCharacterLevel, kLastSetLevel);
    for (int level = std::max(k.firstCharacterLevel, 0); level <= lastCharacter;
         ++level) {
      if (base.qlvl <= level &&
          roll(index, c, std::min(level, 25), 2 * level, true, parts)) {
        row.wirt |= kOneLevel << level;
      }
    }
  }
  return row;
}

// The lower of two levels where 0 stands for none.
int lowerLevel(int a, int b) {
  return a == 0 ? b : b == 0 ? a : std::min(a, b);
}

ShopStart shopStartOf(const ItemSourceConstants& k, int shopLevel) {
  return {shopLevel, shopLevel != 0 && shopLevel == k.firstShopLevel};
}

ItemSources uniqueSources(const GameTables& tables, const SourceIndex& index,
                          int row) {
  const ItemSourceConstants& k = index.constants;
  const UniqueItemEntry& unique =
      tables.uniqueItems[static_cast<std::size_t>(row)];
  const int baseQlvl = index.uniqueBaseQlvl[static_cast<std::size_t>(row)];
  ItemSources sources;
  sources.releaseHasSources = true;
  for (int d = k.firstChestLevel; d <= k.lastChestLevel; ++d) {
    if (unique.qlvl <= 2 * d && baseQlvl <= 2 * d) {
      sources.chestLevel = d;
      break;
    }
  }
  const int quest = row - k.firstQuestUnique;
  if (quest >= 0 && quest < kMaxQuestUniques) {
    sources.questName = k.questNames[static_cast<std::size_t>(quest)];
  }
  return sources;
}

}  // namespace

bool plainRollHolds(const SourceIndex& index, ItemClass itemClass, int lo,
                    int hi, bool onlyGood) {
  return roll(index, itemClass, lo, hi, onlyGood, Parts{});
}

int64_t lowestValue(int32_t cost, const AffixEntry* prefix,
                    const AffixEntry* suffix, const SpellEntry* spell) {
  if (!prefix && !suffix && !spell) return cost;
  int64_t added = 0;
  int64_t multipliers = 0;
  for (const AffixEntry* affix : {prefix, suffix}) {
    if (!affix) continue;
    added += lowOf(*affix);
    multipliers += affix->multiplier;
  }
  if (!spell) return valueAt(cost, added, multipliers);
  int64_t lowest =
      valueAt(chargedCost(cost, spell->fewestCharges, spell->costPerCharge),
              added, multipliers);
  if (spell->mostCharges > spell->fewestCharges) {
    lowest = std::min(lowest, valueAt(chargedCost(cost, spell->mostCharges,
                                                  spell->costPerCharge),
                                      added, multipliers));
  }
  return lowest;
}

ItemSources findItemSources(const GameTables& tables, const SourceIndex& index,
                            const ResolvedItem& item) {
  if (!index.hasSources) return {};
  if (item.unique != nullptr) {
    return uniqueSources(tables, index, item.uniqueRow);
  }
  const Parts parts{item.prefix, item.suffix, item.spell};
  const auto [first, last] =
      index.sameName[static_cast<std::size_t>(item.baseRow)];
  ItemSources sources;
  sources.releaseHasSources = true;
  sources.gamePlacesItself = parts.plain() && first == last;
  bool premiumArmament = false;
  bool wirtArmament = false;
  int griswoldLevel = 0;
  int adriaLevel = 0;
  for (int i = first; i < last; ++i) {
    const BaseItemEntry& base = tables.baseItems[static_cast<std::size_t>(
        index.sameNameRows[static_cast<std::size_t>(i)])];
    const RowSources row = sourcesOfRow(index, base, parts);
    const bool jewelry = base.itemClass == ItemClass::kJewelry;
    sources.chestLevel = lowerLevel(sources.chestLevel, row.chestLevel);
    griswoldLevel = lowerLevel(griswoldLevel, row.griswoldLevel);
    adriaLevel = lowerLevel(adriaLevel, row.adriaLevel);
    sources.premiumLevels |= row.premium;
    sources.wirtLevels |= row.wirt;
    premiumArmament |= row.premium != 0 && !jewelry;
    wirtArmament |= row.wirt != 0 && !jewelry;
  }
  sources.griswold = shopStartOf(index.constants, griswoldLevel);
  sources.adria = shopStartOf(index.constants, adriaLevel);
  sources.premiumSinglePlayer = sources.premiumLevels != 0 && !premiumArmament;
  sources.wirtSinglePlayer = sources.wirtLevels != 0 && !wirtArmament;
  return sources;
}

void mergeItemSources(const ItemSources& more, ItemSources* sources) {
  ItemSources& s = *sources;
  s.releaseHasSources |= more.releaseHasSources;
  s.chestLevel = lowerLevel(s.chestLevel, more.chestLevel);
  if (more.griswold.shopLevel != 0 &&
      lowerLevel(s.griswold.shopLevel, more.griswold.shopLevel) !=
          s.griswold.shopLevel) {
    s.griswold = more.griswold;
  }
  if (more.adria.shopLevel != 0 &&
      lowerLevel(s.adria.shopLevel, more.adria.shopLevel) !=
          s.adria.shopLevel) {
    s.adria = more.adria;
  }
  // Single player where no row of either gives it there but jewelry.
  auto singlePlayer = [](LevelSet a, bool aSingle, LevelSet b, bool bSingle) {
    return (a | b) != 0 && (a == 0 || aSingle) && (b == 0 || bSingle);
  };
  s.premiumSinglePlayer =
      singlePlayer(s.premiumLevels, s.premiumSinglePlayer, more.premiumLevels,
                   more.premiumSinglePlayer);
  s.premiumLevels |= more.premiumLevels;
  s.wirtSinglePlayer = singlePlayer(s.wirtLevels, s.wirtSinglePlayer,
                                    more.wirtLevels, more.wirtSinglePlayer);
  s.wirtLevels |= more.wirtLevels;
  if (s.questName.empty()) s.questName = more.questName;
  s.gamePlacesItself = s.gamePlacesItself && more.gamePlacesItself;
}

bool isNeverMade(const ItemSources& sources, bool cannotBeDropped) {
  return sources.releaseHasSources && cannotBeDropped &&
         !hasAnySource(sources) && !sources.gamePlacesItself;
}

bool hasAnySource(const ItemSources& s) {
  return s.chestLevel != 0 || s.griswold.shopLevel != 0 ||
         s.premiumLevels != 0 || s.adria.shopLevel != 0 || s.wirtLevels != 0 ||
         !s.questName.empty();
}
