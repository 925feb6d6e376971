// evaluation.h: the evaluation of one parsed item and the answer built from
// it.
//
// One Evaluation serves the whole run; evaluateItem resets it first, so an
// answer never depends on what was typed before.
#pragma once

#include <string>

#include "checker/parser.h"
#include "checker/tables.h"
#include "gamedata/config.h"

// The difficulty a drop needs.
using Difficulty = int;
constexpr Difficulty kNormal = 0;
constexpr Difficulty kNightmare = 1;
constexpr Difficulty kHell = 2;

// The three sections of one answer.
struct ItemReport {
  std::string results;       // verdict and reason
  std::string itemInfo;      // qlvls of the parts
  std::string locationInfo;  // drop estimate; empty for an invalid item
};

constexpr const char* kNoneName = "none";

struct Evaluation {
  bool comboConflict = false;
  bool isUnique = false;
  bool isBareBase = false;  // a base item typed without prefix or suffix
  bool prefixFitsBase = false;
  bool suffixFitsBase = false;
  bool hasPrefix = false;
  bool hasSuffix = false;
  bool hasSpell = false;  // the suffix is a staff's spell
  std::string displayName;
  std::string prefixName = kNoneName;
  std::string baseName = kNoneName;
  std::string suffixName = kNoneName;
  int prefixQlvl = 0;
  int suffixQlvl = 0;  // the spell's staffQlvl for a spell suffix
  int prefixComboGroup = 0;
  int suffixComboGroup = 0;
  ItemClass baseClass = kClassOther;
  int baseQlvl = 0;
  OccursMask prefixOccurs = 0;
  OccursMask suffixOccurs = 0;
  bool valid = false;
  int requiredMlvl = 0;  // -1: no monster can drop the item
  int mlvlBound = 0;     // the highest mlvl that drops it; kNoMlvlBound
  int earliestLevel = 0;  // the earliest dungeon level of such a monster
  Difficulty difficulty = kNormal;
  bool qlvlSpreadOk = false;
  ItemReport report;
};

// Fills `evaluation` for `item`: copies names and values out of `tables`,
// builds the display name and applies the qlvl spread, class fit and
// combination rules, then sets the verdict. REQUIRES: the indices of `item`
// name existing entries, as parseItemName yields them.
void evaluateRules(Evaluation& evaluation, const GameTables& tables,
                   const ParsedItem& item);

// The steps of evaluateRules, in their order.
void resetEvaluation(Evaluation& evaluation);
void buildDisplayName(Evaluation& evaluation);
void checkQlvlSpread(Evaluation& evaluation);
void checkClassFit(Evaluation& evaluation);
void checkCombination(Evaluation& evaluation);
void decideValidity(Evaluation& evaluation);

// No upper limit to the mlvl of a monster that drops an item.
constexpr int kNoMlvlBound = 1 << 30;

// For a valid item, sets requiredMlvl, mlvlBound, difficulty and
// earliestLevel from the qlvls, the two difficulty bonuses and the monster
// tables. requiredMlvl is -1 when no difficulty allows the drop, or when no
// available monster or boss has an mlvl from requiredMlvl to mlvlBound.
void estimateDrop(Evaluation& evaluation, const GameTables& tables);

// Returns the earliest dungeon level on which an available monster or boss
// whose mlvl lies from `requiredMlvl` to `mlvlBound` lives; -1 when there is
// none. A scan of the tables, for reference: estimateDrop asks
// tables.dropLevels, which gives the same answer.
int findEarliestLevel(const GameTables& tables, int requiredMlvl,
                      int mlvlBound);

// Writes the three sections of evaluation.report.
void buildReport(Evaluation& evaluation, GameVersion gameVersion);

// Runs evaluateRules, estimateDrop and buildReport, and returns
// evaluation.report, valid until the next evaluation.
const ItemReport& evaluateItemInPlace(Evaluation& evaluation,
                                      const GameTables& tables,
                                      GameVersion gameVersion,
                                      const ParsedItem& item);

// The same, returning a copy of the report.
ItemReport evaluateItem(Evaluation& evaluation, const GameTables& tables,
                        GameVersion gameVersion, const ParsedItem& item);
