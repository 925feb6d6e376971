// report.cpp: the three text sections of one answer.
#include <string>

#include "checker/evaluation.h"

namespace {

void writeResults(std::string& out, const Evaluation& e) {
  out = "\nResults\n~~~~~~~\n";
  out += "The item " + e.displayName +
         (e.valid ? " is a valid item.\n" : " is not a valid item.\n");
  // Exactly one reason: a combination conflict first, then a qlvl spread
  // that is too wide, then the class fit of prefix, suffix or both.
  if (e.comboConflict) {
    out += "The combination of " + e.prefixName + " and " + e.suffixName +
           " cannot occur on the same item.\n";
  } else if (!e.qlvlSpreadOk) {
    out += "The qlvl of the prefix " + e.prefixName +
           " and the qlvl of the suffix " + e.suffixName +
           " are too far apart\n";
  } else if (!e.prefixFitsBase && e.suffixFitsBase) {
    out += "The prefix " + e.prefixName + " cannot occur with the base type " +
           e.baseName + ".\n";
  } else if (e.prefixFitsBase && !e.suffixFitsBase) {
    out += "The suffix " + e.suffixName + " cannot occur with the base type " +
           e.baseName + ".\n";
  } else if (!e.prefixFitsBase && !e.suffixFitsBase) {
    out += "Neither the prefix " + e.prefixName + " or the suffix " +
           e.suffixName + " can occur with the base type " + e.baseName +
           ".\n";
  }
}

void writeItemInfo(std::string& out, const Evaluation& e) {
  out = "\nItem Information\n~~~~~~~~~~~~~~~~\n";
  if (e.hasPrefix) {
    out += "Prefix " + e.prefixName + " qlvl: " +
           std::to_string(e.prefixQlvl) + "\n";
  }
  if (e.hasSuffix) {
    out += "suffix " + e.suffixName + " qlvl: " +
           std::to_string(e.suffixQlvl) + "\n";
  }
  out += "Base item type " + e.baseName + " qlvl: " +
         std::to_string(e.baseQlvl) + "\n";
}

const char* difficultyText(Difficulty difficulty) {
  switch (difficulty) {
    case kNightmare: return "nightmare difficulty.\n";
    case kHell: return "hell difficulty.\n";
    default: return "normal difficulty.\n";
  }
}

void writeLocationInfo(std::string& out, const Evaluation& e,
                        const GameTables& tables, GameVersion gameVersion) {
  out.clear();
  if (!e.valid) return;
  // Only v1.09 gives the difficulty bonuses that the estimate rests on.
  if (gameVersion != kDiablo109) {
    out = "\nLocation information only available for v1.09\n";
    return;
  }
  if (e.requiredMlvl < 0) {
    out = "\nThe item " + e.displayName +
          " cannot be dropped by monsters on any difficulty.\n";
    return;
  }
  out = "\nThe item " + e.displayName +
        " can be dropped by monsters which are at least mlvl " +
        std::to_string(e.requiredMlvl) + " (mlvl " +
        std::to_string(e.requiredMlvl - 4) +
        " if a boss), the earliest it can drop is level " +
        std::to_string(findEarliestLevel(tables, e.requiredMlvl)) + ", on " +
        difficultyText(e.difficulty);
}

}  // namespace

void buildReport(Evaluation& e, const GameTables& tables,
                 GameVersion gameVersion) {
  writeResults(e.report.results, e);
  writeItemInfo(e.report.itemInfo, e);
  writeLocationInfo(e.report.locationInfo, e, tables, gameVersion);
}

ItemReport evaluateItem(Evaluation& e, const GameTables& tables,
                        GameVersion gameVersion, const ParsedItem& item) {
  evaluateRules(e, tables, item);
  estimateDrop(e, tables);
  buildReport(e, tables, gameVersion);
  return e.report;
}
