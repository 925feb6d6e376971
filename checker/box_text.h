// box_text.h: one line of the game's item box with the numbers it can
// roll: its texts ("alternatives", joined by " or ") in the game's print
// formats, each with the ranges of its numbers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The values a number of the item can take, lowest to highest, or a value
// that depends on the character the item is made for ("?").
struct Span {
  int64_t lo = 0;
  int64_t hi = 0;
  bool unknown = false;      // written "?"
  bool byCharacter = false;  // the line ends with " (by the character)"
};

// A single value.
inline Span spanOf(int64_t value) { return Span{value, value}; }

// Every number of `a` and of `b`: the union of their values.
Span unionOf(const Span& a, const Span& b);

// One text of a line. `format` is the game's print format, with "%i",
// "%+i", "%s" and "%%" as printf takes them, and "%p" for a current and
// maximum pair of a new item (written "v/v"). Two texts are the same when
// their formats and names are.
struct BoxText {
  const char* format = nullptr;
  int order = 0;  // the order of the game's tests: lower first
  std::array<Span, 3> numbers{};
  std::string_view name;  // for "%s"
  bool byCharacter = false;
};

// The texts of one line, in the order of `order`.
constexpr int kMaxBoxTexts = 12;
struct BoxLine {
  std::array<BoxText, kMaxBoxTexts> texts{};
  int count = 0;
};

// Adds `text` to `line` at its place by order, or widens the numbers of the
// same text already there. Beyond kMaxBoxTexts texts, later ones are left
// out.
void addBoxText(const BoxText& text, BoxLine* line);

// A text of a format without numbers, and with one or two.
BoxText fixedText(const char* format, int order = 0);
BoxText numberText(const char* format, const Span& number, int order = 0);
BoxText numbersText(const char* format, const Span& first, const Span& second,
                    int order = 0);

// Appends `line`: its texts joined by " or ", each number written as the
// game writes it, or "lowest to highest" with the sign and the "%" of its
// format at each end, or "?" for an unknown one; then " (by the
// character)" when a number or text depends on the character; then a line
// feed.
void appendBoxLine(const BoxLine& line, std::string* out);
