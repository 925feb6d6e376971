// sample_world.cpp: the rows of the sample world.
//
// The hand-named rows are chosen so that valid items, class misfits, qlvl
// spreads that are too wide and good/evil conflicts (combination values 1
// and 16 add up to 17) can all be shown:
//   "Brinewoven Reed Flail of the Hawk" valid
//   "Gleaming Reed Flail"              prefix misfit (armor and shields only)
//   "Keen Glass Dirk of the Deep"      qlvl 2 and 45 too far apart
//   "Hallowed Iron Maul of Ruin"       good and evil exclude each other
//   "Driftwood Staff of Tidal Surge"   a spell on a staff
//   "Tidecaller"                       a unique item
#include "sample/sample_world.h"

#include <string>

#include "gamedata/version_profile.h"
#include "sample/sample_box.h"
#include "sample/sample_prices.h"

namespace {

constexpr int W = 0x10;  // first class of an occurrence byte
constexpr int S = 0x01;  // second class
constexpr int B = 0x11;  // both

// A generated invented name, never empty: two syllables and a word for the
// table it belongs to.
std::string generatedName(int n, const char* word) {
  static const char* kFirst[] = {"Ar",  "Bel", "Cor", "Dun", "Esk", "Fal",
                                 "Gor", "Hal", "Ist", "Jor", "Kel", "Lum"};
  static const char* kSecond[] = {"ven", "mar", "dell", "wick", "rith",
                                  "osk", "una", "tarn", "ibe"};
  return std::string(kFirst[n % 12]) + kSecond[(n / 12) % 9] + " " + word;
}

template <typename Row, typename Make>
void fillTo(std::vector<Row>& rows, int count, Make make) {
  for (int n = static_cast<int>(rows.size()); n < count; ++n) {
    rows.push_back(make(n));
  }
}

}  // namespace

