// version_profile.h: where each release keeps its tables in the executable.
#pragma once

#include <cstdint>

#include "gamedata/config.h"

// File offsets of one release's tables; all zero for an unknown release.
struct VersionProfile {
  uint32_t prefixTableOffset = 0;  // suffixes follow 84 records behind
  uint32_t itemTableOffset = 0;
  uint32_t uniqueItemTableOffset = 0;
  uint32_t monsterTableOffset = 0;
  uint32_t monsterAvailabilityOffset = 0;
  uint32_t monsterAvailabilityStride = 0;  // bytes per availability entry
  uint32_t uniqueMonsterTableOffset = 0;
  uint32_t spellTableOffset = 0;
  uint32_t imageBaseDelta = 0;  // stored pointer - delta = file offset
  uint32_t nightmareBonusOffset = 0;  // 0: the release has no such byte
  uint32_t hellBonusOffset = 0;       // 0: the release has no such byte
};

// Returns the profile of `version` (1, 7 or 9); for any other code a profile
// whose every field is 0.
VersionProfile selectVersionProfile(GameVersion version);
