/*
 * Draws circles, segments and arrows on the canvas a sheet points to, and tests whether a point
 * falls in a circle. Init stores or computes a shape's coordinates; Draw then sets canvas state
 * such as pen and font before painting, because that state is shared and keeps what the previous
 * shape left. An arrow is a segment plus a triangle, both worked out in Init. Coordinate sums are
 * formed in 64 bits and brought back to 32 by Wrap32.
 */
#include "draw/rajz.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "draw/geometry.h"

namespace zendolo {

namespace {

/// v turned by +30 degrees (sign +1) or -30 degrees (sign -1), rounded per component,
/// with the cosine taken as 0.866.
TPoint Turn30(int64_t vx, int64_t vy, int sign) {
  const double x = static_cast<double>(vx);
  const double y = static_cast<double>(vy);
  // For example, (10, 0) with sign +1 gives (8.66, 5), rounded to (9, 5); with sign -1 it gives
  // (9, -5).
  return {Wrap32(rnd(x * 0.866 - sign * y * 0.5)), Wrap32(rnd(sign * x * 0.5 + y * 0.866))};
}

/// Holds R² × factor and the squared distance of any two points exactly: both
/// can pass 64 bits.
__extension__ typedef unsigned __int128 Wide;

Wide ExactSquaredDistance(TPoint p, int32_t x, int32_t y) {
  // The difference is made positive before the cast to an unsigned type; it can reach 2^32 - 1, so
  // the sum of two squares may need 65 bits.
  const auto dx = static_cast<Wide>(std::llabs(int64_t{p.x} - x));
  const auto dy = static_cast<Wide>(std::llabs(int64_t{p.y} - y));
  return dx * dx + dy * dy;
}

TPoint Add(TPoint base, TPoint offset) {
  return {Wrap32(int64_t{base.x} + offset.x), Wrap32(int64_t{base.y} + offset.y)};
}

}  // namespace

void TRajzlap::Init(Canvas* image) {
  Image = image;
  BackColor = 0xFFFFFF;
  BrushStyle = kBrushSolid;
  PenColor = 0xFFFFFF;
  PenStyle = kPenSolid;
  Mode = SheetMode::kVertexEditing;
  Dragging = false;
  Clear();
}

void TRajzlap::Clear() const {
  Canvas& c = *Image;
  c.SetPenStyle(PenStyle);
  c.SetPenColor(PenColor);
  c.SetBrushStyle(BrushStyle);
  c.SetBrushColor(BackColor);
  c.Rectangle(0, 0, c.Width(), c.Height());
}

void TKor::Init(TPoint centre, int32_t radius) {
  X = centre.x;
  Y = centre.y;
  Radius = radius;
}

void TKor::Draw(const TRajzlap& sheet, TColor fillColor, TColor penColor, int32_t penWidth,
                std::string_view text, TColor fontColor, int32_t fontSize,
                std::string_view subText) const {
  Canvas& c = *sheet.Image;
  c.SetPenStyle(kPenSolid);
  c.SetPenWidth(penWidth);
  c.SetPenColor(penColor);
  c.SetBrushStyle(kBrushSolid);
  c.SetBrushColor(fillColor);
  c.Ellipse(Wrap32(int64_t{X} - Radius), Wrap32(int64_t{Y} - Radius),
            Wrap32(int64_t{X} + Radius), Wrap32(int64_t{Y} + Radius));
  c.SetFontSize(subText.empty() ? fontSize : fontSize - 5);
  c.SetFontColor(fontColor);
  // Measured only after the font size is set, since the extent depends on it; a label 30 wide then
  // starts at X - 15.
  const double w = c.TextWidth(text);
  const double h = c.TextHeight(text);
  const int64_t raise = subText.empty() ? 0 : 8;
  c.TextOut(Wrap32(X - rnd(w / 2)), Wrap32(Y - rnd(h / 2) - raise), text);
  if (subText.empty()) return;
  c.SetFontSize(10);
  const double w2 = c.TextWidth(subText);
  c.TextOut(Wrap32(X - rnd(w2 / 2)), Wrap32(int64_t{Y} + Radius - 20), subText);
}

bool TKor::Contains(TPoint p) const {
  return SquaredDistance(p.x, p.y, X, Y) < static_cast<uint64_t>(int64_t{Radius} * Radius);
}

bool TKor::ContainsScaled(TPoint p, int32_t factor) const {
  // A negative factor would become a huge unsigned one below. With Radius 20 and factor 4 the
  // limit is 1600, so the zone reaches to just under 40 pixels.
  if (factor <= 0) return false;
  const Wide zone = static_cast<Wide>(int64_t{Radius} * Radius) * static_cast<uint32_t>(factor);
  return ExactSquaredDistance(p, X, Y) < zone;
}

void TVonal::Init(TPoint start, TPoint end) {
  X1 = start.x;
  Y1 = start.y;
  X2 = end.x;
  Y2 = end.y;
}

void TVonal::Draw(const TRajzlap& sheet, TColor penColor, uint8_t penStyle, bool showText,
                  std::string_view text, TColor fontColor, int32_t fontSize,
                  TColor textBackColor, int32_t penWidth) const {
  Canvas& c = *sheet.Image;
  c.SetPenStyle(penStyle);
  c.SetPenWidth(penWidth);
  c.SetPenColor(penColor);
  c.MoveTo(X1, Y1);
  c.LineTo(X2, Y2);
  if (showText) DrawLabel(sheet, text, fontColor, fontSize, textBackColor);
}

void TVonal::DrawLabel(const TRajzlap& sheet, std::string_view text, TColor fontColor,
                       int32_t fontSize, TColor textBackColor) const {
  Canvas& c = *sheet.Image;
  c.SetFontSize(fontSize);
  c.SetFontColor(fontColor);
  c.SetBrushColor(textBackColor);
  // From X1 = 0 to X2 = 10 the label starts at 6, and in reverse at 10 - 5 + 1 = 6 as well; an odd
  // difference leaves a half to be rounded.
  const double halfX = static_cast<double>(int64_t{X2} - X1) / 2;
  const double halfY = static_cast<double>(int64_t{Y2} - Y1) / 2;
  c.TextOut(Wrap32(X1 + rnd(halfX) + 1), Wrap32(Y1 + rnd(halfY) + 1), text);
}

void TNyilhegy::Draw(const TRajzlap& sheet, TColor fillColor, TColor penColor) const {
  Canvas& c = *sheet.Image;
  c.SetPenStyle(kPenSolid);
  c.SetPenWidth(1);
  c.SetPenColor(penColor);
  c.SetBrushStyle(kBrushSolid);
  c.SetBrushColor(fillColor);
  const std::array<TPoint, 3> points{Tip, LeftCorner, RightCorner};
  c.Polygon(points);
}

void TNyil::Init(TPoint tail, TPoint tip) {
  Line.Init(tail, tip);
  const int64_t dx = int64_t{tail.x} - tip.x;
  const int64_t dy = int64_t{tail.y} - tip.y;
  const double len = std::sqrt(static_cast<double>(dx) * static_cast<double>(dx) +
                               static_cast<double>(dy) * static_cast<double>(dy));
  // Stays zero when the ends coincide, which avoids a division by zero and puts both corners on
  // the tip.
  int64_t ux = 0;
  int64_t uy = 0;
  if (len > 0) {
    // The vector points from the tip back to the tail at length 10. For tail (0, 0) and tip (100,
    // 0) it is (-10, 0), and the corners become (91, -5) and (91, 5).
    ux = rnd(static_cast<double>(dx) / len * 10);
    uy = rnd(static_cast<double>(dy) / len * 10);
  }
  Head.Tip = tip;
  Head.LeftCorner = Add(tip, Turn30(ux, uy, +1));
  Head.RightCorner = Add(tip, Turn30(ux, uy, -1));
}

void TNyil::InitOffset(TPoint centreA, TPoint centreB, TPoint rimA, TPoint rimB) {
  // Opposite signs put both ends on the same side of the centre line. With centres (0, 0) and
  // (100, 0) and rim points (20, 0) and (80, 0) the arrow runs from (17, 10) to (83, 10); the
  // reverse arc gets y = -10.
  const TPoint p = Add(centreA, Turn30(int64_t{rimA.x} - centreA.x, int64_t{rimA.y} - centreA.y, +1));
  const TPoint q = Add(centreB, Turn30(int64_t{rimB.x} - centreB.x, int64_t{rimB.y} - centreB.y, -1));
  Init(p, q);
}

void TNyil::Draw(const TRajzlap& sheet, TColor headColor, TColor penColor, uint8_t penStyle,
                 bool showText, std::string_view text, TColor fontColor, int32_t fontSize,
                 TColor textBackColor, int32_t penWidth) const {
  if (Line.X1 == Line.X2 && Line.Y1 == Line.Y2) return;
  Line.Draw(sheet, penColor, penStyle, showText, text, fontColor, fontSize, textBackColor,
            penWidth);
  Head.Draw(sheet, headColor, penColor);
}

}  // namespace zendolo
