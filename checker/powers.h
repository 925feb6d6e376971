// powers.h: the game's item powers: what each does to the fields of an item
// it is rolled on, and the texts its line of the item box prints from the
// item's fields after all powers.
//
// A power rolls r, any of param1 to param2 (param1 alone when param2 is
// smaller), so each field is held as the range of values it can take.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

#include "checker/box_text.h"
#include "checker/tables.h"

// The numeric fields of an item that powers change and texts print.
enum class Field {
  kToHit,
  kDamagePercent,
  kArmorPercent,
  kArmorClass,
  kFireResist,
  kLightningResist,
  kMagicResist,
  kStrength,
  kMagic,
  kDexterity,
  kVitality,
  kDamageFromEnemies,
  kLife,  // in hit points, as the texts show them
  kMana,
  kDamageBonus,
  kLightRadius,
  kFireMin,  // fire damage, also of fire arrows
  kFireMax,
  kLightningMin,
  kLightningMax,
  kSpellLevel,
  kMinDamage,
  kMaxDamage,
  kCharges,
  kMaxCharges,
  kCount,
};

// The durabilities an item can have: a new item's current durability is
// its maximum. Values above kDurabilityCap, which no table reaches, count
// as kDurabilityCap; negative ones as 0.
constexpr int kDurabilityCap = 4095;
constexpr int kIndestructible = 255;
struct DurabilitySet {
  std::bitset<kDurabilityCap + 1> values;
  int lowest = kDurabilityCap + 1;  // no value below it...
  int highest = -1;                 // ...nor above this
  bool has(int value) const {
    return value >= 0 && value <= kDurabilityCap &&
           values.test(static_cast<std::size_t>(value));
  }
  // Adds `value`, kept within 0 to kDurabilityCap.
  void add(int64_t value) {
    const int v = static_cast<int>(
        value < 0 ? 0 : (value > kDurabilityCap ? kDurabilityCap : value));
    values.set(static_cast<std::size_t>(v));
    if (v < lowest) lowest = v;
    if (v > highest) highest = v;
  }
};

// The item's flags that texts test.
enum ItemFlag : uint32_t {
  kStealMana3 = 1u << 0,
  kStealMana5 = 1u << 1,
  kStealLife3 = 1u << 2,
  kStealLife5 = 1u << 3,
  kQuickAttack = 1u << 4,  // then fast, faster and fastest attack
  kQuickestAttack = 1u << 7,
  kFastRecover = 1u << 8,  // then faster and fastest hit recovery
};

struct ItemFields {
  std::array<Span, static_cast<int>(Field::kCount)> numbers{};
  DurabilitySet durability;
  bool chargesTied = true;  // current charges = maximum, as kCharges says
  uint32_t flags = 0;
  int strengthRequired = 0;  // signed byte
  int magicRequired = 0;     // unsigned byte
  int dexterityRequired = 0;
  Span& operator[](Field f) { return numbers[static_cast<std::size_t>(f)]; }
  const Span& operator[](Field f) const {
    return numbers[static_cast<std::size_t>(f)];
  }
};

// One power of an affix or of a unique item.
struct PowerRoll {
  int id = 0;
  int32_t param1 = 0;
  int32_t param2 = 0;
};

// The values r can take: param1 to param2, or param1 alone.
Span rollOf(const PowerRoll& power);

// Changes `item` by `power`'s rule, in the game's order of powers.
void applyPower(const PowerRoll& power, bool hellfire, ItemFields* item);

// Adds to `line` the texts of `power`'s line, from the item's final fields;
// `spells` names the spell of a spell power. A power whose text is not
// written repeats `before`, the line before it in its box (null: none).
void addPowerTexts(const PowerRoll& power, bool hellfire,
                   const ItemFields& item,
                   const std::vector<SpellEntry>& spells, const BoxLine* before,
                   BoxLine* line);
