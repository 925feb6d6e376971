// name_index.cpp: the automaton over the searched names and the hashed
// lists of the compared ones.
#include "checker/name_index.h"

#include <algorithm>

#include "checker/tables.h"

namespace {

// FNV-1a over the bytes of a name.
std::size_t hashOf(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (char c : text) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return static_cast<std::size_t>(h ^ (h >> 32));
}

// The rows of `table` by name; empty names are left out, as they match
// nothing.
template <typename Entry>
NameList nameListOf(const std::vector<Entry>& table) {
  NameList list;
  // The row numbers are sorted, and each name is copied once behind them.
  std::vector<int> order;
  order.reserve(table.size());
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].name.empty()) continue;
    order.push_back(static_cast<int>(row));
    list.longestName = std::max(list.longestName, table[row].name.size());
  }
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    const int byName = table[static_cast<std::size_t>(a)].name.compare(
        table[static_cast<std::size_t>(b)].name);
    return byName != 0 ? byName < 0 : a < b;
  });
  list.entries.reserve(order.size());
  for (int row : order) {
    list.entries.emplace_back(table[static_cast<std::size_t>(row)].name, row);
  }
  const std::size_t n = list.entries.size();
  list.runEnd.assign(n, n);
  for (std::size_t i = n; i-- > 0;) {
    if (i + 1 < n && list.entries[i + 1].first == list.entries[i].first) {
      list.runEnd[i] = list.runEnd[i + 1];
    } else {
      list.runEnd[i] = i + 1;
    }
  }
  // A power of two with room to spare: probes stay short.
  std::size_t size = 8;
  while (size < 2 * n) size *= 2;
  list.slots.assign(size, -1);
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && list.entries[i - 1].first == list.entries[i].first) continue;
    std::size_t slot = hashOf(list.entries[i].first) & (size - 1);
    while (list.slots[slot] >= 0) slot = (slot + 1) & (size - 1);
    list.slots[slot] = static_cast<int32_t>(i);
  }
  return list;
}

// Gives each distinct non-empty name a pattern number, found through an
// open-addressing hash table of the numbers.
struct PatternSet {
  std::vector<int32_t> slots = std::vector<int32_t>(1024, -1);
  std::vector<std::string_view> names;  // into the tables, which outlive
                                        // the build
  int add(std::string_view name) {
    if (name.empty()) return -1;
    if (2 * (names.size() + 1) > slots.size()) grow();
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = hashOf(name) & mask;
    for (; slots[slot] >= 0; slot = (slot + 1) & mask) {
      const auto known = static_cast<std::size_t>(slots[slot]);
      if (names[known] == name) return slots[slot];
    }
    slots[slot] = static_cast<int32_t>(names.size());
    names.push_back(name);
    return slots[slot];
  }
  void grow() {
    std::vector<int32_t> bigger(2 * slots.size(), -1);
    const std::size_t mask = bigger.size() - 1;
    for (std::size_t p = 0; p < names.size(); ++p) {
      std::size_t slot = hashOf(names[p]) & mask;
      while (bigger[slot] >= 0) slot = (slot + 1) & mask;
      bigger[slot] = static_cast<int32_t>(p);
    }
    slots.swap(bigger);
  }
};

// The child of `state` entered on `byte`, or -1.
inline int32_t moveOf(const NameIndex& index, int32_t state,
                      unsigned char byte) {
  if (state == 0) {
    const int32_t child = index.rootNext[byte];
    return child > 0 ? child : -1;
  }
  const auto s = static_cast<std::size_t>(state);
  const int32_t to = index.childBegin[s + 1];
  for (int32_t child = index.childBegin[s]; child < to; ++child) {
    if (index.edgeByte[static_cast<std::size_t>(child)] == byte) return child;
  }
  return -1;
}

