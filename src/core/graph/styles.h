#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "draw/canvas.h"

namespace zendolo {

/// Colours of a vertex. Algorithms read a vertex's colour as its state.
struct TCsucsStilus {
  TColor Border = 0;
  TColor Fill = 0;
  TColor Text = 0;
  friend bool operator==(const TCsucsStilus&, const TCsucsStilus&) = default;
};

/// Colours of an arc; its pen width is kept beside it in the arc.
struct TElStilus {
  TColor Line = 0;
  TColor Text = 0;
  friend bool operator==(const TElStilus&, const TElStilus&) = default;
};

inline constexpr bool SameVertexStyle(const TCsucsStilus& a, const TCsucsStilus& b) { return a == b; }
inline constexpr bool SameArcStyle(const TElStilus& a, const TElStilus& b) { return a == b; }

inline constexpr TCsucsStilus WhiteStyle{0x000000, 0xFFFFFF, 0x000000};
inline constexpr TCsucsStilus GreyStyle{0x000000, 0xC2C2C2, 0x000000};
inline constexpr TCsucsStilus BlackStyle{0x000000, 0x000000, 0xFFFFFF};

/// Component colours: border and fill alike, white text on dark and black on light fills.
inline constexpr std::array<TCsucsStilus, 12> ComponentPalette{{
    {0x008000, 0x008000, 0xFFFFFF},  // green
    {0x00FFFF, 0x00FFFF, 0x000000},  // yellow
    {0xFF0000, 0xFF0000, 0xFFFFFF},  // blue
    {0xFF00FF, 0xFF00FF, 0x000000},  // fuchsia
    {0x808000, 0x808000, 0xFFFFFF},  // teal
    {0x800000, 0x800000, 0xFFFFFF},  // navy
    {0x000080, 0x000080, 0xFFFFFF},  // maroon
    {0x00FF00, 0x00FF00, 0x000000},  // lime
    {0x008080, 0x008080, 0x000000},  // olive
    {0x800080, 0x800080, 0xFFFFFF},  // purple
    {0xC0C0C0, 0xC0C0C0, 0x000000},  // silver
    {0xFFFF00, 0xFFFF00, 0x000000},  // aqua
}};

/// Entry index mod N of a colour table, with 12 added to its border and fill
/// for every full round of the table so later rounds stay distinct. Unsigned
/// sums: the values may pass $FFFFFF; the text colour is never shifted.
template <std::size_t N>
constexpr TCsucsStilus RoundShiftedStyle(const std::array<TCsucsStilus, N>& table, uint32_t index) {
  const uint32_t shift = 12U * (index / N);
  const TCsucsStilus& base = table[index % N];
  return {static_cast<TColor>(static_cast<uint32_t>(base.Border) + shift),
          static_cast<TColor>(static_cast<uint32_t>(base.Fill) + shift), base.Text};
}

inline constexpr TElStilus DefaultArcStyle{0x000000, 0x000000};
inline constexpr TElStilus WhiteArcStyle{0xFFFFFF, 0xFFFFFF};
inline constexpr TElStilus RedArcStyle{0x0000FF, 0x0000FF};
inline constexpr TElStilus BlueArcStyle{0xFF0000, 0xFF0000};
inline constexpr TElStilus GreenArcStyle{0x008000, 0x008000};
inline constexpr TElStilus FuchsiaArcStyle{0xFF00FF, 0xFF00FF};

inline constexpr int32_t VertexRadius = 20;
inline constexpr int32_t VertexFontSize = 18;
inline constexpr int32_t WeightFontSize = 12;
inline constexpr int32_t DefaultWeight = 1;
/// The weight a new edge gets from the weight edit: DefaultWeight for an empty
/// text or one that is not IsIntegerText, otherwise StrToInt of it (so a lone
/// "-" or a number beyond int32 raises EConvertError).
int32_t WeightFromText(std::string_view s);
/// Rows a stack's list box is filled up to.
inline constexpr int StackRows = 12;

}  // namespace zendolo
