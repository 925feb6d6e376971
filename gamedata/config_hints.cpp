// config_hints.cpp: the configured text quoted byte for byte, each byte
// that a console may hide or garble written out in hex.
#include "gamedata/config_hints.h"

#include "gamedata/release.h"

std::string printableText(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte <= 0x7E) {
      out += c;
    } else {
      out += "\\x";
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0x0F];
    }
  }
  return out;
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

std::string exePathHint(std::string_view configFile, const Config& config) {
  std::string hint = "Line 4 of ";
  hint += configFile;
  hint += " names \"" + printableText(config.gameExePath) +
          "\", which cannot be read.\n";
  return hint;
}