// Builds the automaton over `names`: the trie first, its children in a
// list per state (the root's in a table of every byte), then the states
// renumbered breadth first, with their failure and output links.
void buildAutomaton(NameIndex& index,
                    const std::vector<std::string_view>& names) {
  std::size_t totalLength = 0;
  for (std::string_view name : names) totalLength += name.size();
  // The trie, in insertion numbering: per state its first child, its next
  // sibling and the byte that enters it.
  std::vector<int32_t> firstChild;
  std::vector<int32_t> nextSibling;
  std::vector<unsigned char> byteOf;
  std::vector<int32_t> patternOf;
  firstChild.reserve(totalLength + 1);
  nextSibling.reserve(totalLength + 1);
  byteOf.reserve(totalLength + 1);
  patternOf.reserve(totalLength + 1);
  std::vector<int32_t> rootChild(256, -1);
  auto addState = [&](unsigned char byte) {
    firstChild.push_back(-1);
    nextSibling.push_back(-1);
    byteOf.push_back(byte);
    patternOf.push_back(-1);
    return static_cast<int32_t>(firstChild.size() - 1);
  };
  addState(0);  // the root
  for (std::size_t p = 0; p < names.size(); ++p) {
    int32_t state = 0;
    for (char c : names[p]) {
      const auto byte = static_cast<unsigned char>(c);
      int32_t child = -1;
      if (state == 0) {
        child = rootChild[byte];
        if (child < 0) {
          child = addState(byte);
          rootChild[byte] = child;
          nextSibling[static_cast<std::size_t>(child)] = firstChild[0];
          firstChild[0] = child;
        }
      } else {
        const auto s = static_cast<std::size_t>(state);
        for (child = firstChild[s];
             child >= 0 && byteOf[static_cast<std::size_t>(child)] != byte;
             child = nextSibling[static_cast<std::size_t>(child)]) {
        }
        if (child < 0) {
          child = addState(byte);
          nextSibling[static_cast<std::size_t>(child)] = firstChild[s];
          firstChild[s] = child;
        }
      }
      state = child;
    }
    patternOf[static_cast<std::size_t>(state)] = static_cast<int32_t>(p);
  }
  // Breadth first: the children of each state get consecutive numbers.
  const std::size_t states = firstChild.size();
  std::vector<int32_t> order;  // new number -> insertion number
  order.reserve(states);
  order.push_back(0);
  index.childBegin.resize(states + 1);
  index.edgeByte.resize(states);
  index.patternAt.resize(states);
  index.edgeByte[0] = 0;
  for (std::size_t head = 0; head < states; ++head) {
    const auto old = static_cast<std::size_t>(order[head]);
    index.childBegin[head] = static_cast<int32_t>(order.size());
    index.patternAt[head] = patternOf[old];
    for (int32_t child = firstChild[old]; child >= 0;
         child = nextSibling[static_cast<std::size_t>(child)]) {
      index.edgeByte[order.size()] = byteOf[static_cast<std::size_t>(child)];
      order.push_back(child);
    }
  }
  index.childBegin[states] = static_cast<int32_t>(states);
  // Failure links, shallower states first: a child's is found from its
  // parent's, which is complete by then.
  index.fail.assign(states, 0);
  index.outputLink.assign(states, -1);
  for (std::size_t state = 0; state < states; ++state) {
    const auto from = static_cast<std::size_t>(index.childBegin[state]);
    const auto to = static_cast<std::size_t>(index.childBegin[state + 1]);
    for (std::size_t child = from; child < to; ++child) {
      const unsigned char byte = index.edgeByte[child];
      if (state == 0) {
        index.rootNext[byte] = static_cast<int32_t>(child);
        continue;
      }
      int32_t f = index.fail[state];
      int32_t target = 0;
      for (;;) {
        target = moveOf(index, f, byte);
        if (target >= 0 || f == 0) break;
        f = index.fail[static_cast<std::size_t>(f)];
      }
      const auto t = static_cast<std::size_t>(std::max(target, 0));
      index.fail[child] = static_cast<int32_t>(t);
      index.outputLink[child] = index.patternAt[t] >= 0
                                    ? static_cast<int32_t>(t)
                                    : index.outputLink[t];
    }
  }
}

// Runs the automaton over `input`, noting in `scan` where each name first
// ends.
void scanInput(const NameIndex& index, std::string_view input, NameScan* scan) {
  int32_t state = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto byte = static_cast<unsigned char>(input[i]);
    for (;;) {
      if (state == 0) {
        state = index.rootNext[byte];
        break;
      }
      const int32_t target = moveOf(index, state, byte);
      if (target >= 0) {
        state = target;
        break;
      }
      state = index.fail[static_cast<std::size_t>(state)];
    }
    int32_t ending = index.firstOutput[static_cast<std::size_t>(state)];
    // A name seen before was seen with every shorter name that ends it, so
    // the chain stops at the first name already seen.
    for (; ending >= 0;
         ending = index.outputLink[static_cast<std::size_t>(ending)]) {
      const auto p = static_cast<std::size_t>(
          index.patternAt[static_cast<std::size_t>(ending)]);
      if (scan->seenStamp[p] == scan->stamp) break;
      scan->seenStamp[p] = scan->stamp;
      scan->firstEnd[p] = i + 1;
      scan->found.push_back(static_cast<int32_t>(p));
    }
  }
}

