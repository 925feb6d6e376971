// config_hints.cpp: the configured text quoted byte for byte, each byte
// that a console may hide or garble written out in hex.
#include "gamedata/config_hints.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>

#include "base/platform.h"
#include "gamedata/release.h"

namespace {

bool isPrintableByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte <= 0x7E;
}

// True when one of the eight bytes of `word` is below 0x20 or above 0x7E:
// a byte below 0x20 borrows into its top bit when 0x20 is taken off it
// (where its own top bit is clear), one above 0x7E has its top bit set once
// 1 is added to it. A borrow or carry can mark a wrong byte, but only when
// some byte is outside the range anyway.
bool hasUnprintableByte(uint64_t word) {
  constexpr uint64_t kOnes = 0x0101010101010101;
  constexpr uint64_t kTops = 0x8080808080808080;
  const uint64_t below = (word - 0x20 * kOnes) & ~word;
  const uint64_t above = (word + kOnes) | word;
  return ((below | above) & kTops) != 0;
}

// True when every byte of `text` is printable, tested eight bytes at a
// time: a shorter text is filled up with blanks, and the last word of a
// longer one overlaps the one before it.
bool isPrintableText(std::string_view text) {
  uint64_t word = 0x2020202020202020;
  if (text.size() < 8) {
    if (!text.empty()) std::memcpy(&word, text.data(), text.size());
    return !hasUnprintableByte(word);
  }
  for (std::size_t at = 0; at + 8 <= text.size(); at += 8) {
    std::memcpy(&word, text.data() + at, 8);
    if (hasUnprintableByte(word)) return false;
  }
  std::memcpy(&word, text.data() + text.size() - 8, 8);
  return !hasUnprintableByte(word);
}

// Whether `path` is read from the folder the program was started in; a path
// that this system cannot convert counts as relative.
bool isRelativePath(const std::string& path) {
  try {
    return std::filesystem::path(path).is_relative();
  } catch (const std::exception&) {
    return true;
  }
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendPrintableText(text, &out);
  return out;
}

void appendPrintableText(std::string_view text, std::string* out) {
  // Every name of the real tables is printable, and is appended whole.
  if (isPrintableText(text)) {
    out->append(text);
    return;
  }
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (char c : text) {
    if (isPrintableByte(c)) {
      *out += c;
      continue;
    }
    const auto byte = static_cast<unsigned char>(c);
    const char escaped[4] = {'\\', 'x', kHexDigits[byte >> 4],
                             kHexDigits[byte & 0x0F]};
    out->append(escaped, 4);
  }
}

std::string versionLineHint(const Config& config) {
  std::string hint;
  if (config.versionLineText) {
    hint = "Line 2 reads \"" + printableText(*config.versionLineText) + "\"; ";
  } else {
    hint = "Line 2 is missing; ";
  }
  hint += "set it to " + versionChoicesText() + ".\n";
  return hint;
}

std::string textFormHint(std::string_view configFile, const Config& config) {
  std::string hint(configFile);
  switch (config.textForm) {
    case ConfigTextForm::kUtf16:
      return hint + " is saved as UTF-16; save it as ANSI or UTF-8.\n";
    case ConfigTextForm::kCrAlone:
      return hint +
             " ends its lines with CR alone; save it with CR LF or LF line "
             "ends.\n";
    case ConfigTextForm::kUsual: break;
  }
  return "";
}

std::string exePathHint(std::string_view configFile, std::string_view program,
                        const Config& config) {
  std::string hint = "Line 4 of ";
  hint += configFile;
  const std::string& path = config.gameExePath;
  if (path.empty()) {
    return hint +
           " is empty or missing; set it to the path of the game's "
           "executable.\n";
  }
  hint += " names \"" + printableText(path) + "\", which cannot be read.\n";
  switch (openFailureOf(path)) {
    case OpenFailure::kNoSuchFile:
      if (isRelativePath(path)) {
        hint += "No file has that name in the folder ";
        hint += program;
        hint += " was started in.\n";
      } else {
        hint += "No file has that name.\n";
      }
      break;
    case OpenFailure::kFolder: hint += "It is a folder.\n"; break;
    case OpenFailure::kOther: hint += "It cannot be opened.\n"; break;
  }
  return hint;
}
