// make_real.cpp: a world the size and shape of the game's own tables, and
// the typed lines of a player's long list on it.
//
//   make_real world <version 1.09|1.01> <output file>
//   make_real mix <count> <distinct>   typed lines, then "exit"; with a
//                                      count of 0, each distinct line once
//
// The world is the sample world with every generated row given a name of
// its own (one to three invented words, as long as the game's names run),
// every base item findable on a mix of item types, every monster type
// active on five levels of the first fifteen, and every boss on a level
// of its type. The mix draws `count` lines with replacement from
// `distinct` different ones: 45% names of the world as it writes them
// (valid and invalid), 25% names as the game shows them (short base
// names) and 30% of those names mistyped. The same arguments always give
// the same output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "gamedata/records.h"
#include "sample/sample_world.h"

namespace {

struct Random {
  uint64_t state = 20261219;
  std::size_t below(std::size_t count) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::size_t>((state >> 33) % count);
  }
};

// An invented word of two or three syllables, capitalised.
std::string word(Random& r) {
  static const char* kSyllables[] = {
      "ar",  "bel",  "cor", "dun", "esk",  "fal",  "gor",  "hal",  "ist",
      "jor", "kel",  "lum", "ven", "mar",  "dell", "wick", "rith", "osk",
      "una", "tarn", "ibe", "sha", "thra", "quil", "bra",  "nor",  "vey",
      "zul", "pim",  "oth", "ga",  "ren",  "sol",  "mir",  "to",   "ka"};
  std::string w;
  for (std::size_t i = 0, n = 2 + r.below(2); i < n; ++i) {
    w += kSyllables[r.below(std::size(kSyllables))];
  }
  w[0] = static_cast<char>(w[0] - 'a' + 'A');
  return w;
}

// A name of one to `most` words, none used before.
std::string freshName(Random& r, std::size_t most,
                      std::set<std::string>& used) {
  for (;;) {
    std::string name = word(r);
    for (std::size_t i = 1, n = 1 + r.below(most); i < n; ++i) {
      name += (i == 1 && n == 3 && r.below(2) == 0) ? " of " : " ";
      name += word(r);
    }
    if (used.insert(name).second) return name;
  }
}

GameFileRows realWorld(GameVersion version) {
  GameFileRows w = sampleWorld();
  w.version = version;
  Random r;
  std::set<std::string> used;
  // The hand-named rows stay; the generated ones, which share a handful of
  // words, get names of their own.
  for (std::size_t i = 20; i < w.prefixes.size(); ++i) {
    w.prefixes[i].name = freshName(r, 1, used);
  }
  for (std::size_t i = 20; i < w.suffixes.size(); ++i) {
    w.suffixes[i].name =
        (r.below(2) == 0 ? "the " : "") + freshName(r, 1, used);
  }
  static const int kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13};
  static const char* kShort[] = {"Sword",  "Axe",   "Bow",  "Mace",
                                 "Shield", "Armor", "Cap",  "Plate",
                                 "Staff",  "Staff", "Ring", "Amulet"};
  for (std::size_t i = 31; i < w.items.size(); ++i) {
    const std::size_t kind = r.below(std::size(kTypes));
    w.items[i].name = freshName(r, 2, used);
    w.items[i].itemType = kTypes[kind];
    w.items[i].shortName = kShort[kind];
    w.items[i].findable = 1;
    w.items[i].qlvl = 1 + static_cast<int>(r.below(30));
  }
  for (std::size_t i = 10; i < w.uniqueItems.size(); ++i) {
    w.uniqueItems[i].name = freshName(r, 3, used);
  }
  for (std::size_t i = 10; i < w.spells.size(); ++i) {
    w.spells[i].name = freshName(r, 2, used);
  }
  for (std::size_t i = 20; i < w.monsters.size(); ++i) {
    MonsterRecord& m = w.monsters[i];
    if (i == 96 || i == 108 || i == 110) continue;
    m.name = freshName(r, 2, used);
    m.minLevel = static_cast<int>(r.below(21));  // levels 1 to 11 first
    m.mlvl = 1 + m.minLevel * 2 + static_cast<int>(r.below(20));
    m.available = 1;
  }
  for (std::size_t i = 20; i < w.bosses.size(); ++i) {
    UniqueMonsterRecord& b = w.bosses[i];
    b.name = freshName(r, 3, used);
    b.baseType = 20 + static_cast<int>(r.below(70));
    b.level = w.monsters[static_cast<std::size_t>(b.baseType)].minLevel / 2 + 2;
  }
  return w;
}

// `name` with one letter dropped, doubled, swapped or replaced.
std::string mistyped(Random& r, std::string name) {
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != ' ') letters.push_back(i);
  }
  const std::size_t at = letters[r.below(letters.size())];
  switch (r.below(4)) {
    case 0: name.erase(at, 1); break;
    case 1: name.insert(at, 1, name[at]); break;
    case 2:
      if (at + 1 < name.size() && name[at + 1] != ' ' &&
          name[at + 1] != name[at]) {
        std::swap(name[at], name[at + 1]);
        break;
      }
      [[fallthrough]];
    default: name[at] = name[at] == 'z' ? 'a' : static_cast<char>(name[at] + 1);
  }
  return name;
}

template <typename Row>
const std::string& pick(Random& r, const std::vector<Row>& rows) {
  return rows[r.below(rows.size())].name;
}

// A name as the world writes it, or (`shown`) as the game shows it.
std::string itemName(Random& r, const GameFileRows& w, bool shown) {
  if (r.below(5) == 0) return pick(r, w.uniqueItems);
  const ItemRecord& base = w.items[r.below(w.items.size())];
  std::string name;
  if (r.below(2) == 0) name = pick(r, w.prefixes) + " ";
  name += shown ? base.shortName : base.name;
  if (r.below(3) != 0) {
    const bool staff = itemClassOf(base.itemType) == ItemClass::kStaff;
    name += " of ";
    name += staff && r.below(4) != 0 ? pick(r, w.spells) : pick(r, w.suffixes);
  }
  return name;
}

int writeMix(long count, long distinct) {
  const GameFileRows w = realWorld(GameVersion::kDiablo109);
  Random r;
  std::set<std::string> seen;
  std::vector<std::string> lines;
  while (static_cast<long>(lines.size()) < distinct) {
    const std::size_t kind = r.below(100);
    std::string line = itemName(r, w, kind >= 45 && kind < 70);
    if (kind >= 70) line = mistyped(r, line);
    if (seen.insert(line).second) lines.push_back(line);
  }
  // A count of 0: each line once, in the order drawn, every answer cold.
  if (count == 0) {
    for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  }
  for (long i = 0; i < count; ++i) {
    std::printf("%s\n", lines[r.below(lines.size())].c_str());
  }
  std::puts("exit");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string what = argc > 1 ? argv[1] : "";
  if (what == "world" && argc == 4) {
    const std::string version = argv[2];
    const GameVersion v =
        version == "1.01" ? GameVersion::kHellfire101 : GameVersion::kDiablo109;
    if (!writeGameFile(argv[3], realWorld(v))) {
      std::fprintf(stderr, "cannot write %s\n", argv[3]);
      return 1;
    }
    return 0;
  }
  if (what == "mix" && argc == 4) {
    return writeMix(std::strtol(argv[2], nullptr, 10),
                    std::strtol(argv[3], nullptr, 10));
  }
  std::fputs(
      "usage: make_real world <1.09|1.01> <output file>\n"
      "       make_real mix <count> <distinct>\n",
      stderr);
  return 1;
}
