#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "draw/canvas.h"

namespace zendolo {

/// The graph window's editing operations, the items of its `RadioGroup1`.
enum class SheetMode : uint8_t {
  kNoOperation = 0,
  kVertexEditing = 1,
  kEdgeEditing = 2,
  kStartVertexChoice = 3,
};

/// The drawing sheet: a canvas with the colours it is cleared with, and the
/// editing mode of the graph window kept beside it.
struct TRajzlap {
  Canvas* Image = nullptr;
  TColor BackColor = 0xFFFFFF;
  uint8_t BrushStyle = kBrushSolid;
  TColor PenColor = 0xFFFFFF;
  uint8_t PenStyle = kPenSolid;
  SheetMode Mode = SheetMode::kVertexEditing;
  bool Dragging = false;

  /// Binds the sheet to a canvas, resets the fields and clears the picture.
  void Init(Canvas* image);
  /// Paints the whole canvas with the background.
  void Clear() const;
};

/// A circle: a vertex's place and its hit zone.
struct TKor {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Radius = 0;

  void Init(TPoint centre, int32_t radius);
  /// The disk with its label; a non-empty subText is written under a smaller, raised label.
  void Draw(const TRajzlap& sheet, TColor fillColor, TColor penColor, int32_t penWidth,
            std::string_view text, TColor fontColor, int32_t fontSize,
            std::string_view subText) const;
  /// Strictly inside the circle.
  bool Contains(TPoint p) const;
  /// Squared distance below Radius × factor × Radius.
  bool ContainsScaled(TPoint p, int32_t factor) const;
  friend bool operator==(const TKor&, const TKor&) = default;
};

/// A segment with an optional label one pixel right of and below its middle.
struct TVonal {
  int32_t X1 = 0;
  int32_t Y1 = 0;
  int32_t X2 = 0;
  int32_t Y2 = 0;

  void Init(TPoint start, TPoint end);
  void Draw(const TRajzlap& sheet, TColor penColor, uint8_t penStyle, bool showText,
            std::string_view text, TColor fontColor, int32_t fontSize, TColor textBackColor,
            int32_t penWidth) const;
  /// Whether the label lands on the same pixels when the segment runs the other way.
  bool LabelTurnsInPlace() const {
    return ((int64_t{X2} - X1) & 1) == 0 && ((int64_t{Y2} - Y1) & 1) == 0;
  }
  /// The label alone, where Draw writes it.
  void DrawLabel(const TRajzlap& sheet, std::string_view text, TColor fontColor, int32_t fontSize,
                 TColor textBackColor) const;
};

/// A filled arrowhead triangle.
struct TNyilhegy {
  TPoint Tip;
  TPoint LeftCorner;
  TPoint RightCorner;

  void Draw(const TRajzlap& sheet, TColor fillColor, TColor penColor) const;
};

/// An arrow: a line from the tail to the tip and a head of about ten pixels.
struct TNyil {
  TVonal Line;
  TNyilhegy Head;

  void Init(TPoint tail, TPoint tip);
  /// The arrow of an arc whose reverse exists too: both ends turned 30 degrees
  /// along their circles, so the two arrows run side by side.
  void InitOffset(TPoint centreA, TPoint centreB, TPoint rimA, TPoint rimB);
  /// Draws nothing when tail and tip coincide.
  void Draw(const TRajzlap& sheet, TColor headColor, TColor penColor, uint8_t penStyle,
            bool showText, std::string_view text, TColor fontColor, int32_t fontSize,
            TColor textBackColor, int32_t penWidth) const;
};

}  // namespace zendolo
