#pragma once

#include <cmath>
#include <cstdint>

namespace zendolo {

/// The integer nearest to v, halves to the even neighbour: rnd(12.5) = 12,
/// rnd(13.5) = 14, rnd(-2.5) = -2. v must be finite.
inline int64_t rnd(double v) {
  // Below 2^51, adding and taking away 1.5 × 2^52 (an even number) rounds as
  // nearbyint does, without its library call on every coordinate drawn.
  constexpr double kShift = 0x1.8p52;
  return static_cast<int64_t>(std::fabs(v) < 0x1p51 ? (v + kShift) - kShift : std::nearbyint(v));
}

/// A coordinate computed in 64 bits, brought back to 32 bits with wrapping,
/// so far-out values from a file stay defined.
inline int32_t Wrap32(int64_t v) { return static_cast<int32_t>(v); }

/// (x2 - x1)² + (y2 - y1)², exact, saturating at the largest 64-bit value.
inline uint64_t SquaredDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const uint64_t dx = static_cast<uint64_t>(std::llabs(int64_t{x2} - x1));
  const uint64_t dy = static_cast<uint64_t>(std::llabs(int64_t{y2} - y1));
  uint64_t sum = 0;
  if (__builtin_add_overflow(dx * dx, dy * dy, &sum)) return UINT64_MAX;
  return sum;
}

}  // namespace zendolo
