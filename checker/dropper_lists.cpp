// dropper_lists.cpp: naming the droppers of an item, from the dropper index.
#include "checker/dropper_lists.h"

#include <algorithm>
#include <string_view>

#include "checker/text_append.h"
#include "gamedata/config_hints.h"

namespace {

// Whether `dropper` can drop the item through any of its needs.
bool canDropAny(const Dropper& dropper, std::span<const DropNeed> needs) {
  // One matching need is enough; with no needs the answer is false, and both lists stay empty.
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
  // Exactly six entries end in a plain full stop; eight give ", and 2 more.".
  if (entries > static_cast<std::size_t>(kDropperListEntries)) {
    *out += ", and ";
    appendInt(static_cast<int>(entries) - kDropperListEntries, out);
    *out += " more";
  }
  *out += ".\n";
}

// Filters the bosses in level order, so the first six kept are the ones to show and no sort is
// needed.
void appendBosses(const GameTables& tables, const DropperIndex& index,
                  const DropEstimate& estimate, std::span<const DropNeed> needs,
                  DropperListScratch* scratch, std::string* out) {
  std::vector<int>& listed = scratch->entries;
  listed.clear();
  // By level, then row: the bosses come in table order, and bossesByLevel
  // keeps that order among the bosses of one level.
  for (const int boss : index.bossesByLevel) {
    if (canDropAny(index.bosses[static_cast<std::size_t>(boss)], needs)) {
      listed.push_back(boss);
    }
  }
  // Nothing has been written yet, so an empty list leaves no heading behind.
  if (listed.empty()) return;
  *out += "Bosses that drop it on ";
  *out += difficultyName(estimate.difficulty);
  *out += " difficulty: ";
  const std::size_t shown =
      std::min(listed.size(), static_cast<std::size_t>(kDropperListEntries));
  for (std::size_t i = 0; i < shown; ++i) {
    // The list holds positions in index.bosses; the row kept in the dropper is what leads to the
    // table's name.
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

// Folds the types that can drop the item into one entry per name group, then orders the entries
// and writes the first six.
void appendTypes(const GameTables& tables, const DropperIndex& index,
                 const DropEstimate& estimate, std::span<const DropNeed> needs,
                 DropperListScratch* scratch, std::string* out) {
  std::vector<uint32_t>& levels = scratch->groupLevels;
  std::vector<int>& firstRow = scratch->groupFirstRow;
  std::vector<int>& listed = scratch->entries;
  // A group number is the position in index.types of the first type of that name, so one slot per
  // type is enough.
  levels.assign(index.types.size(), 0);
  firstRow.assign(index.types.size(), 0);
  listed.clear();
  for (std::size_t i = 0; i < index.types.size(); ++i) {
    const Dropper& type = index.types[i];
    if (!canDropAny(type, needs)) continue;
    const auto group = static_cast<std::size_t>(index.typeNameGroup[i]);
    // Zero means the group is not listed yet. This works because a type enters the index only with
    // at least one level set.
    if (levels[group] == 0) {
      listed.push_back(static_cast<int>(group));
      firstRow[group] = type.row;  // the types come in table order
    }
    // Only types that passed the test above add their levels, so a namesake that cannot drop the
    // item does not widen the entry.
    levels[group] |= type.levels;
  }
  if (listed.empty()) return;
  // The lowest set bit is the earliest level: a group with levels 3 and 5 has bits 3 and 5 set and
  // gives 3.
  auto levelThenRow = [&](int a, int b) {
    const auto x = static_cast<std::size_t>(a);
    const auto y = static_cast<std::size_t>(b);
    const int lx = std::countr_zero(levels[x]);
    const int ly = std::countr_zero(levels[y]);
    return lx != ly ? lx < ly : firstRow[x] < firstRow[y];
  };
  // Only the entries shown need their order; the rest are counted. The
  // groups' first rows differ, so the order is the full sort's.
  const std::size_t shown =
      std::min(listed.size(), static_cast<std::size_t>(kDropperListEntries));
  std::partial_sort(listed.begin(),
                    listed.begin() + static_cast<std::ptrdiff_t>(shown),
                    listed.end(), levelThenRow);
  *out += "Monster types that drop it on ";
  *out += difficultyName(estimate.difficulty);
  *out += " difficulty: ";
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

// The two plain-level pointers are compared by address, so equal contents held elsewhere count as
// another need and merely get their own list.
bool sameNeed(const DropNeed& a, const DropNeed& b) {
  return a.lowItemLevel == b.lowItemLevel &&
         a.highItemLevel == b.highItemLevel &&
         a.lowBaseLevel == b.lowBaseLevel &&
         a.byMonsterTypes == b.byMonsterTypes && a.byBosses == b.byBosses &&
         a.uniqueRow == b.uniqueRow && a.typePlainLevels == b.typePlainLevels &&
         a.bossPlainLevels == b.bossPlainLevels;
}

// Reads the same fields that sameNeed compares, so equal needs in the same order hash alike. A
// field added to one must be considered in the other.
std::uint32_t hashOf(Difficulty difficulty, std::span<const DropNeed> needs) {
  std::uint64_t h = 0x9E3779B97F4A7C15u + static_cast<unsigned>(difficulty);
  auto mix = [&h](std::uint64_t value) {
    h = (h ^ value) * 0xFF51AFD7ED558CCDu;
    h ^= h >> 31;
  };
  for (const DropNeed& n : needs) {
    // Going through 32 unsigned bits keeps a negative low half from spreading its sign over the
    // high half.
    mix(static_cast<std::uint32_t>(n.lowItemLevel) |
        std::uint64_t{static_cast<std::uint32_t>(n.highItemLevel)} << 32);
    mix(static_cast<std::uint32_t>(n.lowBaseLevel) |
        std::uint64_t{static_cast<std::uint32_t>(n.uniqueRow)} << 32);
    mix(std::uint64_t{n.byMonsterTypes} | std::uint64_t{n.byBosses} << 1);
    mix(reinterpret_cast<std::uintptr_t>(n.typePlainLevels));
    mix(reinterpret_cast<std::uintptr_t>(n.bossPlainLevels));
  }
  return static_cast<std::uint32_t>(h);
}

// 8192 slots for at most 4096 entries: a power of two, so a mask can wrap the probe, and at least
// half stay empty, so every probe ends.
constexpr std::size_t kMemoSlots = 2 * kDropperMemoEntries;

// The slot of the entry made from `difficulty` and `needs`, or the empty
// slot where it would go.
std::size_t slotOf(const DropperListMemo& memo, std::uint32_t hash,
                   Difficulty difficulty, std::span<const DropNeed> needs) {
  // Linear probing: after slot 8191 the mask leads back to slot 0.
  for (std::size_t slot = hash & (kMemoSlots - 1);;
       slot = (slot + 1) & (kMemoSlots - 1)) {
    const std::uint32_t held = memo.slots[slot];
    if (held == 0) return slot;
    const DropperListMemo::Entry& e = memo.entries[held - 1];
    // The need counts are compared before the needs, which keeps std::equal within this entry's
    // own part of memo.needs. The hash alone does not decide, as different needs can share one.
    if (e.hash == hash && e.difficulty == difficulty &&
        e.needCount == needs.size() &&
        std::equal(needs.begin(), needs.end(), memo.needs.begin() + e.needsAt,
                   sameNeed)) {
      return slot;
    }
  }
}

}  // namespace

// Looks the lists up by difficulty and needs, and copies the kept text on a hit. On a miss it
// writes them straight to the output and then, if there is room, keeps a copy of what it wrote.
void appendDropperLists(const GameTables& tables, const DropperIndex& index,
                        const DropEstimate& estimate,
                        std::span<const DropNeed> needs,
                        DropperListScratch* scratch, std::string* out) {
  if (!estimate.droppable) return;
  DropperListMemo& memo = scratch->memo;
  // Kept texts hold names and levels of one pair of tables and index, so another pair, told by its
  // addresses, empties the memo.
  if (memo.madeFrom != &index || memo.tablesMadeFrom != &tables) {
    memo.madeFrom = &index;
    memo.tablesMadeFrom = &tables;
    memo.entries.clear();
    memo.entries.reserve(kDropperMemoEntries);
    memo.slots.assign(kMemoSlots, 0);
    memo.needs.clear();
    memo.needs.reserve(kDropperMemoNeeds);
    memo.texts.clear();
    memo.texts.reserve(kDropperMemoBytes);
  }
  const std::uint32_t hash = hashOf(estimate.difficulty, needs);
  const std::size_t slot = slotOf(memo, hash, estimate.difficulty, needs);
  // A kept text may be empty, which saves searching again for needs that no dropper meets.
  if (memo.slots[slot] != 0) {
    const DropperListMemo::Entry& e = memo.entries[memo.slots[slot] - 1];
    out->append(memo.texts, e.textAt, e.textSize);
    return;
  }
  // The output may already hold other text; only what is appended from here on belongs to the
  // memo.
  const std::size_t start = out->size();
  appendBosses(tables, index, estimate, needs, scratch, out);
  appendTypes(tables, index, estimate, needs, scratch, out);
  const std::size_t size = out->size() - start;
  // All three limits are tested before anything is stored, so an entry is kept whole or not at
  // all.
  if (memo.entries.size() == kDropperMemoEntries ||
      memo.needs.size() + needs.size() > kDropperMemoNeeds ||
      memo.texts.size() + size > kDropperMemoBytes) {
    return;  // full: what it holds stays
  }
  DropperListMemo::Entry e;
  e.hash = hash;
  e.difficulty = estimate.difficulty;
  // Both offsets are the sizes before the appends below, so they point at where this entry's needs
  // and text will begin.
  e.needsAt = static_cast<std::uint32_t>(memo.needs.size());
  e.needCount = static_cast<std::uint32_t>(needs.size());
  e.textAt = static_cast<std::uint32_t>(memo.texts.size());
  e.textSize = static_cast<std::uint32_t>(size);
  memo.needs.insert(memo.needs.end(), needs.begin(), needs.end());
  memo.texts.append(*out, start, size);
  memo.entries.push_back(e);
  // Taken after the push_back, the size is the entry's number plus one: the first entry stores 1,
  // leaving 0 to mean empty. The slot found earlier still holds, since making the lists does not
  // touch the memo.
  memo.slots[slot] = static_cast<std::uint32_t>(memo.entries.size());
}
