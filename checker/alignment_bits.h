// alignment_bits.h: the optimal string alignment distance of alignment.h
// for a part of at most 64 bytes, one machine word per byte of the name
// (the bit-vector method): a part's bits are set once and serve every name
// compared with it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The longest part that fits the word.
constexpr std::size_t kMaxBitsPart = 64;

// Per byte, the positions of the part that hold it, bit j for byte j.
struct PartBits {
  std::array<std::uint64_t, 256> of{};
  std::string part;  // the part the bits are of
};

// Sets `bits` to those of `part` (at most kMaxBitsPart bytes), clearing
// only what the previous part set.
void setPartBits(std::string_view part, PartBits& bits);

// The distance of `name` and bits.part when it is at most `limit`, else
// limit + 1: the same as boundedAlignmentDistance gives.
int bitsAlignmentDistance(std::string_view name, const PartBits& bits,
                          int limit);
