// powers.cpp: the table of the game's item powers, one row per power id of
// each release with its rule and texts, and the rules and texts themselves.
#include "checker/powers.h"

#include <algorithm>

namespace {

// What a power does to the item; the texts of its line follow from it.
enum class Rule : uint8_t {
  kNone,  // nothing but the price: "Another ability (NW)"
  kAdd,   // field + r
  kSubtract,
  kAttributes,  // all four attributes + r; the text prints strength
  kAttributesCurse,
  kResist,  // a resistance + r; "75% MAX" from 75 on
  kResistCurse,
  kAllResist,  // all three + r, each at least 0; the text prints fire
  kAllResistCurse,
  kToHitDamage,  // damage% + r, to-hit + a roll chosen by param1
  kToHitDamageCurse,
  kSetArmor,  // armor class = r
  kArmorCurse,
  kSpellLevel,  // spell level = r
  kCharges,     // charges x param1
  kSpell,       // a spell with charges param1 (or param2) of param2
  kFireDamage,  // fire damage = param1-param2
  kLightningDamage,
  kFireArrows,
  kLightningArrows,
  kFireball,         // Hellfire
  kLightningStrike,  // Hellfire's ADDACLIFE: fire damage, lightning 1-0
  kChargedBolts,     // Hellfire's ADDMANAAC: fire damage, lightning 2-0
  kDurability,       // maximum + r% of it
  kDurabilityCurse,  // maximum - r% of it, at least 1
  kCrystalline,      // damage% + 140 + 2r, then as kDurabilityCurse
  kIndestructible,
  kSetDurability,  // = param1
  kSetDamage,      // = param1-param2
  kLight,          // light radius + param1
  kLightCurse,
  kStealMana,  // param1 3 or 5
  kStealLife,
  kFastAttack,         // param1 1 to 4
  kFastRecover,        // param1 1 to 3
  kNoStrength,         // no strength requirement
  kArmorToLife,        // v1.09 ADDACLIFE: life from the character's armor
  kManaToArmor,        // v1.09 ADDMANAAC: armor class from the character's mana
  kFireResistByLevel,  // fire resistance = 30 - character level, at least 0
  kManaToLife,         // Hellfire: fixed texts, life and mana by character
  kLifeToMana,
  kDecay,  // Hellfire: damage% + r
  kFlag,   // a fixed text
};

// A default row is a complete answer in itself: ids that no release fills keep it and come out as
// rule kNone with its text. The default field is just a valid index, because applyPower and
// addPowerTexts look up row.field before they know whether the rule uses it.
struct PowerRow {
  Rule rule = Rule::kNone;
  Field field = Field::kToHit;
  const char* text = "Another ability (NW)";
  const char* otherText = nullptr;  // "75% MAX"; Hellfire's one-number form
};

// Ids run from 0 to 0x5F. Both the table size and the bounds check in powerRow depend on this
// number, so a power with a higher id needs it raised first.
constexpr int kPowerIds = 0x60;
using PowerTable = std::array<PowerRow, kPowerIds>;

// The field comes after the text so that rules which name their fields themselves, such as
// kToHitDamage or kCharges, can leave it out.
constexpr PowerRow row(Rule rule, const char* text, Field field = Field::kToHit,
                       const char* otherText = nullptr) {
  return PowerRow{rule, field, text, otherText};
}

// Builds the whole table for one release. Every id starts as the default row, so an id that is
// filled under the hellfire condition alone, such as 0x29 or 0x55, stays "Another ability (NW)" in
// the v1.09 table. Ids 0x4C and 0x4D exist in both releases but with different rules.
PowerTable makePowerTable(bool hellfire) {
  PowerTable t{};
  // Fills two neighbouring ids, the bonus at id and its curse at id + 1. Both share one text,
  // since %+i prints the sign of the resulting number: add(0x13, ...) sets 0x13 to raise strength
  // and 0x14 to lower it.
  auto add = [&](int id, Field f, const char* text) {
    t[id] = row(Rule::kAdd, text, f);
    t[id + 1] = row(Rule::kSubtract, text, f);
  };
  add(0x00, Field::kToHit, "chance to hit : %+i%%");
  add(0x02, Field::kDamagePercent, "%+i%% damage");
  t[0x04] = row(Rule::kToHitDamage, "to hit: %+i%%, %+i%% damage");
  t[0x05] = row(Rule::kToHitDamageCurse, "to hit: %+i%%, %+i%% damage");
  add(0x06, Field::kArmorPercent, "%+i%% armor");
  const struct {
    Field field;
    const char* text;
    const char* max;
  } resists[] = {
      {Field::kFireResist, "Resist Fire : %+i%%", "Resist Fire : 75%% MAX"},
      {Field::kLightningResist, "Resist Lightning : %+i%%",
       "Resist Lightning : 75%% MAX"},
      {Field::kMagicResist, "Resist Magic : %+i%%", "Resist Magic : 75%% MAX"},
  };
  // The order of resists fixes the ids: fire 0x08, lightning 0x09, magic 0x0A, with the Hellfire
  // curses in the same order at 0x50 to 0x52. Reordering the array would move the powers.
  for (int i = 0; i < 3; ++i) {
    t[0x08 + i] =
        row(Rule::kResist, resists[i].text, resists[i].field, resists[i].max);
    if (hellfire) {
      t[0x50 + i] = row(Rule::kResistCurse, resists[i].text, resists[i].field,
                        resists[i].max);
    }
  }
  t[0x0B] = row(Rule::kAllResist, "Resist All : %+i%%", Field::kFireResist,
                "Resist All : 75%% MAX");
  // The text stays empty because addSpellLevelTexts picks the wording from the number; 0x3A and
  // 0x3B are empty for a similar reason, their words being chosen by the item's flags.
  t[0x0E] = row(Rule::kSpellLevel, "", Field::kSpellLevel);
  t[0x0F] = row(Rule::kCharges, "Extra charges");
  t[0x10] = row(Rule::kFireDamage, "Fire hit damage: %i-%i", Field::kFireMin,
                "Fire hit damage: %i");
  t[0x11] = row(Rule::kLightningDamage, "Lightning hit damage: %i-%i",
                Field::kLightningMin, "Lightning hit damage: %i");
  add(0x13, Field::kStrength, "%+i to strength");
  add(0x15, Field::kMagic, "%+i to magic");
  add(0x17, Field::kDexterity, "%+i to dexterity");
  add(0x19, Field::kVitality, "%+i to vitality");
  t[0x1B] = row(Rule::kAttributes, "%+i to all attributes", Field::kStrength);
  t[0x1C] =
      row(Rule::kAttributesCurse, "%+i to all attributes", Field::kStrength);
  add(0x1D, Field::kDamageFromEnemies, "%+i damage from enemies");
  add(0x1F, Field::kLife, "Hit Points : %+i");
  add(0x21, Field::kMana, "Mana : %+i");
  t[0x23] = row(Rule::kDurability, "high durability");
  t[0x24] = row(Rule::kDurabilityCurse, "decreased durability");
  t[0x25] = row(Rule::kIndestructible, "indestructible");
  t[0x26] = row(Rule::kLight, "+%i%% light radius", Field::kLightRadius);
  t[0x27] = row(Rule::kLightCurse, "-%i%% light radius", Field::kLightRadius);
  if (hellfire) t[0x29] = row(Rule::kFlag, "multiple arrows per shot");
  t[0x2A] = row(Rule::kFireArrows, "fire arrows damage: %i-%i", Field::kFireMin,
                "fire arrows damage: %i");
  t[0x2B] = row(Rule::kLightningArrows, "lightning arrows damage %i-%i",
                Field::kLightningMin, "lightning arrows damage %i");
  t[0x2C] = row(Rule::kFlag, " ");
  const struct {
    int id;
    const char* text;
  } flags[] = {
      {0x2D, "attacker takes 1-3 damage"},
      {0x2E, "user loses all mana"},
      {0x2F, "you can't heal"},
      {0x34, "absorbs half of trap damage"},
      {0x35, "knocks target back"},
      {0x36, "hit monster doesn't heal"},
      {0x3C, "fast block"},
      {0x3E, "fires random speed arrows"},
      {0x43, "Faster attack swing"},
      {0x44, "one handed sword"},
      {0x45, "+200%% damage vs. demons"},
      {0x46, "All Resistance equals 0"},
      {0x48, "constantly lose hit points"},
      {0x49, "life stealing"},
      {0x4A, "see with infravision"},
  };
  for (const auto& f : flags) t[f.id] = row(Rule::kFlag, f.text);
  if (hellfire) {
    t[0x32] = row(Rule::kFireball, "fireball damage: %i-%i", Field::kFireMin,
                  "fireball damage: %i");
  }
  // Here otherText is the wording for 5%, not a one-number form; addPowerTexts chooses between the
  // two by the flag that is set.
  t[0x37] = row(Rule::kStealMana, "hit steals 3%% mana", Field::kToHit,
                "hit steals 5%% mana");
  t[0x38] = row(Rule::kStealLife, "hit steals 3%% life", Field::kToHit,
                "hit steals 5%% life");
  t[0x39] = row(Rule::kFlag, hellfire ? "penetrates target's armor"
                                      : "damages target's armor");
  t[0x3A] = row(Rule::kFastAttack, "");
  t[0x3B] = row(Rule::kFastRecover, "");
  // This bonus has no paired curse, so add() would be wrong here: it would also write 0x3E, which
  // the flags loop above has already filled.
  t[0x3D] = row(Rule::kAdd, "adds %i points to damage", Field::kDamageBonus);
  t[0x3F] = row(Rule::kSetDamage, "unusual item damage");
  t[0x40] = row(Rule::kSetDurability, "altered durability");
  t[0x41] = row(Rule::kNoStrength, "no strength requirement");
  t[0x42] = row(Rule::kSpell, "%i %s charges", Field::kMaxCharges);
  t[0x4B] = row(Rule::kSetArmor, "armor class: %i", Field::kArmorClass);
  t[0x4F] = row(Rule::kArmorCurse, "armor class: %i", Field::kArmorClass);
  // The blank otherText is what the line shows when the character's level brings the resistance
  // down to 0.
  t[0x4E] = row(Rule::kFireResistByLevel, "Resist Fire : %+i%%",
                Field::kFireResist, " ");
  if (hellfire) {
    t[0x4C] = row(Rule::kLightningStrike, "lightning damage: %i-%i",
                  Field::kFireMin, "lightning damage: %i");
    t[0x4D] = row(Rule::kChargedBolts, "charged bolts on hits");
    t[0x53] = row(Rule::kAllResistCurse, "Resist All : %+i%%",
                  Field::kFireResist, "Resist All : 75%% MAX");
    t[0x54] = row(Rule::kFlag, "occasional triple damage");
    t[0x55] = row(Rule::kDecay, "decaying %+i%% damage", Field::kDamagePercent);
    t[0x56] = row(Rule::kFlag, "2x dmg to monst, 1x to you");
    t[0x57] = row(Rule::kFlag, "Random 0 - 500%% damage");
    t[0x58] =
        row(Rule::kCrystalline, "low dur, %+i%% damage", Field::kDamagePercent);
    t[0x59] = row(Rule::kToHitDamage, "to hit: %+i%%, %+i%% damage");
    t[0x5A] = row(Rule::kFlag, "extra AC vs demons");
    t[0x5B] = row(Rule::kFlag, "extra AC vs undead");
    t[0x5C] = row(Rule::kManaToLife, "50%% Mana moved to Health");
    t[0x5D] = row(Rule::kLifeToMana, "40%% Health moved to Mana");
  } else {
    t[0x4C] = row(Rule::kArmorToLife, "Armor class added to life");
    t[0x4D] = row(Rule::kManaToArmor, "10%% of mana added to armor");
  }
  return t;
}

// Both tables are built once, on the first call, and live until the program ends, so the returned
// reference stays valid. An id outside the table, negative ones included, gets the default row
// instead of an out-of-bounds read.
const PowerRow& powerRow(int id, bool hellfire) {
  static const PowerTable v109 = makePowerTable(false);
  static const PowerTable hellfireTable = makePowerTable(true);
  static const PowerRow none{};
  if (id < 0 || id >= kPowerIds) return none;
  return (hellfire ? hellfireTable : v109)[static_cast<std::size_t>(id)];
}

// Adds two ranges end by end, so 1 to 5 plus 10 to 20 is 11 to 25. Either mark on one operand
// carries over to the result: once a number is unknown, later additions cannot make it known
// again.
Span sum(const Span& a, const Span& b) {
  return Span{a.lo + b.lo, a.hi + b.hi, a.unknown || b.unknown,
              a.byCharacter || b.byCharacter};
}

// The ends swap places as they change sign, which keeps lo at or below hi: 5 to 10 becomes -10 to
// -5.
Span negated(const Span& a) {
  return Span{-a.hi, -a.lo, a.unknown, a.byCharacter};
}

// Each end is raised on its own, so with a floor of 0 the range -5 to 10 becomes 0 to 10, and -10
// to -5 collapses to a single 0. The marks pass through unchanged.
Span atLeast(const Span& a, int64_t floor) {
  return Span{std::max(a.lo, floor), std::max(a.hi, floor), a.unknown,
              a.byCharacter};
}

// A number that the character the item is made for decides.
Span byCharacterSpan() {
  // The unknown mark is set along with byCharacter, because no bounds are given here. Compare
  // kFireResistByLevel, which knows its bounds and sets byCharacter alone.
  Span s;
  s.unknown = true;
  s.byCharacter = true;
  return s;
}

// A number that the game leaves unset.
Span unsetSpan() {
  Span s;
  s.unknown = true;
  return s;
}

// The to-hit of TOHIT_DAMP by its param1; unknown for any other (the game
// leaves it unset).
Span toHitOfDamage(int32_t param1) {
  // The match is exact, not a range test: param1 is also the low end of the damage roll, and each
  // listed value stands for one tier. With param1 51 the to-hit is 11 to 15, while 52 matches
  // nothing and gives an unknown number.
  const struct {
    int32_t param1;
    int lo, hi;
  } rolls[] = {{20, 1, 5},    {36, 6, 10},   {51, 11, 15},
               {66, 16, 20},  {81, 21, 30},  {96, 31, 40},
               {111, 41, 50}, {126, 51, 75}, {151, 76, 100}};
  for (const auto& r : rolls) {
    if (r.param1 == param1) return Span{r.lo, r.hi};
  }
  return unsetSpan();
}

// The ranges are returned as positive amounts and applyPower negates them, so param1 25 lowers
// to-hit by 1 to 5. Negating here as well would turn the curse into a bonus.
Span toHitOfDamageCurse(int32_t param1) {
  if (param1 == 25) return Span{1, 5};
  if (param1 == 50) return Span{6, 10};
  return unsetSpan();
}

// The rolls that an enumeration visits: all of lo to hi, or, for a range
// wider than any table holds, its 2048 lowest and highest values.
template <typename Visit>
void forEachRoll(const Span& r, Visit&& visit) {
  // A range of up to 4096 values is visited in full. A wider one has at least 4097, so the low and
  // high blocks of 2048 cannot overlap and no value is visited twice. A range with hi below lo
  // visits nothing.
  constexpr int64_t kEnds = 2048;
  if (r.hi - r.lo < 2 * kEnds) {
    for (int64_t v = r.lo; v <= r.hi; ++v) visit(v);
    return;
  }
  for (int64_t v = r.lo; v < r.lo + kEnds; ++v) visit(v);
  for (int64_t v = r.hi - kEnds + 1; v <= r.hi; ++v) visit(v);
}

// Maximum durability v changed by r% of it (the game's truncating
// division), down (a curse: at least 1) or up. Beyond 65536 pairs of a
// durability and a roll, which no table comes near, only the lowest and
// the highest durability are changed.
void scaleDurability(const Span& r, bool curse, DurabilitySet* set) {
  // Results are gathered in a separate set, so a durability produced here is not scaled a second
  // time while the loop is still running.
  DurabilitySet out;
  // The 4096 is the most rolls forEachRoll visits for one durability, so the product bounds the
  // work. Change the two limits together.
  const int64_t pairs = int64_t{set->highest - set->lowest + 1} *
                        std::min<int64_t>(r.hi - r.lo + 1, 4096);
  const bool endsOnly = pairs > 65536;
  for (int v = set->lowest; v <= set->highest; ++v) {
    // The set may have gaps between its lowest and highest value, for instance after an earlier
    // percentage change, so each value is tested before use.
    if (!set->has(v)) continue;
    if (endsOnly && v != set->lowest && v != set->highest) continue;
    forEachRoll(r, [&](int64_t roll) {
      // The product is formed before the division, so the loss is at most a fraction of one point.
      // A durability of 25 with a roll of 50 changes by 12, giving 37 when raised and 13 when
      // cursed.
      const int64_t change = roll * v / 100;
      // The floor matters for a curse of 100%, where the change equals v and the item would
      // otherwise reach 0. Different rolls often give the same result.
      out.add(curse ? std::max<int64_t>(v - change, 1) : v + change);
    });
  }
  *set = out;
}

// Discards whatever was possible before, so one durability remains. A later percentage power then
// works from this value.
void setDurability(int64_t value, DurabilitySet* set) {
  *set = DurabilitySet{};
  set->add(value);
}

// The two parameters are separate fixed numbers here, the minimum and the maximum damage, and not
// the ends of one roll as in rollOf.
void setFireDamage(const PowerRoll& p, ItemFields* item) {
  (*item)[Field::kFireMin] = spanOf(p.param1);
  (*item)[Field::kFireMax] = spanOf(p.param2);
}

void setLightningDamage(int64_t lo, int64_t hi, ItemFields* item) {
  (*item)[Field::kLightningMin] = spanOf(lo);
  (*item)[Field::kLightningMax] = spanOf(hi);
}

// The texts of a damage pair: Hellfire writes one number when both are the
// same value.
BoxText damageText(const PowerRow& row, bool hellfire, const Span& lo,
                   const Span& hi) {
  // One number is possible just when each field has a single value and the two agree: 5 and 5
  // qualify, 5 and 6 do not, nor do two equal ranges of 1 to 5, since the values inside them may
  // differ.
  const bool single = lo.lo == lo.hi && hi.lo == hi.hi && lo.lo == hi.lo;
  if (hellfire && single && row.otherText != nullptr) {
    return numberText(row.otherText, lo);
  }
  return numbersText(row.text, lo, hi);
}

// The texts of a resistance-like number: below 75 its value, from 75 on
// "75% MAX".
void addResistTexts(const PowerRow& row, const Span& v, BoxLine* line) {
  // Adds each text that some value of v can produce, so 60 to 80 gives the number text for 60 to
  // 74 and also "75% MAX". The second text has the higher order because it belongs to the higher
  // values. An unknown v has no bounds to cut, so it goes out whole as the number text alone.
  if (v.unknown || v.lo < 75) {
    Span below = v;
    below.hi = std::min<int64_t>(v.hi, 74);
    if (v.unknown) below = v;
    addBoxText(numberText(row.text, below, 0), line);
  }
  if (!v.unknown && v.hi >= 75) {
    BoxText max = fixedText(row.otherText, 1);
    max.byCharacter = v.byCharacter;
    addBoxText(max, line);
  }
}

// Adds one text for each case that v can fall into, with a distinct order per case. v1.09 has
// words for few values: anything below 1, even 0, reads as decreased 1 level, and 3 or more has no
// text, which is reported through noText. A range of 2 to 3 therefore yields a text and sets
// noText too.
void addSpellLevelTexts(const Span& v, bool hellfire, bool* noText,
                        BoxLine* line) {
  auto holds = [&](int64_t value) { return v.lo <= value && value <= v.hi; };
  if (!hellfire) {
    if (holds(1))
      addBoxText(fixedText("spells are increased 1 level", 0), line);
    if (holds(2)) {
      addBoxText(fixedText("spells are increased 2 levels", 1), line);
    }
    if (v.lo < 1) {
      addBoxText(fixedText("spells are decreased 1 level", 2), line);
    }
    *noText = v.hi >= 3;
    return;
  }
  if (holds(1)) addBoxText(fixedText("spells are increased 1 level", 0), line);
  if (v.hi > 1) {
    // The value 1 has its own wording above, so the plural starts at 2: a range of 1 to 4 gives
    // the singular text plus this one for 2 to 4.
    addBoxText(numberText("spells are increased %i levels",
                          Span{std::max<int64_t>(v.lo, 2), v.hi}, 1),
               line);
  }
  if (holds(-1)) {
    addBoxText(fixedText("spells are decreased 1 level", 2), line);
  }
  if (v.lo < -1) {
    // The text already says "decreased", so the amount is printed as a positive number and the
    // ends swap: -4 to -1 gives 2 to 4 here, while the -1 is covered by the singular text.
    addBoxText(numberText("spells are decreased %i levels",
                          Span{-std::min<int64_t>(v.hi, -2), -v.lo}, 3),
               line);
  }
  if (holds(0)) addBoxText(fixedText("spell levels unchanged (?)", 4), line);
}

// The text of the last of `count` flags from `first` on that `flags` has.
const char* lastFlagText(uint32_t flags, uint32_t first,
                         const char* const* texts, int count) {
  // The loop goes on after a match so that the highest flag wins. With the first and third flags
  // set, the third text is returned; with none set the result is null and the caller must handle
  // it.
  const char* text = nullptr;
  for (int i = 0; i < count; ++i) {
    if ((flags & (first << i)) != 0) text = texts[i];
  }
  return text;
}

}  // namespace

