// alignment_bits.cpp: the distance table's columns as bit vectors of their
// steps (Hyyrö's method for the optimal string alignment distance): bit j
// of VP (VN) is set where the column's cell j + 1 is one more (less) than
// cell j.
#include "checker/alignment_bits.h"

#include <cstdlib>

void setPartBits(std::string_view part, PartBits& bits) {
  for (char c : bits.part) bits.of[static_cast<unsigned char>(c)] = 0;
  bits.part.assign(part);
  for (std::size_t j = 0; j < part.size(); ++j) {
    bits.of[static_cast<unsigned char>(part[j])] |= std::uint64_t{1} << j;
  }
}

int bitsAlignmentDistance(std::string_view name, const PartBits& bits,
                          int limit) {
  const int over = limit + 1;
  const int m = static_cast<int>(bits.part.size());
  const int n = static_cast<int>(name.size());
  if (limit < 0 || std::abs(n - m) > limit) return over;
  if (m == 0) return n <= limit ? n : over;
  const std::uint64_t last = std::uint64_t{1} << (m - 1);
  std::uint64_t vp = ~std::uint64_t{0};
  std::uint64_t vn = 0;
  std::uint64_t d0 = 0;
  std::uint64_t pmBefore = 0;
  int distance = m;
  for (int i = 0; i < n; ++i) {
    const std::uint64_t pm = bits.of[static_cast<unsigned char>(name[i])];
    // A swap: the part's byte j matches name[i] and byte j + 1 matched
    // name[i - 1], where the cell before was not a match already.
    const std::uint64_t swap = ((~d0 & pm) << 1) & pmBefore;
    d0 = (((pm & vp) + vp) ^ vp) | pm | vn | swap;
    std::uint64_t hp = vn | ~(d0 | vp);
    std::uint64_t hn = d0 & vp;
    if ((hp & last) != 0) ++distance;
    if ((hn & last) != 0) --distance;
    hp = (hp << 1) | 1;
    hn <<= 1;
    vp = hn | ~(d0 | hp);
    vn = hp & d0;
    pmBefore = pm;
  }
  return distance <= limit ? distance : over;
}
