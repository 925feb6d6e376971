// item_sources.cpp: the shared rules of the chests and shops, and the
// sources of one item.
#include "checker/item_sources.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// At 2^62, half the 64-bit range stays free, so a 32-bit cost or two 32-bit affix values can still
// be added to a saturated product without overflow.
constexpr int64_t kSaturation = int64_t{1} << 62;
constexpr LevelSet kOneLevel = 1;

using Parts = RollParts;

// a x b, saturated at +-2^62. REQUIRES: |a|, |b| <= 2^62.
int64_t saturatedProduct(int64_t a, int64_t b) {
  // Zero must leave here, because `ub` is a divisor below.
  if (a == 0 || b == 0) return 0;
  const bool negative = (a < 0) != (b < 0);
  const auto ua = static_cast<uint64_t>(a < 0 ? -a : a);
  const auto ub = static_cast<uint64_t>(b < 0 ? -b : b);
  const auto limit = static_cast<uint64_t>(kSaturation);
  // Dividing the limit tests the size before multiplying, so the product itself cannot wrap.
  // Exactly 2^62 still passes and is returned as it is.
  if (ua > limit / ub) return negative ? -kSaturation : kSaturation;
  const auto product = static_cast<int64_t>(ua * ub);
  return negative ? -product : product;
}

// What an affix adds at its lowest: param2 > param1 rolls its value between
// min and max; otherwise the game always rolls param1, worth min value.
int64_t lowOf(const AffixEntry& affix) {
  // The smaller is taken because a row may list its min value above its max value. Equal params go
  // to the fixed case: 10 and 10 with values 100000 and 80000 give 100000.
  if (affix.param2 > affix.param1) {
    return std::min(affix.minValue, affix.maxValue);
  }
  return affix.minValue;
}

// The cost of a staff holding `charges` charges. The product comes before the division by 5, so 10
// charges at 20001 add 40002.
int64_t chargedCost(int32_t cost, int32_t charges, int32_t costPerCharge) {
  return cost + saturatedProduct(charges, costPerCharge) / 5;
}

// The value for one cost. With no multiplier, both steps are skipped and the affixes' added value
// stands alone, without the cost.
int64_t valueAt(int64_t cost, int64_t added, int64_t multipliers) {
  int64_t v = multipliers;
  if (v > 0) v = saturatedProduct(v, cost);
  // This is a second test and not an else, since a positive multiplier times a negative cost
  // arrives here negative: cost -100 times 2 is -200, and -100 / -200 truncates to 0. A zero
  // product skips the division.
  if (v < 0) v = cost / v;
  return std::max<int64_t>(added + v, 1);
}

bool isArmament(ItemClass c) {
  return c == ItemClass::kWeapon || c == ItemClass::kBow ||
         c == ItemClass::kShield || c == ItemClass::kArmor;
}

// A class that Griswold's premium stock and Wirt sell by the window roll.
bool soldAsMagic(ItemClass c) {
  return isArmament(c) || c == ItemClass::kJewelry;
}

// Whether a chest's roll at item level `lvl` can give these parts on the class. The caller checks
// the base's qlvl. Staves go first because their roll handles items with and without a spell.
bool chestHolds(const AffixRolls& rolls, ItemClass itemClass, int lvl,
                const Parts& parts) {
  if (itemClass == ItemClass::kStaff) {
    return staffRoll(rolls, lvl, false, parts);
  }
  if (parts.spell || itemClass == ItemClass::kOther) return parts.plain();
  // A plain armament needs no window without affixes, whereas a plain ring must still pass the
  // window roll below.
  if (isArmament(itemClass) && parts.plain()) return true;
  return windowRoll(rolls, itemClass,
                    windowFloor(rolls.constants, itemClass, lvl), lvl, false,
                    parts);
}

// The lowest dungeon level whose chests and barrels hold an item where
// `holds(item level)`; 0: none.
template <typename Holds>
int lowestChestLevel(const ItemSourceConstants& k, Holds&& holds) {
  // The first level that holds is returned, so the result is the lowest as long as the runs are
  // listed in ascending order. A run starting at 0 ends the list.
  for (const ChestLevels& run : k.chestLevels) {
    if (run.first == 0) break;
    for (int d = run.first; d <= run.last; ++d) {
      // The run's offset maps deeper places to lower item levels: with an offset of 7, level 23
      // rolls as item level 32.
      if (holds(2 * (d - run.levelOffset))) return d;
    }
  }
  return 0;
}

// What one base row makes, folded into the item's sources. The character
// levels of a shop that rerolls go to overCap when the lowest value is over
// its cap.
struct RowSources {
  int chestLevel = 0;
  int griswoldLevel = 0;
  LevelSet premium = 0;
  bool premiumOverCap = false;
  int adriaLevel = 0;
  LevelSet wirt = 0;
  bool wirtOverCap = false;
};

// Whether a shop with cap `cap` that keeps its last roll after `tries`
// tries (0: never) can offer an item of lowest value `value`.
bool offeredUnder(int64_t value, int cap, int tries) {
  return value <= cap || tries > 0;
}

