// tables.cpp: the helpers that go with the table names and classes.
#include "checker/tables.h"

OccursMask classFitBit(ItemClass itemClass) {
  if (itemClass == ItemClass::kOther) return 0;
  return OccursMask{1} << static_cast<int>(itemClass);
}

void lowerAscii(std::string* text) {
  // Without a branch per byte, so that the compiler can do many at once.
  for (char& c : *text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool capital = static_cast<unsigned char>(byte - 'A') < 26;
    c = static_cast<char>(byte | (capital ? 0x20 : 0));
  }
}
