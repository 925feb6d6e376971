// make_golden.cpp: writes the inputs of the golden run: the sample world as
// each release lays it out, the hostile tables, and 100,000 typed names
// drawn from the sample's own names (valid and invalid items, shown names,
// spells, upper case, near misses and junk), the same on every run.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sample/sample_world.h"

namespace {

// A linear congruential generator: each draw moves `seed` on by one step, so a draw added or
// removed anywhere changes every name made after it.
struct Draw {
  uint32_t seed = 20261218;
  std::size_t below(std::size_t n) {
    // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
    seed = seed * 1664525u + 1013904223u;
    // The low 8 bits are shifted out because in such a generator they repeat after at most 256
    // steps. The seed has moved on even when `n` is 0.
    return n == 0 ? 0 : (seed >> 8) % n;
  }
  template <typename T>
  const T& pick(const std::vector<T>& v) {
    // `v` must not be empty: below(0) gives 0, which is no valid index there.
    return v[below(v.size())];
  }
};

std::string upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::vector<std::string> typedNames(const GameFileRows& w, int count) {
  std::vector<std::string> prefixes, suffixes, bases, shorts, uniques, spells;
  for (const AffixRecord& a : w.prefixes) prefixes.push_back(a.name);
  for (const AffixRecord& a : w.suffixes) suffixes.push_back(a.name);
  for (const ItemRecord& i : w.items) {
    bases.push_back(i.name);
    // Empty short names stay out, or case 2 could give a name that starts with " of ".
    if (!i.shortName.empty()) shorts.push_back(i.shortName);
  }
  for (const UniqueItemRecord& u : w.uniqueItems) uniques.push_back(u.name);
  for (const SpellRecord& s : w.spells) spells.push_back(s.name);
  Draw d;
  std::vector<std::string> names;
  for (int n = 0; n < count; ++n) {
    std::string name;
    switch (d.below(10)) {
      case 0: name = d.pick(uniques); break;
      case 1: name = d.pick(bases); break;
      case 2: name = d.pick(shorts) + " of " + d.pick(spells); break;
      case 3: name = d.pick(prefixes) + " " + d.pick(bases); break;
      case 4: name = d.pick(bases) + " of " + d.pick(suffixes); break;
      case 5:
      case 6:
        // Two of the ten draws land here; in a third of them a spell's name stands where the
        // suffix belongs.
        name = d.pick(prefixes) + " " + d.pick(bases) + " of " +
               d.pick(d.below(3) == 0 ? spells : suffixes);
        break;
      case 7:
        name =
            d.pick(prefixes) + " " + d.pick(shorts) + " of " + d.pick(suffixes);
        break;
      case 8: {  // a near miss: one letter dropped
        name = d.pick(prefixes) + " " + d.pick(bases);
        // The name holds at least the space, so the position drawn lies inside it; the space
        // itself can be the one dropped.
        name.erase(d.below(name.size()), 1);
        break;
      }
      default:
        // `len` is drawn once, from 1 to 20. below(27) reaches 26, which gives '{', the character
        // behind 'z'.
        for (std::size_t i = 0, len = 1 + d.below(20); i < len; ++i) {
          name += static_cast<char>('a' + d.below(27));
        }
    }
    if (d.below(8) == 0) name = upper(name);
    names.push_back(name);
  }
  return names;
}

// `rows` is a copy, so setting the version leaves the caller's tables alone.
bool write(const std::string& path, GameFileRows rows, GameVersion version) {
  rows.version = version;
  if (!writeGameFile(path, rows)) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: make_golden <output folder>\n", stderr);
    return 1;
  }
  const std::string dir = argv[1];
  const GameFileRows world = sampleWorld();
  GameFileRows hostile = world;
  const std::string aaa = std::string(48, 'a') + "b";
  // Only names change; prefixes, suffixes and spells stay as in the sample.
  for (ItemRecord& item : hostile.items) item.name = item.shortName = aaa;
  for (UniqueItemRecord& unique : hostile.uniqueItems) unique.name = aaa;
  // The first file that fails stops the rest. The folder must already exist, since fopen creates
  // none.
  if (!write(dir + "/v109.exe", world, GameVersion::kDiablo109) ||
      !write(dir + "/v107.exe", world, GameVersion::kDiablo107) ||
      !write(dir + "/hellfire.exe", world, GameVersion::kHellfire101) ||
      !write(dir + "/hostile.exe", hostile, GameVersion::kDiablo109)) {
    return 1;
  }
  // Binary mode keeps each line end a bare line feed on Windows too.
  std::FILE* out = std::fopen((dir + "/names.txt").c_str(), "wb");
  if (out == nullptr) return 1;
  for (const std::string& name : typedNames(world, 100000)) {
    std::fprintf(out, "%s\n", name.c_str());
  }
  std::fputs("exit\n", out);
  // Buffered text may reach the disk only here, so a failed close counts as failure.
  return std::fclose(out) == 0 ? 0 : 1;
}
