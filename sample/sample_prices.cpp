// sample_prices.cpp: the sample world's prices and charges.
#include "sample/sample_prices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Sets prices on affixes and bases and charges on spells, taking each value from a constant table
// when the row's name is listed and from a formula otherwise. addPricesAndCharges runs one helper
// per table of GameFileRows; they share no state, so their order is free. Names and the affixes'
// qlvl must be filled in beforehand, and bases and spells must already stand in their final rows,
// since their formulas use the row number.
struct Price {
  const char* name;
  // Cursed affixes have all three negative, and minValue is still the lower number: Gloomspun runs
  // from -300 to -100.
  int32_t minValue, maxValue, multiplier;
};

// The hand-named prefixes and suffixes; cursed affixes lower the price.
constexpr Price kAffixPrices[] = {
    {"Keen", 100, 500, 2},
    {"Gleaming", 200, 600, 2},
    {"Runed", 750, 750, 2},
    {"Stormbound", 4000, 6000, 4},
    {"Hallowed", 1500, 2500, 3},
    {"Gravebound", 1800, 2800, 3},
    {"Brinewoven", 400, 900, 2},
    {"Gloomspun", -300, -100, -3},
    {"Saltglass", 2600, 3400, 3},
    {"Emberforged", 5000, 9000, 5},
    {"Frostveined", 12000, 20000, 8},
    {"Mossgrown", 150, 300, 1},
    {"Thornwise", 350, 700, 2},
    {"Duskwrought", 2200, 3200, 3},
    {"Starlit", 25000, 40000, 10},
    {"Ironclad", 1000, 1500, 2},
    {"Featherlight", 250, 450, 1},
    {"Copperbright", 700, 1200, 2},
    {"Ashen", -1000, -500, -2},
    {"Verdant", 30000, 60000, 15},
    {"Drizzle", 200, 400, 1},
    {"the Owl", 300, 600, 2},
    {"Embers", 900, 1400, 2},
    {"the Glacier", 6000, 9000, 5},
    {"Mending", 1200, 1800, 2},
    {"Thorns", 500, 900, 2},
    {"the Lantern", 100, 250, 1},
    {"Swiftness", 2000, 3000, 3},
    {"the Deep", 15000, 25000, 8},
    {"Warding", 3000, 4000, 3},
    {"the Hawk", 700, 1100, 2},
    {"Brambles", -400, -200, -2},
    {"Vigor", 2500, 3500, 3},
    {"the Moth", 50, 120, 1},
    {"Echoes", 5000, 7000, 4},
    {"the Tempest", 30000, 45000, 12},
    {"Sanctity", 4000, 5500, 4},
    {"Ruin", 4500, 6000, 4},
    {"the Fen", 450, 800, 2},
    {"Slumber", 1000, 1600, 2},
};

struct Cost {
  const char* name;
  int32_t cost;
};

// Lists all the hand-named bases of the sample world, so there the row formula in costBases prices
// only generated ones.
constexpr Cost kBaseCosts[] = {
    {"Reed Flail", 420},
    {"Bone Cleaver", 650},
    {"Thorn Spear", 1100},
    {"Glass Dirk", 90},
    {"Iron Maul", 2400},
    {"Willow Blade", 150},
    {"Coral Pick", 1600},
    {"Hooked Sickle", 300},
    {"Ashwood Bow", 200},
    {"Hornbow", 900},
    {"Gale Longbow", 3200},
    {"Heron Bow", 350},
    {"Bark Buckler", 120},
    {"Tortoise Shield", 1300},
    {"Mirror Ward", 5200},
    {"Quilted Vest", 100},
    {"Scale Hauberk", 2600},
    {"Moss Hood", 80},
    {"Antler Helm", 900},
    {"Iron Greaves", 1800},
    {"Tidecloak", 4800},
    {"Driftwood Staff", 150},
    {"Gnarled Rod", 1400},
    {"Crystal Staff", 6400},
    {"Copper Charm", 1000},
    {"Tide Ring", 1000},
    {"Amber Amulet", 1200},
    {"Pale Tonic", 20},
    {"Ember Scroll", 200},
    {"Lantern Shard", 5},
    {"Helm", 60},
};

struct Charges {
  const char* name;
  int32_t fewest, most, costPerCharge;
};

constexpr Charges kSpellCharges[] = {
    {"Ember Dart", 40, 80, 100},   {"Frost Needle", 30, 60, 150},
    {"Tidal Surge", 20, 40, 400},  {"Mossbind", 20, 50, 250},
    {"Starcall", 8, 16, 2500},     {"Gloomveil", 16, 32, 700},
    {"Thornburst", 25, 50, 300},   {"Mirror Step", 10, 20, 1200},
    {"Cinder Rain", 12, 24, 1600}, {"Void Lance", 5, 10, 5000},
};

// The hand-named row of `table` called `name`; null for a generated row.
template <typename Row, std::size_t N>
const Row* named(const Row (&table)[N], const std::string& name) {
  // A linear search that stops at the first equal name; a second row with the same name would
  // never be reached.
  for (const Row& row : table) {
    if (name == row.name) return &row;
  }
  return nullptr;
}

void priceAffixes(std::vector<AffixRecord>& affixes) {
  for (AffixRecord& a : affixes) {
    // The fallback is built for each affix from its own qlvl: at qlvl 25 it is 2600 to 5200 with
    // multiplier 3. The integer division raises the multiplier by one every ten levels.
    const Price generated = {"", 100 * (a.qlvl + 1), 200 * (a.qlvl + 1),
                             1 + a.qlvl / 10};
    const Price* p = named(kAffixPrices, a.name);
    // Pointing at the local is fine because its values are copied out before this iteration ends.
    if (p == nullptr) p = &generated;
    a.minValue = p->minValue;
    a.maxValue = p->maxValue;
    a.multiplier = p->multiplier;
    a.param1 = 1;
    // Replaces any parameters the row had. Keen, at qlvl 2, gets 1 and 3.
    a.param2 = 1 + a.qlvl;  // the effect grows with the qlvl
    // Has to follow the general assignments above, which would otherwise overwrite both parameters
    // with 1 and 1 + qlvl.
    if (a.name == "Runed") {
      a.power = 15;  // twice the charges
      a.param1 = a.param2 = 2;
    }
  }
}

void costBases(std::vector<ItemRecord>& items) {
  for (std::size_t row = 0; row < items.size(); ++row) {
    const Cost* c = named(kBaseCosts, items[row].name);
    // Runs from 100 to 1060 and starts again every 25 rows: row 31 gives 31 % 25 = 6, hence 340.
    items[row].cost =
        c != nullptr ? c->cost : 100 + 40 * static_cast<int32_t>(row % 25);
  }
}

void chargeSpells(std::vector<SpellRecord>& spells) {
  for (std::size_t row = 0; row < spells.size(); ++row) {
    const auto n = static_cast<int32_t>(row % 20);
    // The most charges are always twice the fewest, and the pattern repeats every 20 rows. Row 25
    // gives n = 5: 15 to 30 charges at 600 each.
    const Charges generated = {"", 10 + n, 20 + 2 * n, 100 * (1 + n)};
    const Charges* c = named(kSpellCharges, spells[row].name);
    if (c == nullptr) c = &generated;
    spells[row].fewestCharges = c->fewest;
    spells[row].mostCharges = c->most;
    spells[row].costPerCharge = c->costPerCharge;
  }
}

}  // namespace

void addPricesAndCharges(GameFileRows& w) {
  priceAffixes(w.prefixes);
  priceAffixes(w.suffixes);
  costBases(w.items);
  chargeSpells(w.spells);
}
