// text_append.h: appending numbers and level sets to an answer's text in
// place, without formatting through a stream or printf.
#pragma once

#include <bit>
#include <charconv>
#include <cstdint>
#include <string>

// Appends `value` in decimal, with a minus sign when negative.
inline void appendInt(int value, std::string* out) {
  if (value >= 0 && value < 10) {  // most qlvls and levels: one or two digits
    *out += static_cast<char>('0' + value);
    return;
  }
  if (value >= 10 && value < 100) {
    const char digits[2] = {static_cast<char>('0' + value / 10),
                            static_cast<char>('0' + value % 10)};
    out->append(digits, 2);
    return;
  }
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out->append(digits, end);
}

// Appends the levels whose bits are set in `levels`: "level 4" for one,
// else "levels " and the runs of consecutive levels, "a-b" or "a", joined
// by ", ", as in "levels 5, 8-11, 26-50". Appends nothing for no level.
inline void appendLevelRuns(uint64_t levels, std::string* out) {
  if (levels == 0) return;
  *out += std::has_single_bit(levels) ? "level " : "levels ";
  bool first = true;
  while (levels != 0) {
    const int from = std::countr_zero(levels);
    const int length = std::countr_one(levels >> from);
    if (!first) *out += ", ";
    first = false;
    appendInt(from, out);
    if (length > 1) {
      *out += '-';
      appendInt(from + length - 1, out);
    }
    levels =
        length + from >= 64 ? 0 : levels & (~uint64_t{0} << (from + length));
  }
}
