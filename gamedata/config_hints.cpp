// config_hints.cpp: the configured text quoted byte for byte, each byte
// that a console may hide or garble written out in hex.
#include "gamedata/config_hints.h"

#include <exception>
#include <filesystem>

#include "base/platform.h"
#include "gamedata/release.h"

namespace {

bool isPrintableByte(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x20 && byte <= 0x7E;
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
