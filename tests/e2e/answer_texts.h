// answer_texts.h: the pieces of zolt's answers that the end-to-end tests
// expect, written once: the Results line and the location sentences.
#pragma once

#include <string>

// A boss mlvl for dropsAt where no boss drops the item.
constexpr int kNoBoss = -1;

// "Results" and the line that `item` (as the answer names it) is valid, or
// is not.
std::string valid(const std::string& item);
std::string notValid(const std::string& item);

// The location sentence of an item that monster types drop from `mlvl` on
// (and bosses from `bossMlvl`, or kNoBoss), first on dungeon level
// `level`, on `difficulty`.
std::string dropsAt(const std::string& item, int mlvl, int bossMlvl, int level,
                    const std::string& difficulty = "normal");
// ...that only bosses drop, from `mlvl` on.
std::string onlyBosses(const std::string& item, int mlvl, int level,
                       const std::string& difficulty = "normal");
// ...that no monster drops.
std::string neverDrops(const std::string& item);