// The rows of each of `count` patterns, from the pattern of each row (-1:
// none): counted, then placed in table order.
PatternRows patternRowsOf(const std::vector<int32_t>& patternOfRow,
                          std::size_t count) {
  PatternRows rows;
  rows.start.assign(count + 1, 0);
  for (int32_t p : patternOfRow) {
    if (p >= 0) ++rows.start[static_cast<std::size_t>(p) + 1];
  }
  for (std::size_t p = 0; p < count; ++p) rows.start[p + 1] += rows.start[p];
  rows.rows.resize(static_cast<std::size_t>(rows.start[count]));
  std::vector<int32_t> next(rows.start.begin(), rows.start.end() - 1);
  for (std::size_t row = 0; row < patternOfRow.size(); ++row) {
    const int32_t p = patternOfRow[row];
    if (p < 0) continue;
    rows.rows[static_cast<std::size_t>(next[static_cast<std::size_t>(p)]++)] =
        static_cast<int32_t>(row);
  }
  return rows;
}

}  // namespace

std::pair<std::size_t, std::size_t> NameList::rowsNamed(
    std::string_view text) const {
  if (slots.empty() || text.size() > longestName) return {0, 0};
  const std::size_t mask = slots.size() - 1;
  for (std::size_t slot = hashOf(text) & mask; slots[slot] >= 0;
       slot = (slot + 1) & mask) {
    const auto first = static_cast<std::size_t>(slots[slot]);
    if (entries[first].first == text) return {first, runEnd[first]};
  }
  return {0, 0};
}

NameIndex buildNameIndex(const GameTables& tables) {
  NameIndex index;
  PatternSet patterns;
  index.baseFullOf.reserve(tables.baseItems.size());
  index.baseShortOf.reserve(tables.baseItems.size());
  index.uniqueOf.reserve(tables.uniqueItems.size());
  for (const BaseItemEntry& base : tables.baseItems) {
    index.baseFullOf.push_back(patterns.add(base.name));
    index.baseShortOf.push_back(patterns.add(base.shortName));
  }
  for (const UniqueItemEntry& unique : tables.uniqueItems) {
    index.uniqueOf.push_back(patterns.add(unique.name));
  }
  buildAutomaton(index, patterns.names);
  for (std::string_view name : patterns.names) {
    index.patternLength.push_back(static_cast<int32_t>(name.size()));
  }
  // Per state, the first state of its suffix chain that ends a name.
  index.firstOutput.resize(index.patternAt.size());
  for (std::size_t state = 0; state < index.patternAt.size(); ++state) {
    index.firstOutput[state] = index.patternAt[state] >= 0
                                   ? static_cast<int32_t>(state)
                                   : index.outputLink[state];
  }
  const std::size_t count = patterns.names.size();
  index.fullRowsOf = patternRowsOf(index.baseFullOf, count);
  index.shortRowsOf = patternRowsOf(index.baseShortOf, count);
  index.uniqueRowsOf = patternRowsOf(index.uniqueOf, count);
  index.prefixes = nameListOf(tables.prefixes);
  index.suffixes = nameListOf(tables.suffixes);
  index.spells = nameListOf(tables.spells);
  return index;
}

void findNames(const NameIndex& index, std::string_view input, NameScan* scan) {
  scan->found.clear();
  const std::size_t patterns = index.patternLength.size();
  if (scan->seenStamp.size() != patterns) {  // a scan new to this index
    scan->seenStamp.assign(patterns, 0);
    scan->firstEnd.assign(patterns, 0);
    scan->stamp = 0;
  }
  if (++scan->stamp == 0) {  // the stamps wrapped: forget them all
    std::fill(scan->seenStamp.begin(), scan->seenStamp.end(), 0);
    scan->stamp = 1;
  }
  if (index.patternLength.empty()) return;
  scanInput(index, input, scan);
}

bool repeatsEarlierName(const NameIndex& index, int row) {
  const int pattern = index.baseFullOf[static_cast<std::size_t>(row)];
  return pattern >= 0 &&
         index.fullRowsOf[static_cast<std::size_t>(pattern)].front() != row;
}

std::size_t firstOccurrenceOf(const NameIndex& index, const NameScan& scan,
                              int pattern) {
  if (pattern < 0) return std::string_view::npos;
  const auto p = static_cast<std::size_t>(pattern);
  if (scan.seenStamp[p] != scan.stamp) return std::string_view::npos;
  return scan.firstEnd[p] - static_cast<std::size_t>(index.patternLength[p]);
}
