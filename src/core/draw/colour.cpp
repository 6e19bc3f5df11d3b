#include "draw/colour.h"

namespace zendolo {

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

/// $BBGGRR to 0xRRGGBB.
constexpr uint32_t SwapRedBlue(uint32_t bgr) {
  return (bgr & 0xFFU) << 16 | (bgr & 0xFF00U) | (bgr >> 16 & 0xFFU);
}

/// The $BBGGRR value within 24 bits that c is painted as.
constexpr uint32_t InRange(TColor c) {
  if (c < 0) return static_cast<uint32_t>(c) & kWhite;
  const auto v = static_cast<uint32_t>(c);
  if (v <= kWhite) return v;
  if (v <= 2 * kWhite) return 2 * kWhite - v;
  return v & kWhite;
}

}  // namespace

uint32_t DisplayRgb(TColor c) { return SwapRedBlue(InRange(c)); }

}  // namespace zendolo
