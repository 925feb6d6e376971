// answer_cache.cpp: an open-addressing hash table over one arena.
//
// An entry is, from a 4-byte boundary of the arena: the line's hash
// (4 bytes), the lengths of the line, the screen text and the log text
// (4 bytes each), whether the answer is logged (4 bytes), then the bytes
// of the line, the screen text and the log text.
#include "checker/answer_cache.h"

#include <cstring>
#include <new>

namespace {

constexpr std::size_t kHeaderBytes = 20;

std::uint32_t hashOf(std::string_view line) {
  std::uint64_t h = 0x9E3779B97F4A7C15u ^ line.size();
  std::size_t at = 0;
  for (; at + 8 <= line.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, line.data() + at, 8);
    h = (h ^ word) * 0xFF51AFD7ED558CCDu;
    h ^= h >> 32;
  }
  std::uint64_t rest = 0;
  if (at < line.size()) std::memcpy(&rest, line.data() + at, line.size() - at);
  h = (h ^ rest) * 0xC4CEB9FE1A85EC53u;
  h ^= h >> 29;
  return static_cast<std::uint32_t>(h);
}

std::uint32_t loadWord(const char* at) {
  std::uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}

// memcpy that takes an empty text with no storage behind it.
char* copyBytes(char* to, std::string_view text) {
  if (!text.empty()) std::memcpy(to, text.data(), text.size());
  return to + text.size();
}

void storeWord(char* at, std::size_t value) {
  const auto word = static_cast<std::uint32_t>(value);
  std::memcpy(at, &word, 4);
}

// The slot that holds `line`, or the empty slot where it would go.
std::size_t slotOf(const AnswerCache& cache, std::string_view line,
                   std::uint32_t hash) {
  std::size_t slot = hash & (kAnswerCacheSlots - 1);
  for (;; slot = (slot + 1) & (kAnswerCacheSlots - 1)) {
    const std::uint32_t held = cache.slots[slot];
    if (held == 0) return slot;
    const char* entry = cache.arena.get() + std::size_t{held - 1} * 4;
    if (loadWord(entry) == hash && loadWord(entry + 4) == line.size() &&
        (line.empty() ||
         std::memcmp(entry + kHeaderBytes, line.data(), line.size()) == 0)) {
      return slot;
    }
  }
}

}  // namespace

void reserveAnswerCache(AnswerCache* cache, std::size_t arenaBytes) {
  cache->used = cache->entries = cache->capacity = 0;
  // Memory this large comes straight from the system, untouched until
  // used: reserving it costs the start-up nothing.
  cache->arena.reset(new (std::nothrow) char[arenaBytes]);
  cache->slots.reset(static_cast<std::uint32_t*>(
      std::calloc(kAnswerCacheSlots, sizeof(std::uint32_t))));
  if (cache->arena && cache->slots) cache->capacity = arenaBytes;
}

bool findCachedAnswer(const AnswerCache& cache, std::string_view line,
                      CachedAnswer* answer) {
  if (cache.entries == 0 || line.size() > kMaxCachedLine) return false;
  const std::uint32_t held = cache.slots[slotOf(cache, line, hashOf(line))];
  if (held == 0) return false;
  const char* entry = cache.arena.get() + std::size_t{held - 1} * 4;
  const std::size_t screenSize = loadWord(entry + 8);
  const std::size_t logSize = loadWord(entry + 12);
  const char* screen = entry + kHeaderBytes + line.size();
  answer->screen = std::string_view(screen, screenSize);
  answer->log = std::string_view(screen + screenSize, logSize);
  answer->logged = loadWord(entry + 16) != 0;
  return true;
}

bool storeCachedAnswer(AnswerCache* cache, std::string_view line,
                       const CachedAnswer& answer) {
  if (line.size() > kMaxCachedLine || cache->capacity == 0 ||
      2 * (cache->entries + 1) > kAnswerCacheSlots) {
    return false;
  }
  const std::size_t size =
      kHeaderBytes + line.size() + answer.screen.size() + answer.log.size();
  const std::size_t padded = (size + 3) & ~std::size_t{3};
  if (padded > cache->capacity - cache->used) return false;
  const std::uint32_t hash = hashOf(line);
  const std::size_t slot = slotOf(*cache, line, hash);
  if (cache->slots[slot] != 0) return false;
  char* entry = cache->arena.get() + cache->used;
  storeWord(entry, hash);
  storeWord(entry + 4, line.size());
  storeWord(entry + 8, answer.screen.size());
  storeWord(entry + 12, answer.log.size());
  storeWord(entry + 16, answer.logged ? 1 : 0);
  char* text = copyBytes(entry + kHeaderBytes, line);
  text = copyBytes(text, answer.screen);
  copyBytes(text, answer.log);
  cache->slots[slot] = static_cast<std::uint32_t>(cache->used / 4 + 1);
  cache->used += padded;
  ++cache->entries;
  return true;
}
