#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zendolo {

/// A colour as $00BBGGRR: red in the low byte, blue in the third.
using TColor = int32_t;

/// A pixel position, x to the right and y downwards.
struct TPoint {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

/// The pixels x from left up to but not including right, y from top up to but
/// not including bottom.
struct TRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  friend bool operator==(const TRect&, const TRect&) = default;
};

/// Pen styles used by the drawings; 0 is solid.
inline constexpr uint8_t kPenSolid = 0;
/// Brush styles used by the drawings; 0 is solid.
inline constexpr uint8_t kBrushSolid = 0;

/// The pen, brush and font attributes a canvas keeps between drawing calls.
struct CanvasState {
  uint8_t penStyle = kPenSolid;
  int32_t penWidth = 1;
  TColor penColor = 0x000000;
  uint8_t brushStyle = kBrushSolid;
  TColor brushColor = 0xFFFFFF;
  int32_t fontSize = 8;
  TColor fontColor = 0x000000;
  friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

/// A bitmap to draw on. It keeps the attributes set on it until they are set
/// again; nothing resets them. The primitives draw with the attributes in force.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetPenStyle(uint8_t style) { state_.penStyle = style; }
  void SetPenWidth(int32_t width) { state_.penWidth = width; }
  void SetPenColor(TColor color) { state_.penColor = color; }
  void SetBrushStyle(uint8_t style) { state_.brushStyle = style; }
  void SetBrushColor(TColor color) { state_.brushColor = color; }
  void SetFontSize(int32_t points) { state_.fontSize = points; }
  void SetFontColor(TColor color) { state_.fontColor = color; }
  const CanvasState& State() const { return state_; }

  /// Filled with the brush, outlined with the pen.
  virtual void Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  /// The ellipse inscribed in the box, filled and outlined.
  virtual void Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void MoveTo(int32_t x, int32_t y) = 0;
  /// A line in the current pen from the current position, which then moves to (x, y).
  virtual void LineTo(int32_t x, int32_t y) = 0;
  /// A closed polygon, filled and outlined.
  virtual void Polygon(std::span<const TPoint> points) = 0;
  /// Text with its top-left corner at (x, y); with a solid brush its box is
  /// filled with the brush colour first.
  virtual void TextOut(int32_t x, int32_t y, std::string_view text) = 0;
  virtual int32_t TextWidth(std::string_view text) = 0;
  virtual int32_t TextHeight(std::string_view text) = 0;
  virtual int32_t Width() const = 0;
  virtual int32_t Height() const = 0;

  /// Whether the pixels drawn stay until drawn over, so a drawing may change
  /// only what moved. A canvas that keeps them must honour ClipTo.
  virtual bool KeepsPicture() const { return false; }
  /// Until Unclip, drawing changes only the pixels inside the rectangles, and
  /// each of them exactly as the same drawing unclipped would.
  virtual void ClipTo(std::span<const TRect>) {}
  virtual void Unclip() {}
  /// Moves whenever the kept pixels stop being what was drawn (a new size or
  /// scale), so a drawing kept over them must be done again whole.
  uint64_t PictureGeneration() const { return generation_; }

 protected:
  void LosePicture() { ++generation_; }

 private:
  CanvasState state_;
  uint64_t generation_ = 0;
};

}  // namespace zendolo
