// report.cpp: the three text sections of one answer.
//
// Each section is built by appending its pieces in place, so that answering
// a long batch of names does not reformat or reallocate text.
#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "checker/evaluation.h"

namespace {

// One piece: a string literal (its length known, no scan for its end), or
// a text.
template <std::size_t N>
void appendPiece(std::string& out, const char (&literal)[N]) {
  out.append(literal, N - 1);
}
void appendPiece(std::string& out, std::string_view text) { out.append(text); }

// Appends every piece to `out`.
template <typename... Pieces>
void append(std::string& out, const Pieces&... pieces) {
  (appendPiece(out, pieces), ...);
}

// Appends `value` in decimal, with a minus sign when negative.
void appendInt(std::string& out, int value) {
  if (value >= 0 && value < 10) {  // most qlvls and levels: one or two digits
    out += static_cast<char>('0' + value);
    return;
  }
  if (value >= 10 && value < 100) {
    const char digits[2] = {static_cast<char>('0' + value / 10),
                            static_cast<char>('0' + value % 10)};
    out.append(digits, 2);
    return;
  }
  char digits[16];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void writeResults(std::string& out, const Evaluation& e) {
  out.assign("\nResults\n~~~~~~~\n");
  append(out, "The item ", e.displayName,
         e.valid ? " is a valid item.\n" : " is not a valid item.\n");
  // Exactly one reason: a combination conflict first, then a qlvl spread
  // that is too wide, then the class fit of prefix, suffix or both.
  if (e.comboConflict) {
    append(out, "The combination of ", e.prefixName, " and ", e.suffixName,
           " cannot occur on the same item.\n");
  } else if (!e.qlvlSpreadOk) {
    append(out, "The qlvl of the prefix ", e.prefixName,
           " and the qlvl of the suffix ", e.suffixName,
           " are too far apart\n");
  } else if (!e.prefixFitsBase && e.suffixFitsBase) {
    append(out, "The prefix ", e.prefixName,
           " cannot occur with the base type ", e.baseName, ".\n");
  } else if (e.prefixFitsBase && !e.suffixFitsBase) {
    append(out, "The suffix ", e.suffixName,
           " cannot occur with the base type ", e.baseName, ".\n");
  } else if (!e.prefixFitsBase && !e.suffixFitsBase) {
    append(out, "Neither the prefix ", e.prefixName, " or the suffix ",
           e.suffixName, " can occur with the base type ", e.baseName, ".\n");
  }
}

void writeItemInfo(std::string& out, const Evaluation& e) {
  out.assign("\nItem Information\n~~~~~~~~~~~~~~~~\n");
  if (e.hasPrefix) {
    append(out, "Prefix ", e.prefixName, " qlvl: ");
    appendInt(out, e.prefixQlvl);
    out += '\n';
  }
  if (e.hasSuffix) {
    append(out, "suffix ", e.suffixName, " qlvl: ");
    appendInt(out, e.suffixQlvl);
    out += '\n';
  }
  append(out, "Base item type ", e.baseName, " qlvl: ");
  appendInt(out, e.baseQlvl);
  out += '\n';
}

const char* difficultyText(Difficulty difficulty) {
  switch (difficulty) {
    case kNightmare: return "nightmare difficulty.\n";
    case kHell: return "hell difficulty.\n";
    default: return "normal difficulty.\n";
  }
}

void writeLocationInfo(std::string& out, const Evaluation& e,
                       GameVersion gameVersion) {
  out.clear();
  if (!e.valid) return;
  // Only v1.09 gives the difficulty bonuses that the estimate rests on.
  if (gameVersion != kDiablo109) {
    out.assign("\nLocation information only available for v1.09\n");
    return;
  }
  if (e.requiredMlvl < 0) {
    append(out, "\nThe item ", e.displayName,
           " cannot be dropped by monsters on any difficulty.\n");
    return;
  }
  append(out, "\nThe item ", e.displayName,
         " can be dropped by monsters which are at least mlvl ");
  appendInt(out, e.requiredMlvl);
  out.append(" (mlvl ");
  // A boss's mlvl is its base type's plus 4; no mlvl is below 1.
  appendInt(out, std::max(e.requiredMlvl - 4, 1));
  out.append(" if a boss), the earliest it can drop is level ");
  appendInt(out, e.earliestLevel);
  append(out, ", on ", difficultyText(e.difficulty));
}

}  // namespace

void buildReport(Evaluation& e, GameVersion gameVersion) {
  writeResults(e.report.results, e);
  writeItemInfo(e.report.itemInfo, e);
  writeLocationInfo(e.report.locationInfo, e, gameVersion);
}

const ItemReport& evaluateItemInPlace(Evaluation& e, const GameTables& tables,
                                      GameVersion gameVersion,
                                      const ParsedItem& item) {
  evaluateRules(e, tables, item);
  estimateDrop(e, tables);
  buildReport(e, gameVersion);
  return e.report;
}

ItemReport evaluateItem(Evaluation& e, const GameTables& tables,
                        GameVersion gameVersion, const ParsedItem& item) {
  return evaluateItemInPlace(e, tables, gameVersion, item);
}
