// answer_cache.h: the answers already given in this run, by the lowered
// line that the parse saw, so that a line typed again costs a lookup and
// two copies.
//
// The answer to a line depends on that line alone: the switches of
// zolt.cfg and the tables are fixed for the run, and the log's state is
// not part of an answer (its text is kept whether or not the log still
// takes it). All the memory is reserved once, when the cache is made, and
// is not touched before answers fill it; nothing grows per answer. Once
// an answer does not fit (the arena or the slots are used up), the cache
// stays as it is: what it holds keeps serving, and no more is stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

// The bytes that answers may fill.
constexpr std::size_t kAnswerCacheArena = std::size_t{8} << 20;
// The slots of the hash table: at most half of them are used.
constexpr std::size_t kAnswerCacheSlots = std::size_t{1} << 16;
// A longer line is answered every time it is typed: players' names are
// far shorter, and a long line would take much of the arena.
constexpr std::size_t kMaxCachedLine = 200;

struct FreeDeleter {
  void operator()(void* memory) const { std::free(memory); }
};

struct AnswerCache {
  // Left unset when made: only the bytes of stored answers are read.
  std::unique_ptr<char[]> arena;
  std::size_t capacity = 0;  // 0: the cache stores nothing
  std::size_t used = 0;
  // Per slot: 0 for none, else 1 + the entry's offset in the arena in
  // units of 4 bytes. Zeroed by the system when its pages are first used.
  std::unique_ptr<std::uint32_t[], FreeDeleter> slots;
  std::size_t entries = 0;
};

// One answer held by the cache: the text for the screen, and the text for
// the log when `logged` (a parse failure is not logged).
struct CachedAnswer {
  std::string_view screen;
  std::string_view log;
  bool logged = false;
};

// Reserves the arena (`arenaBytes`) and the slots. When the memory cannot
// be had, the cache stays empty and stores nothing.
void reserveAnswerCache(AnswerCache* cache,
                        std::size_t arenaBytes = kAnswerCacheArena);

// Finds the answer to `line`, as stored; false when none is. The texts
// point into the arena and stay valid for the cache's life.
bool findCachedAnswer(const AnswerCache& cache, std::string_view line,
                      CachedAnswer* answer);

// Stores the answer to `line`, unless the line is longer than
// kMaxCachedLine, is already stored, or the answer does not fit. Returns
// whether it was stored.
bool storeCachedAnswer(AnswerCache* cache, std::string_view line,
                       const CachedAnswer& answer);