// A param2 below param1 does not make an inverted range: parameters 5 and 0 give the single value
// 5, so the ranges built from a roll keep lo at or below hi.
Span rollOf(const PowerRoll& power) {
  return Span{power.param1, std::max(power.param1, power.param2)};
}

// Changes the item in place, so the order of calls counts: adding rules build on what earlier
// powers left, while setting rules such as kSetArmor, kSpellLevel or kSetDamage throw it away.
// Texts are made separately by addPowerTexts, which reads the finished fields.
void applyPower(const PowerRoll& power, bool hellfire, ItemFields* itemOut) {
  ItemFields& item = *itemOut;
  const PowerRow& row = powerRow(power.id, hellfire);
  const Span r = rollOf(power);
  // Taken for every rule, even those without a field of their own; for these it refers to the
  // default to-hit, which their cases leave alone unless they name it.
  Span& field = item[row.field];
  switch (row.rule) {
    case Rule::kNone:
    case Rule::kFlag: break;
    case Rule::kAdd:
    case Rule::kResist:
    case Rule::kDecay: field = sum(field, r); break;
    case Rule::kSubtract:
    case Rule::kResistCurse: field = sum(field, negated(r)); break;
    case Rule::kAttributes:
    case Rule::kAttributesCurse: {
      const Span change = row.rule == Rule::kAttributes ? r : negated(r);
      for (Field f : {Field::kStrength, Field::kMagic, Field::kDexterity,
                      Field::kVitality}) {
        item[f] = sum(item[f], change);
      }
      break;
    }
    case Rule::kAllResist:
    case Rule::kAllResistCurse:
      for (Field f :
           {Field::kFireResist, Field::kLightningResist, Field::kMagicResist}) {
        // The floor applies to the bonus and not to the curse. A resistance of -20 with a roll of
        // 10 to 15 ends at 0, not at -10 to -5, whereas kAllResistCurse can push one below 0.
        item[f] = row.rule == Rule::kAllResist ? atLeast(sum(item[f], r), 0)
                                               : sum(item[f], negated(r));
      }
      break;
    case Rule::kToHitDamage:
      // The roll itself goes to the damage, and the to-hit follows from param1 through
      // toHitOfDamage. A param1 outside its list leaves the damage known and makes the to-hit
      // unknown.
      item[Field::kDamagePercent] = sum(item[Field::kDamagePercent], r);
      item[Field::kToHit] =
          sum(item[Field::kToHit], toHitOfDamage(power.param1));
      break;
    case Rule::kToHitDamageCurse:
      item[Field::kDamagePercent] =
          sum(item[Field::kDamagePercent], negated(r));
      item[Field::kToHit] =
          sum(item[Field::kToHit], negated(toHitOfDamageCurse(power.param1)));
      break;
    case Rule::kSetArmor: field = r; break;
    case Rule::kArmorCurse: field = sum(field, negated(r)); break;
    case Rule::kSpellLevel: field = r; break;
    case Rule::kCharges: {
      // A copy, because both ends are needed after the field is overwritten. With 10 to 20 charges
      // and param1 2 the result is 20 to 40; min and max keep the ends in order for a negative
      // factor.
      const Span c = item[Field::kCharges];
      const int64_t a = c.lo * power.param1;
      const int64_t b = c.hi * power.param1;
      item[Field::kCharges] = Span{std::min(a, b), std::max(a, b)};
      item[Field::kMaxCharges] = item[Field::kCharges];
      // Current and maximum charges were given the same range, and the tie records that they are
      // one value rather than two independent picks from it.
      item.chargesTied = true;
      break;
    }
    case Rule::kSpell:
      // In this rule param2 is the number of charges and param1 the index of the spell, as
      // addPowerTexts uses it. The line prints the maximum, so its number is the same in both
      // releases.
      item[Field::kMaxCharges] = spanOf(power.param2);
      // v1.09 keeps param1 as the current charges.
      item[Field::kCharges] = spanOf(hellfire ? power.param2 : power.param1);
      item.chargesTied = hellfire;
      break;
    case Rule::kFireDamage:
      setFireDamage(power, &item);
      // Hellfire resets the other element's pair, so of a fire and a lightning damage power the
      // one applied last remains. In v1.09 both stay on the item. The arrow powers do not reset
      // anything.
      if (hellfire) setLightningDamage(0, 0, &item);
      break;
    case Rule::kLightningDamage:
      setLightningDamage(power.param1, power.param2, &item);
      if (hellfire) setFireDamage(PowerRoll{}, &item);
      break;
    case Rule::kFireArrows:
    case Rule::kFireball: setFireDamage(power, &item); break;
    case Rule::kLightningArrows:
      setLightningDamage(power.param1, power.param2, &item);
      break;
    case Rule::kLightningStrike:
      setFireDamage(power, &item);
      // 1-0 is not a damage range: the minimum is above the maximum. It sits in the lightning
      // fields while the power's real damage is in the fire fields, and kChargedBolts differs from
      // it by holding 2.
      setLightningDamage(1, 0, &item);
      break;
    case Rule::kChargedBolts:
      setFireDamage(power, &item);
      setLightningDamage(2, 0, &item);
      break;
    case Rule::kDurability: scaleDurability(r, false, &item.durability); break;
    case Rule::kDurabilityCurse:
      scaleDurability(r, true, &item.durability);
      break;
    case Rule::kCrystalline:
      // The damage is computed from the same roll that lowers the durability: a roll of 10 to 20
      // adds 160 to 180% damage and takes 10 to 20% of the durability.
      item[Field::kDamagePercent] = sum(item[Field::kDamagePercent],
                                        Span{140 + 2 * r.lo, 140 + 2 * r.hi});
      scaleDurability(r, true, &item.durability);
      break;
    case Rule::kIndestructible:
      // This is the unscoped constant, the durability value that marks an indestructible item, and
      // not Rule::kIndestructible.
      setDurability(kIndestructible, &item.durability);
      break;
    case Rule::kSetDurability:
      setDurability(power.param1, &item.durability);
      break;
    case Rule::kSetDamage:
      item[Field::kMinDamage] = spanOf(power.param1);
      item[Field::kMaxDamage] = spanOf(power.param2);
      break;
    // Light is changed by param1 alone; param2 plays no part. The field counts steps, which
    // addPowerTexts multiplies by 10 for the printed percentage.
    case Rule::kLight: field = sum(field, spanOf(power.param1)); break;
    case Rule::kLightCurse: field = sum(field, spanOf(-power.param1)); break;
    case Rule::kStealMana:
    case Rule::kStealLife: {
      const uint32_t three =
          row.rule == Rule::kStealMana ? kStealMana3 : kStealLife3;
      if (power.param1 == 3) item.flags |= three;
      // The 5% flag is taken to be the bit just above the 3% one, so the flag constants must stay
      // neighbours. A param1 other than 3 or 5 sets nothing.
      if (power.param1 == 5) item.flags |= three << 1;
      break;
    }
    case Rule::kFastAttack:
      // The check keeps the shift from being negative or running into unrelated flags. A param1 of
      // 3 sets the third bit, which reads as "faster attack". Bits of earlier powers stay set.
      if (power.param1 >= 1 && power.param1 <= 4) {
        item.flags |= kQuickAttack << (power.param1 - 1);
      }
      break;
    case Rule::kFastRecover:
      if (power.param1 >= 1 && power.param1 <= 3) {
        item.flags |= kFastRecover << (power.param1 - 1);
      }
      break;
    case Rule::kNoStrength: item.strengthRequired = 0; break;
    case Rule::kArmorToLife: item[Field::kLife] = byCharacterSpan(); break;
    case Rule::kManaToArmor:
      item[Field::kArmorClass] = byCharacterSpan();
      break;
    case Rule::kFireResistByLevel: {
      // 30 - the character's level, at least 0, over levels 1 to 50.
      Span byLevel{0, 29};
      // The bounds are known, so unknown stays clear: level 1 gives 29, and levels from 30 on give
      // 0. The assignment below replaces any fire resistance from earlier powers.
      byLevel.byCharacter = true;
      item[Field::kFireResist] = byLevel;
      break;
    }
    case Rule::kManaToLife:
    case Rule::kLifeToMana:
      item[Field::kLife] = byCharacterSpan();
      item[Field::kMana] = byCharacterSpan();
      break;
  }
}

