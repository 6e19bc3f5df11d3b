#pragma once

#include <array>
#include <cstdint>

#include "graph/styles.h"

namespace zendolo {

/// The colours given to the strongly connected components, in the order they
/// are handed out: every vertex style except BlackStyle, which marks a vertex
/// not yet coloured.
inline constexpr std::array<TCsucsStilus, 14> ComponentColours{{
    ComponentPalette[11],  // aqua
    ComponentPalette[9],   // purple
    ComponentPalette[0],   // green
    ComponentPalette[1],   // yellow
    ComponentPalette[2],   // blue
    ComponentPalette[3],   // fuchsia
    ComponentPalette[4],   // teal
    ComponentPalette[5],   // navy
    ComponentPalette[6],   // maroon
    ComponentPalette[7],   // lime
    ComponentPalette[8],   // olive
    ComponentPalette[10],  // silver
    GreyStyle,
    WhiteStyle,
}};

/// The colour of component number t (from 0): entry t mod 14, with 12 added to
/// its border and fill for every full round of the table, so that later rounds
/// stay distinct. Values may exceed $FFFFFF; the text colour is never shifted.
constexpr TCsucsStilus ComponentColour(uint32_t t) {
  constexpr auto kCount = static_cast<uint32_t>(ComponentColours.size());
  const uint32_t shift = 12U * (t / kCount);
  const TCsucsStilus base = ComponentColours[t % kCount];
  return {static_cast<TColor>(static_cast<uint32_t>(base.Border) + shift),
          static_cast<TColor>(static_cast<uint32_t>(base.Fill) + shift), base.Text};
}

}  // namespace zendolo