// Tests one base row against each source on its own. The row's own class, qlvl and cost decide, so
// two rows of one name can fall on different sides of a cap.
RowSources sourcesOfRow(const SourceIndex& index, const BaseItemEntry& base,
                        const Parts& parts) {
  const ItemSourceConstants& k = index.constants;
  const ItemClass c = base.itemClass;
  const bool staff = c == ItemClass::kStaff;
  RowSources row;
  row.chestLevel = lowestChestLevel(k, [&](int lvl) {
    return base.qlvl <= lvl && chestHolds(index.rolls, c, lvl, parts);
  });
  // The basic stock has no affixes, so the base cost is the value to test. The first shop level
  // that reaches the qlvl sells it; when that is past the last one, the level stays 0.
  if (parts.plain() && (isArmament(c) || (staff && k.griswoldSellsStaves)) &&
      base.cost <= k.shopValueCap) {
    const int level = std::max(k.firstShopLevel, base.qlvl);
    if (level <= k.lastShopLevel) row.griswoldLevel = level;
  }
  const int64_t value =
      lowestValue(base.cost, parts.prefix, parts.suffix, parts.spell);
  // Premium staves are rolled with spells not allowed: the window roll.
  if ((soldAsMagic(c) || (staff && k.premiumSellsStaves)) && !parts.spell &&
      offeredUnder(value, k.shopValueCap, k.premiumTries)) {
    // Both bounds are clamped because `p` indexes premiumCharacterLevels, which has kLastSetLevel
    // + 1 entries.
    const int lastPremium = std::min(k.lastPremiumLevel, kLastSetLevel);
    for (int p = std::max(k.firstPremiumLevel, 0); p <= lastPremium; ++p) {
      // A premium level takes bases from its shifted value up to itself: with a shift of 2, qlvl 3
      // fits levels 3 to 15, as 16 >> 2 is 4. The affixes must fit between half the level and the
      // level.
      if ((p >> k.premiumBaseShift) <= base.qlvl && base.qlvl <= p &&
          windowRoll(index.rolls, c, p >> 1, p, true, parts)) {
        row.premium |=
            index.premiumCharacterLevels[static_cast<std::size_t>(p)];
      }
    }
    // This may be set while no level was found; addOffer drops empty sets before it reads the
    // flag.
    row.premiumOverCap = value > k.shopValueCap;
  }
  // Adria has no last try that would let a value over the cap through. Her roll uses twice the
  // shop level, while the base's qlvl is held to the shop level itself.
  if (staff && value <= k.shopValueCap) {
    for (int level = k.firstShopLevel; level <= k.lastShopLevel; ++level) {
      if (base.qlvl <= level &&
          staffRoll(index.rolls, 2 * level, true, parts)) {
        row.adriaLevel = level;
        break;
      }
    }
  }
  const bool wirtRolls = soldAsMagic(c) && !parts.spell;
  const bool wirtStaff = staff && k.wirtSellsStaves;
  if ((wirtRolls || wirtStaff) &&
      offeredUnder(value, k.wirtValueCap, k.wirtTries)) {
    const int lastCharacter = std::min(k.lastCharacterLevel, kLastSetLevel);
    for (int level = std::max(k.firstCharacterLevel, 0); level <= lastCharacter;
         ++level) {
      // The character level bounds the base, but twice that level bounds the affixes and the
      // spell.
      if (base.qlvl > level) continue;
      const int lvl = 2 * level;
      if (wirtStaff ? staffRoll(index.rolls, lvl, true, parts)
                    : windowRoll(index.rolls, c,
                                 windowFloor(index.rolls.constants, c, lvl),
                                 lvl, true, parts)) {
        // The shifted one has to be a LevelSet, since levels go up to 63 and would overrun an int.
        row.wirt |= kOneLevel << level;
      }
    }
    row.wirtOverCap = value > k.wirtValueCap;
  }
  return row;
}

// The lower of two levels where 0 stands for none.
int lowerLevel(int a, int b) {
  return a == 0 ? b : b == 0 ? a : std::min(a, b);
}

ShopStart shopStartOf(const ItemSourceConstants& k, int shopLevel) {
  // The test for 0 keeps a shop that does not sell the item from counting as selling it from the
  // start.
  return {shopLevel, shopLevel != 0 && shopLevel == k.firstShopLevel};
}

// Returns the whole struct, so that fromStart stays with the level it belongs to. A tie keeps `a`.
ShopStart lowerStart(const ShopStart& a, const ShopStart& b) {
  return lowerLevel(a.shopLevel, b.shopLevel) == a.shopLevel ? a : b;
}

// Adds the character levels that a row of class `c` makes at a shop.
void addOffer(LevelSet levels, bool overCap, ItemClass c, CharacterShop* shop) {
  // Leaving early keeps the class flags to rows that do make the item at this shop; otherwise a
  // row with no levels could remove the single player note.
  if (levels == 0) return;
  CharacterOffer& offer = overCap ? shop->overCap : shop->withinCap;
  offer.levels |= levels;
  offer.notJewelry |= c != ItemClass::kJewelry;
  offer.notStaff |= c != ItemClass::kStaff;
}