// Adds to line every text the power's line can show, which may be several when the item's numbers
// are ranges. The item must already have the power applied, since the numbers come from its
// fields. The parameter before is the line printed ahead of this one, null if there is none, and
// is read just when the game would write no text.
void addPowerTexts(const PowerRoll& power, bool hellfire,
                   const ItemFields& item,
                   const std::vector<SpellEntry>& spells, const BoxLine* before,
                   BoxLine* line) {
  const PowerRow& row = powerRow(power.id, hellfire);
  // The line prints the item's total, not the power's own share: a +10 strength power on an item
  // that already has +5 reads "+15 to strength".
  const Span& field = item[row.field];
  bool noText = false;
  switch (row.rule) {
    case Rule::kNone:
    case Rule::kFlag:
    case Rule::kCharges:
    case Rule::kDurability:
    case Rule::kDurabilityCurse:
    case Rule::kIndestructible:
    case Rule::kSetDurability:
    case Rule::kSetDamage:
    case Rule::kNoStrength:
    case Rule::kChargedBolts: addBoxText(fixedText(row.text), line); break;
    case Rule::kAdd:
    case Rule::kSubtract:
    case Rule::kAttributes:
    case Rule::kAttributesCurse:
    case Rule::kSetArmor:
    case Rule::kArmorCurse:
    case Rule::kDecay:
    case Rule::kCrystalline:
      addBoxText(numberText(row.text, field), line);
      break;
    case Rule::kResist:
    case Rule::kResistCurse:
    case Rule::kAllResist:
    case Rule::kAllResistCurse: addResistTexts(row, field, line); break;
    case Rule::kToHitDamage:
    case Rule::kToHitDamageCurse:
      // The arguments follow the format string, to-hit first and damage second.
      addBoxText(numbersText(row.text, item[Field::kToHit],
                             item[Field::kDamagePercent]),
                 line);
      break;
    case Rule::kSpellLevel:
      addSpellLevelTexts(field, hellfire, &noText, line);
      break;
    case Rule::kSpell: {
      BoxText text = numberText(row.text, field);
      // Spell numbers below 0 or past the end of the list print "(null)" and do not index the
      // vector.
      const bool known = power.param1 >= 0 &&
                         static_cast<std::size_t>(power.param1) < spells.size();
      text.name =
          known ? std::string_view(
                      spells[static_cast<std::size_t>(power.param1)].shownName)
                : std::string_view("(null)");
      addBoxText(text, line);
      break;
    }
    case Rule::kFireDamage:
    case Rule::kFireArrows:
    case Rule::kFireball:
    case Rule::kLightningStrike:
      // kLightningStrike belongs with the fire rules because applyPower stored its damage in the
      // fire fields, although its text speaks of lightning.
      addBoxText(damageText(row, hellfire, item[Field::kFireMin],
                            item[Field::kFireMax]),
                 line);
      break;
    case Rule::kLightningDamage:
    case Rule::kLightningArrows:
      addBoxText(damageText(row, hellfire, item[Field::kLightningMin],
                            item[Field::kLightningMax]),
                 line);
      break;
    case Rule::kLight:
    case Rule::kLightCurse: {
      // A light curse leaves a negative field, and its text has a minus sign of its own, so the
      // scale turns the number positive: -2 prints as "-20% light radius". The negative scale also
      // swaps the ends, hence min and max below.
      const int64_t scale = row.rule == Rule::kLight ? 10 : -10;
      const int64_t a = field.lo * scale;
      const int64_t b = field.hi * scale;
      addBoxText(numberText(row.text, Span{std::min(a, b), std::max(a, b)}),
                 line);
      break;
    }
    case Rule::kStealMana:
    case Rule::kStealLife: {
      const uint32_t three =
          row.rule == Rule::kStealMana ? kStealMana3 : kStealLife3;
      // The 5% flag is tested first, so an item with both flags shows 5% even on the line of its
      // 3% power. With neither set, the line has no text of its own.
      if ((item.flags & (three << 1)) != 0) {
        addBoxText(fixedText(row.otherText, 1), line);
      } else if ((item.flags & three) != 0) {
        addBoxText(fixedText(row.text, 0), line);
      } else {
        noText = true;
      }
      break;
    }
    case Rule::kFastAttack: {
      static const char* const kTexts[] = {"quick attack", "fast attack",
                                           "faster attack", "fastest attack"};
      // The words come from all the speed flags on the item, not from this power's param1, so a
      // slower power on an item that also has a faster one shows the faster text.
      const char* text = lastFlagText(item.flags, kQuickAttack, kTexts, 4);
      if (text != nullptr) {
        addBoxText(fixedText(text), line);
      } else {
        noText = true;
      }
      break;
    }
    case Rule::kFastRecover: {
      static const char* const kTexts[] = {
          "fast hit recovery", "faster hit recovery", "fastest hit recovery"};
      const char* text = lastFlagText(item.flags, kFastRecover, kTexts, 3);
      if (text != nullptr) {
        addBoxText(fixedText(text), line);
      } else {
        noText = true;
      }
      break;
    }
    case Rule::kArmorToLife:
    case Rule::kManaToArmor:
    case Rule::kManaToLife:
    case Rule::kLifeToMana: {
      BoxText text = fixedText(row.text);
      text.byCharacter = true;
      addBoxText(text, line);
      break;
    }
    case Rule::kFireResistByLevel: {
      // A range of 0 to 29 gives two alternatives, the blank for 0 and the number for 1 to 29. The
      // copy keeps the byCharacter mark of the field.
      if (field.lo <= 0) {
        BoxText blank = fixedText(row.otherText, 0);
        blank.byCharacter = true;
        addBoxText(blank, line);
      }
      if (field.hi > 0) {
        Span above = field;
        above.lo = std::max<int64_t>(field.lo, 1);
        addBoxText(numberText(row.text, above, 1), line);
      }
      break;
    }
  }
  if (!noText) return;
  // The game leaves its text buffer as the line before left it.
  constexpr int kRepeatedOrder = 100;
  // With no earlier line there is nothing to repeat, so a placeholder stands in for the buffer's
  // contents.
  if (before == nullptr || before->count == 0) {
    addBoxText(fixedText("(no text)", kRepeatedOrder), line);
    return;
  }
  // Every alternative of the earlier line can be what the buffer holds, so all are copied. They
  // may join texts already added above, as when a v1.09 spell level of 2 to 3 has words for 2
  // alone.
  for (int i = 0; i < before->count; ++i) {
    BoxText text = before->texts[static_cast<std::size_t>(i)];
    // The offset keeps repeated texts clear of the orders 0 to 4 used for this line's own texts
    // while preserving their order among themselves.
    text.order += kRepeatedOrder;
    addBoxText(text, line);
  }
}
