/*
 * Finds shortest paths from the start vertex with Dijkstra's algorithm, finishing one vertex per
 * tick. Tick takes the white vertex with the least D, and Step tries to lower D along its arcs,
 * then blackens it. Colour tells how far the run has got: white vertices are still to be finished,
 * black ones are left alone. The distances Step lowered decide which sentence is said. Forecast
 * makes the same choice as the coming tick without changing the graph.
 */
#include "algorithms/dijkstra.h"

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/pseudocode.h"

namespace zendolo::dijkstra {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: d[u] := végtelen; pi[u] := NIL; szín[u] := fehér\n"
    u8"d[s] := 0\n"
    u8"amíg van fehér (nem befejezett) csúcs\n"
    u8"  u := a fehér csúcsok közül a legkisebb d értékű\n"
    u8"  minden (u, v) élre, ha v nem fekete\n"
    u8"    ha d[u] + w(u, v) < d[v]\n"
    u8"      akkor d[v] := d[u] + w(u, v); pi[v] := u\n"
    u8"  szín[u] := fekete (befejezett)\n"
    u8"kész: nemnegatív súlyok esetén d[v] az s-ből v-be vezető legrövidebb út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kSource, kLoop, kMinimum, kArcs, kCompare, kRelax, kFinish, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

// The two halves go round the distance: a D of 7 gives "(7)".
constexpr auto kReason1 = cp1250::Text(u8"A nem befejezett (fehér) csúcsok közül ennek a legkisebb a d értéke (");
constexpr auto kReason2 = cp1250::Text(u8"), egyenlők közül az elsőé.");

/// What each start and step says, one sentence a line.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; {a1} startcsúcsra d[{1}] = 0.\n"
    u8"{A1} csúcs a legkisebb d értékű fehér csúcs (d[{1}] = {2}): fekete, vagyis befejezett lett; egyik éle "
    u8"mentén sem csökkent d.\n"
    u8"{A1} csúcs a legkisebb d értékű fehér csúcs (d[{1}] = {2}): fekete, vagyis befejezett lett; közelítés {a3} "
    u8"élen: {4}, pi[{5}] := {1}.\n"
    u8"{A1} csúcs a legkisebb d értékű fehér csúcs (d[{1}] = {2}): fekete, vagyis befejezett lett; közelítés az "
    u8"élein: {3}; e csúcsok pi értéke {1} lett.\n"
    u8"Nincs több fehér csúcs: a futás véget ért; nemnegatív súlyok esetén d[v] a startcsúcsból v-be vezető "
    u8"legrövidebb út hossza.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kNoneLowered, kOneLowered, kLowered, kEnded };
static_assert(PseudocodeLineCount(kLines) == kEnded);

/// Returns the distances it lowered, in the order of u's arcs.
std::vector<Lowered> Step(TGraf& g, TCsucs* u) {
  std::vector<Lowered> lowered;
  // Drops the previous step's marks, so green shows this step's improvements alone.
  g.SetAllArcStyles(DefaultArcStyle, 2);
  g.ReportLines({dijkstra::kArcs, dijkstra::kFinish});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    // A finished distance is taken as final, which holds for weights that are not negative.
    if (IsBlack(*v)) continue;
    g.ReportLines({dijkstra::kCompare});
    // u->D may be Infinity, when the vertices left cannot be reached, so the sum goes through
    // AddDist.
    const int32_t through = AddDist(u->D, a->Weight);
    // Equal distances keep the earlier pi. With d[u] = 3 and weight 4, a d[v] of 9 drops to 7,
    // while a d[v] of 7 stays.
    if (through < v->D) {
      g.ReportLines({dijkstra::kRelax});
      // Must come before the Set below, since it stores the old distance.
      lowered.push_back({u, v, v->D, through});
      g.Set(v->D, through);
      g.Set(v->FirstNumber, through);
      g.Set(v->Pi, u);
      g.SetArcStyle(u, v, GreenArcStyle, 4);
    }
  }
  // Each tick that finds a vertex blackens it, so n vertices take n ticks and one more to end.
  g.Set(u->Style, BlackStyle);
  return lowered;
}

}  // namespace

std::string_view Pseudocode() { return dijkstra::kPseudocode; }

void Start(TGraf& g) {
  InitSingleSource(g);
  g.WriteHeadings(true);
  g.ReportLines({dijkstra::kInit, dijkstra::kSource});
  // Needs a start vertex: its label is read here.
  g.Say(kLines, kStarted, {g.StartVertex->Label});
}

bool Tick(TGraf& g) {
  TCsucs* const u = MinDVertex(g, WhiteStyle);
  if (!u) {
    g.Say(kLines, kEnded);
    return false;
  }
  g.ReportLines({dijkstra::kLoop, dijkstra::kMinimum});
  const std::vector<Lowered> lowered = Step(g, u);
  // Comes after Step, so the rows show the lowered values.
  g.AppendRows();
  const std::string d = DistanceText(u->D);
  if (lowered.empty()) {
    g.Say(kLines, kNoneLowered, {u->Label, d});
  } else if (lowered.size() == 1) {
    const Lowered& l = lowered.front();
    g.Say(kLines, kOneLowered, {u->Label, d, ArcText(*u, *l.to), LoweredText(l), l.to->Label});
  } else {
    g.Say(kLines, kLowered, {u->Label, d, LoweredList(lowered)});
  }
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  const TCsucs* const u = MinDVertex(g, WhiteStyle);
  if (!u) return std::nullopt;
  return PickForecast{{u}, dijkstra::kReason1.str() + DistanceText(u->D) + dijkstra::kReason2.str()};
}

}  // namespace zendolo::dijkstra