void addOffers(const CharacterOffer& more, CharacterOffer* into) {
  into->levels |= more.levels;
  into->notJewelry |= more.notJewelry;
  into->notStaff |= more.notStaff;
}

// A chest must reach the unique's qlvl and that of its lowest findable base: 4 and 20 need item
// level 20. The shop fields keep their empty defaults.
ItemSources uniqueSources(const GameTables& tables, const SourceIndex& index,
                          int row) {
  const ItemSourceConstants& k = index.constants;
  const UniqueItemEntry& unique =
      tables.uniqueItems[static_cast<std::size_t>(row)];
  const int baseQlvl = index.uniqueBaseQlvl[static_cast<std::size_t>(row)];
  ItemSources sources;
  sources.constants = &index.constants;
  sources.chestLevel = lowestChestLevel(
      k, [&](int lvl) { return unique.qlvl <= lvl && baseQlvl <= lvl; });
  // Quest uniques sit in consecutive rows, so the distance from the first one picks the name. Rows
  // outside the range keep an empty name.
  const int quest = row - k.firstQuestUnique;
  if (quest >= 0 && quest < kMaxQuestUniques) {
    sources.questName = k.questNames[static_cast<std::size_t>(quest)];
  }
  return sources;
}

}  // namespace

int64_t lowestValue(int32_t cost, const AffixEntry* prefix,
                    const AffixEntry* suffix, const SpellEntry* spell) {
  // Returns before valueAt, whose minimum of 1 would change a cost of 0 or less.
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
  // More charges can be the cheaper end when the cost per charge is negative: 1000 with 10 to 20
  // charges at -50 costs 900 or 800.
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
  // The range covers findable rows alone, so the parsed row may itself be absent from it while
  // others of its name are tested.
  const auto [first, last] =
      index.sameName[static_cast<std::size_t>(item.baseRow)];
  ItemSources sources;
  sources.constants = &index.constants;
  // Affixes or a spell rule this out, as does a single findable row of the name.
  sources.gamePlacesItself = parts.plain() && first == last;
  int griswoldLevel = 0;
  int adriaLevel = 0;
  for (int i = first; i < last; ++i) {
    const BaseItemEntry& base = tables.baseItems[static_cast<std::size_t>(
        index.sameNameRows[static_cast<std::size_t>(i)])];
    const RowSources row = sourcesOfRow(index, base, parts);
    sources.chestLevel = lowerLevel(sources.chestLevel, row.chestLevel);
    griswoldLevel = lowerLevel(griswoldLevel, row.griswoldLevel);
    adriaLevel = lowerLevel(adriaLevel, row.adriaLevel);
    addOffer(row.premium, row.premiumOverCap, base.itemClass, &sources.premium);
    addOffer(row.wirt, row.wirtOverCap, base.itemClass, &sources.wirt);
  }
  // Made after the loop, because whether the shop sells it from the start depends on the lowest
  // level over the rows.
  sources.griswold = shopStartOf(index.constants, griswoldLevel);
  sources.adria = shopStartOf(index.constants, adriaLevel);
  return sources;
}

// Null constants mean that the sources are unknown, which must not be reported as never made.
bool isNeverMade(const ItemSources& sources, bool cannotBeDropped) {
  return sources.constants != nullptr && cannotBeDropped &&
         !hasAnySource(sources) && !sources.gamePlacesItself;
}

bool hasAnySource(const ItemSources& s) {
  // An offer over the cap counts too, since the shop can still sell it as its last try.
  const auto offers = [](const CharacterShop& shop) {
    return shop.withinCap.levels != 0 || shop.overCap.levels != 0;
  };
  return s.chestLevel != 0 || s.griswold.shopLevel != 0 || offers(s.premium) ||
         s.adria.shopLevel != 0 || offers(s.wirt) || !s.questName.empty();
}

void addItemSources(const ItemSources& more, ItemSources* into) {
  if (more.constants == nullptr) return;  // no sources: nothing to add
  if (into->constants == nullptr) {       // none yet: the other's alone
    *into = more;
    return;
  }
  into->chestLevel = lowerLevel(into->chestLevel, more.chestLevel);
  into->griswold = lowerStart(into->griswold, more.griswold);
  into->adria = lowerStart(into->adria, more.adria);
  // The pairs hold pointers, so copying them in the loop still writes into `into`.
  for (auto [from, to] : {std::pair{&more.premium, &into->premium},
                          std::pair{&more.wirt, &into->wirt}}) {
    addOffers(from->withinCap, &to->withinCap);
    addOffers(from->overCap, &to->overCap);
  }
  if (into->questName.empty()) into->questName = more.questName;
  // One reading that the game does not place itself is enough to clear this.
  into->gamePlacesItself = into->gamePlacesItself && more.gamePlacesItself;
}
