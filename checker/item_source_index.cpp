// item_source_index.cpp: what the sources of every item of one table need,
// counted once after the extraction.
#include <algorithm>
#include <string_view>
#include <utility>

#include "checker/item_source_index.h"

namespace {

constexpr LevelSet kOneLevel = 1;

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
  index.rolls = buildAffixRolls(tables, profile);
  if (!profile.hasItemSources) return index;
  index.hasSources = true;
  index.constants = profile.itemSources;
  indexSameNames(tables.baseItems, &index);
  index.uniqueBaseQlvl = uniqueFindableQlvlOf(tables);
  indexPremiumLevels(index.constants, &index);
  return index;
}
