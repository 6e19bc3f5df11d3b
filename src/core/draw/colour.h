#pragma once

#include <cstdint>

#include "draw/canvas.h"

namespace zendolo {

/// The colour a TColor is painted with, as 0xRRGGBB. Every painter uses this
/// one conversion.
///
/// - $000000 to $FFFFFF: the channels of $BBGGRR swapped.
/// - $1000000 to $1FFFFFE: reflected below white as $1FFFFFE - c, then swapped.
///   The colour tables add 12 per round to their entries, which carries white
///   (and, after 22 rounds, aqua) past $FFFFFF; reflected, such a colour lands
///   just below white, so the entry's unchanged black text stays readable, and
///   distinct values stay distinct from each other and from white itself (for
///   well over a thousand rounds, far more vertices than a sheet holds).
/// - Anything else (above $1FFFFFE, or negative): its low 24 bits, swapped.
uint32_t DisplayRgb(TColor c);

}  // namespace zendolo
