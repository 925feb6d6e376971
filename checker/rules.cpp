// rules.cpp: whether the game can generate a parsed item.
#include "checker/evaluation.h"

namespace {

void copyPrefix(Evaluation& e, const GameTables& tables, int prefixIndex) {
  if (prefixIndex < 0) return;
  const AffixEntry& prefix = tables.prefixes[prefixIndex];
  e.hasPrefix = true;
  e.prefixName = prefix.name;
  e.prefixQlvl = prefix.qlvl;
  e.prefixOccurs = prefix.occursMask;
  e.prefixComboGroup = prefix.comboGroup;
}

void copySuffix(Evaluation& e, const GameTables& tables, int suffixIndex) {
  if (suffixIndex < 0) return;
  e.hasSuffix = true;
  if (suffixIndex < kSpellSuffixBase) {
    const AffixEntry& suffix = tables.suffixes[suffixIndex];
    e.suffixName = suffix.name;
    e.suffixQlvl = suffix.qlvl;
    e.suffixOccurs = suffix.occursMask;
    e.suffixComboGroup = suffix.comboGroup;
  } else {
    // A spell is the suffix of a staff: it occurs on staves only, and not
    // at all without a staff level.
    const SpellEntry& spell = tables.spells[suffixIndex - kSpellSuffixBase];
    e.hasSpell = true;
    e.suffixName = spell.name;
    e.suffixQlvl = spell.staffQlvl;
    e.suffixOccurs = spellOccursOnStaves(spell) ? kOccursStaff : 0;
    e.suffixComboGroup = 0;
  }
}

}  // namespace

void resetEvaluation(Evaluation& e) {
  // Field by field, so that the texts keep their storage from one item to
  // the next; the display name and the report are rewritten for every item.
  e.comboConflict = e.isUnique = e.isBareBase = false;
  e.prefixFitsBase = e.suffixFitsBase = false;
  e.hasPrefix = e.hasSuffix = e.hasSpell = false;
  e.prefixName.assign(kNoneName);
  e.baseName.assign(kNoneName);
  e.suffixName.assign(kNoneName);
  e.prefixQlvl = e.suffixQlvl = 0;
  e.prefixComboGroup = e.suffixComboGroup = 0;
  e.baseClass = kClassOther;
  e.baseQlvl = 0;
  e.prefixOccurs = e.suffixOccurs = 0;
  e.valid = false;
  e.requiredMlvl = 0;
  e.mlvlBound = 0;
  e.earliestLevel = 0;
  e.difficulty = kNormal;
  e.qlvlSpreadOk = false;
}

void buildDisplayName(Evaluation& e) {
  e.displayName.clear();
  if (e.hasPrefix) {
    e.displayName += e.prefixName;
    e.displayName += ' ';
  }
  e.displayName += e.baseName;
  if (e.hasSuffix) {
    e.displayName += " of ";
    e.displayName += e.suffixName;
  }
}

void checkQlvlSpread(Evaluation& e) {
  if (e.isUnique) return;
  const int p = e.prefixQlvl;
  const int s = e.suffixQlvl;
  // One affix always passes, and so does a spell: the game gives a staff
  // with a spell its prefix by the item level alone.
  if (!e.hasPrefix || !e.hasSuffix || e.hasSpell) {
    e.qlvlSpreadOk = true;
  } else if ((p >= 50 && s >= 25) || (s >= 50 && p >= 25)) {
    e.qlvlSpreadOk = true;
  } else {
    // Each qlvl may be at most twice the other plus one.
    e.qlvlSpreadOk = !(p - 1 > 2 * s || s - 1 > 2 * p);
  }
}

void checkClassFit(Evaluation& e) {
  if (e.isUnique) return;
  const OccursMask bit = classFitBit(e.baseClass);
  e.prefixFitsBase = !e.hasPrefix || (e.prefixOccurs & bit) != 0;
  e.suffixFitsBase = !e.hasSuffix || (e.suffixOccurs & bit) != 0;
}

void checkCombination(Evaluation& e) {
  if (e.isUnique) return;
  // Affixes whose combination values add up to exactly 17 exclude each
  // other; a missing affix adds 0.
  e.comboConflict = e.prefixComboGroup + e.suffixComboGroup == 17;
}

void decideValidity(Evaluation& e) {
  e.valid = e.isUnique || (e.qlvlSpreadOk && e.prefixFitsBase &&
                           e.suffixFitsBase && !e.comboConflict);
}

void evaluateRules(Evaluation& e, const GameTables& tables,
                   const ParsedItem& item) {
  resetEvaluation(e);
  copyPrefix(e, tables, item.prefixIndex);
  if (item.isUnique) {
    const UniqueItemEntry& unique = tables.uniqueItems[item.baseIndex];
    e.baseName = unique.name;
    e.baseQlvl = unique.qlvl;
    e.isUnique = true;
    e.prefixFitsBase = e.suffixFitsBase = e.qlvlSpreadOk = true;
  } else {
    const BaseItemEntry& base = tables.baseItems[item.baseIndex];
    e.baseName = base.name;
    e.baseClass = base.itemClass;
    e.baseQlvl = base.qlvl;
    e.isBareBase = item.prefixIndex < 0 && item.suffixIndex < 0;
  }
  copySuffix(e, tables, item.suffixIndex);
  buildDisplayName(e);
  checkQlvlSpread(e);
  checkClassFit(e);
  checkCombination(e);
  decideValidity(e);
}
