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

/// The colour of component number t (from 0).
constexpr TCsucsStilus ComponentColour(uint32_t t) { return RoundShiftedStyle(ComponentColours, t); }

}  // namespace zendolo
