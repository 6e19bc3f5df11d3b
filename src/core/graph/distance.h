#pragma once

#include <cstdint>

namespace zendolo {

/// Infinite distance or weight; written out as "#".
inline constexpr int32_t Infinity = 2147483647;

/// a + b, Infinity when either is Infinity; otherwise wraps like 32-bit
/// two's-complement addition.
inline constexpr int32_t AddDist(int32_t a, int32_t b) {
  if (a == Infinity || b == Infinity) return Infinity;
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace zendolo
