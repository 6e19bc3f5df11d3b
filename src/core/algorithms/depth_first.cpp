/*
 * Performs depth-first search in single steps, with an explicit stack and a NextArc cursor in each
 * vertex instead of recursion, so a run can pause between two arcs. After Init, a caller pushes a
 * root whenever Stack is empty and otherwise calls Advance on its top, which examines one arc or
 * finishes the vertex. The returned Move tells the caller what happened, and Forecast reads the
 * same stack, cursors and colours to name the vertex about to turn grey.
 */
#include "algorithms/depth_first.h"

#include "algorithms/graf.h"
#include "graph/distance.h"
#include "text/cp1250.h"
#include "text/pseudocode.h"

namespace zendolo::depth_first {

namespace {

constexpr auto kTreeArcReason1 = cp1250::Text(u8"A verem tetején álló ");
constexpr auto kTreeArcReason2 =
    cp1250::Text(u8" csúcs következő, még meg nem vizsgált éle ebbe a fehér csúcsba vezet, így ez lesz szürke.");
constexpr auto kRootReason =
    cp1250::Text(u8"A verem üres, ezért a csúcsok sorrendjében első fehér csúcs lesz az új gyökér.");

/// What the two-pass algorithms' first passes say alike, one sentence a line.
constexpr auto kLines = cp1250::Text(
    u8"A verem üres, ezért {a1} csúcs, az első fehér, új gyökér lett: szürke lett, és a verembe került.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fehér csúcsba vezet: {a3} csúcs szürke lett, "
    u8"pi[{3}] := {1}, és a verembe került.\n"
    u8"{A1} csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.");

/// The sentences by number.
enum Said : int32_t { kNewRoot = 1, kTreeArc, kFinishedOntoStack2 };
static_assert(PseudocodeLineCount(kLines) == kFinishedOntoStack2);

void MarkEdgeSeen(TGraf& g, TCsucs* u, TCsucs* v) {
  // Stored in both directions, so the edge is recognised from either end. The weight is a mere
  // filler, as ExamineArc asks only whether the pair is present.
  g.SeenEdges.Add(u, v, Infinity);
  g.SeenEdges.Add(v, u, Infinity);
}

void FinishVertex(TGraf& g, TCsucs* u, TVerem* finished) {
  g.Set(u->Style, BlackStyle);
  // Adds in unsigned arithmetic, where passing the largest value wraps round instead of being
  // undefined as signed overflow is.
  g.SecondCounter = static_cast<int32_t>(static_cast<uint32_t>(g.SecondCounter) + 1U);
  g.Set(u->SecondNumber, g.SecondCounter);
  // The vertex finished last ends up on top: if c, b and a finish in that order, taking them off
  // gives a, b, c.
  if (finished) g.Push(*finished, u);
  // Pop takes no vertex, so u must be the top of Stack.
  g.Pop(g.Stack);
}

/// Classifies and colours the arc u→v.
Move ExamineArc(TGraf& g, TCsucs* u, TCsucs* v) {
  if (SameVertexStyle(v->Style, WhiteStyle)) {
    g.Set(v->Style, GreyStyle);
    g.Set(v->Pi, u);
    g.IncFirstCounter();
    g.Set(v->FirstNumber, g.FirstCounter);
    g.Push(g.Stack, v);
    g.SetArcStyle(u, v, BlueArcStyle, 3);
    // Without this, an undirected tree edge would be met again from the child and drawn red. After
    // a discovers b, b's arc back to a is found in SeenEdges and left alone.
    MarkEdgeSeen(g, u, v);
    return Move::kTreeArc;
  }
  if (!g.Undirected) {
    // Vertices are grey exactly while they are on Stack, so a grey target is u itself or an
    // ancestor, and the arc closes a directed cycle.
    if (SameVertexStyle(v->Style, GreyStyle)) {
      g.SetArcStyle(u, v, RedArcStyle, 3);
      return Move::kBackArc;
    }
    // The target is black here, and the discovery numbers tell the two remaining kinds apart: from
    // u = 1 to v = 3 the arc leads forward to a descendant (fuchsia), from u = 5 to v = 3 it
    // crosses to an earlier finished part (green).
    g.SetArcStyle(u, v, v->FirstNumber > u->FirstNumber ? FuchsiaArcStyle : GreenArcStyle, 3);
  } else if (g.SeenEdges.Contains(u, v)) {
    return Move::kSeenEdge;
  } else {
    g.SetArcStyle(u, v, RedArcStyle, 3);
    MarkEdgeSeen(g, u, v);
  }
  return Move::kOtherArc;
}

}  // namespace

void Init(TGraf& g) {
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    g.Set(v->D, Infinity);
    g.Set(v->Pi, nullptr);
    // Sets the cursor back to the first arc; Advance moves it along as the search goes.
    g.Set(v->NextArc, v->FirstArc.get());
    g.Set(v->FirstNumber, 0);
    g.Set(v->SecondNumber, 0);
  }
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.FirstCounter = 0;
  g.SecondCounter = 0;
  g.ClearStack(g.Stack);
  g.SeenEdges.Clear();
  g.TwoNumbers = true;
}

bool StepOrdered(TGraf& g, TCsucs* u) { return Advance(g, u, &g.Stack2) != Move::kBackArc; }

void PushRoot(TGraf& g, TCsucs* w) {
  g.Push(g.Stack, w);
  g.Set(w->Style, GreyStyle);
  g.IncFirstCounter();
  g.Set(w->FirstNumber, g.FirstCounter);
}

bool PushWhiteRoot(TGraf& g) {
  TCsucs* const w = g.FindVertexByStyle(WhiteStyle);
  if (w) PushRoot(g, w);
  return w != nullptr;
}

Move Advance(TGraf& g, TCsucs* u, TVerem* finished) {
  TEl* const a = u->NextArc;
  if (!a) {
    FinishVertex(g, u, finished);
    return Move::kFinish;
  }
  const Move move = ExamineArc(g, u, a->Target);
  // Moves on whatever the arc turned out to be, so no arc is examined twice and a null cursor
  // means u is ready to finish.
  g.Set(u->NextArc, a->Next.get());
  return move;
}

void SayNewRoot(TGraf& g, const TCsucs& w) { g.Say(kLines, kNewRoot, {w.Label}); }

void SayTreeArc(TGraf& g, const TCsucs& u, const NextArc& next) {
  g.Say(kLines, kTreeArc, {u.Label, next.text, next.target ? next.target->Label : std::string()});
}

void SayFinishedOntoStack2(TGraf& g, const TCsucs& u) { g.Say(kLines, kFinishedOntoStack2, {u.Label}); }

void AppendLines(LineSink& sink, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) sink.Append(line);
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  if (!g.Stack.IsEmpty()) {
    const TCsucs* const u = g.Stack.Top();
    const TEl* const a = u->NextArc;
    // A step that finishes the vertex or meets a target already reached turns nothing grey, so it
    // has no forecast.
    if (!a || !SameVertexStyle(a->Target->Style, WhiteStyle)) return std::nullopt;
    return PickForecast{{a->Target}, kTreeArcReason1.str() + u->Label + kTreeArcReason2.str()};
  }
  const TCsucs* const w = g.FindVertexByStyle(WhiteStyle);
  if (!w) return std::nullopt;
  return PickForecast{{w}, kRootReason.str()};
}

}  // namespace zendolo::depth_first
