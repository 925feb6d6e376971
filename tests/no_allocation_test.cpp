// no_allocation_test.cpp: answering a batch of names makes no heap
// allocation once the storage kept from line to line has grown: the same
// batch answered a second time, with every switch on, allocates nothing.
// A program of its own, as it replaces the global operator new.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "checker/prompt_loop.h"
#include "gamedata/release.h"
#include "sample/sample_world.h"
#include "tests/checker_world.h"

// GCC takes the replaced operators' malloc and free, seen through inlined
// library code, for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
  return operator new(size, t);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}

TEST(NoAllocationTest, ASecondBatchOfAnswersAllocatesNothing) {
  const LoadedWorld world = loadWorld(sampleWorld());
  CheckerRun run;
  run.config.gameVersion = GameVersion::kDiablo109;
  for (const SwitchLine& s : switchLines()) run.config.*s.member = true;
  run.profile = selectVersionProfile(GameVersion::kDiablo109);
  run.tables = world.tables;
  run.index = world.index;
  // Valid and invalid names, uniques, shown names, typos, a spell staff,
  // same-named rows and names that match nothing.
  const std::vector<std::string> names = {
      "Brinewoven Reed Flail of the Hawk",
      "Keen Glass Dirk of the Deep",
      "Tidecaller",
      "Pale Orrery",
      "Tide Ring",
      "Staff of Tidal Surge",
      "Hornbow of Drizzle",
      "Reed Flail",
      "Pale Orery",
      "Brinewovn Reed Flail",
      "The Salt King's Ring",
      "Nothing At All",
      "",
      "a of b of c of d",
  };
  LineScratch scratch;
  std::string line;
  // The cache would answer the second pass from what it stored; each pass
  // answers afresh.
  for (int pass = 0; pass < 2; ++pass) {
    const long before = allocations.load();
    for (const std::string& name : names) {
      line = name;
      scratch.screenText.clear();
      answerLine(&line, &run, &scratch, nullptr);
    }
    // The first pass grows the storage, which the count must see.
    const long made = allocations.load() - before;
    if (pass == 0) {
      EXPECT_LT(0, made);
    } else {
      EXPECT_EQ(0, made);
    }
  }
}
