/*
 * Grows a minimum spanning tree from the start vertex, one vertex a step. Colours carry the state:
 * white is not yet reached, grey is reached but outside the tree, black is in the tree, and D
 * holds the lightest arc found so far from the tree to the vertex. Start leaves the start vertex
 * as the only grey one. Each Tick takes the grey vertex with the smallest D, blackens it and lets
 * Step lower the D of its neighbours, which turns them grey. The run ends when no grey vertex is
 * left.
 */
#include "algorithms/prim.h"

#include <vector>

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::prim {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: d[u] := végtelen; pi[u] := NIL; szín[u] := fehér\n"
    u8"d[s] := 0; szín[s] := szürke\n"
    u8"amíg van szürke csúcs\n"
    u8"  u := a szürke csúcsok közül a legkisebb d értékű; szín[u] := fekete\n"
    u8"  minden (u, v) élre, ha v nem fekete\n"
    u8"    ha w(u, v) < d[v]\n"
    u8"      akkor d[v] := w(u, v); pi[v] := u; szín[v] := szürke\n"
    u8"kész: irányítatlan gráfban a pi élei minimális feszítőfát adnak");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kSource, kLoop, kMinimum, kArcs, kCompare, kImprove, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kReason1 =
    cp1250::Text(u8"A fához még nem tartozó szürke csúcsok közül ennek a legkisebb a d értéke (");
constexpr auto kReason2 =
    cp1250::Text(u8"), vagyis ez köthető a fához a legkönnyebb éllel; egyenlők közül az elsőé.");

/// What each start and step says, one sentence a line.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; {a1} startcsúcs szürke lett, d[{1}] = 0.\n"
    u8"{A1} csúcs a legkisebb d értékű szürke csúcs (d[{1}] = {2}): fekete lett, a fához került; egyik éle sem "
    u8"könnyebb a szomszédja eddigi d értékénél.\n"
    u8"{A1} csúcs a legkisebb d értékű szürke csúcs (d[{1}] = {2}): fekete lett, a fához került; {a3} él "
    u8"könnyebb: {4}, pi[{5}] := {1}, és {a5} csúcs szürke.\n"
    u8"{A1} csúcs a legkisebb d értékű szürke csúcs (d[{1}] = {2}): fekete lett, a fához került; könnyebb élei "
    u8"mentén {3}; e csúcsok szürkék, pi értékük {1}.\n"
    u8"Nincs több szürke csúcs: a futás véget ért; irányítatlan gráfban a pi élei minimális feszítőfát adnak.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kNoneLighter, kOneLighter, kLighter, kEnded };
static_assert(PseudocodeLineCount(kLines) == kEnded);

void Init(TGraf& g) {
  g.TwoNumbers = true;
  // Thrown before the distances and styles are touched, and before StartVertex is dereferenced
  // below.
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(g.FirstVertex.get(), false);
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.StartVertex->D = 0;
  g.StartVertex->Style = GreyStyle;
}

/// Returns the distances it lowered, in the order of u's arcs.
std::vector<Lowered> Step(TGraf& g, TCsucs* u) {
  std::vector<Lowered> lowered;
  g.SetAllArcStyles(DefaultArcStyle, 2);
  // Blackened before the loop, so an arc from u to itself is skipped by the IsBlack test.
  g.Set(u->Style, BlackStyle);
  g.ReportLines({kArcs});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    // A vertex already in the tree must keep its parent, or the tree built so far would change.
    if (IsBlack(*v)) continue;
    g.ReportLines({kCompare});
    // The arc's weight alone is compared, not a path length: with d[u] = 5, weight 3 and d[v] = 4,
    // d[v] becomes 3. An equal weight keeps the earlier parent.
    if (v->D <= a->Weight) continue;
    g.ReportLines({kImprove});
    // Recorded before the Set calls because it needs the old d of v.
    lowered.push_back({u, v, v->D, a->Weight});
    g.Set(v->D, a->Weight);
    g.Set(v->Pi, u);
    g.Set(v->Style, GreyStyle);
    g.SetArcStyle(u, v, GreenArcStyle, 4);
  }
  return lowered;
}

}  // namespace

std::string_view Pseudocode() { return kPseudocode; }

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(true);
  g.ReportLines({kInit, kSource});
  g.Say(kLines, kStarted, {g.StartVertex->Label});
}

bool Tick(TGraf& g) {
  TCsucs* const u = MinDVertex(g, GreyStyle);
  // White vertices may remain here. They cannot be reached from the start vertex and keep D at
  // Infinity, so the tree spans only the reachable part.
  if (!u) {
    g.Say(kLines, kEnded);
    return false;
  }
  g.ReportLines({kLoop, kMinimum});
  const std::vector<Lowered> lowered = Step(g, u);
  g.AppendRows();
  // Step skips black vertices, u among them, so this is still the value u was picked by.
  const std::string d = DistanceText(u->D);
  if (lowered.empty()) {
    g.Say(kLines, kNoneLighter, {u->Label, d});
  } else if (lowered.size() == 1) {
    const Lowered& l = lowered.front();
    g.Say(kLines, kOneLighter, {u->Label, d, ArcText(*u, *l.to), LoweredText(l), l.to->Label});
  } else {
    g.Say(kLines, kLighter, {u->Label, d, LoweredList(lowered)});
  }
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  const TCsucs* const u = MinDVertex(g, GreyStyle);
  if (!u) return std::nullopt;
  return PickForecast{{u}, kReason1.str() + DistanceText(u->D) + kReason2.str()};
}

}  // namespace zendolo::prim
