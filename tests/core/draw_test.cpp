/*
 * Checks the drawing primitives and hit tests by running them against a recording canvas, which
 * logs each drawing call together with the pen, brush and font in force at that moment. Most
 * drawing cases start from a fixture that loads the canvas with unusual attribute values, so an
 * assertion can tell an attribute the call set from one it left alone. Attribute setters add
 * nothing to the log, so call counts and their order cover drawing operations alone. Geometry
 * cases compare integer coordinates exactly, which pins half-to-even rounding and the behaviour at
 * the ends of the 32-bit range.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "draw/canvas.h"
#include "draw/geometry.h"
#include "draw/racs.h"
#include "draw/rajz.h"
#include "recording_canvas.h"

namespace zendolo {

// GoogleTest finds these printers by argument-dependent lookup, so they must sit in the namespace
// of the printed types. Inside the unnamed namespace below they would not be found, and failures
// would show raw bytes.
static void PrintTo(const TPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// The int braces make a style print as a number even if its type is character-sized, and they
// refuse to compile if the conversion could lose a value.
static void PrintTo(const CanvasState& s, std::ostream* os) {
  *os << "{pen " << int{s.penStyle} << "/" << s.penWidth << "/" << s.penColor << ", brush "
      << int{s.brushStyle} << "/" << s.brushColor << ", font " << s.fontSize << "/" << s.fontColor
      << "}";
}

namespace {

using test_support::CanvasCall;
using test_support::RecordingCanvas;
using Args = std::vector<int32_t>;

// Red is in the low byte and blue in the third, so 0x0000FF is red and 0xFF0000 is blue, the
// reverse of the usual web order.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor kGreen = 0x00FF00;
constexpr TColor kYellow = 0x00FFFF;
constexpr TColor kGrey = 0x808080;
constexpr TColor kWhite = 0xFFFFFF;

/// Attributes no drawing sets by itself, so a test sees which ones a call set and which it kept.
constexpr CanvasState kLeftover{3, 7, 0x010203, 2, 0x040506, 33, 0x070809};

class DrawTest : public ::testing::Test {
 protected:
  // The sheet is wired to the canvas by hand instead of through its Init, because Init paints a
  // rectangle and would leave a call in the log before the test starts.
  DrawTest() {
    sheet.Image = &canvas;
    SetLeftover();
  }

  // Goes through the canvas setters one attribute at a time. They leave the call log empty, so
  // tests can compare the log with exactly the operations they triggered.
  void SetLeftover() {
    canvas.SetPenStyle(kLeftover.penStyle);
    canvas.SetPenWidth(kLeftover.penWidth);
    canvas.SetPenColor(kLeftover.penColor);
    canvas.SetBrushStyle(kLeftover.brushStyle);
    canvas.SetBrushColor(kLeftover.brushColor);
    canvas.SetFontSize(kLeftover.fontSize);
    canvas.SetFontColor(kLeftover.fontColor);
  }

  // Reduces the log to operation names so that one comparison covers both which calls were made
  // and their order. Tests assert on this first, because indexing canvas.calls is valid only once
  // the length is known.
  std::vector<std::string> Ops() const {
    std::vector<std::string> ops;
    for (const CanvasCall& c : canvas.calls) ops.push_back(c.op);
    return ops;
  }

  RecordingCanvas canvas;
  TRajzlap sheet;
};

// Works on a copy, so the constant passed in stays intact. The expected state then lists just the
// attributes a call should change, and any other attribute that moves fails the comparison.
CanvasState With(CanvasState s, auto change) {
  change(s);
  return s;
}

TKor Circle(int32_t x, int32_t y, int32_t radius) {
  TKor k;
  k.Init({x, y}, radius);
  return k;
}

TNyil Arrow(TPoint tail, TPoint tip) {
  TNyil a;
  a.Init(tail, tip);
  return a;
}

// ---- rnd ----

TEST(Rnd, RoundsHalvesToTheEvenNeighbour) {
  // Ties go to the even neighbour: 12.5 gives 12 but 13.5 gives 14, and -2.5 gives -2 but -3.5
  // gives -4. The last case lands on 2147483648, one past INT32_MAX, so the result has to be 64
  // bits wide.
  struct Case { double v; int64_t expected; };
  for (const Case& c : {Case{12.5, 12}, Case{13.5, 14}, Case{-2.5, -2}, Case{-3.5, -4},
                        Case{0.5, 0}, Case{-0.5, 0}, Case{2.4999, 2}, Case{2.5001, 3},
                        Case{-7.6, -8}, Case{2147483647.5, 2147483648LL}}) {
    EXPECT_EQ(rnd(c.v), c.expected) << c.v;
  }
}

TEST(Rnd, RoundsAsNearbyintEitherSideOf2To51) {
  // Doubles are spaced 0.5 apart between 2^51 and 2^52 and 1 apart above that, so halves stop
  // being representable here. For example, 2^52 + 0.5 is already rounded to 2^52 by the addition,
  // before rnd sees it.
  for (const double base : {0x1p51, -0x1p51, 0x1p52, -0x1p52}) {
    for (const double offset : {-1.5, -1.0, -0.5, 0.0, 0.5, 1.0, 1.5}) {
      const double v = base + offset;
      // In the default rounding mode nearbyint also sends ties to even, which makes it a reference
      // for values too large to list by hand.
      EXPECT_EQ(rnd(v), static_cast<int64_t>(std::nearbyint(v))) << v;
    }
  }
}

// ---- TRajzlap ----

TEST_F(DrawTest, SheetInitResetsEveryFieldAndClearsTheWholeImageWhite) {
  RecordingCanvas square(600, 600);
  // Init is expected to leave the pen width alone. Setting it to 4 first shows that the value
  // survives into the recorded rectangle.
  square.SetPenWidth(4);
  sheet.BackColor = kRed;
  sheet.BrushStyle = 1;
  sheet.PenColor = kBlue;
  sheet.PenStyle = 2;
  sheet.Mode = SheetMode::kStartVertexChoice;
  sheet.Dragging = true;

  sheet.Init(&square);

  EXPECT_EQ(sheet.Image, &square);
  EXPECT_EQ(sheet.BackColor, kWhite);
  EXPECT_EQ(sheet.BrushStyle, kBrushSolid);
  EXPECT_EQ(sheet.PenColor, kWhite);
  EXPECT_EQ(sheet.PenStyle, kPenSolid);
  EXPECT_EQ(sheet.Mode, SheetMode::kVertexEditing);
  EXPECT_FALSE(sheet.Dragging);
  ASSERT_EQ(square.calls.size(), 1u);
  EXPECT_EQ(square.calls[0].op, "Rectangle");
  EXPECT_EQ(square.calls[0].args, (Args{0, 0, 600, 600}));
  // White pen on white brush leaves no visible border. The 4 is the width set above, while font
  // size 8 and colour 0 are what a new recording canvas starts with.
  EXPECT_EQ(square.calls[0].state, (CanvasState{kPenSolid, 4, kWhite, kBrushSolid, kWhite, 8, 0}));
}

TEST_F(DrawTest, ClearPaintsTheImageSizeWithTheSheetsColoursAndStylesOnly) {
  struct Case { int32_t width, height; };
  // Sizes that differ in width and height catch swapped arguments and a hard-coded extent; 1 by 2
  // covers a nearly empty image.
  for (const Case& c : {Case{700, 350}, Case{600, 600}, Case{1, 2}}) {
    RecordingCanvas image(c.width, c.height);
    image.SetPenWidth(kLeftover.penWidth);
    image.SetFontSize(kLeftover.fontSize);
    image.SetFontColor(kLeftover.fontColor);
    TRajzlap s;
    s.Image = &image;
    s.BackColor = kYellow;
    s.BrushStyle = 1;
    s.PenColor = kGrey;
    s.PenStyle = 2;

    s.Clear();

    ASSERT_EQ(image.calls.size(), 1u) << c.width;
    EXPECT_EQ(image.calls[0].op, "Rectangle");
    EXPECT_EQ(image.calls[0].args, (Args{0, 0, c.width, c.height}));
    const CanvasState expected{2, kLeftover.penWidth, kGrey, 1, kYellow, kLeftover.fontSize,
                               kLeftover.fontColor};
    EXPECT_EQ(image.calls[0].state, expected);
    // The state after the call equals the state during it, so Clear leaves its pen and brush set
    // on the canvas.
    EXPECT_EQ(image.State(), expected);
  }
}

// ---- TKor ----

TEST_F(DrawTest, CircleDrawsItsBoxThenTheLabelOnTheDiskColour) {
  // The box is the centre plus and minus the radius: 100 ± 20 across and 60 ± 20 down give 80, 40,
  // 120, 80. An empty last argument means no second text is written.
  Circle(100, 60, 20).Draw(sheet, kYellow, kBlue, 5, "12", kRed, 18, "");

  ASSERT_EQ(Ops(), (std::vector<std::string>{"Ellipse", "TextOut"}));
  const CanvasCall& ellipse = canvas.calls[0];
  EXPECT_EQ(ellipse.args, (Args{80, 40, 120, 80}));
  // The font is still the leftover one while the ellipse is drawn, which shows that the label's
  // font is set afterwards.
  EXPECT_EQ(ellipse.state, (CanvasState{kPenSolid, 5, kBlue, kBrushSolid, kYellow,
                                        kLeftover.fontSize, kLeftover.fontColor}));
  const CanvasCall& label = canvas.calls[1];
  EXPECT_EQ(label.text, "12");
  const CanvasState labelState{kPenSolid, 5, kBlue, kBrushSolid, kYellow, 18, kRed};
  EXPECT_EQ(label.state, labelState);
  EXPECT_EQ(canvas.State(), labelState);
}

TEST_F(DrawTest, LabelIsCentredWithHalvesToEven) {
  struct Case { int32_t width, height; TPoint at; };
  // Half the measured size is taken off the centre with ties to even. A width of 25 gives 12.5, so
  // 12 and x = 88; a height of 15 gives 7.5, so 8 and y = 92. A zero-sized text lands on the
  // centre itself.
  for (const Case& c : {Case{25, 15, {88, 92}}, Case{27, 13, {86, 94}}, Case{24, 16, {88, 92}},
                        Case{1, 1, {100, 100}}, Case{3, 3, {98, 98}}, Case{0, 0, {100, 100}}}) {
    canvas.calls.clear();
    // Measured in any other font than the label's, the label lands far off.
    canvas.textWidth = [&](std::string_view, int32_t size) { return size == 18 ? c.width : 1000; };
    canvas.textHeight = [&](std::string_view, int32_t size) { return size == 18 ? c.height : 1000; };

    Circle(100, 100, 20).Draw(sheet, kWhite, 0, 1, "A", 0, 18, "");

    const auto texts = canvas.Of("TextOut");
    ASSERT_EQ(texts.size(), 1u) << c.width;
    EXPECT_EQ(texts[0].args, (Args{c.at.x, c.at.y})) << c.width << "x" << c.height;
  }
}

TEST_F(DrawTest, SubTextShrinksAndRaisesTheLabelAndSitsTwentyAboveTheBottom) {
  struct Case {
    int32_t radius, labelWidth, labelHeight, subWidth;
    TPoint label, sub;
  };
  // With a sub text the label drops from size 18 to 13 and moves up 8 pixels: in the first case
  // 100 - 8 for half of height 15, less 8 more, gives 84. The sub text uses size 10 and its top is
  // at centre + radius - 20, so 100 for radius 20 and 110 for radius 30.
  for (const Case& c : {Case{20, 25, 15, 27, {88, 84}, {86, 100}},
                        Case{30, 27, 13, 25, {86, 86}, {88, 110}},
                        Case{20, 10, 10, 4, {95, 87}, {98, 100}}}) {
    canvas.calls.clear();
    // Answers with a real width only for the expected pairing of text and font size. Measuring
    // before the font is set returns 1000, which shifts the text by 500 pixels and fails the
    // position check.
    canvas.textWidth = [&](std::string_view t, int32_t size) {
      if (t == "A" && size == 13) return c.labelWidth;
      if (t == "3" && size == 10) return c.subWidth;
      return 1000;
    };
    canvas.textHeight = [&](std::string_view t, int32_t size) {
      return t == "A" && size == 13 ? c.labelHeight : 1000;
    };

    Circle(100, 100, c.radius).Draw(sheet, kGrey, kBlue, 1, "A", kRed, 18, "3");

    const auto texts = canvas.Of("TextOut");
    ASSERT_EQ(texts.size(), 2u) << c.radius;
    EXPECT_EQ(texts[0].text, "A");
    EXPECT_EQ(texts[0].args, (Args{c.label.x, c.label.y})) << c.radius << " " << c.labelWidth;
    EXPECT_EQ(texts[0].state, (CanvasState{kPenSolid, 1, kBlue, kBrushSolid, kGrey, 13, kRed}));
    EXPECT_EQ(texts[1].text, "3");
    EXPECT_EQ(texts[1].args, (Args{c.sub.x, c.sub.y})) << c.radius << " " << c.subWidth;
    EXPECT_EQ(texts[1].state, (CanvasState{kPenSolid, 1, kBlue, kBrushSolid, kGrey, 10, kRed}));
    EXPECT_EQ(canvas.State().fontSize, 10);
  }
}

TEST(TKorContains, IsStrictlyInsideTheRadius) {
  struct Case { TKor circle; TPoint p; bool inside; };
  // Points are judged by squared distance against 20² = 400. (112, 115) gives 144 + 225 = 369 and
  // is inside; (112, 116) gives 144 + 256 = 400 and is outside.
  const TKor c = Circle(100, 100, 20);
  // From this centre to INT32_MAX the difference is 2^32 - 1, so subtracting in 32 bits would wrap
  // and could report a distant point as inside.
  const TKor farCorner = Circle(INT32_MIN, INT32_MIN, 20);
  // The comparison is strict, so a circle of radius 0 does not contain even its own centre.
  for (const Case& k : {Case{c, {119, 100}, true}, Case{c, {120, 100}, false},
                        Case{c, {81, 100}, true}, Case{c, {80, 100}, false},
                        Case{c, {100, 120}, false}, Case{c, {112, 115}, true},
                        Case{c, {112, 116}, false}, Case{c, {100, 100}, true},
                        Case{Circle(0, 0, 0), {0, 0}, false},
                        Case{farCorner, {INT32_MAX, INT32_MAX}, false},
                        Case{farCorner, {INT32_MAX, INT32_MIN}, false},
                        Case{farCorner, {INT32_MIN + 19, INT32_MIN}, true},
                        Case{Circle(INT32_MAX, 0, 20), {INT32_MIN, 0}, false},
                        Case{Circle(0, 0, INT32_MAX), {INT32_MAX - 1, 0}, true},
                        Case{Circle(0, 0, INT32_MAX), {INT32_MAX, INT32_MAX}, false}}) {
    EXPECT_EQ(k.circle.Contains(k.p), k.inside)
        << "(" << k.circle.X << "," << k.circle.Y << ") r" << k.circle.Radius << " p " << k.p.x
        << "," << k.p.y;
  }
}

TEST(TKorContainsScaled, IsStrictlyBelowRadiusTimesFactorTimesRadius) {
  struct Case { TKor circle; TPoint p; int32_t factor; bool inside; };
  // With factor 5 the limit is 20 × 5 × 20 = 2000. An offset of 44 gives 1936 and is inside, 45
  // gives 2025 and is outside, and (40, 20) gives exactly 2000, which is outside.
  const TKor c = Circle(100, 100, 20);
  const TKor farCorner = Circle(INT32_MIN, INT32_MIN, 20);
  // Radius, factor and radius at INT32_MAX multiply to nearly 2^93, so neither side of the
  // comparison can be assumed to fit in 64 bits.
  const TKor huge = Circle(INT32_MAX, INT32_MAX, INT32_MAX);
  // A zero or negative factor makes the limit zero or negative. No squared distance is below that,
  // so even the centre is outside.
  for (const Case& k : {Case{c, {144, 100}, 5, true}, Case{c, {145, 100}, 5, false},
                        Case{c, {100, 56}, 5, true}, Case{c, {140, 120}, 5, false},
                        Case{c, {140, 119}, 5, true}, Case{c, {119, 100}, 1, true},
                        Case{c, {120, 100}, 1, false}, Case{c, {100, 100}, 0, false},
                        Case{c, {100, 100}, -5, false},
                        Case{farCorner, {INT32_MAX, INT32_MAX}, 5, false},
                        Case{farCorner, {INT32_MIN + 44, INT32_MIN}, 5, true},
                        Case{farCorner, {INT32_MIN + 45, INT32_MIN}, 5, false},
                        Case{huge, {INT32_MAX, INT32_MAX}, INT32_MAX, true},
                        Case{huge, {INT32_MIN, INT32_MIN}, INT32_MAX, true},
                        Case{huge, {INT32_MIN, INT32_MIN}, INT32_MIN, false},
                        // Squared distance 2(2^32 - 1)², past 64 bits, against 8 and 9 × (2^31 - 1)².
                        Case{Circle(INT32_MIN, INT32_MIN, INT32_MAX), {INT32_MAX, INT32_MAX}, 8, false},
                        Case{Circle(INT32_MIN, INT32_MIN, INT32_MAX), {INT32_MAX, INT32_MAX}, 9, true}}) {
    EXPECT_EQ(k.circle.ContainsScaled(k.p, k.factor), k.inside)
        << "(" << k.circle.X << "," << k.circle.Y << ") r" << k.circle.Radius << " p " << k.p.x
        << "," << k.p.y << " factor " << k.factor;
  }
}

// ---- TVonal ----

TEST_F(DrawTest, LineWithTextSetsPenThenFontAndLabelBoxButNotTheBrushStyle) {
  TVonal v;
  v.Init({10, 20}, {30, 60});

  v.Draw(sheet, kBlue, 2, true, "7", kRed, 12, kYellow, 3);

  ASSERT_EQ(Ops(), (std::vector<std::string>{"MoveTo", "LineTo", "TextOut"}));
  // The brush is still untouched while the line is drawn. The label later changes the brush colour
  // but keeps its style, so the text background depends on whatever style was set before.
  const CanvasState pen{2, 3, kBlue, kLeftover.brushStyle, kLeftover.brushColor,
                        kLeftover.fontSize, kLeftover.fontColor};
  EXPECT_EQ(canvas.calls[0].args, (Args{10, 20}));
  EXPECT_EQ(canvas.calls[0].state, pen);
  EXPECT_EQ(canvas.calls[1].args, (Args{30, 60}));
  EXPECT_EQ(canvas.calls[1].state, pen);
  EXPECT_EQ(canvas.calls[2].args, (Args{21, 41}));
  EXPECT_EQ(canvas.calls[2].text, "7");
  const CanvasState label{2, 3, kBlue, kLeftover.brushStyle, kYellow, 12, kRed};
  EXPECT_EQ(canvas.calls[2].state, label);
  EXPECT_EQ(canvas.State(), label);
}

TEST_F(DrawTest, LineLabelSitsOnePixelPastTheRoundedMidpoint) {
  struct Case { TPoint start, end, label; };
  // Half the difference is rounded first and then added to the start, so direction matters. From
  // INT32_MIN to INT32_MAX the half is 2147483647.5, rounded to 2147483648, and the label is at 0
  // + 1 = 1. In the reverse direction the same rounding gives -1 + 1 = 0.
  for (const Case& c : {Case{{0, 0}, {5, 7}, {3, 5}},        // 2.5 -> 2, 3.5 -> 4
                        Case{{0, 0}, {-5, -7}, {-1, -3}},    // -2.5 -> -2, -3.5 -> -4
                        Case{{100, 50}, {100, 50}, {101, 51}},
                        Case{{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX}, {1, 1}},
                        Case{{INT32_MAX, 0}, {INT32_MIN, 0}, {0, 1}}}) {
    canvas.calls.clear();
    TVonal v;
    v.Init(c.start, c.end);
    v.Draw(sheet, 0, kPenSolid, true, "1", 0, 12, kWhite, 1);
    const auto texts = canvas.Of("TextOut");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args, (Args{c.label.x, c.label.y}))
        << c.start.x << "," << c.start.y << " -> " << c.end.x << "," << c.end.y;
  }
}

TEST_F(DrawTest, LineWithoutTextChangesNeitherFontNorBrush) {
  TVonal v;
  v.Init({1, 2}, {3, 4});

  // The text, font and box colour are passed on purpose although the flag is false, so that using
  // any of them shows up in the final state.
  v.Draw(sheet, kGreen, kPenSolid, false, "9", kRed, 12, kYellow, 2);

  ASSERT_EQ(Ops(), (std::vector<std::string>{"MoveTo", "LineTo"}));
  EXPECT_EQ(canvas.calls[0].args, (Args{1, 2}));
  EXPECT_EQ(canvas.calls[1].args, (Args{3, 4}));
  EXPECT_EQ(canvas.State(), With(kLeftover, [](CanvasState& s) {
              s.penStyle = kPenSolid;
              s.penWidth = 2;
              s.penColor = kGreen;
            }));
}

// ---- TNyilhegy, TNyil ----

TEST_F(DrawTest, ArrowheadIsASolidOnePixelPolygonThroughTipLeftRight) {
  TNyilhegy h{{100, 0}, {91, -5}, {91, 5}};

  h.Draw(sheet, kRed, kBlue);

  ASSERT_EQ(Ops(), (std::vector<std::string>{"Polygon"}));
  EXPECT_EQ(canvas.calls[0].points, (std::vector<TPoint>{{100, 0}, {91, -5}, {91, 5}}));
  const CanvasState expected{kPenSolid, 1, kBlue, kBrushSolid, kRed, kLeftover.fontSize,
                             kLeftover.fontColor};
  EXPECT_EQ(canvas.calls[0].state, expected);
  EXPECT_EQ(canvas.State(), expected);
}

TEST(TNyilInit, HeadCornersAreTheRoundedBackVectorTurnedThirtyDegrees) {
  struct Case { TPoint tail, tip, left, right; };
  // The head is a vector of length 10 pointing back from the tip, turned 30 degrees each way. For
  // (0, 0) to (30, 40) it is (-6, -8); one turn gives (-1.2, -9.9), so the left corner is (30 - 1,
  // 40 - 10) = (29, 30). Its size does not depend on the line's length: a one-pixel line still
  // gets corners 9 back and 5 aside.
  for (const Case& c : {Case{{0, 0}, {100, 0}, {91, -5}, {91, 5}},
                        Case{{100, 0}, {0, 0}, {9, 5}, {9, -5}},
                        Case{{0, 0}, {30, 40}, {29, 30}, {21, 36}},
                        Case{{0, 0}, {0, 100}, {5, 91}, {-5, 91}},
                        Case{{0, 100}, {0, 0}, {-5, 9}, {5, 9}},
                        Case{{0, 0}, {10, 10}, {7, 0}, {0, 7}},
                        Case{{50, 50}, {51, 50}, {42, 45}, {42, 55}},
                        Case{{INT32_MIN, 0}, {INT32_MAX, 0}, {INT32_MAX - 9, -5}, {INT32_MAX - 9, 5}},
                        Case{{INT32_MAX, 0}, {INT32_MIN, 0}, {INT32_MIN + 9, 5}, {INT32_MIN + 9, -5}},
                        Case{{INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX},
                             {INT32_MAX - 3, INT32_MAX - 10}, {INT32_MAX - 10, INT32_MAX - 3}}}) {
    const TNyil a = Arrow(c.tail, c.tip);
    const std::string where = std::to_string(c.tail.x) + "," + std::to_string(c.tail.y) + " -> " +
                              std::to_string(c.tip.x) + "," + std::to_string(c.tip.y);
    EXPECT_EQ((std::vector<int32_t>{a.Line.X1, a.Line.Y1, a.Line.X2, a.Line.Y2}),
              (std::vector<int32_t>{c.tail.x, c.tail.y, c.tip.x, c.tip.y}))
        << where;
    EXPECT_EQ(a.Head.Tip, c.tip) << where;
    EXPECT_EQ(a.Head.LeftCorner, c.left) << where;
    EXPECT_EQ(a.Head.RightCorner, c.right) << where;
  }
}

TEST(TNyilInitOffset, TurnsBothRimPointsSoReverseArcsRunOnOppositeSides) {
  struct Case { TPoint a, b, rimA, rimB, tail, tip; };
  // Rim A turns 30 degrees about a, and rim B turns the other way about b. (20, 0) becomes (17,
  // 10), and (80, 0), which is (-20, 0) from b, becomes (83, 10). Swapping the ends moves the line
  // to y = -10, so the two arcs do not overlap. The 250 case fits a cosine of 0.866, giving 216.5;
  // a more exact cosine gives 216.506 and would round to 217.
  for (const Case& c : {Case{{0, 0}, {100, 0}, {20, 0}, {80, 0}, {17, 10}, {83, 10}},
                        Case{{100, 0}, {0, 0}, {80, 0}, {20, 0}, {83, -10}, {17, -10}},
                        Case{{0, 0}, {0, 100}, {0, 20}, {0, 80}, {-10, 17}, {-10, 83}},
                        // 216.5 rounds down to 216, 649.5 up to 650.
                        Case{{0, 0}, {1000, 0}, {250, 0}, {750, 0}, {216, 125}, {784, 125}},
                        Case{{0, 0}, {2000, 0}, {750, 0}, {1250, 0}, {650, 375}, {1350, 375}}}) {
    TNyil a;
    a.InitOffset(c.a, c.b, c.rimA, c.rimB);
    // The head must follow the turned line, not the original rim points, so its corners are
    // compared with those of a plain arrow between the expected ends.
    const TNyil expected = Arrow(c.tail, c.tip);
    const std::string where = std::to_string(c.a.x) + "," + std::to_string(c.a.y) + " -> " +
                              std::to_string(c.b.x) + "," + std::to_string(c.b.y) + " rims " +
                              std::to_string(c.rimA.x) + "," + std::to_string(c.rimB.x);
    EXPECT_EQ((TPoint{a.Line.X1, a.Line.Y1}), c.tail) << where;
    EXPECT_EQ((TPoint{a.Line.X2, a.Line.Y2}), c.tip) << where;
    EXPECT_EQ(a.Head.Tip, c.tip) << where;
    EXPECT_EQ(a.Head.LeftCorner, expected.Head.LeftCorner) << where;
    EXPECT_EQ(a.Head.RightCorner, expected.Head.RightCorner) << where;
  }
}

TEST_F(DrawTest, ArrowDrawsLineAndLabelThenTheHeadOverThem) {
  const TNyil a = Arrow({0, 0}, {100, 0});

  a.Draw(sheet, kRed, kBlue, 2, true, "5", kGreen, 12, kYellow, 3);

  // The polygon has to come last. Drawn earlier, it would be crossed by the line, which is 3 wide
  // here, and its one-pixel pen would replace the line's pen.
  ASSERT_EQ(Ops(), (std::vector<std::string>{"MoveTo", "LineTo", "TextOut", "Polygon"}));
  EXPECT_EQ(canvas.calls[0].args, (Args{0, 0}));
  EXPECT_EQ(canvas.calls[1].args, (Args{100, 0}));
  EXPECT_EQ(canvas.calls[1].state.penColor, kBlue);
  EXPECT_EQ(canvas.calls[1].state.penWidth, 3);
  EXPECT_EQ(canvas.calls[1].state.penStyle, 2);
  EXPECT_EQ(canvas.calls[2].args, (Args{51, 1}));
  EXPECT_EQ(canvas.calls[2].state, (CanvasState{2, 3, kBlue, kLeftover.brushStyle, kYellow, 12, kGreen}));
  EXPECT_EQ(canvas.calls[3].points, (std::vector<TPoint>{{100, 0}, {91, -5}, {91, 5}}));
  // The head resets the pen to solid and width 1 and the brush to its own fill, while the font set
  // for the label stays.
  const CanvasState head{kPenSolid, 1, kBlue, kBrushSolid, kRed, 12, kGreen};
  EXPECT_EQ(canvas.calls[3].state, head);
  EXPECT_EQ(canvas.State(), head);
}

TEST_F(DrawTest, ArrowWithoutTextLeavesTheFontAsItWas) {
  Arrow({0, 0}, {0, 100}).Draw(sheet, kRed, kBlue, kPenSolid, false, "5", kGreen, 12, kYellow, 1);

  ASSERT_EQ(Ops(), (std::vector<std::string>{"MoveTo", "LineTo", "Polygon"}));
  EXPECT_EQ(canvas.calls[2].points, (std::vector<TPoint>{{0, 100}, {5, 91}, {-5, 91}}));
  EXPECT_EQ(canvas.State(), (CanvasState{kPenSolid, 1, kBlue, kBrushSolid, kRed,
                                         kLeftover.fontSize, kLeftover.fontColor}));
}

TEST_F(DrawTest, ArrowBetweenCoincidentPointsDrawsNothing) {
  TNyil offset;
  offset.InitOffset({0, 0}, {0, 0}, {20, 0}, {10, 17});  // both rims turn onto (17, 10)
  // Equal ends give no direction for a head. The offset arrow shows that the check must use the
  // line's final rounded ends, since its rim points differ before they are turned.
  for (const TNyil& a : {Arrow({5, 5}, {5, 5}), Arrow({INT32_MIN, 0}, {INT32_MIN, 0}), offset}) {
    canvas.calls.clear();
    a.Draw(sheet, kRed, kBlue, kPenSolid, true, "5", kGreen, 12, kYellow, 1);
    EXPECT_TRUE(canvas.calls.empty()) << a.Line.X1 << "," << a.Line.Y1;
    // Nothing may be set either, so the decision to skip has to come before the first attribute
    // change.
    EXPECT_EQ(canvas.State(), kLeftover);
  }
}

// ---- attribute state across calls ----

TEST_F(DrawTest, DrawingNeverRestoresWhatItSet) {
  TVonal v;
  v.Init({0, 0}, {10, 0});
  Circle(50, 50, 20).Draw(sheet, kYellow, kBlue, 5, "1", kRed, 18, "2");
  v.Draw(sheet, kGreen, kPenSolid, false, "", 0, 12, kWhite, 1);

  // The line set only its pen; the circle's brush and its last font stay.
  EXPECT_EQ(canvas.State(), (CanvasState{kPenSolid, 1, kGreen, kBrushSolid, kYellow, 10, kRed}));
  // The grid is compared with this snapshot instead of the leftovers, which shows that it builds
  // on whatever the previous drawing left behind.
  const CanvasState afterCircle = canvas.State();

  TRacs grid;
  grid.Init({0, 0}, {40, 40}, 20, kGrey, 2);
  grid.Draw(sheet);
  EXPECT_EQ(canvas.State(), With(afterCircle, [](CanvasState& s) {
              s.penColor = kGrey;
              s.penWidth = 2;
            }));
}

// ---- TRacs ----

std::vector<int32_t> Multiples(int32_t from, int32_t step, int32_t to) {
  // The 64-bit counter lets the loop pass a limit close to INT32_MAX without wrapping. The step
  // must be positive or the loop does not end; a start beyond the limit gives an empty list.
  std::vector<int32_t> v;
  for (int64_t x = from; x <= to; x += step) v.push_back(static_cast<int32_t>(x));
  return v;
}

TEST_F(DrawTest, GridLinesStartOneCellInAndStopAtTheLastThatFits) {
  struct Case {
    TPoint origin, corner;
    int32_t cell;
    std::vector<int32_t> xs, ys;
  };
  const std::vector<int32_t> window = Multiples(20, 20, 600);
  // Pins the helper itself: 20 to 600 in steps of 20 is 30 values, so a mistake in it cannot pass
  // unnoticed into the expected lines.
  ASSERT_EQ(window.size(), 30u);
  // Lines start one cell past the origin, and one falling exactly on the far edge is drawn: from
  // 10 to 70 by 20 gives 30, 50, 70. The axes are independent, so 19 by 45 has horizontal lines
  // but no vertical ones. In the last case the line after INT32_MAX - 10 would be past the 32-bit
  // range, so stepping must stop without wrapping.
  for (const Case& c : {Case{{0, 0}, {600, 600}, 20, window, window},
                        Case{{0, 0}, {50, 50}, 20, {20, 40}, {20, 40}},
                        Case{{0, 0}, {19, 45}, 20, {}, {20, 40}},
                        Case{{0, 0}, {45, 19}, 20, {20, 40}, {}},
                        Case{{0, 0}, {10, 10}, 20, {}, {}},
                        Case{{10, 5}, {70, 45}, 20, {30, 50, 70}, {25, 45}},
                        Case{{INT32_MAX - 30, INT32_MAX - 30}, {INT32_MAX, INT32_MAX}, 20,
                             {INT32_MAX - 10}, {INT32_MAX - 10}}}) {
    canvas.calls.clear();
    TRacs grid;
    grid.Init(c.origin, c.corner, c.cell, kGrey, 1);

    grid.Draw(sheet);

    // Vertical lines come first, then horizontal ones, each as a MoveTo and LineTo pair. The state
    // is left empty because just the operation and arguments are compared here.
    std::vector<CanvasCall> expected;
    for (int32_t x : c.xs) {
      expected.push_back({"MoveTo", {x, c.origin.y}, {}, {}, {}});
      expected.push_back({"LineTo", {x, c.corner.y}, {}, {}, {}});
    }
    for (int32_t y : c.ys) {
      expected.push_back({"MoveTo", {c.origin.x, y}, {}, {}, {}});
      expected.push_back({"LineTo", {c.corner.x, y}, {}, {}, {}});
    }
    const std::string where = std::to_string(c.corner.x) + "x" + std::to_string(c.corner.y);
    ASSERT_EQ(canvas.calls.size(), expected.size()) << where;
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(canvas.calls[i].op, expected[i].op) << where << " #" << i;
      EXPECT_EQ(canvas.calls[i].args, expected[i].args) << where << " #" << i;
    }
  }
}

TEST_F(DrawTest, GridSetsOnlyPenColourAndWidth) {
  TRacs grid;
  grid.Init({0, 0}, {600, 600}, 20, kGrey, 1);
  EXPECT_EQ(grid.Left, 0);
  EXPECT_EQ(grid.Top, 0);
  EXPECT_EQ(grid.Right, 600);
  EXPECT_EQ(grid.Bottom, 600);
  EXPECT_EQ(grid.CellSize, 20);
  EXPECT_EQ(grid.LineColor, kGrey);
  EXPECT_EQ(grid.LineWidth, 1);

  grid.Draw(sheet);

  const CanvasState expected = With(kLeftover, [](CanvasState& s) {
    s.penColor = kGrey;
    s.penWidth = 1;
  });
  // 30 vertical and 30 horizontal lines with two calls each make 120.
  ASSERT_EQ(canvas.calls.size(), 120u);
  for (const CanvasCall& c : canvas.calls) EXPECT_EQ(c.state, expected);
}

// ---- TCella ----

TEST_F(DrawTest, CellWritesItsLetterAtThePointInItsColourAndSize) {
  struct Case { std::string letter; TColor color; int32_t size; TPoint at; };
  // The single byte \xE9 must reach the canvas unchanged, without any conversion to another
  // encoding, and a negative coordinate must be passed on unclipped.
  for (const Case& c : {Case{"a", kBlue, 11, {5, 1}}, Case{"\xE9", kRed, 11, {585, 581}},
                        Case{"", 0, 11, {25, 21}}, Case{"Z", kGreen, 20, {-3, 7}}}) {
    canvas.calls.clear();
    TCella cell;
    cell.Init(c.letter, c.color, c.size);
    EXPECT_EQ(cell.Letter, c.letter);
    EXPECT_EQ(cell.Color, c.color);
    EXPECT_EQ(cell.FontSize, c.size);

    cell.Draw(sheet, c.at);

    const auto texts = canvas.Of("TextOut");
    ASSERT_EQ(canvas.calls.size(), texts.size()) << "a cell only writes text";
    ASSERT_LE(texts.size(), 1u);
    // For an empty letter both outcomes are accepted: no call at all, or one call with empty text.
    // The remaining checks need a recorded text, so they are skipped.
    if (c.letter.empty()) {
      EXPECT_TRUE(texts.empty() || texts[0].text.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].args, (Args{c.at.x, c.at.y}));
    EXPECT_EQ(texts[0].text, c.letter);
    EXPECT_EQ(texts[0].state, With(kLeftover, [&](CanvasState& s) {
                s.fontColor = c.color;
                s.fontSize = c.size;
              }));
  }
}

TEST_F(DrawTest, CellRedrawnInAnotherColourShowsOnlyTheLastColour) {
  TCella cell;
  cell.Init("x", kBlue, 11);
  cell.Draw(sheet, {5, 1});
  // The colour is read when the cell is drawn, so changing the field after Init is enough to
  // affect the next Draw.
  cell.Color = kRed;
  cell.Draw(sheet, {5, 1});

  const auto texts = canvas.Of("TextOut");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].args, (Args{5, 1}));
  EXPECT_EQ(texts[1].state.fontColor, kRed);
  // The cell leaves the brush as it found it. Covering the earlier letter therefore relies on the
  // background the canvas paints behind text with the current brush.
  EXPECT_EQ(texts[1].state.brushColor, kLeftover.brushColor) << "the letter box hides the old one";
}

TEST(TCellaDefaults, StartEmptyBlackAtElevenPoints) {
  // No Init is called, so these values come from the type itself, and a cell that was never set up
  // can still be drawn.
  const TCella cell;
  EXPECT_EQ(cell.Letter, "");
  EXPECT_EQ(cell.Color, 0);
  EXPECT_EQ(cell.FontSize, 11);
}

}  // namespace
}  // namespace zendolo
