// report.cpp: the three text sections of one answer.
//
// Each section is built by appending its pieces in place, so that answering
// a long batch of names does not reformat or reallocate text.
#include <string>
#include <string_view>

#include "checker/report.h"
#include "checker/text_append.h"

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

// Appends the display name: "prefix base of suffix", as far as present.
void appendDisplayName(std::string& out, const Verdict& v) {
  if (v.hasPrefix) append(out, v.prefixName, " ");
  out.append(v.baseName);
  if (v.hasSuffix) append(out, " of ", v.suffixName);
}

// Appends the sentence that gives the reason why the item is not valid.
void appendReason(std::string& out, const Verdict& v) {
  switch (v.reason) {
    case Reason::kNone: break;
    case Reason::kCombination:
      append(out, "The combination of ", v.prefixName, " and ", v.suffixName,
             " cannot occur on the same item.\n");
      break;
    case Reason::kSpread:
      append(out, "The qlvl of the prefix ", v.prefixName,
             " and the qlvl of the suffix ", v.suffixName,
             " are too far apart\n");
      break;
    case Reason::kPrefixMisfit:
      append(out, "The prefix ", v.prefixName,
             " cannot occur with the base type ", v.baseName, ".\n");
      break;
    case Reason::kSuffixMisfit:
      append(out, "The suffix ", v.suffixName,
             " cannot occur with the base type ", v.baseName, ".\n");
      break;
    case Reason::kBothMisfit:
      append(out, "Neither the prefix ", v.prefixName, " or the suffix ",
             v.suffixName, " can occur with the base type ", v.baseName,
             ".\n");
      break;
  }
}

void appendResults(std::string& out, const Verdict& v) {
  append(out, "\nResults\n~~~~~~~\nThe item ");
  appendDisplayName(out, v);
  append(out, isValid(v) ? " is a valid item.\n" : " is not a valid item.\n");
  appendReason(out, v);
}

void appendItemInfo(std::string& out, const Verdict& v) {
  append(out, "\nItem Information\n~~~~~~~~~~~~~~~~\n");
  if (v.hasPrefix) {
    append(out, "Prefix ", v.prefixName, " qlvl: ");
    appendInt(out, v.prefixQlvl);
    out += '\n';
  }
  if (v.hasSuffix) {
    append(out, "suffix ", v.suffixName, " qlvl: ");
    appendInt(out, v.suffixQlvl);
    out += '\n';
  }
  append(out, "Base item type ", v.baseName, " qlvl: ");
  appendInt(out, v.baseQlvl);
  out += '\n';
}

void appendLocationInfo(std::string& out, const Verdict& v,
                        const DropEstimate& estimate,
                        bool showsDropLocations) {
  if (!isValid(v)) return;
  if (!showsDropLocations) {
    append(out, "\nLocation information only available for v1.09 and "
                "Hellfire 1.01\n");
    return;
  }
  append(out, "\nThe item ");
  appendDisplayName(out, v);
  if (!estimate.droppable) {
    append(out, " cannot be dropped by monsters on any difficulty.\n");
    return;
  }
  if (estimate.typeMlvl < 0) {
    append(out, " can be dropped only by bosses, which are at least mlvl ");
    appendInt(out, estimate.bossMlvl);
  } else {
    append(out, " can be dropped by monsters which are at least mlvl ");
    appendInt(out, estimate.typeMlvl);
    if (estimate.bossMlvl < 0) {
      append(out, " (no boss drops it)");
    } else {
      append(out, " (mlvl ");
      appendInt(out, estimate.bossMlvl);
      append(out, " if a boss)");
    }
  }
  append(out, ", the earliest it can drop is level ");
  appendInt(out, estimate.earliestLevel);
  append(out, ", on ", difficultyName(estimate.difficulty),
         " difficulty.\n");
}

}  // namespace

void buildReport(const Verdict& verdict, const DropEstimate& estimate,
                 bool showsDropLocations, ItemReport* report) {
  report->results.clear();
  appendResults(report->results, verdict);
  report->itemInfo.clear();
  appendItemInfo(report->itemInfo, verdict);
  report->locationInfo.clear();
  appendLocationInfo(report->locationInfo, verdict, estimate,
                     showsDropLocations);
}
