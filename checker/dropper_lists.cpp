// dropper_lists.cpp: naming the droppers of an item, from the dropper index.
#include "checker/dropper_lists.h"

#include <algorithm>
#include <string_view>

#include "checker/text_append.h"
#include "gamedata/config_hints.h"

namespace {

// Whether `dropper` can drop the item through any of its needs.
bool canDropAny(const Dropper& dropper, std::span<const DropNeed> needs) {
  for (const DropNeed& need : needs) {
    if (canDrop(dropper, need)) return true;
  }
  return false;
}

// Appends a dropper's name as read, each byte outside 0x20-0x7E as \xHH, or
// "row N" for a nameless one.
void appendName(std::string_view name, int row, std::string* out) {
  if (!name.empty()) {
    appendPrintableText(name, out);
    return;
  }
  *out += "row ";
  appendInt(row, out);
}

// Appends ", and N more." or ".\n" after the entries listed.
void appendListEnd(std::size_t entries, std::string* out) {
  if (entries > static_cast<std::size_t>(kDropperListEntries)) {
    *out += ", and ";
    appendInt(static_cast<int>(entries) - kDropperListEntries, out);
    *out += " more";
  }
  *out += ".\n";
}

void appendBosses(const GameTables& tables, const DropperIndex& index,
                  const DropEstimate& estimate, std::span<const DropNeed> needs,
                  DropperListScratch* scratch, std::string* out) {
  std::vector<int>& listed = scratch->entries;
  listed.clear();
  for (std::size_t i = 0; i < index.bosses.size(); ++i) {
    if (canDropAny(index.bosses[i], needs)) {
      listed.push_back(static_cast<int>(i));
    }
  }
  if (listed.empty()) return;
  auto levelThenRow = [&](int a, int b) {
    const Dropper& x = index.bosses[static_cast<std::size_t>(a)];
    const Dropper& y = index.bosses[static_cast<std::size_t>(b)];
    const int lx = earliestLevelOf(x);
    const int ly = earliestLevelOf(y);
    return lx != ly ? lx < ly : x.row < y.row;
  };
  std::sort(listed.begin(), listed.end(), levelThenRow);
  *out += "Bosses that drop it on ";
  *out += difficultyName(estimate.difficulty);
  *out += " difficulty: ";
  const std::size_t shown =
      std::min(listed.size(), static_cast<std::size_t>(kDropperListEntries));
  for (std::size_t i = 0; i < shown; ++i) {
    const Dropper& boss = index.bosses[static_cast<std::size_t>(listed[i])];
    if (i > 0) *out += ", ";
    appendName(tables.bosses[static_cast<std::size_t>(boss.row)].shownName,
               boss.row, out);
    *out += " (level ";
    appendInt(earliestLevelOf(boss), out);
    *out += ')';
  }
  appendListEnd(listed.size(), out);
}

void appendTypes(const GameTables& tables, const DropperIndex& index,
                 const DropEstimate& estimate, std::span<const DropNeed> needs,
                 DropperListScratch* scratch, std::string* out) {
  std::vector<uint32_t>& levels = scratch->groupLevels;
  std::vector<int>& firstRow = scratch->groupFirstRow;
  std::vector<int>& listed = scratch->entries;
  levels.assign(index.types.size(), 0);
  firstRow.assign(index.types.size(), 0);
  listed.clear();
  for (std::size_t i = 0; i < index.types.size(); ++i) {
    const Dropper& type = index.types[i];
    if (!canDropAny(type, needs)) continue;
    const auto group = static_cast<std::size_t>(index.typeNameGroup[i]);
    if (levels[group] == 0) {
      listed.push_back(static_cast<int>(group));
      firstRow[group] = type.row;  // the types come in table order
    }
    levels[group] |= type.levels;
  }
  if (listed.empty()) return;
  auto levelThenRow = [&](int a, int b) {
    const auto x = static_cast<std::size_t>(a);
    const auto y = static_cast<std::size_t>(b);
    const int lx = std::countr_zero(levels[x]);
    const int ly = std::countr_zero(levels[y]);
    return lx != ly ? lx < ly : firstRow[x] < firstRow[y];
  };
  std::sort(listed.begin(), listed.end(), levelThenRow);
  *out += "Monster types that drop it on ";
  *out += difficultyName(estimate.difficulty);
  *out += " difficulty: ";
  const std::size_t shown =
      std::min(listed.size(), static_cast<std::size_t>(kDropperListEntries));
  for (std::size_t i = 0; i < shown; ++i) {
    const auto group = static_cast<std::size_t>(listed[i]);
    if (i > 0) *out += ", ";
    appendName(
        tables.monsters[static_cast<std::size_t>(firstRow[group])].shownName,
        firstRow[group], out);
    *out += " (";
    appendLevelRuns(levels[group], out);
    *out += ')';
  }
  appendListEnd(listed.size(), out);
}

}  // namespace

void appendDropperLists(const GameTables& tables, const DropperIndex& index,
                        const DropEstimate& estimate,
                        std::span<const DropNeed> needs,
                        DropperListScratch* scratch, std::string* out) {
  if (!estimate.droppable) return;
  appendBosses(tables, index, estimate, needs, scratch, out);
  appendTypes(tables, index, estimate, needs, scratch, out);
}
