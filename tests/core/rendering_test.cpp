/*
 * Draws small graphs onto a canvas that records its calls and checks those calls, so geometry,
 * colours and drawing order can be tested without a screen. A test builds its graph in g, calls
 * Draw, and reads the result back as segments, arrow heads, outline widths or raw calls. Draw
 * empties the recording first, so the readers see the latest picture alone; a test that calls
 * g.Draw directly has to empty it itself. Expected positions follow from circles of radius 20
 * around the vertex centres, with lines that end on the rims.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "draw/rajz.h"
#include "graph/distance.h"
#include "graph/grafalap.h"
#include "recording_canvas.h"
#include "text/sinks.h"

namespace zendolo {
namespace {

using test_support::CanvasCall;
using test_support::RecordingCanvas;

// The limits serve as coordinates and as weights. Their difference, 2^32 - 1, does not fit into
// int32_t, so drawing between them needs wider arithmetic.
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

/// A MoveTo followed by its LineTo, with the pen of the LineTo.
struct Segment {
  TPoint from;
  TPoint to;
  CanvasState state;
};

// GoogleTest makes a new fixture for each test, so no graph or recording carries over. The canvas
// is declared before the sheet that is given its address, and is therefore destroyed after it.
class GraphRendering : public ::testing::Test {
 protected:
  void SetUp() override {
    sheet.Init(&canvas);
    // The flags are undirected and unweighted, so a test starts with a directed, weighted graph
    // unless it calls Init again.
    g.Init(false, false);
  }

  // Tests that draw repeatedly rely on the clearing here: without it their counts and indexes
  // would include earlier pictures.
  void Draw(int32_t nextLabel = 1) {
    canvas.calls.clear();
    g.Draw(sheet, nextLabel, &kovel);
  }

  /// The calls from the first line on: those of the arcs, as vertices draw no lines.
  std::vector<CanvasCall> ArcCalls() const {
    // A weight written before the first line is skipped together with the vertex labels. The test
    // of covered arcs needs such weights, so it reads all TextOut calls and drops the vertex
    // labels by count.
    auto first = canvas.calls.begin();
    while (first != canvas.calls.end() && first->op != "MoveTo") ++first;
    // When nothing was drawn with MoveTo, both iterators are the end and the result is empty.
    return {first, canvas.calls.end()};
  }

  // Filters the arc part by call name. "TextOut" gives the weights without the vertex labels,
  // which precede the lines.
  std::vector<CanvasCall> ArcCalls(const std::string& op) const {
    std::vector<CanvasCall> result;
    for (const auto& c : ArcCalls()) if (c.op == op) result.push_back(c);
    return result;
  }

  // Pairs a LineTo with the latest MoveTo before it. The remembered pen is not advanced by LineTo,
  // so a second LineTo without its own MoveTo would be reported from the old starting point.
  std::vector<Segment> Lines() const {
    std::vector<Segment> result;
    TPoint pen;
    for (const auto& c : canvas.calls) {
      if (c.op == "MoveTo") pen = {c.args[0], c.args[1]};
      if (c.op == "LineTo") result.push_back({pen, {c.args[0], c.args[1]}, c.state});
    }
    return result;
  }

  // The points keep the order in which they were passed: the tip first, then the two corners of
  // the base. Comparisons depend on that order.
  std::vector<std::vector<TPoint>> Heads() const {
    std::vector<std::vector<TPoint>> result;
    for (const auto& c : canvas.Of("Polygon")) result.push_back(c.points);
    return result;
  }

  // The widths come in drawing order, which is the order in which the vertices were added.
  std::vector<int32_t> OutlineWidths() const {
    std::vector<int32_t> result;
    for (const auto& c : canvas.Of("Ellipse")) result.push_back(c.state.penWidth);
    return result;
  }

  RecordingCanvas canvas;
  TRajzlap sheet;
  TGrafAlap g;
  MemoryTextSink kovel{"kovel"};
};

// Both checks are non-fatal, so a misplaced line reports its two ends at once.
void ExpectLine(const Segment& s, TPoint from, TPoint to) {
  EXPECT_EQ(s.from, from) << "from " << s.from.x << "," << s.from.y;
  EXPECT_EQ(s.to, to) << "to " << s.to.x << "," << s.to.y;
}

// A failed ASSERT leaves this helper but not the calling test, which goes on with its next check.
void ExpectText(const CanvasCall& c, int32_t x, int32_t y, const std::string& text) {
  ASSERT_EQ(c.op, "TextOut");
  EXPECT_EQ(c.args, (std::vector<int32_t>{x, y})) << text;
  EXPECT_EQ(c.text, text);
}

TEST_F(GraphRendering, ArrowRunsBetweenTheRimsWithItsWeightOnTheBackground) {
  TCsucs* const v1 = g.AddVertex("1", 100, 100);
  TCsucs* const v2 = g.AddVertex("2", 200, 100);
  g.AddEdge(v1, v2, -35);
  sheet.BackColor = 0x123456;
  Draw();

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  // The centres are 100 and 200, and a radius of 20 at either end leaves 120 to 180.
  ExpectLine(lines[0], {120, 100}, {180, 100});
  // The tip touches the rim of the target; the base lies 9 pixels back and reaches 5 to either
  // side: 180 - 9 = 171, 100 - 5 = 95, 100 + 5 = 105.
  EXPECT_EQ(Heads(), (std::vector<std::vector<TPoint>>{{{180, 100}, {171, 95}, {171, 105}}}));
  const auto weights = ArcCalls("TextOut");
  ASSERT_EQ(weights.size(), 1u);
  // The midpoint of the line is (150, 100), and the text starts one pixel further in both
  // directions.
  ExpectText(weights[0], 151, 101, "-35");
  EXPECT_EQ(weights[0].state.brushColor, 0x123456);
  EXPECT_EQ(weights[0].state.fontSize, WeightFontSize);
}

// Two arcs between the same vertices would lie on top of each other, so both are moved 10 pixels
// sideways, in opposite directions. The arc from 1 to 3 has no opposite and keeps to the centre
// line.
TEST_F(GraphRendering, OppositeArcsRunOnEitherSideWhileOtherArcsStayStraight) {
  TCsucs* const v1 = g.AddVertex("1", 100, 100);
  TCsucs* const v2 = g.AddVertex("2", 200, 100);
  TCsucs* const v3 = g.AddVertex("3", 100, 200);
  g.AddEdge(v1, v2, 5);
  g.AddEdge(v1, v3, 6);
  g.AddEdge(v2, v1, 7);
  Draw();

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // At 10 pixels beside the centre the rim is sqrt(20 * 20 - 10 * 10) = 17.3 away, rounded to 17,
  // hence 117 and 183 instead of 120 and 180.
  ExpectLine(lines[0], {117, 110}, {183, 110});
  ExpectLine(lines[1], {100, 120}, {100, 180});
  // The opposite arc is listed under vertex 2, so it comes after both arcs of vertex 1. It runs at
  // y = 90, the mirror image of the first at 110.
  ExpectLine(lines[2], {183, 90}, {117, 90});
  const auto heads = Heads();
  ASSERT_EQ(heads.size(), 3u);
  EXPECT_EQ(heads[0], (std::vector<TPoint>{{183, 110}, {174, 105}, {174, 115}}));
  EXPECT_EQ(heads[2], (std::vector<TPoint>{{117, 90}, {126, 95}, {126, 85}}));
  const auto weights = ArcCalls("TextOut");
  ASSERT_EQ(weights.size(), 3u);
  ExpectText(weights[0], 151, 111, "5");
  ExpectText(weights[1], 101, 151, "6");
  ExpectText(weights[2], 151, 91, "7");
}

// The weight 9 is stored either way; it must stay hidden whether the graph was unweighted from the
// start or was switched after the edge was added.
TEST_F(GraphRendering, UnweightedGraphWritesNoWeights) {
  for (const bool undirected : {false, true}) {
    for (const bool switchedLater : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "undirected " << undirected << ", switched " << switchedLater);
      g.Clear();
      g.Init(undirected, !switchedLater);
      TCsucs* const v1 = g.AddVertex("1", 100, 100);
      g.AddEdge(v1, g.AddVertex("2", 200, 100), 9);
      if (switchedLater) g.SetUnweighted(true);
      Draw();
      EXPECT_EQ(Lines().size(), 1u);
      EXPECT_TRUE(ArcCalls("TextOut").empty());
    }
  }
}

// One vertex is redrawn under changing flags and numbers. Infinity is written as "#", and a label
// that shares the circle with numbers shrinks from 18 to 13, with the numbers at 10.
TEST_F(GraphRendering, VertexNumbersFollowTheDisplayFlags) {
  struct Case {
    bool show;
    bool two;
    int32_t first;
    int32_t second;
    std::vector<std::string> texts;
    std::vector<int32_t> sizes;
  };
  // With show off, the numbers and the two flag have no effect. With show on and two off, the
  // second number is left out: 3 and 7 give "3", not "3,7".
  const std::vector<Case> cases{
      {false, true, 3, 7, {"12"}, {18}},
      {false, false, Infinity, Infinity, {"12"}, {18}},
      {true, true, 3, 7, {"12", "3,7"}, {13, 10}},
      {true, true, 2, Infinity, {"12", "2,#"}, {13, 10}},
      {true, true, Infinity, -4, {"12", "#,-4"}, {13, 10}},
      {true, false, 3, 7, {"12", "3"}, {13, 10}},
      {true, false, Infinity, 7, {"12", "#"}, {13, 10}},
  };
  TCsucs* const v = g.AddVertex("12", 100, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "show " << c.show << ", two " << c.two << ", " << c.first
                                    << "/" << c.second);
    v->FirstNumber = c.first;
    v->SecondNumber = c.second;
    g.SetShowNumbers(c.show);
    g.TwoNumbers = c.two;
    Draw();
    std::vector<std::string> texts;
    std::vector<int32_t> sizes;
    for (const auto& t : canvas.Of("TextOut")) {
      texts.push_back(t.text);
      sizes.push_back(t.state.fontSize);
    }
    EXPECT_EQ(texts, c.texts);
    EXPECT_EQ(sizes, c.sizes);
  }
}

TEST_F(GraphRendering, VertexIsDrawnInItsStyleAndOnlyTheStartVertexHasAThickOutline) {
  g.AddVertex("1", 100, 100);
  TCsucs* const v2 = g.AddVertex("2", 200, 100);
  TCsucs* const v3 = g.AddVertex("3", 300, 100);
  // The style holds outline, fill and text colour in this order, as the checks below read them
  // back.
  g.SetVertexStyle(v2, {0x0000FF, 0x00FF00, 0xFF0000});

  g.SetStartVertex(v2);
  Draw();
  EXPECT_EQ(OutlineWidths(), (std::vector<int32_t>{1, 5, 1}));
  // Index 1 is the second vertex added. With no arcs and no numbers shown, TextOut calls and
  // vertices match one to one, so the same index finds its label.
  const CanvasCall circle = canvas.Of("Ellipse")[1];
  EXPECT_EQ(circle.args, (std::vector<int32_t>{180, 80, 220, 120}));
  EXPECT_EQ(circle.state.penColor, 0x0000FF);
  EXPECT_EQ(circle.state.brushColor, 0x00FF00);
  const CanvasCall label = canvas.Of("TextOut")[1];
  EXPECT_EQ(label.text, "2");
  EXPECT_EQ(label.state.fontColor, 0xFF0000);
  EXPECT_EQ(label.state.fontSize, VertexFontSize);

  // Choosing another start vertex must also thin the outline of the previous one, and null leaves
  // no vertex marked.
  g.SetStartVertex(v3);
  Draw();
  EXPECT_EQ(OutlineWidths(), (std::vector<int32_t>{1, 1, 5}));
  g.SetStartVertex(nullptr);
  Draw();
  EXPECT_EQ(OutlineWidths(), (std::vector<int32_t>{1, 1, 1}));
}

// The line, its head and its weight take their colours from the arc's style; a width applies to
// the line but not to the outline of the head.
TEST_F(GraphRendering, ArcIsDrawnInItsStoredColoursAndWidth) {
  struct Case {
    bool undirected;
    TElStilus style;
    int32_t width;
  };
  for (const Case& c : {Case{false, RedArcStyle, 3}, Case{false, {0x00FF00, 0x0000FF}, 7},
                        Case{true, {0x0000FF, 0x00FF00}, 4}, Case{true, WhiteArcStyle, 1}}) {
    SCOPED_TRACE(::testing::Message() << "undirected " << c.undirected << ", width " << c.width);
    g.Clear();
    g.Init(c.undirected, false);
    TCsucs* const v1 = g.AddVertex("1", 100, 100);
    TCsucs* const v2 = g.AddVertex("2", 200, 100);
    g.AddEdge(v1, v2, 5);
    // In an undirected graph the line on top belongs to the arc from v2 to v1, so a style set for
    // v1 to v2 has to reach the opposite arc as well.
    g.SetArcStyle(v1, v2, c.style, c.width);
    Draw();
    for (const Segment& s : Lines()) {
      EXPECT_EQ(s.state.penColor, c.style.Line);
      EXPECT_EQ(s.state.penWidth, c.width);
      EXPECT_EQ(s.state.penStyle, kPenSolid);
    }
    for (const auto& t : ArcCalls("TextOut")) EXPECT_EQ(t.state.fontColor, c.style.Text);
    const auto heads = canvas.Of("Polygon");
    ASSERT_EQ(heads.size(), c.undirected ? 0u : 1u);
    for (const auto& h : heads) {
      EXPECT_EQ(h.state.penColor, c.style.Line);
      EXPECT_EQ(h.state.brushColor, c.style.Line);
      EXPECT_EQ(h.state.penWidth, 1);
    }
  }
}

TEST_F(GraphRendering, TreeDisplayDrawsOnlyTreeArcsBlueAndWide) {
  TCsucs* const v1 = g.AddVertex("1", 100, 100);
  TCsucs* const v2 = g.AddVertex("2", 200, 100);
  TCsucs* const v3 = g.AddVertex("3", 100, 200);
  g.AddEdge(v1, v2, 1);
  g.AddEdge(v1, v3, 1);
  g.AddEdge(v2, v3, 1);
  // An arc belongs to the tree when Pi of its end is its start. Here 1 to 2 and 2 to 3 do; 1 to 3
  // does not, because Pi of vertex 3 is vertex 2.
  v2->Pi = v1;
  v3->Pi = v2;
  // The base style goes first, so that the marked arcs end up with the tree's colour and width.
  g.SetAllArcStyles(DefaultArcStyle, 2);
  g.MarkTree(BlueArcStyle, 4);
  Draw();

  std::vector<std::pair<TColor, int32_t>> pens;
  for (const Segment& s : Lines()) pens.emplace_back(s.state.penColor, s.state.penWidth);
  // The arcs come in the order 1 to 2, 1 to 3, 2 to 3, so the plain one stands in the middle.
  EXPECT_EQ(pens, (std::vector<std::pair<TColor, int32_t>>{{0xFF0000, 4}, {0x000000, 2}, {0xFF0000, 4}}));
}

// An undirected edge is stored as two opposite arcs. The earlier line is left out when the later
// one would hide it, and likewise the earlier weight; a difference in width or weight brings the
// earlier one back.
TEST_F(GraphRendering, UndirectedEdgeIsDrawnOnceWhereTheLaterArcCoversTheEarlier) {
  struct Case {
    const char* name;
    int32_t x2;
    int32_t laterWidth;
    int32_t laterWeight;
    std::vector<int32_t> lineWidths;
    std::vector<TPoint> labels;
  };
  // Halves go to the even neighbour, so over an odd length the two labels sit a
  // pixel apart and the earlier one shows; a line is the same either way round.
  const std::vector<Case> cases{
      {"even length", 200, 2, 8, {2}, {{151, 101}}},
      {"odd length", 201, 2, 8, {2}, {{151, 101}, {152, 101}}},
      {"other width", 200, 4, 8, {2, 4}, {{151, 101}, {151, 101}}},
      {"other weight", 200, 2, 9, {2}, {{151, 101}, {151, 101}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.Clear();
    g.Init(true, false);
    TCsucs* const v1 = g.AddVertex("1", 100, 100);
    TCsucs* const v2 = g.AddVertex("2", c.x2, 100);
    g.AddEdge(v1, v2, 8);
    // Arc reaches one of the two arcs, so changing it makes the halves of the edge differ. The
    // untouched arc keeps width 2 and weight 8.
    TEl* const later = g.Arc(v2, v1);
    later->Width = c.laterWidth;
    later->Weight = c.laterWeight;
    Draw();
    const TPoint rim2{c.x2 - 20, 100};
    const auto lines = Lines();
    std::vector<int32_t> widths;
    for (const Segment& line : lines) widths.push_back(line.state.penWidth);
    EXPECT_EQ(widths, c.lineWidths);
    ASSERT_FALSE(lines.empty());
    // The later arc starts at vertex 2, so the last line runs from right to left.
    ExpectLine(lines.back(), rim2, {120, 100});
    EXPECT_TRUE(canvas.Of("Polygon").empty());
    // A weight drawn alone comes before the first line; the two vertex labels come first.
    auto weights = canvas.Of("TextOut");
    // Two vertices are drawn with one text each, so exactly two entries are dropped.
    weights.erase(weights.begin(), weights.begin() + 2);
    std::vector<TPoint> labels;
    for (const auto& w : weights) labels.push_back({w.args[0], w.args[1]});
    // For x2 = 201 the length between the rims is 61, and its half, 30.5, goes to 30: 120 + 30 + 1
    // = 151 one way, 181 - 30 + 1 = 152 the other.
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(weights.back().text, std::to_string(c.laterWeight));
  }
}

TEST_F(GraphRendering, ClearsThenDrawsEveryVertexBeforeAnyArcInListOrder) {
  TCsucs* const v1 = g.AddVertex("1", 100, 100);
  TCsucs* const v2 = g.AddVertex("2", 200, 100);
  TCsucs* const v3 = g.AddVertex("3", 300, 100);
  // The arc to vertex 3 is added before the one to vertex 2, so insertion order can be told from
  // order by number.
  g.AddEdge(v1, v3, 1);
  g.AddEdge(v1, v2, 2);
  g.AddEdge(v2, v3, 3);
  sheet.BackColor = 0x00FFFF;
  Draw();

  std::string ops;
  for (const auto& c : canvas.calls) ops += c.op + " ";
  const std::string arc = "MoveTo LineTo TextOut Polygon ";
  EXPECT_EQ(ops, "Rectangle Ellipse TextOut Ellipse TextOut Ellipse TextOut " + arc + arc + arc);
  // The background rectangle has to come first, as it would otherwise paint over the vertices.
  EXPECT_EQ(canvas.calls[0].args, (std::vector<int32_t>{0, 0, 700, 350}));
  EXPECT_EQ(canvas.calls[0].state.brushColor, 0x00FFFF);
  std::vector<int32_t> lefts;
  for (const auto& c : canvas.Of("Ellipse")) lefts.push_back(c.args[0]);
  EXPECT_EQ(lefts, (std::vector<int32_t>{80, 180, 280}));
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // This line passes through the circle of vertex 2, which spans 180 to 220. As arcs come after
  // all vertices, it stays visible there.
  ExpectLine(lines[0], {120, 100}, {280, 100});
  ExpectLine(lines[1], {120, 100}, {180, 100});
  ExpectLine(lines[2], {220, 100}, {280, 100});
}

TEST_F(GraphRendering, NextLabelEditShowsTheLatestNextLabel) {
  Draw(7);
  EXPECT_EQ(kovel.Text(), "7");
  // With no vertices the single call is the background rectangle.
  EXPECT_EQ(canvas.calls.size(), 1u);
  g.AddVertex("7", 100, 100);
  Draw(12);
  EXPECT_EQ(kovel.Text(), "12");

  canvas.calls.clear();
  // A null sink is allowed: the graph is still drawn and the text written earlier stays.
  g.Draw(sheet, 13, nullptr);
  EXPECT_EQ(kovel.Text(), "12");
  EXPECT_EQ(canvas.Of("Ellipse").size(), 1u);
}

// Coincident centres give no direction for an arc, so nothing is drawn between them. The circles
// and the arc to the third vertex must not suffer from it.
TEST_F(GraphRendering, ArcBetweenCoincidentCentresIsNotDrawn) {
  for (const bool undirected : {false, true}) {
    SCOPED_TRACE(undirected);
    g.Clear();
    g.Init(undirected, false);
    TCsucs* const v1 = g.AddVertex("1", 100, 100);
    TCsucs* const v2 = g.AddVertex("2", 100, 100);
    TCsucs* const v3 = g.AddVertex("3", 200, 100);
    g.AddEdge(v1, v2, 4);
    if (!undirected) g.AddEdge(v2, v1, 4);
    g.AddEdge(v1, v3, 5);
    Draw();
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    if (undirected) {
      // The line seen is that of the later arc, from 3 to 1, so it runs the other way than in the
      // directed case.
      ExpectLine(lines[0], {180, 100}, {120, 100});
    } else {
      ExpectLine(lines[0], {120, 100}, {180, 100});
    }
    EXPECT_EQ(canvas.Of("Polygon").size(), undirected ? 0u : 1u);
    for (const auto& t : ArcCalls("TextOut")) EXPECT_EQ(t.text, "5");
    EXPECT_EQ(canvas.Of("Ellipse").size(), 3u);
  }
}

// The centres are as far apart as int32_t allows, so differences and squares overflow narrow
// arithmetic, while the rim points must still be exact to the pixel.
TEST_F(GraphRendering, FarApartCentresKeepTheirRimPoints) {
  TCsucs* const left = g.AddVertex("1", kMin, 0);
  TCsucs* const right = g.AddVertex("2", kMax, 0);
  TCsucs* const topLeft = g.AddVertex("3", kMin, kMin);
  TCsucs* const bottomRight = g.AddVertex("4", kMax, kMax);
  g.AddEdge(left, right, 1);
  g.AddEdge(topLeft, bottomRight, 2);
  Draw();

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  ExpectLine(lines[0], {kMin + 20, 0}, {kMax - 20, 0});
  // The squared distance of opposite corners is past 64 bits; the rims must still be on the circles.
  ExpectLine(lines[1], {kMin + 14, kMin + 14}, {kMax - 14, kMax - 14});
  EXPECT_EQ(Heads()[0], (std::vector<TPoint>{{kMax - 20, 0}, {kMax - 29, -5}, {kMax - 29, 5}}));
  // Half of the odd distance 2^32 - 1 goes to the even 2^31, and kMin + 2^31 = 0, so the label is
  // at 0 + 1.
  ExpectText(ArcCalls("TextOut")[0], 1, 1, "1");

  // The new arc turns the horizontal one into a pair, moved 10 sideways and cut at 17. It is drawn
  // second although added last, because arcs are grouped by their start vertex.
  g.AddEdge(right, left, 3);
  Draw();
  const auto offset = Lines();
  ASSERT_EQ(offset.size(), 3u);
  ExpectLine(offset[0], {kMin + 17, 10}, {kMax - 17, 10});
  ExpectLine(offset[1], {kMax - 17, -10}, {kMin + 17, -10});
  ExpectLine(offset[2], {kMin + 14, kMin + 14}, {kMax - 14, kMax - 14});
}

// All 28 pairs of these points are drawn directed and undirected. Positions are not checked, just
// that no line or weight is lost. The last point is one pixel from the first, so those circles
// overlap but the centres still differ.
TEST_F(GraphRendering, CentresAtTheIntegerLimitsDrawInEveryLayout) {
  const std::vector<TPoint> points{{kMin, kMin}, {kMax, kMax}, {kMin, kMax}, {kMax, kMin},
                                   {0, 0},       {kMax, -100}, {kMax, 100}, {kMin + 1, kMin}};
  for (std::size_t i = 0; i < points.size(); ++i) {
    for (std::size_t j = i + 1; j < points.size(); ++j) {
      for (const bool undirected : {false, true}) {
        SCOPED_TRACE(::testing::Message() << i << "-" << j << " undirected " << undirected);
        g.Clear();
        g.Init(undirected, false);
        TCsucs* const a = g.AddVertex("a", points[i].x, points[i].y);
        TCsucs* const b = g.AddVertex("b", points[j].x, points[j].y);
        // The extreme weights also put the longest numbers through the text output.
        g.AddEdge(a, b, kMax);
        if (!undirected) g.AddEdge(b, a, kMin);
        Draw();
        EXPECT_EQ(Lines().size(), undirected ? 1u : 2u);
        // Directed pairs need exactly two weights. For an undirected edge one or two are accepted,
        // since rounding of the midpoint decides whether the labels coincide.
        EXPECT_GE(ArcCalls("TextOut").size(), undirected ? 1u : 2u);
        EXPECT_LE(ArcCalls("TextOut").size(), 2u);
      }
    }
  }
}

}  // namespace
}  // namespace zendolo
