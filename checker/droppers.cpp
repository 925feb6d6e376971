// droppers.cpp: the droppers of the tables, and a sparse table of range
// minima over the monster types' mlvls beside the bosses sorted by level.
#include "checker/droppers.h"

#include <algorithm>
#include <bit>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "checker/tables.h"

namespace {

constexpr int kLevelBits = 32;

// Whether `row` is among the first `count` of a profile's `rows`.
template <std::size_t N>
bool isAmong(int row, const std::array<int, N>& rows, int count) {
  const auto end = rows.begin() + std::clamp(count, 0, static_cast<int>(N));
  return std::find(rows.begin(), end, row) != end;
}

// The dungeon levels on which monster type `row` lives: from its first to
// its last, up to the profile's deepest, when it is activated, but never on
// level 16, which holds the profile's level-16 rows whatever they say.
uint32_t typeLevels(const MonsterEntry& type, int row,
                    const VersionProfile& profile) {
  uint32_t levels = 0;
  if (type.available != 0) {
    const int last =
        std::min({type.lastLevel, profile.deepestLevel, kLevelBits - 1});
    for (int level = std::max(type.firstLevel, 1); level <= last; ++level) {
      if (level != kFixedTypesLevel) levels |= uint32_t{1} << level;
    }
  }
  if (isAmong(row, profile.levelSixteenRows, profile.levelSixteenRowCount)) {
    levels |= uint32_t{1} << kFixedTypesLevel;
  }
  return levels;
}

// Whether monster row `row` never drops items as a monster type.
bool neverDropsAsType(int row, const VersionProfile& profile) {
  return isAmong(row, profile.neverDropTypeRows, profile.neverDropTypeRowCount);
}

// The dungeon level on which the game places boss `row`, whose type lives
// on `typeLevels`, or 0 when it places it nowhere.
int bossLevel(const BossEntry& boss, int row, uint32_t typeLevels,
              const VersionProfile& profile) {
  if (row < profile.questBossRows) {
    return profile.questBossLevels[static_cast<std::size_t>(row)];
  }
  const bool typeLivesThere = boss.level > 0 && boss.level < kLevelBits &&
                              ((typeLevels >> boss.level) & 1) != 0;
  return typeLivesThere ? boss.level : 0;
}

std::vector<std::array<int, DropperIndex::kMlvls>> typeMinimaOf(
    const std::vector<Dropper>& droppers) {
  constexpr int n = DropperIndex::kMlvls;
  std::array<int, n> level;
  level.fill(DropperIndex::kNoLevel);
  for (const Dropper& d : droppers) {
    if (d.isBoss || d.itemLevel < 0 || d.itemLevel >= n) continue;
    int& at = level[static_cast<std::size_t>(d.itemLevel)];
    at = std::min(at, earliestLevelOf(d));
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
    for (; to < byName.size() && byName[to].first == byName[from].first; ++to) {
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

// The lowest mlvl of a monster type from each mlvl up.
std::array<int, DropperIndex::kMlvls + 1> nextTypeMlvlOf(
    const std::vector<Dropper>& types) {
  std::array<int, DropperIndex::kMlvls + 1> next;
  next.fill(DropperIndex::kNoMlvl);
  for (const Dropper& d : types) {
    if (d.mlvl >= 0 && d.mlvl < DropperIndex::kMlvls) {
      next[static_cast<std::size_t>(d.mlvl)] = d.mlvl;
    }
  }
  for (int m = DropperIndex::kMlvls - 1; m >= 0; --m) {
    const auto at = static_cast<std::size_t>(m);
    next[at] = std::min(next[at], next[at + 1]);
  }
  return next;
}

// Per entry of `types`, the first entry whose name as read is the same.
std::vector<int> typeNameGroupsOf(const GameTables& tables,
                                  const std::vector<Dropper>& types) {
  std::vector<int> group(types.size());
  // Each name's first type, found through an open-addressing table of
  // twice the types or more: the types come in table order.
  std::size_t size = 16;
  while (size < 2 * types.size()) size *= 2;
  std::vector<int> slots(size, -1);
  for (std::size_t i = 0; i < types.size(); ++i) {
    group[i] = static_cast<int>(i);
    const std::string& name =
        tables.monsters[static_cast<std::size_t>(types[i].row)].shownName;
    if (name.empty()) continue;
    uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (char c : name) {
      h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    for (std::size_t slot =
             static_cast<std::size_t>(h ^ (h >> 32)) & (size - 1);
         ; slot = (slot + 1) & (size - 1)) {
      const int first = slots[slot];
      if (first < 0) {
        slots[slot] = static_cast<int>(i);
        break;
      }
      const auto f = static_cast<std::size_t>(first);
      if (tables.monsters[static_cast<std::size_t>(types[f].row)].shownName ==
          name) {
        group[i] = first;
        break;
      }
    }
  }
  return group;
}

}  // namespace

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
    lowest.push_back(known ? byItemId[static_cast<std::size_t>(unique.itemId)]
                           : kNeverFound);
  }
  return lowest;
}

std::vector<Dropper> listDroppers(const GameTables& tables,
                                  const VersionProfile& profile) {
  std::vector<Dropper> droppers;
  std::vector<uint32_t> levelsOfType;
  for (std::size_t row = 0; row < tables.monsters.size(); ++row) {
    const MonsterEntry& type = tables.monsters[row];
    const uint32_t levels = typeLevels(type, static_cast<int>(row), profile);
    levelsOfType.push_back(levels);
    const bool drops =
        levels != 0 &&
        (type.treasure & (kTreasureNone | kTreasureBossOnly)) == 0 &&
        !neverDropsAsType(static_cast<int>(row), profile);
    if (!drops) continue;
    Dropper d;
    d.row = static_cast<int>(row);
    d.levels = levels;
    d.mlvl = d.itemLevel = d.baseLevel = type.mlvl;
    droppers.push_back(d);
  }
  for (std::size_t row = 0; row < tables.bosses.size(); ++row) {
    const BossEntry& boss = tables.bosses[row];
    const int ownLoot = static_cast<int>(row) - profile.firstOwnLootBoss;
    if (ownLoot >= 0 && ownLoot < profile.ownLootBossCount) continue;
    if (boss.baseType < 0 ||
        boss.baseType >= static_cast<int>(tables.monsters.size())) {
      continue;
    }
    const auto typeRow = static_cast<std::size_t>(boss.baseType);
    const MonsterEntry& type = tables.monsters[typeRow];
    const int level =
        bossLevel(boss, static_cast<int>(row), levelsOfType[typeRow], profile);
    if (level <= 0 || level >= kLevelBits) continue;
    // A boss drops items whatever its type's treasure says.
    Dropper d;
    d.row = static_cast<int>(row);
    d.levels = uint32_t{1} << level;
    d.isBoss = true;
    d.mlvl = type.mlvl;
    d.itemLevel = type.mlvl + kBossItemLevelBonus;
    // The base is picked by the boss's level byte, even for a quest boss.
    d.baseLevel = boss.level != 0 ? kBossBaseLevelFactor * boss.level
                                  : type.mlvl + kBossBaseLevelBonus;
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
  DropperIndex index;
  for (const Dropper& d : listDroppers(tables, profile)) {
    (d.isBoss ? index.bosses : index.types).push_back(d);
  }
  index.typeNameGroup = typeNameGroupsOf(tables, index.types);
  index.typeMinima = typeMinimaOf(index.types);
  index.nextTypeMlvl = nextTypeMlvlOf(index.types);
  const std::vector<Dropper>& bosses = index.bosses;
  for (std::size_t i = 0; i < bosses.size(); ++i) {
    index.bossesByLevel.push_back(static_cast<int>(i));
    if (bosses[i].ownUnique >= 0) {
      index.ownUniqueBosses.push_back(static_cast<int>(i));
    }
  }
  index.bossesByItemLevel = index.bossesByLevel;
  std::stable_sort(
      index.bossesByLevel.begin(), index.bossesByLevel.end(),
      [&](int a, int b) {
        return earliestLevelOf(bosses[static_cast<std::size_t>(a)]) <
               earliestLevelOf(bosses[static_cast<std::size_t>(b)]);
      });
  std::stable_sort(index.bossesByItemLevel.begin(),
                   index.bossesByItemLevel.end(), [&](int a, int b) {
                     return bosses[static_cast<std::size_t>(a)].itemLevel <
                            bosses[static_cast<std::size_t>(b)].itemLevel;
                   });
  std::size_t at = 0;
  for (int m = 0; m <= DropperIndex::kItemLevels; ++m) {
    while (at < index.bossesByItemLevel.size() &&
           bosses[static_cast<std::size_t>(index.bossesByItemLevel[at])]
                   .itemLevel < m) {
      ++at;
    }
    index.firstBossFromItemLevel[static_cast<std::size_t>(m)] =
        static_cast<int>(at);
  }
  index.baseFindableQlvl = baseFindableQlvlOf(tables.baseItems);
  index.uniqueFindableQlvl = uniqueFindableQlvlOf(tables);
  index.staffNeedsSpell = profile.staffNeedsSpell;
  return index;
}

namespace {

// The monster types' part of `need`: an mlvl range, as their two levels
// are their mlvl.
void summarizeTypes(const DropperIndex& index, const DropNeed& need,
                    DropSummary* summary) {
  const int low = std::max({need.lowItemLevel, need.lowBaseLevel, 0});
  const int high = std::min(need.highItemLevel, DropperIndex::kMlvls - 1);
  if (!need.byMonsterTypes || low > high || index.typeMinima.empty()) return;
  const int mlvl = index.nextTypeMlvl[static_cast<std::size_t>(low)];
  if (mlvl > high) return;
  summary->typeMlvl = mlvl;
  const auto count = static_cast<unsigned>(high - low + 1);
  const int k = std::bit_width(count) - 1;  // the largest 2^k <= count
  const auto& row = index.typeMinima[static_cast<std::size_t>(k)];
  summary->earliestLevel =
      std::min(row[static_cast<std::size_t>(low)],
               row[static_cast<std::size_t>(high - (1 << k) + 1)]);
}

// The lowest type mlvl of a boss that drops `need`, kNoMlvl when none: by
// item level, the first whose base level reaches the need's, and the bosses
// that drop their own unique.
int lowestBossMlvl(const DropperIndex& index, const DropNeed& need) {
  int lowest = DropperIndex::kNoMlvl;
  if (need.byBosses) {
    const int from =
        std::clamp(need.lowItemLevel, 0, DropperIndex::kItemLevels);
    const std::size_t end = index.bossesByItemLevel.size();
    for (auto at = static_cast<std::size_t>(
             index.firstBossFromItemLevel[static_cast<std::size_t>(from)]);
         at < end; ++at) {
      const Dropper& boss =
          index.bosses[static_cast<std::size_t>(index.bossesByItemLevel[at])];
      if (boss.itemLevel > need.highItemLevel) break;
      if (boss.baseLevel >= need.lowBaseLevel) {
        lowest = boss.mlvl;
        break;
      }
    }
  }
  if (need.uniqueRow >= 0) {
    for (int i : index.ownUniqueBosses) {
      const Dropper& boss = index.bosses[static_cast<std::size_t>(i)];
      if (boss.ownUnique == need.uniqueRow)
        lowest = std::min(lowest, boss.mlvl);
    }
  }
  return lowest;
}

// The droppers of `need` one by one: for a need whose droppers are no
// range of levels.
DropSummary scanDroppers(const DropperIndex& index, const DropNeed& need) {
  DropSummary summary;
  auto lower = [](int& held, int value) {
    if (held < 0 || value < held) held = value;
  };
  for (const std::vector<Dropper>* droppers : {&index.types, &index.bosses}) {
    for (const Dropper& d : *droppers) {
      if (!canDrop(d, need)) continue;
      lower(summary.earliestLevel, earliestLevelOf(d));
      lower(d.isBoss ? summary.bossMlvl : summary.typeMlvl, d.mlvl);
    }
  }
  return summary;
}

}  // namespace

DropSummary summarizeDrop(const DropperIndex& index, const DropNeed& need) {
  if (need.typePlainLevels != nullptr || need.bossPlainLevels != nullptr) {
    return scanDroppers(index, need);
  }
  DropSummary summary;
  summarizeTypes(index, need, &summary);
  const int bossMlvl = lowestBossMlvl(index, need);
  if (bossMlvl != DropperIndex::kNoMlvl) {
    summary.bossMlvl = bossMlvl;
    // The bosses by level: the first that can drop it, if before the
    // types' earliest.
    int best = summary.earliestLevel < 0 ? DropperIndex::kNoLevel
                                         : summary.earliestLevel;
    for (int i : index.bossesByLevel) {
      const Dropper& boss = index.bosses[static_cast<std::size_t>(i)];
      if (earliestLevelOf(boss) >= best) break;
      if (canDrop(boss, need)) {
        best = earliestLevelOf(boss);
        break;
      }
    }
    summary.earliestLevel = best;
  }
  return summary;
}
