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

#include "gamedata/records.h"

namespace {

constexpr int W = 0x10;  // first class of an occurrence byte
constexpr int S = 0x01;  // second class
constexpr int B = 0x11;  // both

// A generated invented name, never empty: two syllables and a word for the
// table it belongs to.
std::string generatedName(int n, const char* word) {
  static const char* kFirst[] = {"Ar", "Bel", "Cor", "Dun", "Esk", "Fal",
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
  w.version = kDiablo109;
  w.nightmareBonus = 15;
  w.hellBonus = 30;
  // name, qlvl, bow/jewelry, weapon/staff, armor/shield, combo, notCursed
  w.prefixes = {
      {"Keen", 2, W, W, 0, 0, 1},
      {"Gleaming", 5, 0, 0, B, 0, 1},
      {"Runed", 8, S, S, 0, 0, 1},
      {"Stormbound", 30, 0, B, 0, 0, 1},
      {"Hallowed", 12, B, B, B, 1, 1},
      {"Gravebound", 14, B, B, B, 16, 1},
      {"Brinewoven", 7, W, B, 0, 3, 1},
      {"Gloomspun", 1, 0, W, B, 0x1b, 0},
      {"Saltglass", 20, 0, W, W, 0, 1},
      {"Emberforged", 25, W, W, 0, 0, 1},
      {"Frostveined", 40, 0, B, B, 0, 1},
      {"Mossgrown", 3, S, 0, B, 0, 1},
      {"Thornwise", 6, W, W, S, 0, 1},
      {"Duskwrought", 18, 0, W, W, 0, 1},
      {"Starlit", 52, B, B, 0, 0, 1},
      {"Ironclad", 10, 0, 0, B, 0, 1},
      {"Featherlight", 4, W, 0, W, 0, 1},
      {"Copperbright", 9, S, S, 0, 0, 1},
      {"Ashen", 16, 0, W, 0, 0, 0},
      {"Verdant", 60, B, B, B, 0, 1},
  };
  fillTo(w.prefixes, kPrefixRows, [](int n) {
    return AffixRow{generatedName(n, "Veiled"), n % 40, 0, W, 0, 0, 1};
  });
  w.skippedAffix = {"Unfinished Rune", 1, 0, 0, 0, 0, 1};
  w.suffixes = {
      {"Drizzle", 4, B, 0, S, 0x0a, 1},
      {"the Owl", 6, W, W, 0, 0, 1},
      {"Embers", 10, 0, B, 0, 0, 1},
      {"the Glacier", 30, 0, 0, B, 0, 1},
      {"Mending", 12, S, 0, B, 0, 1},
      {"Thorns", 8, 0, W, B, 0, 1},
      {"the Lantern", 3, B, S, 0, 0, 1},
      {"Swiftness", 15, W, W, 0, 0, 1},
      {"the Deep", 45, B, B, B, 0, 1},
      {"Warding", 20, 0, 0, B, 0, 1},
      {"the Hawk", 9, W, W, 0, 0, 1},
      {"Brambles", 5, 0, 0, W, 0, 0},
      {"Vigor", 18, B, B, B, 0, 1},
      {"the Moth", 2, S, 0, 0, 0, 1},
      {"Echoes", 25, 0, S, 0, 0, 1},
      {"the Tempest", 55, W, B, 0, 0, 1},
      {"Sanctity", 22, B, B, B, 1, 1},
      {"Ruin", 24, B, B, B, 16, 1},
      {"the Fen", 7, 0, W, W, 0, 1},
      {"Slumber", 11, S, S, S, 0, 1},
  };
  fillTo(w.suffixes, kSuffixRows, [](int n) {
    return AffixRow{generatedName(n + 7, "Hollows"), n % 40, 0, 0, W, 0, 1};
  });
  // name, itemType, qlvl, findable
  w.items = {
      {"Reed Flail", 2, 5, 1},       {"Bone Cleaver", 2, 8, 1},
      {"Thorn Spear", 4, 12, 1},     {"Glass Dirk", 1, 2, 1},
      {"Iron Maul", 4, 20, 1},       {"Willow Blade", 1, 3, 1},
      {"Coral Pick", 2, 15, 1},      {"Hooked Sickle", 1, 6, 1},
      {"Ashwood Bow", 3, 4, 1},      {"Hornbow", 3, 10, 1},
      {"Gale Longbow", 3, 25, 1},    {"Heron Bow", 3, 6, 1},
      {"Bark Buckler", 5, 2, 1},     {"Tortoise Shield", 5, 14, 1},
      {"Mirror Ward", 5, 30, 1},     {"Quilted Vest", 6, 1, 1},
      {"Scale Hauberk", 6, 18, 1},   {"Moss Hood", 7, 3, 1},
      {"Antler Helm", 7, 12, 1},     {"Iron Greaves", 8, 15, 1},
      {"Tidecloak", 9, 22, 1},       {"Driftwood Staff", 10, 2, 1},
      {"Gnarled Rod", 10, 16, 1},    {"Crystal Staff", 10, 40, 1},
      {"Copper Charm", 12, 5, 0},    {"Tide Ring", 12, 8, 1},
      {"Amber Amulet", 13, 16, 1},   {"Pale Tonic", 0, 1, 1},
      {"Ember Scroll", 11, 5, 1},    {"Lantern Shard", 14, 104, 2},
  };
  fillTo(w.items, kDumperItemRows, [](int n) {
    return ItemRow{generatedName(n, "Trinket"), 0, n % 30, 0};
  });
  w.uniqueItems = {
      {"Crown of the Sunken Reeves", 17}, {"Pale Orrery", 8},
      {"Tidecaller", 30},                 {"Whisperthorn", 12},
      {"Lamp of Mab", 22},                {"The Salt King's Ring", 26},
      {"Gravewick", 40},                  {"Mossheart", 6},
      {"Embervow", 20},                   {"Starfall Aegis", 55},
  };
  fillTo(w.uniqueItems, kUniqueItemRows, [](int n) {
    return UniqueItemRow{generatedName(n + 3, "Relic"), n % 50};
  });
  // name, minLevel, mlvl, available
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
      {"Star Eater", 29, 52, 1},    {"Mourn Colossus", 30, 60, 1},
  };
  fillTo(w.monsters, kMonsterRows, [](int n) {
    return MonsterRow{generatedName(n, "Shade"), n % 30, n % 60, 0};
  });
  // name, baseType, level, excluded
  w.bosses = {
      {"Old Mossjaw", 1, 6, 0},         {"Corwen the Hollow", 9, 12, 0},
      {"Brackish Nell", 4, 2, 0},       {"The Salt Widow", 6, 4, 0},
      {"Emberjaw", 14, 11, 0},          {"Gallow Finch", 7, 5, 1},
      {"Mother of Moths", 11, 8, 0},    {"The Drowned Abbot", 16, 13, 0},
      {"Quillback the Old", 12, 9, 0},  {"Sovereign of Ash", 19, 15, 0},
  };
  fillTo(w.bosses, kUniqueMonsterRows, [](int n) {
    return BossRow{generatedName(n + 5, "the Forgotten"), n % 20, n % 16, 1};
  });
  w.spells = {
      {"Ember Dart", 2},  {"Frost Needle", 4}, {"Tidal Surge", 10},
      {"Mossbind", 6},    {"Starcall", 30},    {"Gloomveil", 14},
      {"Thornburst", 8},  {"Mirror Step", 18}, {"Cinder Rain", 22},
      {"Void Lance", 40},
  };
  fillTo(w.spells, kSpellRows, [](int n) {
    return SpellRow{generatedName(n + 2, "Hex"), n % 30};
  });
  return w;
}
