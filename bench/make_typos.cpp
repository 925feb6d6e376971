// make_typos.cpp: writes mistyped item names of the sample world, one per
// line, then "exit": the input on which a suggestion is measured.
//
// Each name is a unique item's name, or a base item's name with an optional
// prefix and " of " and a suffix (a spell for a staff), of 2 to 10 words; one
// letter of it is then dropped, doubled, swapped with the next letter or
// replaced.
// The same count always gives the same lines.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "gamedata/records.h"
#include "sample/sample_world.h"

namespace {

// A small linear congruential generator: the same lines on every system.
struct Random {
  uint64_t state = 20260101;
  // A number from 0 to `count` - 1.
  std::size_t below(std::size_t count) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<std::size_t>((state >> 33) % count);
  }
};

int wordsOf(const std::string& name) {
  int words = 0;
  bool inWord = false;
  for (char c : name) {
    if (c != ' ' && !inWord) ++words;
    inWord = c != ' ';
  }
  return words;
}

template <typename Row>
const std::string& pick(Random& random, const std::vector<Row>& rows) {
  return rows[random.below(rows.size())].name;
}

// A name of the world as the game writes it.
std::string itemName(Random& random, const GameFileRows& w) {
  if (random.below(4) == 0) return pick(random, w.uniqueItems);
  const ItemRecord& base = w.items[random.below(w.items.size())];
  std::string name;
  if (random.below(2) == 0) name = pick(random, w.prefixes) + " ";
  name += base.name;
  const bool staff = itemClassOf(base.itemType) == ItemClass::kStaff;
  if (random.below(3) != 0) {
    name += " of ";
    name += staff ? pick(random, w.spells) : pick(random, w.suffixes);
  }
  return name;
}

// `name` with one letter dropped, doubled, swapped with the next letter of
// its word or replaced by another.
std::string mistyped(Random& random, std::string name) {
  std::vector<std::size_t> letters;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] != ' ') letters.push_back(i);
  }
  const std::size_t at = letters[random.below(letters.size())];
  switch (random.below(4)) {
    case 0: name.erase(at, 1); break;
    case 1: name.insert(at, 1, name[at]); break;
    case 2:
      if (at + 1 < name.size() && name[at + 1] != ' ' &&
          name[at + 1] != name[at]) {
        std::swap(name[at], name[at + 1]);
        break;
      }
      [[fallthrough]];
    default: {
      char other = static_cast<char>('a' + random.below(26));
      if (other == name[at]) other = other == 'z' ? 'a' : other + 1;
      name[at] = other;
    }
  }
  return name;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_typos <count>\n", stderr);
    return 1;
  }
  const long count = std::strtol(argv[1], nullptr, 10);
  const GameFileRows world = sampleWorld();
  Random random;
  for (long written = 0; written < count;) {
    const std::string name = itemName(random, world);
    const int words = wordsOf(name);
    if (words < 2 || words > 10) continue;
    std::printf("%s\n", mistyped(random, name).c_str());
    ++written;
  }
  std::puts("exit");
  return 0;
}