GameFileRows sampleWorld() {
  GameFileRows w;
  w.version = GameVersion::kDiablo109;
  const VersionProfile rows = selectVersionProfile(w.version);
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {
      {"Keen", 2, W, W, 0, 0, 1},         {"Gleaming", 5, 0, 0, B, 0, 1},
      {"Runed", 8, S, S, 0, 0, 1},        {"Stormbound", 30, 0, B, 0, 0, 1},
      {"Hallowed", 12, B, B, B, 1, 1},    {"Gravebound", 14, B, B, B, 16, 1},
      {"Brinewoven", 7, W, B, 0, 3, 1},   {"Gloomspun", 1, 0, W, B, 0x1b, 0},
      {"Saltglass", 20, 0, W, W, 0, 1},   {"Emberforged", 25, W, W, 0, 0, 1},
      {"Frostveined", 40, 0, B, B, 0, 1}, {"Mossgrown", 3, S, 0, B, 0, 1},
      {"Thornwise", 6, W, W, S, 0, 1},    {"Duskwrought", 18, 0, W, W, 0, 1},
      {"Starlit", 52, B, B, 0, 0, 1},     {"Ironclad", 10, 0, 0, B, 0, 1},
      {"Featherlight", 4, W, 0, W, 0, 1}, {"Copperbright", 9, S, S, 0, 0, 1},
      {"Ashen", 16, 0, W, 0, 0, 0},       {"Verdant", 60, B, B, B, 0, 1},
  };
  fillTo(w.prefixes, rows.prefixRows, [](int n) {
    return AffixRecord{generatedName(n, "Veiled"), n % 40, 0, W, 0, 0, 1};
  });
  w.skippedAffix = {"Unfinished Rune", 1, 0, 0, 0, 0, 1};
  w.suffixes = {
      {"Drizzle", 4, B, 0, S, 0x0a, 1},  {"the Owl", 6, W, W, 0, 0, 1},
      {"Embers", 10, 0, B, 0, 0, 1},     {"the Glacier", 30, 0, 0, B, 0, 1},
      {"Mending", 12, S, 0, B, 0, 1},    {"Thorns", 8, 0, W, B, 0, 1},
      {"the Lantern", 3, B, S, 0, 0, 1}, {"Swiftness", 15, W, W, 0, 0, 1},
      {"the Deep", 45, B, B, B, 0, 1},   {"Warding", 20, 0, 0, B, 0, 1},
      {"the Hawk", 9, W, W, 0, 0, 1},    {"Brambles", 5, 0, 0, W, 0, 0},
      {"Vigor", 18, B, B, B, 0, 1},      {"the Moth", 2, S, 0, 0, 0, 1},
      {"Echoes", 25, 0, S, 0, 0, 1},     {"the Tempest", 55, W, B, 0, 0, 1},
      {"Sanctity", 22, B, B, B, 1, 1},   {"Ruin", 24, B, B, B, 16, 1},
      {"the Fen", 7, 0, W, W, 0, 1},     {"Slumber", 11, S, S, S, 0, 1},
  };
  fillTo(w.suffixes, rows.suffixRows, [](int n) {
    return AffixRecord{generatedName(n + 7, "Hollows"), n % 40, 0, 0, W, 0, 1};
  });
  // name, itemType, qlvl, findable, short name, itemId: as in the game,
  // several bases share a short name, and "Helm" is also a base's full
  // name; each hand-named base has an itemId of its own.
  w.items = {
      {"Reed Flail", 2, 5, 1, "Flail", 1},
      {"Bone Cleaver", 2, 8, 1, "Axe", 2},
      {"Thorn Spear", 4, 12, 1, "Spear", 3},
      {"Glass Dirk", 1, 2, 1, "Dagger", 4},
      {"Iron Maul", 4, 20, 1, "Maul", 5},
      {"Willow Blade", 1, 3, 1, "Sword", 6},
      {"Coral Pick", 2, 15, 1, "Pick", 7},
      {"Hooked Sickle", 1, 6, 1, "Sword", 8},
      {"Ashwood Bow", 3, 4, 1, "Bow", 9},
      {"Hornbow", 3, 10, 1, "Bow", 10},
      {"Gale Longbow", 3, 25, 1, "Bow", 11},
      {"Heron Bow", 3, 6, 1, "Bow", 12},
      {"Bark Buckler", 5, 2, 1, "Shield", 13},
      {"Tortoise Shield", 5, 14, 1, "Shield", 14},
      {"Mirror Ward", 5, 30, 1, "Shield", 15},
      {"Quilted Vest", 6, 1, 1, "Armor", 16},
      {"Scale Hauberk", 6, 18, 1, "Mail", 17},
      {"Moss Hood", 7, 3, 1, "Cap", 18},
      {"Antler Helm", 7, 12, 1, "Helm", 19},
      {"Iron Greaves", 8, 15, 1, "Plate", 20},
      {"Tidecloak", 9, 22, 1, "Plate", 21},
      {"Driftwood Staff", 10, 2, 1, "Staff", 22},
      {"Gnarled Rod", 10, 16, 1, "Staff", 23},
      {"Crystal Staff", 10, 40, 1, "Staff", 24},
      {"Copper Charm", 12, 5, 0, "Charm", 25},
      {"Tide Ring", 12, 8, 1, "Ring", 26},
      {"Amber Amulet", 13, 16, 1, "Amulet", 27},
      {"Pale Tonic", 0, 1, 1, "Tonic", 28},
      {"Ember Scroll", 11, 5, 1, "Scroll", 29},
      {"Lantern Shard", 14, 104, 2, "Shard", 30},
      {"Helm", 7, 1, 1, "Helm", 31},
  };
  fillTo(w.items, rows.dumperItemRows, [](int n) {
    return ItemRecord{generatedName(n, "Trinket"), 0, n % 30, 0};
  });
  // name, qlvl, itemId of the base it is made on. Pale Orrery's base, the
  // Copper Charm, is never found, so it never drops. Rows 2 to 8, Tidecaller
  // to Embervow, are the rewards of the quests that v1.09 gives by row.
  w.uniqueItems = {
      {"Crown of the Sunken Reeves", 17, 19},
      {"Pale Orrery", 8, 25},
      {"Tidecaller", 30, 23},
      {"Whisperthorn", 12, 3},
      {"Lamp of Mab", 22, 27},
      {"The Salt King's Ring", 26, 26},
      {"Gravewick", 40, 24},
      {"Mossheart", 6, 18},
      {"Embervow", 20, 2},
      {"Starfall Aegis", 55, 15},
  };
  fillTo(w.uniqueItems, rows.uniqueItemRows, [](int n) {
    return UniqueItemRecord{generatedName(n + 3, "Relic"), n % 50, 1 + n % 31};
  });
  // name, minLevel, mlvl, available; each type lives on the five levels
  // from its first, none past level 15. Lantern Wisps drop nothing, and
  // Mourn Colossi (level 15 alone) appear only as bosses, which drop
  // Starfall Aegis (unique row 9).
  w.monsters = {
      {"Ash Lurker", 4, 9, 1},      {"Grave Moth", 9, 14, 0},
      {"Fen Crawler", 0, 2, 1},     {"Reed Stalker", 1, 3, 1},
      {"Bog Wight", 2, 5, 1},       {"Salt Imp", 4, 7, 1},
      {"Mire Hound", 6, 10, 1},     {"Cinder Bat", 8, 12, 1},
      {"Tide Ghoul", 10, 15, 1},    {"Bone Heron", 12, 18, 1},
      {"Lantern Wisp", 14, 20, 1},  {"Gloom Toad", 16, 22, 1},
      {"Frost Lurcher", 18, 25, 1}, {"Husk Knight", 20, 28, 1},
      {"Ember Drake", 22, 32, 1},   {"Storm Harpy", 24, 36, 1},
      {"Abyss Eel", 26, 40, 1},     {"Void Warden", 28, 45, 1},
      {"Star Eater", 29, 52, 1},    {"Mourn Colossus", 28, 60, 1},
  };
  w.monsters[10].treasure = kTreasureNone;
  w.monsters[19].treasure = kTreasureBossOnly | 9;
  fillTo(w.monsters, rows.monsterRows, [](int n) {
    return MonsterRecord{generatedName(n, "Shade"), n % 30, n % 60, 0};
  });
  // Level 16 holds rows 96, 108 and 110 alone, whatever their level bytes
  // and activation say; these are not activated, so they live there only.
  w.monsters[96] = {"Cinder Knight", 30, 36, 0};
  w.monsters[108] = {"Hollow Magister", 30, 48, 0};
  w.monsters[110] = {"The Sunken Lord", 30, 50, 0};
  // name, baseType, level, minDamage. Rows 0 to 9 are placed by quests,
  // on levels 4, 3, 8, 4, 15, 15, 15, 14, 13 and 2; the others appear on
  // their level where their type lives: Old Mossjaw's type is not
  // activated, and Emberjaw's lives on levels 12 to 15, so neither appears.
  w.bosses = {
      {"The Tallow Butcher", 3, 0, 0},  {"Skarn the Reed King", 0, 0, 0},
      {"Nettle the Weaver", 5, 0, 0},   {"Magda Saltmarrow", 4, 0, 0},
      {"The First Drowned", 17, 0, 0},  {"The Second Drowned", 17, 0, 0},
      {"The Third Drowned", 17, 0, 0},  {"Harrow the Tithe", 15, 0, 0},
      {"Old Vesk", 13, 0, 0},           {"Ploughman Odo", 2, 0, 0},
      {"Old Mossjaw", 1, 6, 0},         {"Corwen the Hollow", 9, 11, 0},
      {"Brackish Nell", 4, 2, 0},       {"The Salt Widow", 6, 4, 0},
      {"Emberjaw", 14, 11, 0},          {"Gallow Finch", 7, 5, 1},
      {"Mother of Moths", 11, 9, 0},    {"The Drowned Abbot", 16, 14, 0},
      {"Quillback the Old", 12, 10, 0}, {"Sovereign of Ash", 19, 15, 0},
  };
  // The generated bosses belong to the generated monster types, which are
  // not activated, so they never appear.
  fillTo(w.bosses, rows.bossRows, [](int n) {
    return UniqueMonsterRecord{generatedName(n + 5, "the Forgotten"),
                               20 + n % 92, 1 + n % 16, n % 7};
  });
  w.spells = {
      {"Ember Dart", 2},  {"Frost Needle", 4}, {"Tidal Surge", 10},
      {"Mossbind", 6},    {"Starcall", 30},    {"Gloomveil", 14},
      {"Thornburst", 8},  {"Mirror Step", 18}, {"Cinder Rain", 22},
      {"Void Lance", 40},
  };
  fillTo(w.spells, rows.spellRows, [](int n) {
    return SpellRecord{generatedName(n + 2, "Hex"), n % 30};
  });
  addPricesAndCharges(w);
  addItemBoxFields(w);
  return w;
}
