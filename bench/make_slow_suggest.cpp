// make_slow_suggest.cpp: writes the sample world with the names on which a
// suggestion for a mistyped line costs the most, for the benchmark:
//
//   same      every base item's full and short name, unique item, suffix and
//             spell named 36 "a" and 13 "b"; prefix rows 0 to 9 named "a",
//             "a a" and so on up to ten "a": parts of a typed line such as
//             "a a a a a a a aaa...a of a" then meet many names of about
//             their length that are not close enough;
//   distinct  the same prefixes, and every other name 49 bytes long and
//             distinct: 36 "a" and 13 letters that number the name.
#include <cstdio>
#include <cstring>
#include <string>

#include "sample/sample_world.h"

namespace {

// Names 36 "a" and 13 letters: all "b" for `same`, else the row's own.
struct LongNames {
  bool distinct = false;
  unsigned next = 0;
  std::string operator()() {
    std::string name(36, 'a');
    // The row's number in base 25, lowest digit first, as letters b to z.
    unsigned n = next++;
    for (int i = 0; i < 13; ++i) {
      name += distinct ? static_cast<char>('b' + n % 25) : 'b';
      n /= 25;
    }
    return name;
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 || (std::strcmp(argv[1], "same") != 0 &&
                    std::strcmp(argv[1], "distinct") != 0)) {
    std::fputs("usage: make_slow_suggest same|distinct <output file>\n",
               stderr);
    return 1;
  }
  LongNames names;
  names.distinct = std::strcmp(argv[1], "distinct") == 0;
  GameFileRows rows = sampleWorld();
  std::string as = "a";
  for (std::size_t i = 0; i < 10 && i < rows.prefixes.size(); ++i) {
    rows.prefixes[i].name = as;
    as += " a";
  }
  for (ItemRecord& item : rows.items) {
    item.name = names();
    item.shortName = names();
  }
  for (UniqueItemRecord& unique : rows.uniqueItems) unique.name = names();
  for (AffixRecord& suffix : rows.suffixes) suffix.name = names();
  for (SpellRecord& spell : rows.spells) spell.name = names();
  if (!writeGameFile(argv[2], rows)) {
    std::fprintf(stderr, "cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
