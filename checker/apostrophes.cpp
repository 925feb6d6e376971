// apostrophes.cpp: one pass over the line, copying as it goes.
#include "checker/apostrophes.h"

namespace {

// The length of the typographic apostrophe that begins at `at`; 0 for none.
std::size_t apostropheAt(std::string_view line, std::size_t at) {
  const auto byte = static_cast<unsigned char>(line[at]);
  if (byte == 0x91 || byte == 0x92) return 1;
  if (byte == 0xE2 && line.substr(at + 1, 1) == "\x80" &&
      (line.substr(at + 2, 1) == "\x98" || line.substr(at + 2, 1) == "\x99")) {
    return 3;
  }
  return 0;
}

}  // namespace

bool straightenApostrophes(std::string_view line, std::string* out) {
  std::size_t at = 0;
  while (at < line.size() && apostropheAt(line, at) == 0) ++at;
  if (at == line.size()) return false;
  out->assign(line.substr(0, at));
  while (at < line.size()) {
    const std::size_t length = apostropheAt(line, at);
    if (length > 0) {
      *out += '\'';
      at += length;
    } else {
      *out += line[at++];
    }
  }
  return true;
}
