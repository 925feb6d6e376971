// report.cpp: the three text sections of one answer.
//
// Each section is built by appending its pieces in place, so that answering
// a long batch of names does not reformat or reallocate text.
#include "checker/report.h"

#include <string>
#include <string_view>

#include "checker/text_append.h"
#include "gamedata/config_hints.h"

namespace {

// One piece: a string literal (its length known, no scan for its end), or
// a text.
template <std::size_t N>
void appendPiece(const char (&literal)[N], std::string* out) {
  out->append(literal, N - 1);
}
void appendPiece(std::string_view text, std::string* out) { out->append(text); }

// A name from the tables, every byte outside 0x20-0x7E shown as \xHH.
struct TableName {
  std::string_view text;
};
void appendPiece(TableName name, std::string* out) {
  appendPrintableText(name.text, out);
}

// Appends every piece to `out`.
template <typename... Pieces>
void append(std::string* out, const Pieces&... pieces) {
  (appendPiece(pieces, out), ...);
}

// The names the texts use: the prefix's, the base's (a unique item's own)
// and the suffix's or spell's; "none" for a part the item has not.
constexpr std::string_view kNoneName = "none";

std::string_view prefixName(const ResolvedItem& item) {
  return item.prefix != nullptr ? std::string_view(item.prefix->name)
                                : kNoneName;
}

std::string_view suffixName(const ResolvedItem& item) {
  return hasSuffixOrSpell(item) ? suffixNameOf(item) : kNoneName;
}

// Appends the display name: "prefix base of suffix", as far as present.
void appendDisplayName(const ResolvedItem& item, std::string* out) {
  if (item.prefix != nullptr) append(out, TableName{item.prefix->name}, " ");
  append(out, TableName{baseNameOf(item)});
  if (hasSuffixOrSpell(item)) {
    append(out, " of ", TableName{suffixNameOf(item)});
  }
}

// Appends the sentence that gives the reason why the item is not valid.
void appendReason(const ResolvedItem& item, const Verdict& v,
                  std::string* out) {
  const TableName prefix{prefixName(item)};
  const TableName suffix{suffixName(item)};
  const TableName base{baseNameOf(item)};
  switch (v.reason) {
    case Reason::kNone: break;
    case Reason::kCombination:
      append(out, "The combination of ", prefix, " and ", suffix,
             " cannot occur on the same item.\n");
      break;
    case Reason::kSpread:
      append(out, "The qlvl of the prefix ", prefix,
             " and the qlvl of the suffix ", suffix, " are too far apart\n");
      break;
    case Reason::kPrefixMisfit:
      append(out, "The prefix ", prefix, " cannot occur with the base type ",
             base, ".\n");
      break;
    case Reason::kSuffixMisfit:
      append(out, "The suffix ", suffix, " cannot occur with the base type ",
             base, ".\n");
      break;
    case Reason::kBothMisfit:
      append(out, "Neither the prefix ", prefix, " or the suffix ", suffix,
             " can occur with the base type ", base, ".\n");
      break;
  }
}

void appendResults(const ResolvedItem& item, const Verdict& v,
                   std::string* out) {
  append(out, "\nResults\n~~~~~~~\nThe item ");
  appendDisplayName(item, out);
  append(out, isValid(v) ? " is a valid item.\n" : " is not a valid item.\n");
  appendReason(item, v, out);
}

void appendItemInfo(const ResolvedItem& item, std::string* out) {
  append(out, "\nItem Information\n~~~~~~~~~~~~~~~~\n");
  if (item.prefix != nullptr) {
    append(out, "Prefix ", TableName{item.prefix->name}, " qlvl: ");
    appendInt(item.prefix->qlvl, out);
    *out += '\n';
  }
  if (hasSuffixOrSpell(item)) {
    append(out, "suffix ", TableName{suffixNameOf(item)}, " qlvl: ");
    appendInt(suffixQlvlOf(item), out);
    *out += '\n';
  }
  append(out, "Base item type ", TableName{baseNameOf(item)}, " qlvl: ");
  appendInt(baseQlvlOf(item), out);
  *out += '\n';
}

void appendLocationInfo(const ResolvedItem& item, const Verdict& v,
                        const DropEstimate& estimate,
                        std::string_view locationsUnavailable,
                        std::string* out) {
  if (!isValid(v)) return;
  if (!locationsUnavailable.empty()) {
    out->append(locationsUnavailable);
    return;
  }
  append(out, "\nThe item ");
  appendDisplayName(item, out);
  if (!estimate.droppable) {
    append(out, " cannot be dropped by monsters on any difficulty.\n");
    return;
  }
  if (estimate.typeMlvl < 0) {
    append(out, " can be dropped only by bosses, which are at least mlvl ");
    appendInt(estimate.bossMlvl, out);
  } else {
    append(out, " can be dropped by monsters which are at least mlvl ");
    appendInt(estimate.typeMlvl, out);
    if (estimate.bossMlvl < 0) {
      append(out, " (no boss drops it)");
    } else {
      append(out, " (mlvl ");
      appendInt(estimate.bossMlvl, out);
      append(out, " if a boss)");
    }
  }
  append(out, ", the earliest it can drop is level ");
  appendInt(estimate.earliestLevel, out);
  append(out, ", on ", difficultyName(estimate.difficulty), " difficulty.\n");
}

}  // namespace

void buildReport(const ResolvedItem& item, const Verdict& verdict,
                 const DropEstimate& estimate,
                 std::string_view locationsUnavailable, ItemReport* report) {
  report->results.clear();
  appendResults(item, verdict, &report->results);
  report->itemInfo.clear();
  appendItemInfo(item, &report->itemInfo);
  report->locationInfo.clear();
  appendLocationInfo(item, verdict, estimate, locationsUnavailable,
                     &report->locationInfo);
}
