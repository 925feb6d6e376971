// item_source_index.cpp: what the sources of every item of one table need,
// counted once after the extraction.
#include <algorithm>
#include <string_view>
#include <utility>

#include "checker/item_sources.h"

namespace {

constexpr int kClasses = 7;    // ItemClass values 0 to 6
constexpr int kMaxQlvl = 255;  // qlvls are single bytes
constexpr LevelSet kOneLevel = 1;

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

// Fills the same-name lists of `index`: rows grouped by full name, each
// group's findable rows in table order.
void indexSameNames(const std::vector<BaseItemEntry>& bases,
                    SourceIndex* index) {
  std::vector<std::pair<std::string_view, int>> byName;
  for (std::size_t row = 0; row < bases.size(); ++row) {
    byName.emplace_back(bases[row].name, static_cast<int>(row));
  }
  std::sort(byName.begin(), byName.end());  // by name, then by row
  index->sameName.assign(bases.size(), {0, 0});
  for (std::size_t from = 0; from < byName.size();) {
    std::size_t to = from;
    const int first = static_cast<int>(index->sameNameRows.size());
    for (; to < byName.size() && byName[to].first == byName[from].first; ++to) {
      const int row = byName[to].second;
      if (bases[static_cast<std::size_t>(row)].findable) {
        index->sameNameRows.push_back(row);
      }
    }
    const int last = static_cast<int>(index->sameNameRows.size());
    for (; from < to; ++from) {
      index->sameName[static_cast<std::size_t>(byName[from].second)] = {first,
                                                                        last};
    }
  }
}

// At character level c the slots hold the premium levels of c and of the
// premiumKeptLevelUps levels before it.
void indexPremiumLevels(const ItemSourceConstants& k, SourceIndex* index) {
  const int firstCharacter = std::max(k.firstCharacterLevel, 0);
  const int lastCharacter = std::min(k.lastCharacterLevel, kLastSetLevel);
  const int slots = std::clamp(k.premiumSlots, 0, kMaxPremiumSlots);
  for (int c = firstCharacter; c <= lastCharacter; ++c) {
    for (int kept = 0; kept <= k.premiumKeptLevelUps; ++kept) {
      if (c - kept < firstCharacter) break;
      for (int slot = 0; slot < slots; ++slot) {
        const int p = std::clamp(
            c - kept + k.premiumSlotOffsets[static_cast<std::size_t>(slot)],
            k.firstPremiumLevel, k.lastPremiumLevel);
        if (p < 0 || p > kLastSetLevel) continue;
        index->premiumCharacterLevels[static_cast<std::size_t>(p)] |= kOneLevel
                                                                      << c;
      }
    }
  }
}

}  // namespace

SourceIndex buildSourceIndex(const GameTables& tables,
                             const VersionProfile& profile) {
  SourceIndex index;
  index.roll = profile.affixRoll;
  for (int good = 0; good < 2; ++good) {
    for (int slot = 0; slot < kClasses; ++slot) {
      const auto c = static_cast<ItemClass>(slot);
      const auto at = [&](auto& table) -> QlvlCounts& {
        return table[static_cast<std::size_t>(good)]
                    [static_cast<std::size_t>(slot)];
      };
      at(index.prefixesBelow) = countBelow(tables.prefixes, [&](const auto& a) {
        const bool charges =
            c == ItemClass::kStaff && a.power == profile.affixRoll.chargesPower;
        return affixOccursOn(a, c) && !(good && a.cursed) && !charges;
      });
      at(index.suffixesBelow) = countBelow(tables.suffixes, [&](const auto& a) {
        return affixOccursOn(a, c) && !(good && a.cursed) &&
               a.comboGroup != profile.affixRoll.goodAndEvil;
      });
    }
  }
  index.goodStaffPrefixesBelow =
      countBelow(tables.prefixes, [](const AffixEntry& a) {
        return affixOccursOn(a, ItemClass::kStaff) && !a.cursed;
      });
  // The rows that fit with onlyGood on are among those that fit with it
  // off, so a plain roll that holds either way holds with it on: the one
  // answer serves a normal monster and a boss.
  for (int slot = 0; slot < kClasses; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    const QlvlCounts& prefixes = index.prefixesBelow[1][s];
    const QlvlCounts& suffixes = index.suffixesBelow[1][s];
    for (int i = 0; i < kItemLevels; ++i) {
      const int lo = slot == static_cast<int>(ItemClass::kStaff)
                         ? i >> 1
                         : std::min(i >> 1, kAffixWindowFloorCap);
      index.plainLevels[s][static_cast<std::size_t>(i)] =
          !anyQlvlBetween(prefixes, lo, i) || !anyQlvlBetween(suffixes, lo, i);
    }
  }
  if (!profile.hasItemSources) return index;
  index.hasSources = true;
  index.constants = profile.itemSources;
  index.staffNeedsSpell = profile.staffNeedsSpell;
  indexSameNames(tables.baseItems, &index);
  index.uniqueBaseQlvl = uniqueFindableQlvlOf(tables);
  indexPremiumLevels(index.constants, &index);
  return index;
}
