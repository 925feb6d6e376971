// sample_box.cpp: the sample world's powers, damage, armor, durability and
// requirements.
#include "sample/sample_box.h"

#include <string>

namespace {

// Joins hand-written constant tables to rows that already have their names, and writes the
// matching values into them. addItemBoxFields goes through the affixes, base items, unique items
// and spells of one GameFileRows, with named() finding the table row for the first three. A name
// without a table row keeps the values it came with, while box classes and staff magic are
// computed for every row. The names must therefore be filled in first, and a name respelled on one
// side alone silently loses its values.
struct NamedPower {
  const char* name;
  int power;
};

// The hand-named affixes' powers (the game's ids); the generated rows keep
// 0, chance to hit.
constexpr NamedPower kAffixPowers[] = {
    {"Keen", 0x00},         {"Gleaming", 0x06},     {"Stormbound", 0x09},
    {"Hallowed", 0x0B},     {"Gravebound", 0x03},   {"Brinewoven", 0x02},
    {"Gloomspun", 0x01},    {"Saltglass", 0x08},    {"Emberforged", 0x10},
    {"Frostveined", 0x0A},  {"Mossgrown", 0x1F},    {"Thornwise", 0x13},
    {"Duskwrought", 0x17},  {"Starlit", 0x15},      {"Ironclad", 0x06},
    {"Featherlight", 0x19}, {"Copperbright", 0x21}, {"Ashen", 0x27},
    {"Verdant", 0x1B},      {"Drizzle", 0x26},      {"the Owl", 0x17},
    {"Embers", 0x08},       {"the Glacier", 0x0A},  {"Mending", 0x23},
    {"Thorns", 0x2D},       {"the Lantern", 0x26},  {"Swiftness", 0x3A},
    {"the Deep", 0x21},     {"Warding", 0x06},      {"the Hawk", 0x1F},
    {"Brambles", 0x1D},     {"Vigor", 0x19},        {"the Moth", 0x27},
    {"Echoes", 0x15},       {"the Tempest", 0x11},  {"Sanctity", 0x0B},
    {"Ruin", 0x03},         {"the Fen", 0x13},      {"Slumber", 0x3B},
};

struct BaseBox {
  const char* name;
  int minDamage, maxDamage, minArmor, maxArmor, durability;
  int strength, magic, dexterity;
};

// Weapons, bows and staves have zero armor, and armor and shields zero damage. Bases without such
// figures, such as Tide Ring or Pale Tonic, are left out and keep their own values.
constexpr BaseBox kBaseBoxes[] = {
    {"Reed Flail", 2, 10, 0, 0, 36, 30, 0, 0},
    {"Bone Cleaver", 4, 12, 0, 0, 28, 22, 0, 0},
    {"Thorn Spear", 6, 14, 0, 0, 40, 40, 0, 20},
    {"Glass Dirk", 1, 4, 0, 0, 16, 0, 0, 0},
    {"Iron Maul", 6, 20, 0, 0, 50, 55, 0, 0},
    {"Willow Blade", 2, 8, 0, 0, 24, 18, 0, 0},
    {"Coral Pick", 5, 13, 0, 0, 32, 35, 0, 0},
    {"Hooked Sickle", 3, 9, 0, 0, 30, 20, 0, 10},
    {"Ashwood Bow", 1, 5, 0, 0, 20, 0, 0, 15},
    {"Hornbow", 2, 8, 0, 0, 30, 20, 0, 35},
    {"Gale Longbow", 3, 12, 0, 0, 40, 30, 0, 50},
    {"Heron Bow", 1, 6, 0, 0, 25, 0, 0, 20},
    {"Bark Buckler", 0, 0, 1, 5, 16, 0, 0, 0},
    {"Tortoise Shield", 0, 0, 8, 14, 48, 35, 0, 0},
    {"Mirror Ward", 0, 0, 18, 24, 60, 60, 0, 0},
    {"Quilted Vest", 0, 0, 3, 7, 20, 0, 0, 0},
    {"Scale Hauberk", 0, 0, 18, 24, 60, 40, 0, 0},
    {"Moss Hood", 0, 0, 1, 3, 15, 0, 0, 0},
    {"Antler Helm", 0, 0, 4, 8, 30, 25, 0, 0},
    {"Iron Greaves", 0, 0, 20, 28, 100, 50, 0, 0},
    {"Tidecloak", 0, 0, 30, 40, 100, 60, 0, 0},
    {"Driftwood Staff", 2, 6, 0, 0, 25, 0, 0, 0},
    {"Gnarled Rod", 4, 8, 0, 0, 35, 0, 20, 0},
    {"Crystal Staff", 6, 12, 0, 0, 45, 20, 40, 0},
    {"Helm", 0, 0, 2, 6, 25, 0, 0, 0},
};

// The unique items' powers: id, param1, param2 each.
struct UniqueBox {
  const char* name;
  int count;
  // Slots that a row doesn't write out get the record's default values; Whisperthorn, for
  // instance, writes out two, which its count of 2 repeats.
  UniquePowerRecord powers[kUniquePowerSlots];
};

constexpr UniqueBox kUniqueBoxes[] = {
    {"Crown of the Sunken Reeves",
     3,
     {{0x1F, 20, 30}, {0x0B, 10, 15}, {0x2C, 7, 0}}},
    {"Tidecaller",
     4,
     {{0x21, 20, 20}, {0x0A, 15, 15}, {0x42, 2, 30}, {0x3B, 1, 0}}},
    {"Whisperthorn", 2, {{0x02, 40, 60}, {0x37, 3, 0}}},
    {"The Salt King's Ring", 2, {{0x08, 60, 80}, {0x13, 5, 10}}},
    {"Starfall Aegis",
     6,
     {{0x4B, 40, 50},
      {0x0B, 20, 30},
      {0x1F, 30, 30},
      {0x3C, 0, 0},
      {0x25, 0, 0},
      {0x1E, 2, 3}}},
};

// Compares whole names, case included, and returns the first match. N is deduced, so a table can
// grow without a size to update. The pointer leads into the table itself, hence nothing is to be
// freed.
template <typename Row, std::size_t N>
const Row* named(const Row (&table)[N], const std::string& name) {
  for (const Row& row : table) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

// The box class of an item type: weapons, bows and staves; armor and
// shields; everything else.
int boxClassOf(int itemType) {
  // This range test must come first: without it type 0 or 13 would fall through to kBoxWeapon.
  // Types 1 to 4 and 10 are left as weapons, so a Driftwood Staff (10) gets kBoxWeapon and an
  // Amber Amulet (13) gets 3.
  if (itemType <= 0 || itemType > 10) return 3;
  return (itemType >= 5 && itemType <= 9) ? kBoxArmor : kBoxWeapon;
}

}  // namespace

void addItemBoxFields(GameFileRows& w) {
  for (std::vector<AffixRecord>* affixes : {&w.prefixes, &w.suffixes}) {
    for (AffixRecord& a : *affixes) {
      const NamedPower* p = named(kAffixPowers, a.name);
      // Runed has no entry in kAffixPowers, so the power 15 that addPricesAndCharges gives it
      // survives here, whichever of the two functions runs first.
      if (p != nullptr) a.power = p->power;
    }
  }
  for (ItemRecord& item : w.items) {
    item.boxClass = boxClassOf(item.itemType);
    if (item.itemType == 10) item.miscId = kMiscStaff;
    const BaseBox* b = named(kBaseBoxes, item.name);
    // The class and miscId are set before this skip because they depend on the type alone, so
    // generated bases get them too.
    if (b == nullptr) continue;
    item.minDamage = b->minDamage;
    item.maxDamage = b->maxDamage;
    item.minArmor = b->minArmor;
    item.maxArmor = b->maxArmor;
    item.durability = b->durability;
    item.minStrength = b->strength;
    item.minMagic = b->magic;
    item.minDexterity = b->dexterity;
  }
  for (UniqueItemRecord& unique : w.uniqueItems) {
    const UniqueBox* u = named(kUniqueBoxes, unique.name);
    if (u == nullptr) continue;
    unique.powerCount = u->count;
    // Copies the slots past powerCount as well, so nothing that the record held there before
    // remains.
    for (int k = 0; k < kUniquePowerSlots; ++k) {
      unique.powers[static_cast<std::size_t>(k)] = u->powers[k];
    }
  }
  for (std::size_t row = 0; row < w.spells.size(); ++row) {
    // Repeats every 12 rows in steps of 5: row 0 gets 10, row 11 gets 65 and row 12 is back at 10.
    w.spells[row].staffMagic = 10 + 5 * static_cast<int32_t>(row % 12);
  }
}
