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
  std::vector<std::string> names;
  int add(const std::string& name) {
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

// The edges of the trie of the names: in a list per state.
struct Edge {
  int32_t nextEdge;  // the parent's next edge, or -1
  int32_t symbol;
  int32_t child;
};

// Fills `next` with one row of `width` transitions per state, breadth
// first, each the copy of its failure state's row with its own edges over
// it, and sets the output links on the way.
template <typename State>
void fillRows(NameIndex& index, const std::vector<Edge>& edges,
              const std::vector<int32_t>& firstEdge, std::size_t w,
              std::vector<Transition<State>>& next) {
  const std::size_t states = firstEdge.size();
  next.resize(states * w);
  for (std::size_t s = 0; s < w; ++s) next[s].to = 0;  // missing: home
  index.outputLink.assign(states, -1);
  std::vector<int32_t> fail(states, 0);
  std::vector<int32_t> queue;
  queue.reserve(states);
  // A state's failure state is shallower, so its row is complete before
  // the state's own row is made from it.
  queue.push_back(0);
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const auto state = static_cast<std::size_t>(queue[head]);
    const auto f = static_cast<std::size_t>(fail[state]);
    Transition<State>* row = next.data() + state * w;
    const Transition<State>* failRow = next.data() + f * w;
    if (state != 0) {
      std::copy(failRow, failRow + w, row);
      index.outputLink[state] = index.patternAt[f] >= 0
                                    ? static_cast<int32_t>(f)
                                    : index.outputLink[f];
    }
    for (int32_t e = firstEdge[state]; e >= 0;
         e = edges[static_cast<std::size_t>(e)].nextEdge) {
      const Edge& edge = edges[static_cast<std::size_t>(e)];
      const auto symbol = static_cast<std::size_t>(edge.symbol);
      fail[static_cast<std::size_t>(edge.child)] =
          state == 0 ? 0 : static_cast<int32_t>(failRow[symbol].to);
      row[symbol].to = static_cast<State>(edge.child);
      queue.push_back(edge.child);
    }
  }
}

void buildAutomaton(NameIndex& index, const std::vector<std::string>& names) {
  // The bytes that occur in names get symbols of their own.
  std::vector<bool> used(256, false);
  for (const std::string& name : names) {
    for (char c : name) used[static_cast<unsigned char>(c)] = true;
  }
  int symbols = 0;
  for (int byte = 0; byte < 256; ++byte) {
    if (used[static_cast<std::size_t>(byte)]) {
      index.symbolOf[static_cast<std::size_t>(byte)] =
          static_cast<uint16_t>(symbols++);
    }
  }
  for (int byte = 0; byte < 256; ++byte) {
    if (!used[static_cast<std::size_t>(byte)]) {
      index.symbolOf[static_cast<std::size_t>(byte)] =
          static_cast<uint16_t>(symbols);
    }
  }
  const int width = symbols + 1;
  index.symbolCount = width;
  // The trie first, its edges in lists per state; the dense rows after.
  std::vector<Edge> edges;
  std::vector<int32_t> firstEdge;
  std::size_t totalLength = 0;
  for (const std::string& name : names) totalLength += name.size();
  edges.reserve(totalLength);
  firstEdge.reserve(totalLength + 1);
  index.patternAt.reserve(totalLength + 1);
  auto addState = [&]() {
    firstEdge.push_back(-1);
    index.patternAt.push_back(-1);
    return static_cast<int32_t>(firstEdge.size() - 1);
  };
  auto childOf = [&](int32_t state, int32_t symbol) {
    for (int32_t e = firstEdge[static_cast<std::size_t>(state)]; e >= 0;
         e = edges[static_cast<std::size_t>(e)].nextEdge) {
      if (edges[static_cast<std::size_t>(e)].symbol == symbol) {
        return edges[static_cast<std::size_t>(e)].child;
      }
    }
    return -1;
  };
  addState();  // the root
  for (std::size_t p = 0; p < names.size(); ++p) {
    int32_t state = 0;
    for (char c : names[p]) {
      const int32_t symbol = index.symbolOf[static_cast<unsigned char>(c)];
      int32_t child = childOf(state, symbol);
      if (child < 0) {
        child = addState();
        edges.push_back(
            {firstEdge[static_cast<std::size_t>(state)], symbol, child});
        firstEdge[static_cast<std::size_t>(state)] =
            static_cast<int32_t>(edges.size() - 1);
      }
      state = child;
    }
    index.patternAt[static_cast<std::size_t>(state)] = static_cast<int32_t>(p);
  }
  const auto w = static_cast<std::size_t>(width);
  if (firstEdge.size() <= 0xFFFF) {
    fillRows(index, edges, firstEdge, w, index.next);
  } else {
    fillRows(index, edges, firstEdge, w, index.wideNext);
  }
}

// Runs the automaton over `input`, noting in `scan` where each name first
// ends.
template <typename State>
void scanInput(const NameIndex& index,
               const std::vector<Transition<State>>& next,
               std::string_view input, NameScan* scan) {
  const std::size_t width = static_cast<std::size_t>(index.symbolCount);
  std::size_t state = 0;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(input[i]);
    state =
        static_cast<std::size_t>(next[state * width + index.symbolOf[byte]].to);
    int32_t ending = index.firstOutput[state];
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
  for (const BaseItemEntry& base : tables.baseItems) {
    index.baseFullOf.push_back(patterns.add(base.name));
    index.baseShortOf.push_back(patterns.add(base.shortName));
  }
  for (const UniqueItemEntry& unique : tables.uniqueItems) {
    index.uniqueOf.push_back(patterns.add(unique.name));
  }
  buildAutomaton(index, patterns.names);
  for (const std::string& name : patterns.names) {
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
  index.fullRowsOf.assign(count, {});
  index.shortRowsOf.assign(count, {});
  index.uniqueRowsOf.assign(count, {});
  for (std::size_t row = 0; row < index.baseFullOf.size(); ++row) {
    const auto r = static_cast<int32_t>(row);
    if (index.baseFullOf[row] >= 0) {
      index.fullRowsOf[static_cast<std::size_t>(index.baseFullOf[row])]
          .push_back(r);
    }
    if (index.baseShortOf[row] >= 0) {
      index.shortRowsOf[static_cast<std::size_t>(index.baseShortOf[row])]
          .push_back(r);
    }
  }
  for (std::size_t row = 0; row < index.uniqueOf.size(); ++row) {
    if (index.uniqueOf[row] >= 0) {
      index.uniqueRowsOf[static_cast<std::size_t>(index.uniqueOf[row])]
          .push_back(static_cast<int32_t>(row));
    }
  }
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
  if (index.wideNext.empty()) {
    scanInput(index, index.next, input, scan);
  } else {
    scanInput(index, index.wideNext, input, scan);
  }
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
