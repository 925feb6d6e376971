// config_hints.cpp: the configured text quoted byte for byte, each byte
// that a console may hide or garble written out in hex.
#include "gamedata/config_hints.h"

#include "gamedata/release.h"

namespace {

bool isPrintableByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte <= 0x7E;
}

}  // namespace

std::string printableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  appendPrintableText(text, &out);
  return out;
}

void appendPrintableText(std::string_view text, std::string* out) {
  static constexpr char kHexDigits[] = "0123456789ABCDEF";
  // The runs of printable bytes are appended whole: a name of the real
  // tables is one such run.
  while (!text.empty()) {
    std::size_t run = 0;
    while (run < text.size() && isPrintableByte(text[run])) ++run;
    out->append(text.data(), run);
    if (run == text.size()) return;
    const auto byte = static_cast<unsigned char>(text[run]);
    const char escaped[4] = {'\\', 'x', kHexDigits[byte >> 4],
                             kHexDigits[byte & 0x0F]};
    out->append(escaped, 4);
    text.remove_prefix(run + 1);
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
