// affix_roll.cpp: the window roll, the plain roll and a staff's roll, over
// the counts of the rows that fit each class.
#include "checker/affix_roll.h"

#include <algorithm>

namespace {

constexpr int kClasses = 7;    // ItemClass values 0 to 6
constexpr int kMaxQlvl = 255;  // qlvls are single bytes

std::size_t slotOf(ItemClass itemClass) {
  return static_cast<std::size_t>(itemClass);
}

// The counts of the rows of `affixes` that `counts` accepts.
template <typename Counts>
QlvlCounts countBelow(const std::vector<AffixEntry>& affixes, Counts&& counts) {
  QlvlCounts below{};
  for (const AffixEntry& affix : affixes) {
    if (affix.qlvl < 0 || affix.qlvl > kMaxQlvl || !counts(affix)) continue;
    ++below[static_cast<std::size_t>(affix.qlvl + 1)];
  }
  for (std::size_t k = 1; k < below.size(); ++k) below[k] += below[k - 1];
  return below;
}

bool fits(const AffixEntry& affix, ItemClass itemClass, int lo, int hi,
          bool onlyGood) {
  return affixOccursOn(affix, itemClass) && lo <= affix.qlvl &&
         affix.qlvl <= hi && !(onlyGood && affix.cursed);
}

// The window roll with onlyGood as given.
bool rollAs(const AffixRolls& rolls, ItemClass itemClass, int lo, int hi,
            bool onlyGood, const RollParts& parts) {
  if (!parts.prefix && !parts.suffix) {
    const std::size_t good = onlyGood ? 1 : 0;
    return !anyQlvlBetween(rolls.prefixesBelow[good][slotOf(itemClass)], lo,
                           hi) ||
           !anyQlvlBetween(rolls.suffixesBelow[good][slotOf(itemClass)], lo,
                           hi);
  }
  if (const AffixEntry* p = parts.prefix) {
    if (!fits(*p, itemClass, lo, hi, onlyGood)) return false;
    // A staff's window roll never gives the charges prefix.
    if (itemClass == ItemClass::kStaff &&
        p->power == rolls.constants.chargesPower) {
      return false;
    }
  }
  if (const AffixEntry* s = parts.suffix) {
    if (!fits(*s, itemClass, lo, hi, onlyGood)) return false;
    const int prefixGoodEvil = parts.prefix ? parts.prefix->comboGroup : 0;
    if ((prefixGoodEvil | s->comboGroup) == rolls.constants.goodAndEvil) {
      return false;
    }
  }
  return true;
}

}  // namespace

AffixRolls buildAffixRolls(const GameTables& tables,
                           const VersionProfile& profile) {
  AffixRolls rolls;
  rolls.constants = profile.affixRoll;
  rolls.staffNeedsSpell = profile.staffNeedsSpell;
  const AffixRollConstants& k = profile.affixRoll;
  for (std::size_t good = 0; good < 2; ++good) {
    for (int slot = 0; slot < kClasses; ++slot) {
      const auto c = static_cast<ItemClass>(slot);
      rolls.prefixesBelow[good][slotOf(c)] =
          countBelow(tables.prefixes, [&](const AffixEntry& a) {
            const bool charges =
                c == ItemClass::kStaff && a.power == k.chargesPower;
            return affixOccursOn(a, c) && !(good && a.cursed) && !charges;
          });
      rolls.suffixesBelow[good][slotOf(c)] =
          countBelow(tables.suffixes, [&](const AffixEntry& a) {
            return affixOccursOn(a, c) && !(good && a.cursed) &&
                   a.comboGroup != k.goodAndEvil;
          });
    }
  }
  rolls.goodStaffPrefixesBelow =
      countBelow(tables.prefixes, [](const AffixEntry& a) {
        return affixOccursOn(a, ItemClass::kStaff) && !a.cursed;
      });
  // The rows that fit with onlyGood on are among those that fit with it
  // off, so a plain roll that holds either way holds with it on: the one
  // answer serves a normal monster and a boss.
  for (int slot = 0; slot < kClasses; ++slot) {
    const auto c = static_cast<ItemClass>(slot);
    const QlvlCounts& prefixes = rolls.prefixesBelow[1][slotOf(c)];
    const QlvlCounts& suffixes = rolls.suffixesBelow[1][slotOf(c)];
    for (int i = 0; i < kItemLevels; ++i) {
      const int lo = windowFloor(k, c, i);
      rolls.plainLevels[slotOf(c)][static_cast<std::size_t>(i)] =
          !anyQlvlBetween(prefixes, lo, i) || !anyQlvlBetween(suffixes, lo, i);
    }
  }
  return rolls;
}

int windowFloor(const AffixRollConstants& k, ItemClass itemClass,
                int itemLevel) {
  const int half = itemLevel >> 1;
  return itemClass == ItemClass::kStaff ? half
                                        : std::min(half, k.windowFloorCap);
}

bool windowRoll(const AffixRolls& rolls, ItemClass itemClass, int lo, int hi,
                bool onlyGood, const RollParts& parts) {
  return rollAs(rolls, itemClass, lo, hi, onlyGood, parts) ||
         (!onlyGood && rollAs(rolls, itemClass, lo, hi, true, parts));
}

bool staffRoll(const AffixRolls& rolls, int lvl, bool onlyGood,
               const RollParts& parts) {
  if (!parts.spell) {
    return !rolls.staffNeedsSpell &&
           windowRoll(rolls, ItemClass::kStaff, lvl >> 1, lvl, onlyGood, parts);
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
  return !onlyGood || !anyQlvlBetween(rolls.goodStaffPrefixesBelow, 0, lvl);
}

bool plainRollHolds(const AffixRolls& rolls, ItemClass itemClass, int lo,
                    int hi, bool onlyGood) {
  return windowRoll(rolls, itemClass, lo, hi, onlyGood, RollParts{});
}
