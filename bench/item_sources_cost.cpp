// item_sources_cost.cpp: finds and writes the sources of every valid item
// of the sample world once, for valgrind to count the instructions:
//
//   valgrind --tool=callgrind --callgrind-out-file=/dev/null
//       --toggle-collect='findItemSources*' bench/item_sources_cost
//
// (one command) gives the instructions of findItemSources over all of them
// (divide by the count printed); --toggle-collect='appendItemSourceLines*'
// those of the lines. With three numbers (base row, prefix row, suffix row; -1
// none, a suffix of 200 + n is spell n), or "unique" and a row, it answers that
// one item alone and prints its lines. A first argument "1.01" lays the
// sample world out as Hellfire 1.01 and answers by its rules.
//
// It prints the number of items and the heap allocations made while
// answering them, which should be 0.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "checker/extract.h"
#include "checker/item_sources.h"
#include "checker/rules.h"
#include "sample/sample_world.h"

namespace {

long allocations = 0;

// Every valid item that is not unique, then every unique item.
std::vector<ParsedItem> validItems(const GameTables& tables) {
  std::vector<ParsedItem> items;
  const int bases = static_cast<int>(tables.baseItems.size());
  const int prefixes = static_cast<int>(tables.prefixes.size());
  const int suffixes = static_cast<int>(tables.suffixes.size());
  const int spells = static_cast<int>(tables.spells.size());
  for (int b = 0; b < bases; ++b) {
    for (int p = -1; p < prefixes; ++p) {
      for (int s = -1; s < suffixes + spells; ++s) {
        const ParsedItem item = s >= suffixes
                                    ? staffWithSpell(b, p, s - suffixes)
                                    : baseItem(b, p, s);
        if (isValid(evaluateRules(resolveItem(tables, item)))) {
          items.push_back(item);
        }
      }
    }
  }
  for (int u = 0; u < static_cast<int>(tables.uniqueItems.size()); ++u) {
    items.push_back(uniqueItem(u));
  }
  return items;
}

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  GameVersion version = GameVersion::kDiablo109;
  if (argc >= 2 && std::string(argv[1]) == "1.01") {
    version = GameVersion::kHellfire101;
    --argc;
    ++argv;
  }
  const std::string path =
      (std::filesystem::temp_directory_path() / "zg_sources_sample.exe")
          .string();
  GameFileRows world = sampleWorld();
  world.version = version;
  writeGameFile(path, world);
  Config config;
  config.gameVersion = version;
  config.gameExePath = path;
  const VersionProfile profile = selectVersionProfile(version);
  GameTables tables;
  std::FILE* sink = std::tmpfile();
  if (!extractGameTables(config, profile, sink, &tables)) return 1;
  std::fclose(sink);
  std::filesystem::remove(path);
  const SourceIndex index = buildSourceIndex(tables, profile);

  std::vector<ParsedItem> items;
  const bool one = argc == 4 || argc == 3;
  if (argc == 3 && std::string(argv[1]) == "unique") {
    items.push_back(uniqueItem(std::atoi(argv[2])));
  } else if (argc == 4) {
    const int base = std::atoi(argv[1]);
    const int prefix = std::atoi(argv[2]);
    const int suffix = std::atoi(argv[3]);
    items.push_back(suffix >= 200 ? staffWithSpell(base, prefix, suffix - 200)
                                  : baseItem(base, prefix, suffix));
  } else {
    items = validItems(tables);
  }
  std::string lines;
  lines.reserve(4096);
  std::size_t written = 0;
  const long before = allocations;
  for (const ParsedItem& item : items) {
    lines.clear();
    appendItemSourceLines(
        findItemSources(tables, index, resolveItem(tables, item)), true,
        &lines);
    written += lines.size();
  }
  const long made = allocations - before;
  std::printf("%zu items, %zu bytes of lines, %ld allocations\n", items.size(),
              written, made);
  if (one) std::fputs(lines.c_str(), stdout);
  return 0;
}
