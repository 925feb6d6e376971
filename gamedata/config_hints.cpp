// config_hints.cpp: the configured text quoted byte for byte, each byte
// that a console may hide or garble written out in hex.
#include "gamedata/config_hints.h"

#include "gamedata/release.h"

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendPrintableText(text, &out);
  return out;
}

void appendPrintableText(std::string_view text, std::string* out) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7E) {
      *out += c;
    } else {
      *out += "\\x";
      *out += kHexDigits[byte >> 4];
      *out += kHexDigits[byte & 0x0F];
    }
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

std::string exePathHint(std::string_view configFile, const Config& config) {
  std::string hint = "Line 4 of ";
  hint += configFile;
  hint += " names \"" + printableText(config.gameExePath) +
          "\", which cannot be read.\n";
  return hint;
}
