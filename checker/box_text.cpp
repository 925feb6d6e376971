// box_text.cpp: writing a box line's texts with the ranges of their
// numbers, in place.
#include "checker/box_text.h"

#include <algorithm>
#include <charconv>

#include "gamedata/config_hints.h"

namespace {

// Zero counts as positive and gets the '+'. A negative value brings its own '-' from to_chars, and
// 24 bytes hold the longest int64_t (20 characters), so the conversion cannot run out of room.
void appendNumber(int64_t value, bool withSign, std::string* out) {
  if (withSign && value >= 0) *out += '+';
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out->append(digits, end);
}

// One end of a number: its sign literal, the value and its "%".
void appendEnd(int64_t value, char signLiteral, bool withSign, bool percent,
               std::string* out) {
  if (signLiteral != '\0') *out += signLiteral;
  appendNumber(value, withSign, out);
  if (percent) *out += '%';
}

// Compares the characters of the formats, not their pointers, so equal literals from different
// places match. Order and numbers don't count.
bool sameText(const BoxText& a, const BoxText& b) {
  return std::string_view(a.format) == std::string_view(b.format) &&
         a.name == b.name;
}

// Appends one text, its format's specs replaced.
void appendText(const BoxText& text, std::string* out) {
  const std::string_view format = text.format;
  std::size_t number = 0;
  char signLiteral = '\0';  // a '+' or '-' written before the next number
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const std::string_view rest = format.substr(i + 1);
    if (c != '%') {
      // A '+' or '-' that opens the format or follows a blank, right before
      // a number, is that number's sign: written at each end of a range.
      if ((c == '+' || c == '-') && (i == 0 || format[i - 1] == ' ') &&
          rest.starts_with("%i")) {
        signLiteral = c;
      } else {
        *out += c;
      }
      continue;
    }
    // Both "%%" and a lone '%' that ends the format come out as one '%'.
    if (rest.starts_with('%') || rest.empty()) {
      *out += '%';
      ++i;
      continue;
    }
    if (rest.starts_with('s')) {
      appendPrintableText(text.name, out);
      ++i;
      continue;
    }
    const bool pair = rest.starts_with('p');
    const bool withSign = rest.starts_with("+i");
    // Moves from the '%' to the conversion letter, so that the test for a following "%%" starts
    // right behind it.
    i += withSign ? 2 : 1;
    const bool percent = format.substr(i + 1, 2) == "%%";
    if (percent) i += 2;
    // Specs take the numbers in turn; a fourth or later one reads the last again instead of
    // running past the array.
    const Span& span =
        text.numbers[std::min(number++, text.numbers.size() - 1)];
    // Taken and cleared before the unknown case leaves, or the sign would stick to the next
    // number. A "?" is written without sign or "%".
    const char sign = signLiteral;
    signLiteral = '\0';
    if (span.unknown) {
      *out += '?';
      continue;
    }
    auto end = [&](int64_t value) {
      appendEnd(value, sign, withSign, percent, out);
      if (pair) {
        *out += '/';
        appendEnd(value, '\0', withSign, percent, out);
      }
    };
    // For "+%i%%" and 5 to 10, both ends carry sign and percent: "+5% to +10%". A single value is
    // written once.
    end(span.lo);
    if (span.hi != span.lo) {
      *out += " to ";
      end(span.hi);
    }
  }
}

}  // namespace

// The result is one unbroken range: 1 to 3 with 7 to 9 gives 1 to 9, gap included.
Span unionOf(const Span& a, const Span& b) {
  return Span{std::min(a.lo, b.lo), std::max(a.hi, b.hi),
              a.unknown || b.unknown, a.byCharacter || b.byCharacter};
}

void addBoxText(const BoxText& text, BoxLine* line) {
  for (int i = 0; i < line->count; ++i) {
    BoxText& held = line->texts[static_cast<std::size_t>(i)];
    if (!sameText(held, text)) continue;
    for (std::size_t n = 0; n < held.numbers.size(); ++n) {
      held.numbers[n] = unionOf(held.numbers[n], text.numbers[n]);
    }
    held.byCharacter = held.byCharacter || text.byCharacter;
    return;
  }
  // Tested only after the search for the same text, so a full line still widens the texts it
  // holds.
  if (line->count == kMaxBoxTexts) return;
  int at = line->count;
  // Shifts later texts up one place from the end. Texts of equal order stay in the order they were
  // added, since only a greater one moves.
  while (at > 0 &&
         line->texts[static_cast<std::size_t>(at - 1)].order > text.order) {
    line->texts[static_cast<std::size_t>(at)] =
        line->texts[static_cast<std::size_t>(at - 1)];
    --at;
  }
  line->texts[static_cast<std::size_t>(at)] = text;
  ++line->count;
}

// Keeps the pointer, not a copy, so the format must outlive the text. Numbers left unset stay 0 to
// 0.
BoxText fixedText(const char* format, int order) {
  BoxText text;
  text.format = format;
  text.order = order;
  return text;
}

BoxText numberText(const char* format, const Span& number, int order) {
  BoxText text = fixedText(format, order);
  text.numbers[0] = number;
  return text;
}

BoxText numbersText(const char* format, const Span& first, const Span& second,
                    int order) {
  BoxText text = numberText(format, first, order);
  text.numbers[1] = second;
  return text;
}

void appendBoxLine(const BoxLine& line, std::string* out) {
  bool byCharacter = false;
  for (int i = 0; i < line.count; ++i) {
    const BoxText& text = line.texts[static_cast<std::size_t>(i)];
    if (i > 0) *out += " or ";
    appendText(text, out);
    byCharacter = byCharacter || text.byCharacter;
    for (const Span& span : text.numbers) {
      byCharacter = byCharacter || span.byCharacter;
    }
  }
  // Written once, after all the alternatives, even if only one of them depends on the character.
  if (byCharacter) *out += " (by the character)";
  *out += '\n';
}
