// version_profile.cpp: the three releases' table offsets, as constants.
#include "gamedata/version_profile.h"

namespace {

constexpr VersionProfile kHellfire101Profile = {
    0x8A820, 0xA05C8, 0x8CB00, 0xAA8F0, 0xAF058, 4,
    0xAF280, 0xB6020, 0x401600, 0, 0};

constexpr VersionProfile kDiablo107Profile = {
    0x7AAF8, 0x8E448, 0x7CCB8, 0x96C70, 0x9A4F0, 1,
    0x9A560, 0xA1288, 0x402200, 0, 0};

constexpr VersionProfile kDiablo109Profile = {
    0x79AA8, 0x8D408, 0x7BC68, 0x95C08, 0x99488, 1,
    0x994F8, 0xA0200, 0x402200, 0x30D46, 0x30DE5};

}  // namespace

VersionProfile selectVersionProfile(GameVersion version) {
  switch (version) {
    case kHellfire101: return kHellfire101Profile;
    case kDiablo107: return kDiablo107Profile;
    case kDiablo109: return kDiablo109Profile;
    default: return VersionProfile{};
  }
}
