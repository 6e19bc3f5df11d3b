/*
 * Checks a graph kept as a linked list of vertices, each with its own linked list of outgoing
 * arcs, together with the distance sum and style helpers used beside it. Each graph is first set
 * up by Init, directly or through Build, then edited, and then compared with expected values or
 * with the text that Lists and State make of it. Many tests run a table of cases and stream the
 * case into the assertion, so a failure names its input. Directed and undirected graphs are tested
 * apart, because an undirected edge is two arcs while a directed graph records opposite arcs in
 * OppositePairs. The last tests link very long lists by hand and pass if freeing them does not
 * exhaust the stack.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "graph/distance.h"
#include "graph/grafalap.h"
#include "graph/styles.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {
namespace {

struct Arc { const char* from; const char* to; int32_t weight; };

/// Adds vertices "1".."n" 100 pixels apart, then the given edges with AddEdge.
void Build(TGrafAlap& g, bool undirected, int n, std::initializer_list<Arc> arcs) {
  g.Init(undirected, false);
  for (int k = 1; k <= n; ++k) g.AddVertex(std::to_string(k), 100 * k, 100);
  for (const Arc& a : arcs) g.AddEdge(g.FindVertex(a.from), g.FindVertex(a.to), a.weight);
}

/// Adjacency lists in list order: "1:3,2 2:1 3:1".
std::string Lists(const TGrafAlap& g) {
  std::string out;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    out += (out.empty() ? "" : " ") + v->Label + ":";
    // The loop compares with the first arc to decide on a comma, so a vertex without arcs prints
    // just its label and colon, as in "2:".
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      out += (a == v->FirstArc.get() ? "" : ",") + a->Target->Label;
    }
  }
  return out;
}

/// Everything an edit may change: positions, arcs with weights, pairs, start vertex.
std::string State(const TGrafAlap& g) {
  std::string out;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    out += v->Label + "@" + std::to_string(v->Circle.X) + "," + std::to_string(v->Circle.Y) + ":";
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      // Every arc is followed by a space, which is why expected texts read "2=5 ; " with a blank
      // before the semicolon, but ":; " for a vertex without arcs.
      out += a->Target->Label + "=" + std::to_string(a->Weight) + " ";
    }
    out += "; ";
  }
  out += "pairs:";
  for (const TParNode* n = g.OppositePairs.First(); n; n = n->Next.get()) {
    // The two ends are printed in stored order, so {2,1} and {1,2} are different texts even though
    // Contains accepts either order.
    out += "{" + n->Par.A->Label + "," + n->Par.B->Label + "}";
  }
  out += " start:" + (g.StartVertex ? g.StartVertex->Label : std::string("-"));
  return out;
}

// Callers dereference the result at once, so both labels must name an arc that exists.
const TEl* ArcOf(const TGrafAlap& g, const char* from, const char* to) {
  return g.Arc(g.FindVertex(from), g.FindVertex(to));
}

// GoogleTest makes a new fixture object for each test, so no graph state carries over from one
// test to the next.
class GraphModel : public ::testing::Test {
 protected:
  // The label is looked up on every call, so the result stays right after a rebuild, where a
  // stored pointer would refer to a freed vertex.
  TCsucs* V(const char* label) const { return g.FindVertex(label); }
  TGrafAlap g;
};

// ---- Styles and shared functions ----

TEST(AddDist, KeepsInfinityAndWrapsFiniteSums) {
  struct Case { int32_t a, b, sum; };
  // Infinity on either side wins, even against INT32_MIN. Finite sums wrap modulo 2^32 instead of
  // saturating: 2147483000 + 1000 = 2147484000, less 4294967296, gives -2147483296. The sum
  // 2147483646 + 1 lands exactly on the value of Infinity, so a finite sum can become
  // indistinguishable from it.
  for (const Case& c : {Case{Infinity, -7, Infinity}, Case{-7, Infinity, Infinity},
                        Case{Infinity, Infinity, Infinity}, Case{Infinity, INT32_MIN, Infinity},
                        Case{3, 4, 7}, Case{-5, 3, -2}, Case{2147483646, 1, Infinity},
                        Case{2147483000, 1000, -2147483296}, Case{2147483646, 2147483646, -4},
                        Case{INT32_MIN, -1, INT32_MAX}, Case{INT32_MIN, INT32_MIN, 0}}) {
    EXPECT_EQ(AddDist(c.a, c.b), c.sum) << c.a << " + " << c.b;
  }
}

TEST(Styles, EqualityIsColourByColour) {
  EXPECT_TRUE(SameVertexStyle(WhiteStyle, TCsucsStilus{0x000000, 0xFFFFFF, 0x000000}));
  EXPECT_FALSE(SameVertexStyle(WhiteStyle, GreyStyle));
  // One differing colour is enough to make two styles unequal.
  EXPECT_FALSE(SameVertexStyle(BlackStyle, TCsucsStilus{0x000000, 0x000000, 0x000000}));
  EXPECT_TRUE(SameArcStyle(RedArcStyle, TElStilus{0x0000FF, 0x0000FF}));
  EXPECT_FALSE(SameArcStyle(DefaultArcStyle, TElStilus{0x000000, 0x000001}));
  EXPECT_EQ(ComponentPalette[0], (TCsucsStilus{0x008000, 0x008000, 0xFFFFFF}));
  EXPECT_EQ(ComponentPalette[11], (TCsucsStilus{0xFFFF00, 0xFFFF00, 0x000000}));
}

// ---- Lifecycle ----

TEST_F(GraphModel, InitGivesAnEmptyGraphOfTheChosenKind) {
  // Every field is first moved away from its initial value, so that the checks after the second
  // Init cannot pass merely because nothing had changed.
  Build(g, false, 3, {{"1", "2", 1}, {"2", "1", 1}});
  g.SetStartVertex(V("1"));
  g.Pass = 4;
  g.FirstCounter = 5;
  g.SecondCounter = 6;
  g.ShowNumbers = true;
  g.TwoNumbers = false;
  g.SeenEdges.Add(V("1"), V("3"), Infinity);

  g.Init(true, true);
  EXPECT_EQ(g.FirstVertex, nullptr);
  EXPECT_TRUE(g.IsUndirected());
  EXPECT_TRUE(g.IsUnweighted());
  EXPECT_EQ(g.StartVertex, nullptr);
  EXPECT_EQ(g.GetPass(), -1);
  EXPECT_EQ(g.GetFirstCounter(), -1);
  EXPECT_EQ(g.SecondCounter, -1);
  EXPECT_FALSE(g.ShowNumbers);
  EXPECT_TRUE(g.TwoNumbers);
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
  EXPECT_TRUE(g.SeenEdges.IsEmpty());
}

TEST_F(GraphModel, ClearEmptiesTheGraphButKeepsKindCountersAndFlags) {
  Build(g, false, 3, {{"1", "2", 1}, {"2", "1", 1}, {"3", "1", 2}});
  g.SetUnweighted(true);
  g.SetStartVertex(V("2"));
  g.SetShowNumbers(true);
  g.TwoNumbers = false;
  g.Pass = 3;
  // Build's Init left this counter at -1, so one increment makes it 0, and Clear must keep that 0
  // rather than return it to -1.
  g.IncFirstCounter();
  g.SecondCounter = 9;
  g.SeenEdges.Add(V("1"), V("2"), Infinity);

  g.Clear();
  EXPECT_EQ(g.VertexCount(), 0);
  EXPECT_EQ(g.StartVertex, nullptr);
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
  EXPECT_TRUE(g.SeenEdges.IsEmpty());
  EXPECT_FALSE(g.IsUndirected());
  EXPECT_TRUE(g.IsUnweighted());
  EXPECT_TRUE(g.ShowNumbers);
  EXPECT_FALSE(g.TwoNumbers);
  EXPECT_EQ(g.GetPass(), 3);
  EXPECT_EQ(g.GetFirstCounter(), 0);
  EXPECT_EQ(g.SecondCounter, 9);
}

TEST_F(GraphModel, ClearOfAnEmptyGraphOnlyEmptiesThePairSets) {
  // This vertex lives on the stack and never joins the graph. The pair sets only refer to their
  // vertices, so emptying them must not free it.
  TCsucs loose;
  g.Init(true, false);
  g.OppositePairs.Add(&loose, nullptr, 0);
  g.SeenEdges.Add(&loose, nullptr, 0);
  g.Clear();
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
  EXPECT_TRUE(g.SeenEdges.IsEmpty());
  EXPECT_TRUE(g.IsUndirected());
}

// ---- Reading and restyling the whole graph ----

TEST_F(GraphModel, VertexByIndexCountsFromOneAndClampsBelow) {
  g.Init(false, false);
  // With no vertices there is nothing to clamp to, so even indexes below 1 give null.
  for (int32_t n : {INT32_MIN, -5, 0, 1, 2, INT32_MAX}) EXPECT_EQ(g.VertexByIndex(n), nullptr) << n;

  Build(g, false, 3, {});
  struct Case { int32_t n; const char* label; };
  // Indexes below 1 give the first vertex, while those past the end give null: with three
  // vertices, -5 gives "1" and 4 gives null.
  for (const Case& c : {Case{INT32_MIN, "1"}, Case{-5, "1"}, Case{0, "1"}, Case{1, "1"},
                        Case{2, "2"}, Case{3, "3"}, Case{4, nullptr}, Case{INT32_MAX, nullptr}}) {
    EXPECT_EQ(g.VertexByIndex(c.n), c.label ? V(c.label) : nullptr) << c.n;
  }
  EXPECT_EQ(g.VertexCount(), 3);
}

TEST_F(GraphModel, SetArcStyleStylesTheReverseArcOnlyWhenUndirected) {
  for (bool undirected : {false, true}) {
    Build(g, undirected, 3, {{"1", "2", 1}});
    // A directed graph gets its reverse arc as a separate edge, so that both rounds have an arc 2
    // to 1 whose style can be compared.
    if (!undirected) g.AddEdge(V("2"), V("1"), 1);
    g.SetArcStyle(V("1"), V("2"), RedArcStyle, 4);
    EXPECT_EQ(ArcOf(g, "1", "2")->Style, RedArcStyle) << undirected;
    EXPECT_EQ(ArcOf(g, "1", "2")->Width, 4) << undirected;
    EXPECT_EQ(ArcOf(g, "2", "1")->Style, undirected ? RedArcStyle : DefaultArcStyle) << undirected;
    EXPECT_EQ(ArcOf(g, "2", "1")->Width, undirected ? 4 : 2) << undirected;

    // Neither arc between 1 and 3 exists, and the third call has no source vertex. All three calls
    // must return quietly and leave the existing arcs as they were.
    g.SetArcStyle(V("1"), V("3"), BlueArcStyle, 6);
    g.SetArcStyle(V("3"), V("1"), BlueArcStyle, 6);
    g.SetArcStyle(nullptr, V("1"), BlueArcStyle, 6);
    EXPECT_EQ(ArcOf(g, "1", "2")->Style, RedArcStyle) << undirected;
    g.Clear();
  }
}

TEST_F(GraphModel, ReplaceVertexStyleMakesOnePass) {
  Build(g, false, 3, {});
  g.SetVertexStyle(V("2"), GreyStyle);
  g.SetVertexStyleAt(3, BlackStyle);
  // Replacing a style by itself must end and change nothing. A loop that kept searching for the
  // old style until none was left would never finish here.
  g.ReplaceVertexStyle(GreyStyle, GreyStyle);
  EXPECT_EQ(V("1")->Style, WhiteStyle);
  EXPECT_EQ(V("2")->Style, GreyStyle);
  EXPECT_EQ(V("3")->Style, BlackStyle);
  g.ReplaceVertexStyle(WhiteStyle, GreyStyle);
  EXPECT_EQ(V("1")->Style, GreyStyle);
  EXPECT_EQ(V("2")->Style, GreyStyle);
  EXPECT_EQ(V("3")->Style, BlackStyle);
}

TEST_F(GraphModel, BulkStylingReachesEveryVertexAndArc) {
  Build(g, true, 4, {{"1", "2", 1}, {"2", "3", 1}, {"3", "4", 1}});
  // A null vertex and an index one past the four vertices are both ignored, so no grey vertex is
  // found afterwards.
  g.SetVertexStyle(nullptr, GreyStyle);
  g.SetVertexStyleAt(5, GreyStyle);
  EXPECT_EQ(g.FindVertexByStyle(GreyStyle), nullptr);
  // The index -1 is clamped to the first vertex. The search by style then returns the first match
  // in list order, so vertex 1 is found before the grey vertex 3.
  g.SetVertexStyleAt(-1, GreyStyle);
  g.SetVertexStyleAt(3, GreyStyle);
  EXPECT_EQ(g.FindVertexByStyle(GreyStyle), V("1"));
  EXPECT_EQ(g.FindVertexByStyle(WhiteStyle), V("2"));

  g.SetAllStyles(BlackStyle, GreenArcStyle, 3);
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    EXPECT_EQ(v->Style, BlackStyle) << v->Label;
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      EXPECT_EQ(a->Style, GreenArcStyle);
      EXPECT_EQ(a->Width, 3);
    }
  }
  g.SetAllVertexStyles(WhiteStyle);
  EXPECT_EQ(g.FindVertexByStyle(BlackStyle), nullptr);

  g.SetAllArcStyles(DefaultArcStyle, 2);
  // The tree is given by Pi: each vertex that has one contributes the edge from Pi to itself. That
  // marks 1-2 and 3-4 in both directions, while 2-3 keeps the default style because neither end is
  // the other's Pi.
  V("2")->Pi = V("1");
  V("4")->Pi = V("3");
  g.MarkTree(BlueArcStyle, 4);
  for (const auto& [from, to, marked] : std::vector<std::tuple<const char*, const char*, bool>>{
           {"1", "2", true}, {"2", "1", true}, {"3", "4", true}, {"4", "3", true},
           {"2", "3", false}, {"3", "2", false}}) {
    EXPECT_EQ(ArcOf(g, from, to)->Style, marked ? BlueArcStyle : DefaultArcStyle) << from << to;
    EXPECT_EQ(ArcOf(g, from, to)->Width, marked ? 4 : 2) << from << to;
  }

  for (const char* label : {"1", "2", "3"}) V(label)->FirstNumber = 7;
  // Vertex 4 already holds the new number and must keep it while the three sevens become eights.
  V("4")->FirstNumber = 8;
  g.RenumberFirst(7, 8);
  for (const char* label : {"1", "2", "3", "4"}) EXPECT_EQ(V(label)->FirstNumber, 8) << label;
}

// ---- Vertices ----

TEST_F(GraphModel, AddVertexAppendsWithDefaultsAndComparesLabelsByteForByte) {
  g.Init(false, false);
  // These labels must count as different: "1" and "01" are not compared as numbers, nor "a" and
  // "A" without regard to case. An empty label is accepted as well.
  const std::vector<std::string> labels{"1", "01", "a", "A", "", "\xE1"};
  for (std::size_t k = 0; k < labels.size(); ++k) {
    TCsucs* const v = g.AddVertex(labels[k], static_cast<int32_t>(k), -7);
    EXPECT_EQ(v, g.VertexByIndex(static_cast<int32_t>(k + 1)));
    EXPECT_EQ(v->Label, labels[k]);
    EXPECT_EQ(v->Circle.X, static_cast<int32_t>(k));
    EXPECT_EQ(v->Circle.Y, -7);
    EXPECT_EQ(v->Circle.Radius, VertexRadius);
    EXPECT_EQ(v->Style, WhiteStyle);
    EXPECT_EQ(v->D, 0);
    EXPECT_EQ(v->FirstNumber, 0);
    EXPECT_EQ(v->SecondNumber, 0);
    EXPECT_EQ(v->Pi, nullptr);
    EXPECT_EQ(v->NextArc, nullptr);
    EXPECT_EQ(v->FirstArc, nullptr);
    EXPECT_EQ(v->Next, nullptr);
    EXPECT_TRUE(v->Row.IsEmpty());
  }
  EXPECT_EQ(g.FindVertex("A"), g.VertexByIndex(4));
  EXPECT_EQ(g.FindVertex(""), g.VertexByIndex(5));
  // The stored byte is 0xE1, so 0xC1 must not match it; labels are compared without case folding
  // for bytes above ASCII too.
  EXPECT_EQ(g.FindVertex("\xC1"), nullptr);
  EXPECT_EQ(g.FindVertex("1 "), nullptr);
}

/// One failing operation on the graph 1–2 (directed, both arcs) plus 2→3,
/// start vertex 1; `foreign` belongs to another graph.
struct Failure {
  const char* name;
  std::string_view message;
  // Looks its vertices up in the graph it is handed, because the directed test builds a new graph
  // for every case and pointers from an earlier one would be stale.
  std::function<void(TGrafAlap&, TCsucs* foreign)> op;
};

TEST(GraphEditingErrors, EveryFailureRaisesItsMessageAndLeavesTheGraphAsItWas) {
  auto v = [](TGrafAlap& g, const char* label) { return g.FindVertex(label); };
  // The table also fixes which check comes first: a loop on a foreign vertex reports missing
  // vertices, not a loop, so membership is tested before the ends are compared. Direction matters
  // too, since deleting 3 to 2 fails although 2 to 3 exists.
  const std::vector<Failure> failures{
      {"duplicate label", msg::kDuplicateLabel, [&](TGrafAlap& g, TCsucs*) { g.AddVertex("2", 5, 5); }},
      {"delete null", msg::kDeleteNil, [](TGrafAlap& g, TCsucs*) { g.DeleteVertex(nullptr); }},
      {"delete foreign", msg::kNoSuchVertex, [](TGrafAlap& g, TCsucs* f) { g.DeleteVertex(f); }},
      {"edge exists", msg::kArcExists, [&](TGrafAlap& g, TCsucs*) { g.AddEdge(v(g, "2"), v(g, "3"), 9); }},
      {"arc exists", msg::kArcExists, [&](TGrafAlap& g, TCsucs*) { g.InsertArc(v(g, "1"), v(g, "2"), 9); }},
      {"no edge", msg::kNoSuchArc, [&](TGrafAlap& g, TCsucs*) { g.DeleteEdge(v(g, "3"), v(g, "2")); }},
      {"no arc", msg::kNoSuchArc, [&](TGrafAlap& g, TCsucs*) { g.RemoveArc(v(g, "1"), v(g, "3")); }},
      {"add to foreign", msg::kNoSuchVertices, [&](TGrafAlap& g, TCsucs* f) { g.AddEdge(v(g, "1"), f, 1); }},
      {"add from foreign", msg::kNoSuchVertices, [&](TGrafAlap& g, TCsucs* f) { g.AddEdge(f, v(g, "1"), 1); }},
      {"foreign loop", msg::kNoSuchVertices, [](TGrafAlap& g, TCsucs* f) { g.AddEdge(f, f, 1); }},
      {"add null", msg::kNoSuchVertices, [&](TGrafAlap& g, TCsucs*) { g.AddEdge(v(g, "1"), nullptr, 1); }},
      {"delete to foreign", msg::kNoSuchVertices, [&](TGrafAlap& g, TCsucs* f) { g.DeleteEdge(v(g, "1"), f); }},
      {"directed loop", msg::kDirectedLoop, [&](TGrafAlap& g, TCsucs*) { g.AddEdge(v(g, "2"), v(g, "2"), 1); }},
  };
  TGrafAlap other;
  other.Init(false, false);
  // It has the same label and position as vertex 1 of the tested graph, so only a membership check
  // by identity, not by label, can reject it.
  TCsucs* const foreign = other.AddVertex("1", 100, 100);
  for (const Failure& f : failures) {
    TGrafAlap g;
    Build(g, false, 3, {{"1", "2", 4}, {"2", "1", 5}, {"2", "3", 6}});
    g.SetStartVertex(g.FindVertex("1"));
    const std::string before = State(g);
    // Only HIBA is caught. An operation that returns normally reaches ADD_FAILURE, and an
    // exception of another type leaves the test and fails it.
    try {
      f.op(g, foreign);
      ADD_FAILURE() << f.name << ": no error";
    } catch (const HIBA& e) {
      EXPECT_EQ(std::string(e.what()), f.message) << f.name;
    }
    // The texts match only if the operation failed before changing any arc, pair, position or the
    // start vertex.
    EXPECT_EQ(State(g), before) << f.name;
  }
  // The graph that owns the foreign vertex must not have been changed by the rejected calls
  // either.
  EXPECT_EQ(State(other), "1@100,100:; pairs: start:-");
}

TEST(GraphEditingErrors, UndirectedFailuresRaiseTheirOwnMessages) {
  TGrafAlap g;
  Build(g, true, 3, {{"1", "2", 4}});
  const std::string before = State(g);
  const std::vector<Failure> failures{
      {"loop", msg::kUndirectedLoop, [](TGrafAlap& h, TCsucs*) { h.AddEdge(h.FindVertex("3"), h.FindVertex("3"), 1); }},
      {"edge exists", msg::kArcExists, [](TGrafAlap& h, TCsucs*) { h.AddEdge(h.FindVertex("2"), h.FindVertex("1"), 1); }},
      {"no edge", msg::kNoSuchArc, [](TGrafAlap& h, TCsucs*) { h.DeleteEdge(h.FindVertex("1"), h.FindVertex("3")); }},
  };
  // All cases share one graph, which works because each failure must leave it unchanged for the
  // next. Adding 2-1 fails because edge 1-2 already covers both directions.
  for (const Failure& f : failures) {
    try {
      f.op(g, nullptr);
      ADD_FAILURE() << f.name << ": no error";
    } catch (const HIBA& e) {
      EXPECT_EQ(std::string(e.what()), f.message) << f.name;
    }
    EXPECT_EQ(State(g), before) << f.name;
  }
  // The message is compared byte by byte in its single-byte encoding. The literal is split after
  // \xE1 because the following f is a hexadecimal digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(std::string(msg::kUndirectedLoop.view()), "Irany\xEDtatlan gr\xE1" "f eset\xE9n nincs hurok\xE9l!");
}

TEST_F(GraphModel, DeletingFromAnEmptyGraphRaisesItsOwnMessage) {
  TGrafAlap other;
  other.Init(false, false);
  TCsucs* const foreign = other.AddVertex("1", 0, 0);
  g.Init(false, false);
  // SetStartVertex takes a vertex of another graph without complaint. It is set here so that the
  // null check at the end shows a real reset and not just the value left by Init.
  g.SetStartVertex(foreign);
  try {
    g.DeleteVertex(foreign);
    ADD_FAILURE() << "no error";
  } catch (const HIBA& e) {
    EXPECT_EQ(std::string(e.what()), msg::kDeleteFromEmpty.view());
  }
  // The start vertex is reset before membership is checked.
  EXPECT_EQ(g.StartVertex, nullptr);
  EXPECT_EQ(other.VertexCount(), 1);
}

TEST_F(GraphModel, DeleteVertexRemovesItsArcsTheArcsIntoItAndTheStartVertex) {
  Build(g, false, 4, {{"1", "2", 1}, {"1", "3", 1}, {"3", "2", 1}, {"2", "4", 1}, {"4", "1", 1}});
  g.SetStartVertex(V("2"));
  g.DeleteVertex(V("2"));
  // Deleting 2 takes away its own arc to 4 and the arcs into it from 1 and 3, leaving 1 to 3 and 4
  // to 1.
  EXPECT_EQ(Lists(g), "1:3 3: 4:1");
  EXPECT_EQ(g.StartVertex, nullptr);
  g.SetStartVertex(V("3"));
  g.DeleteVertex(V("1"));
  EXPECT_EQ(Lists(g), "3: 4:");
  // The start vertex is reset only when it is the one deleted, so removing vertex 1 leaves 3 in
  // place.
  EXPECT_EQ(g.StartVertex, V("3"));
  g.DeleteVertex(V("4"));
  g.DeleteVertex(V("3"));
  EXPECT_EQ(g.FirstVertex, nullptr);
}

// ---- Arcs and edges ----

TEST_F(GraphModel, NewArcsAreAppendedInInsertionOrder) {
  Build(g, true, 3, {{"1", "3", 1}, {"1", "2", 1}});
  EXPECT_EQ(Lists(g), "1:3,2 2:1 3:1");
  Build(g, false, 3, {{"1", "3", 1}, {"1", "2", 1}, {"3", "2", 1}, {"3", "1", 1}});
  EXPECT_EQ(Lists(g), "1:3,2 2: 3:2,1");
}

TEST_F(GraphModel, UndirectedAddEdgeWritesBothArcsAndReturnsTheForwardOne) {
  g.Init(true, false);
  TCsucs* const one = g.AddVertex("1", 0, 0);
  TCsucs* const two = g.AddVertex("2", 100, 0);
  TEl* const arc = g.AddEdge(one, two, -3);
  ASSERT_NE(arc, nullptr);
  EXPECT_EQ(arc, one->FirstArc.get());
  EXPECT_EQ(arc->Target, two);
  EXPECT_EQ(arc->Weight, -3);
  EXPECT_EQ(arc->Style, DefaultArcStyle);
  EXPECT_EQ(arc->Width, 2);
  EXPECT_EQ(g.ArcWeight(two, one), -3);
  // A missing arc has weight Infinity, not 0, so it cannot be confused with a real arc of weight
  // 0.
  EXPECT_EQ(g.ArcWeight(one, g.AddVertex("3", 200, 0)), Infinity);
  // In an undirected graph the two arcs are one edge, so they are not recorded as an opposite
  // pair.
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
}

TEST_F(GraphModel, UndirectedAddEdgeInsertsTheReverseArcFirst) {
  Build(g, true, 2, {});
  g.InsertArc(V("1"), V("2"), 1);  // a half-present edge, which no edit leaves behind
  // AddEdge writes 2 to 1 with weight 7 first, then throws because 1 to 2 exists. The opposite
  // order would throw before the reverse arc was written, and its weight would read Infinity.
  EXPECT_THROW(g.AddEdge(V("1"), V("2"), 7), HIBA);
  EXPECT_EQ(g.ArcWeight(V("2"), V("1")), 7);
  EXPECT_EQ(g.ArcWeight(V("1"), V("2")), 1);
}

TEST_F(GraphModel, UndirectedDeleteEdgeRemovesBothArcs) {
  Build(g, true, 3, {{"1", "2", 1}, {"2", "3", 1}});
  // The ends are given in the opposite order to the one used when adding, since either order names
  // the same undirected edge.
  g.DeleteEdge(V("2"), V("1"));
  EXPECT_EQ(Lists(g), "1: 2:3 3:2");
}

TEST_F(GraphModel, OppositePairsFollowTheArcsOfADirectedGraph) {
  Build(g, false, 3, {{"1", "2", 1}});
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
  g.AddEdge(V("2"), V("1"), 1);
  // The pair appears when the second arc of the two is added and is stored in that arc's
  // direction, hence {2,1}. Contains finds it from either side.
  EXPECT_EQ(State(g).substr(State(g).find("pairs")), "pairs:{2,1} start:-");
  EXPECT_TRUE(g.OppositePairs.Contains(V("1"), V("2")));

  // Losing one of the two arcs is enough to drop the pair, although 2 to 1 itself remains.
  g.DeleteEdge(V("1"), V("2"));
  EXPECT_EQ(Lists(g), "1: 2:1 3:");
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
  g.DeleteEdge(V("2"), V("1"));
  EXPECT_TRUE(g.OppositePairs.IsEmpty());
}

TEST_F(GraphModel, DeletingEitherEndOfAnOppositePairRemovesThePair) {
  struct Case { const char* deleted; const char* rest; };
  // The pairs are stored as {2,1} and {3,1}. Deleting 1 matches the second end of both, and
  // deleting 2 matches the first end of one, so {3,1} must survive.
  for (const Case& c : {Case{"1", "2@200,100:; 3@300,100:; pairs: start:-"},
                        Case{"2", "1@100,100:3=1 ; 3@300,100:1=1 ; pairs:{3,1} start:-"}}) {
    Build(g, false, 3, {{"1", "2", 1}, {"2", "1", 1}, {"1", "3", 1}, {"3", "1", 1}});
    g.DeleteVertex(V(c.deleted));
    EXPECT_EQ(State(g), c.rest) << c.deleted;
    g.Clear();
  }
}

TEST_F(GraphModel, HasVerticesAcceptsTheSameVertexTwiceButNotStrangers) {
  Build(g, false, 2, {});
  TCsucs stranger;
  EXPECT_TRUE(g.HasVertices(V("1"), V("2")));
  EXPECT_TRUE(g.HasVertices(V("2"), V("2")));
  EXPECT_FALSE(g.HasVertices(V("1"), &stranger));
  // Two equal pointers are not enough: the vertex must still be found in the graph.
  EXPECT_FALSE(g.HasVertices(&stranger, &stranger));
  EXPECT_FALSE(g.HasVertices(nullptr, V("1")));
}

// ---- Hit tests ----

TEST_F(GraphModel, VertexAtIsStrictlyInsideTheCircle) {
  g.Init(false, false);
  TCsucs* const a = g.AddVertex("a", 100, 100);
  TCsucs* const b = g.AddVertex("b", 110, 100);
  struct Case { int32_t x, y; TCsucs* hit; };
  // A hit needs a squared distance below 400, the square of 20: (81,100) gives 361 and hits,
  // (88,84) gives 144 + 256 = 400 and misses. At (105,100) both circles contain the point at equal
  // distance, and the earlier vertex in the list is returned.
  for (const Case& c : {Case{100, 100, a}, Case{105, 100, a}, Case{80, 100, nullptr},
                        Case{81, 100, a}, Case{100, 120, nullptr}, Case{100, 119, a},
                        Case{88, 84, nullptr}, Case{130, 100, nullptr}, Case{129, 100, b},
                        Case{110, 120, nullptr},
                        Case{129, 101, b}}) {
    EXPECT_EQ(g.VertexAt({c.x, c.y}), c.hit) << c.x << "," << c.y;
  }
}

TEST_F(GraphModel, NearMeansCloserThanTheRootOfFiveRadii) {
  g.Init(false, false);
  TCsucs* const a = g.AddVertex("a", 0, 0);
  struct Case { int32_t x, y; bool near; };
  // The limit is a squared distance strictly below 2000, five times the square of 20. So 44 gives
  // 1936 and is near, 45 gives 2025 and is not, and (40,20) gives exactly 2000 and is not.
  for (const Case& c : {Case{44, 0, true}, Case{45, 0, false}, Case{0, -44, true},
                        Case{0, -45, false}, Case{31, 31, true}, Case{32, 32, false},
                        Case{40, 20, false}, Case{40, 19, true}}) {
    EXPECT_EQ(g.IsNearVertex({c.x, c.y}), c.near) << c.x << "," << c.y;
    // The second argument is the vertex to leave out, so with a single vertex nothing else can be
    // near.
    EXPECT_FALSE(g.IsNearOtherVertex({c.x, c.y}, a)) << c.x << "," << c.y;
  }
  g.AddVertex("b", 200, 0);
  EXPECT_TRUE(g.IsNearOtherVertex({30, 0}, g.FindVertex("b")));
  EXPECT_TRUE(g.IsNearOtherVertex({170, 0}, a));
  // With null nothing is left out, but the point is 100 away from both vertices.
  EXPECT_FALSE(g.IsNearOtherVertex({100, 0}, nullptr));
}

TEST_F(GraphModel, HitTestsAtFarApartCoordinatesDoNotOverflow) {
  g.Init(false, false);
  g.AddVertex("low", INT32_MIN, INT32_MIN);
  g.AddVertex("high", INT32_MAX, INT32_MAX);
  // Differences reach 2^32 - 1, which wraps to -1 in 32 bits and would look like a hit. From (0,0)
  // to "low" the squares add up to 2^62 + 2^62 = 2^63, one more than a signed 64-bit integer can
  // hold.
  for (const TPoint p : {TPoint{INT32_MAX, INT32_MIN}, TPoint{INT32_MIN, INT32_MAX}, TPoint{0, 0}}) {
    EXPECT_EQ(g.VertexAt(p), nullptr) << p.x << "," << p.y;
    EXPECT_FALSE(g.IsNearVertex(p)) << p.x << "," << p.y;
  }
  EXPECT_EQ(g.VertexAt({INT32_MIN + 19, INT32_MIN}), g.FindVertex("low"));
  EXPECT_TRUE(g.IsNearVertex({INT32_MAX - 44, INT32_MAX}));
  EXPECT_FALSE(g.IsNearOtherVertex({INT32_MAX, INT32_MAX}, g.FindVertex("high")));
}

// ---- Whole graph ----

TEST_F(GraphModel, CopyOfADirectedGraphHasEveryArcAndRebuildsTheOppositePairs) {
  TGrafAlap source;
  Build(source, false, 3, {{"1", "2", 5}, {"2", "1", 7}, {"3", "1", -2}});
  source.FirstVertex->Circle.X = 17;
  source.SetStartVertex(source.FindVertex("3"));

  // The target already has a vertex "1", so the result also shows that CopyFrom replaces the old
  // content rather than adding to it.
  Build(g, false, 1, {});
  g.CopyFrom(source);
  EXPECT_EQ(State(g), "1@17,100:2=5 ; 2@200,100:1=7 ; 3@300,100:1=-2 ; pairs:{2,1} start:3");
  // The start vertex must be the copy's own vertex 3. Keeping the source's pointer would leave it
  // dangling once the source is gone.
  EXPECT_EQ(g.StartVertex, V("3"));
  EXPECT_NE(V("1"), source.FindVertex("1"));
}

TEST_F(GraphModel, CopyOfAnUndirectedGraphHasEachEdgeOnceInTheSourcesListOrder) {
  TGrafAlap source;
  Build(source, true, 3, {{"2", "3", 4}, {"1", "3", 6}});
  g.Init(true, false);
  g.CopyFrom(source);
  // Copying edge by edge in the walk's order would give vertex 3 the list (1, 2).
  EXPECT_EQ(Lists(source), "1:3 2:3 3:2,1");
  EXPECT_EQ(State(g), "1@100,100:3=6 ; 2@200,100:3=4 ; 3@300,100:2=4 1=6 ; pairs: start:-");
  EXPECT_EQ(g.StartVertex, nullptr);
}

TEST_F(GraphModel, CopyTakesDefaultsForEverythingButStructureWeightsAndStart) {
  TGrafAlap source;
  Build(source, false, 2, {{"1", "2", 3}});
  TCsucs* const s1 = source.FindVertex("1");
  TCsucs* const s2 = source.FindVertex("2");
  source.SetAllStyles(BlackStyle, RedArcStyle, 5);
  s2->D = 11;
  s2->Pi = s1;
  s2->FirstNumber = 4;
  s2->SecondNumber = 6;
  // NextArc, Pi and Row refer to records of the source, so taking them over would tie the copy to
  // another graph's memory.
  s1->NextArc = s1->FirstArc.get();
  s1->Row.Add(s1, s2, 3);
  source.Pass = 8;
  source.SeenEdges.Add(s1, s2, Infinity);

  g.Init(false, false);
  g.CopyFrom(source);
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    EXPECT_EQ(v->Style, WhiteStyle) << v->Label;
    EXPECT_EQ(v->D, 0) << v->Label;
    EXPECT_EQ(v->Pi, nullptr) << v->Label;
    EXPECT_EQ(v->FirstNumber, 0) << v->Label;
    EXPECT_EQ(v->SecondNumber, 0) << v->Label;
    EXPECT_EQ(v->NextArc, nullptr) << v->Label;
    EXPECT_TRUE(v->Row.IsEmpty()) << v->Label;
  }
  EXPECT_EQ(ArcOf(g, "1", "2")->Style, DefaultArcStyle);
  EXPECT_EQ(ArcOf(g, "1", "2")->Width, 2);
  EXPECT_EQ(ArcOf(g, "1", "2")->Weight, 3);
  EXPECT_EQ(g.GetPass(), -1);
  EXPECT_TRUE(g.SeenEdges.IsEmpty());
}

TEST_F(GraphModel, TransposeReversesEveryArcInListOrder) {
  Build(g, false, 3, {{"1", "2", 4}, {"1", "3", 5}, {"2", "3", 6}});
  g.SetAllArcStyles(RedArcStyle, 7);
  g.Transpose();
  // Reversed arcs are appended as the old lists are walked, so vertex 3 gets the arc to 1 before
  // the arc to 2. Each keeps its weight, while style and width return to the defaults.
  EXPECT_EQ(Lists(g), "1: 2:1 3:1,2");
  EXPECT_EQ(State(g), "1@100,100:; 2@200,100:1=4 ; 3@300,100:1=5 2=6 ; pairs: start:-");
  for (const char* from : {"2", "3"}) {
    for (const TEl* a = V(from)->FirstArc.get(); a; a = a->Next.get()) {
      EXPECT_EQ(a->Style, DefaultArcStyle);
      EXPECT_EQ(a->Width, 2);
    }
  }
}

TEST_F(GraphModel, TransposeKeepsOppositePairsWithTheirWeights) {
  Build(g, false, 3, {{"1", "2", 5}, {"2", "1", 7}, {"3", "2", 1}});
  g.SetAllArcStyles(GreenArcStyle, 4);
  g.Transpose();
  // The arcs of an opposite pair stay where they are with their own weights, so 1 to 2 is still 5
  // and 2 to 1 still 7. Only the single arc 3 to 2 turns round, yet the pair's styles are reset
  // too.
  EXPECT_EQ(State(g), "1@100,100:2=5 ; 2@200,100:1=7 3=1 ; 3@300,100:; pairs:{2,1} start:-");
  EXPECT_EQ(ArcOf(g, "1", "2")->Style, DefaultArcStyle);
  EXPECT_EQ(ArcOf(g, "2", "1")->Width, 2);
}

TEST_F(GraphModel, TransposeLeavesAnUndirectedGraphAlone) {
  Build(g, true, 3, {{"1", "2", 5}, {"3", "1", 2}});
  g.SetArcStyle(V("1"), V("2"), FuchsiaArcStyle, 4);
  const std::string before = State(g);
  g.Transpose();
  EXPECT_EQ(State(g), before);
  // State does not show styles, so they are checked here: unlike the directed case, an undirected
  // transpose must not reset them.
  EXPECT_EQ(ArcOf(g, "2", "1")->Style, FuchsiaArcStyle);
  EXPECT_EQ(ArcOf(g, "2", "1")->Width, 4);
  EXPECT_EQ(ArcOf(g, "1", "3")->Style, DefaultArcStyle);
}

// ---- Long lists are freed one record at a time ----

constexpr int kLongList = 200000;

TEST(LongGraph, ManyVerticesAndAVertexWithManyArcsAreFreedWithoutRecursion) {
  auto g = std::make_unique<TGrafAlap>();
  g->Init(false, false);
  TCsucs* const hub = g->AddVertex("hub", 0, 0);
  TCsucs* last = hub;
  for (int k = 1; k < kLongList; ++k) {
    // Linking by hand passes by AddVertex, which refuses a repeated label, so these vertices can
    // all keep their default one.
    last->Next = std::make_unique<TCsucs>();
    last = last->Next.get();
  }
  hub->FirstArc = std::make_unique<TEl>();
  TEl* arc = hub->FirstArc.get();
  for (int k = 1; k < kLongList; ++k) {
    arc->Next = std::make_unique<TEl>();
    arc = arc->Next.get();
    // All these arcs lead to the same vertex, which AddEdge would refuse as duplicates.
    arc->Target = last;
  }
  EXPECT_EQ(g->VertexCount(), kLongList);
  // Destroys the graph inside the test, freeing both the long vertex list and the hub's long arc
  // list. There is no further assertion: reaching the end is the result.
  g.reset();
}

TEST(LongGraph, InitOfALongGraphFreesItWithoutRecursion) {
  TGrafAlap g;
  g.Init(true, false);
  TCsucs* last = g.AddVertex("1", 0, 0);
  for (int k = 1; k < kLongList; ++k) {
    last->Next = std::make_unique<TCsucs>();
    last = last->Next.get();
  }
  // Here the old list is released by a second Init rather than by the destructor, a separate path
  // that must also work record by record.
  g.Init(true, false);
  EXPECT_EQ(g.VertexCount(), 0);
}

TEST(LongGraph, DeletingAVertexWithManyArcsFreesThemWithoutRecursion) {
  TGrafAlap g;
  g.Init(false, false);
  TCsucs* const hub = g.AddVertex("hub", 0, 0);
  TCsucs* const leaf = g.AddVertex("leaf", 100, 0);
  hub->FirstArc = std::make_unique<TEl>();
  TEl* arc = hub->FirstArc.get();
  arc->Target = leaf;
  for (int k = 1; k < kLongList; ++k) {
    arc->Next = std::make_unique<TEl>();
    arc = arc->Next.get();
    arc->Target = leaf;
  }
  // The graph lives on, so the arcs are freed by removing their vertex. The leaf they all point to
  // must remain.
  g.DeleteVertex(hub);
  EXPECT_EQ(Lists(g), "leaf:");
}

}  // namespace
}  // namespace zendolo
