// answer_texts.cpp: the answer pieces that the end-to-end tests expect.
#include "tests/e2e/answer_texts.h"

// The piece starts with a newline and ends with one, so a test can append the next piece directly.
// The name goes in unchanged, so callers pass it as the answer spells it, such as "dull club".
std::string valid(const std::string& item) {
  return "\nResults\n~~~~~~~\nThe item " + item + " is a valid item.\n";
}

std::string notValid(const std::string& item) {
  return "\nResults\n~~~~~~~\nThe item " + item + " is not a valid item.\n";
}

std::string dropsAt(const std::string& item, int mlvl, int bossMlvl, int level,
                    const std::string& difficulty) {
  // Any negative bossMlvl, kNoBoss included, gives "(no boss drops it)"; 5 gives "(mlvl 5 if a
  // boss)".
  const std::string boss =
      bossMlvl < 0 ? std::string("(no boss drops it)")
                   : "(mlvl " + std::to_string(bossMlvl) + " if a boss)";
  return "\nThe item " + item +
         " can be dropped by monsters which are at least mlvl " +
         std::to_string(mlvl) + " " + boss +
         ", the earliest it can drop is level " + std::to_string(level) +
         ", on " + difficulty + " difficulty.\n";
}

// For example, ("colossus heart", 62, 10) reads "at least mlvl 62, the earliest it can drop is
// level 10, on normal difficulty."
std::string onlyBosses(const std::string& item, int mlvl, int level,
                       const std::string& difficulty) {
  return "\nThe item " + item +
         " can be dropped only by bosses, which are at least mlvl " +
         std::to_string(mlvl) + ", the earliest it can drop is level " +
         std::to_string(level) + ", on " + difficulty + " difficulty.\n";
}

std::string neverDrops(const std::string& item) {
  return "\nThe item " + item +
         " cannot be dropped by monsters on any difficulty.\n";
}
