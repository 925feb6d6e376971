// table_layout.cpp: the tables of a release from its profile.
#include "gamedata/table_layout.h"

// Turns a profile's offsets and row counts into table spans with the fixed record sizes as
// strides; only the availability stride comes from the profile.
TableLayout tableLayoutOf(const VersionProfile& p) {
  TableLayout t;
  t.prefixes = {p.prefixTableOffset, p.prefixRows, kAffixRecordSize};
  // The profile stores no suffix offset. For v1.09 it is 0x79AA8 + 84 x 48 = 0x7AA68.
  t.suffixes = {p.prefixTableOffset + p.firstSuffixRecord * kAffixRecordSize,
                p.suffixRows, kAffixRecordSize};
  t.checkerItems = {p.itemTableOffset, p.checkerItemRows, kItemRecordSize};
  t.dumperItems = {p.itemTableOffset, p.dumperItemRows, kItemRecordSize};
  t.uniqueItems = {p.uniqueItemTableOffset, p.uniqueItemRows,
                   kUniqueItemRecordSize};
  t.monsters = {p.monsterTableOffset, p.monsterRows, kMonsterRecordSize};
  t.availability = {p.monsterAvailabilityOffset, p.monsterRows,
                    p.monsterAvailabilityStride};
  t.bosses = {p.uniqueMonsterTableOffset, p.bossRows, kUniqueMonsterRecordSize};
  t.spells = {p.spellTableOffset, p.spellRows, kSpellRecordSize};
  return t;
}
