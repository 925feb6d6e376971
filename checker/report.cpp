// report.cpp: the three text sections of one answer.
//
// Each section is built by appending its pieces in place, so that answering
// a long batch of names does not reformat or reallocate text.
#include "checker/report.h"

#include <bitset>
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
  const std::string_view text = reasonTextOf(v.reason);
  std::size_t from = 0;
  for (std::size_t at = text.find('%'); at != std::string_view::npos;
       at = text.find('%', from)) {
    out->append(text.substr(from, at - from));
    const char part = at + 1 < text.size() ? text[at + 1] : '\0';
    const std::string_view name = part == 'p'   ? prefixName(item)
                                  : part == 's' ? suffixName(item)
                                                : baseNameOf(item);
    append(out, TableName{name});
    from = at + 2;
  }
  out->append(text.substr(from));
}

void appendResults(const ResolvedItem& item, const Verdict& v,
                   std::string* out) {
  append(out, "\nResults\n~~~~~~~\nThe item ");
  appendDisplayName(item, out);
  append(out, isValid(v) ? " is a valid item.\n" : " is not a valid item.\n");
  appendReason(item, v, out);
}

void appendPartLine(std::string_view heading, std::string_view name, int qlvl,
                    std::string* out) {
  append(out, heading, TableName{name}, " qlvl: ");
  appendInt(qlvl, out);
  *out += '\n';
}

// Appends a line for each row that `partOf` gives of the accepted
// combinations, in table order (the rows' addresses), once for each line:
// rows of one name differ in their lines by their qlvl alone.
template <typename PartOf>
void appendAcceptedRows(std::span<const ResolvedItem> accepted,
                        std::string_view heading, PartOf partOf,
                        std::string* out) {
  std::bitset<256> written;
  const AffixEntry* last = nullptr;
  for (;;) {
    // The next row in table order after the last one written.
    const AffixEntry* next = nullptr;
    for (const ResolvedItem& item : accepted) {
      const AffixEntry* row = partOf(item);
      if (row != nullptr && (last == nullptr || row > last) &&
          (next == nullptr || row < next)) {
        next = row;
      }
    }
    if (next == nullptr) return;
    last = next;
    const bool byte = next->qlvl >= 0 && next->qlvl < 256;
    if (byte && written[static_cast<std::size_t>(next->qlvl)]) continue;
    if (byte) written[static_cast<std::size_t>(next->qlvl)] = true;
    appendPartLine(heading, next->name, next->qlvl, out);
  }
}

// Names each row of the accepted combinations once; with none accepted,
// the rows of `item`.
void appendItemInfo(const ResolvedItem& item,
                    std::span<const ResolvedItem> accepted, std::string* out) {
  if (accepted.empty()) accepted = std::span(&item, 1);
  append(out, "\nItem Information\n~~~~~~~~~~~~~~~~\n");
  appendAcceptedRows(
      accepted, "Prefix ", [](const ResolvedItem& r) { return r.prefix; }, out);
  if (item.spell != nullptr) {
    appendPartLine("suffix ", item.spell->name, item.spell->staffQlvl, out);
  }
  appendAcceptedRows(
      accepted, "suffix ", [](const ResolvedItem& r) { return r.suffix; }, out);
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

void buildReport(const ResolvedItem& item,
                 std::span<const ResolvedItem> accepted, const Verdict& verdict,
                 const DropEstimate& estimate,
                 std::string_view locationsUnavailable, ItemReport* report) {
  report->results.clear();
  appendResults(item, verdict, &report->results);
  report->itemInfo.clear();
  appendItemInfo(item, accepted, &report->itemInfo);
  report->locationInfo.clear();
  appendLocationInfo(item, verdict, estimate, locationsUnavailable,
                     &report->locationInfo);
}
