// droppers.cpp: the droppers of the tables, and a sparse table of range
// minima over the monster types' mlvls beside the bosses sorted by level.
#include "checker/droppers.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

#include "checker/tables.h"

namespace {

// The dungeon level on which the game places boss `row`, or 0 when it
// places it nowhere.
int bossLevel(const BossEntry& boss, int row, const MonsterEntry& type,
              const VersionProfile& profile) {
  if (row < profile.questBossRows) {
    return profile.questBossLevels[static_cast<std::size_t>(row)];
  }
  const bool typeLivesThere = type.available != 0 &&
                              type.firstLevel <= boss.level &&
                              boss.level <= type.lastLevel;
  return boss.level != 0 && typeLivesThere ? boss.level : 0;
}

std::vector<std::array<int, DropperIndex::kMlvls>> typeMinimaOf(
    const std::vector<Dropper>& droppers) {
  constexpr int n = DropperIndex::kMlvls;
  std::array<int, n> level;
  level.fill(DropperIndex::kNoLevel);
  for (const Dropper& d : droppers) {
    if (d.isBoss || d.itemLevel < 0 || d.itemLevel >= n) continue;
    int& at = level[static_cast<std::size_t>(d.itemLevel)];
    at = std::min(at, d.level);
  }
  std::vector<std::array<int, n>> minima{level};
  for (int span = 1; 2 * span <= n; span *= 2) {
    const std::array<int, n>& half = minima.back();
    std::array<int, n> whole;
    whole.fill(DropperIndex::kNoLevel);
    for (int m = 0; m + 2 * span <= n; ++m) {
      whole[static_cast<std::size_t>(m)] =
          std::min(half[static_cast<std::size_t>(m)],
                   half[static_cast<std::size_t>(m + span)]);
    }
    minima.push_back(whole);
  }
  return minima;
}

// Per base row, the lowest qlvl of a findable row with the same full name.
std::vector<int> baseFindableQlvlOf(const std::vector<BaseItemEntry>& bases) {
  std::vector<std::pair<std::string_view, int>> byName;
  for (std::size_t row = 0; row < bases.size(); ++row) {
    byName.emplace_back(bases[row].name, static_cast<int>(row));
  }
  std::sort(byName.begin(), byName.end());
  std::vector<int> lowest(bases.size(), kNeverFound);
  for (std::size_t from = 0; from < byName.size();) {
    std::size_t to = from;
    int qlvl = kNeverFound;
    for (; to < byName.size() && byName[to].first == byName[from].first;
         ++to) {
      const BaseItemEntry& base =
          bases[static_cast<std::size_t>(byName[to].second)];
      if (base.findable) qlvl = std::min(qlvl, base.qlvl);
    }
    for (; from < to; ++from) {
      lowest[static_cast<std::size_t>(byName[from].second)] = qlvl;
    }
  }
  return lowest;
}

// Per unique row, the lowest qlvl of a findable base row with its itemId.
std::vector<int> uniqueFindableQlvlOf(const GameTables& tables) {
  std::array<int, 256> byItemId;
  byItemId.fill(kNeverFound);
  for (const BaseItemEntry& base : tables.baseItems) {
    if (!base.findable || base.itemId < 0 || base.itemId > 255) continue;
    int& at = byItemId[static_cast<std::size_t>(base.itemId)];
    at = std::min(at, base.qlvl);
  }
  std::vector<int> lowest;
  for (const UniqueItemEntry& unique : tables.uniqueItems) {
    const bool known = unique.itemId >= 0 && unique.itemId <= 255;
    lowest.push_back(
        known ? byItemId[static_cast<std::size_t>(unique.itemId)]
              : kNeverFound);
  }
  return lowest;
}

}  // namespace

std::vector<Dropper> listDroppers(const GameTables& tables,
                                  const VersionProfile& profile) {
  std::vector<Dropper> droppers;
  for (const MonsterEntry& type : tables.monsters) {
    const bool drops =
        type.available != 0 && type.firstLevel <= type.lastLevel &&
        (type.treasure & (kTreasureNone | kTreasureBossOnly)) == 0;
    if (drops) droppers.push_back({type.firstLevel, type.mlvl, type.mlvl});
  }
  for (std::size_t row = 0; row < tables.bosses.size(); ++row) {
    const BossEntry& boss = tables.bosses[row];
    if (boss.baseType < 0 ||
        boss.baseType >= static_cast<int>(tables.monsters.size())) {
      continue;
    }
    const MonsterEntry& type =
        tables.monsters[static_cast<std::size_t>(boss.baseType)];
    if ((type.treasure & kTreasureNone) != 0) continue;
    const int level = bossLevel(boss, static_cast<int>(row), type, profile);
    if (level == 0) continue;
    Dropper d;
    d.level = level;
    d.isBoss = true;
    d.itemLevel = type.mlvl + 4;
    // The base is picked by the boss's level byte, even for a quest boss.
    d.baseLevel = boss.level != 0 ? 2 * boss.level : type.mlvl + 5;
    if ((type.treasure & kTreasureBossOnly) != 0) {
      const int unique = type.treasure & kTreasureUniqueRow;
      if (unique < static_cast<int>(tables.uniqueItems.size())) {
        d.ownUnique = unique;
      }
    }
    droppers.push_back(d);
  }
  return droppers;
}

DropperIndex buildDropperIndex(const GameTables& tables,
                               const VersionProfile& profile) {
  const std::vector<Dropper> droppers = listDroppers(tables, profile);
  DropperIndex index;
  index.typeMinima = typeMinimaOf(droppers);
  for (const Dropper& d : droppers) {
    if (d.isBoss) index.bosses.push_back(d);
  }
  std::stable_sort(index.bosses.begin(), index.bosses.end(),
                   [](const Dropper& a, const Dropper& b) {
                     return a.level < b.level;
                   });
  index.baseFindableQlvl = baseFindableQlvlOf(tables.baseItems);
  index.uniqueFindableQlvl = uniqueFindableQlvlOf(tables);
  return index;
}

int earliestDropLevel(const DropperIndex& index, const DropNeed& need) {
  int best = DropperIndex::kNoLevel;
  // A monster type's two levels are its mlvl: one range of mlvls.
  const int low = std::max({need.lowItemLevel, need.lowBaseLevel, 0});
  const int high = std::min(need.highItemLevel, DropperIndex::kMlvls - 1);
  if (need.byMonsterTypes && low <= high && !index.typeMinima.empty()) {
    const auto count = static_cast<unsigned>(high - low + 1);
    const int k = std::bit_width(count) - 1;  // the largest 2^k <= count
    const auto& row = index.typeMinima[static_cast<std::size_t>(k)];
    best = std::min(row[static_cast<std::size_t>(low)],
                    row[static_cast<std::size_t>(high - (1 << k) + 1)]);
  }
  // The bosses by level: the first that can drop it, if before `best`. A
  // boss drops an item that bosses do not only when it is its own unique.
  const bool bossesMayDrop = need.byBosses || need.uniqueRow >= 0;
  for (const Dropper& boss : index.bosses) {
    if (!bossesMayDrop || boss.level >= best) break;
    if (canDrop(boss, need)) {
      best = boss.level;
      break;
    }
  }
  return best == DropperIndex::kNoLevel ? -1 : best;
}
