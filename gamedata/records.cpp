// records.cpp: the item type groups shared by both programs.
#include "gamedata/records.h"

ItemGroup itemGroupOf(int itemType) {
  switch (itemType) {
    case 1: case 2: case 4: return ItemGroup::kWeapon;
    case 3: return ItemGroup::kBow;
    case 5: return ItemGroup::kShield;
    case 6: case 7: case 8: case 9: return ItemGroup::kArmor;
    case 10: return ItemGroup::kStaff;
    case 12: case 13: return ItemGroup::kJewelry;
    default: return ItemGroup::kOther;
  }
}
