/*
 * Grows a minimum spanning forest arc by arc, with the whole state of the run held in the graph:
 * equal vertex styles mean the same component, and an arc in the default style is still undecided.
 * Start resets both. Each Tick asks CheapestArc for the lightest undecided arc and hands it to
 * Step, which compares the end vertices' styles and either merges the two components or rejects
 * the arc. Tick returns false once no undecided arc is left. Forecast repeats the search and the
 * comparison without changing the graph.
 */
#include "algorithms/kruskal.h"

#include <array>
#include <cstdint>

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/pseudocode.h"

namespace zendolo::kruskal {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden csúcs külön komponens (saját szín és szám); minden él eldöntetlen\n"
    u8"amíg van eldöntetlen él\n"
    u8"  (u, v) := a legkisebb súlyú eldöntetlen él (egyenlők közül az első)\n"
    u8"  ha u és v különböző komponensben van\n"
    u8"    akkor (u, v) a fába kerül (kék); pi[v] := u; v komponense u-éba olvad\n"
    u8"    különben (u, v) kört zárna: elvetjük (piros)\n"
    u8"kész: a kék élek minimális feszítőerdőt adnak");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kLoop, kCheapest, kCompare, kJoin, kReject, kEnd };
// Only the number of lines is checked. Swapping two lines of the text still compiles, but then
// ReportLines would point at the wrong one.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kReason1 = cp1250::Text(u8"Ez a legkisebb súlyú (");
constexpr auto kReason2 = cp1250::Text(u8") eldöntetlen él, egyenlők közül az első, és ");
constexpr auto kJoinsReason = cp1250::Text(u8"két különböző komponenst köt össze, így bekerül a fába.");
constexpr auto kRejectReason =
    cp1250::Text(u8"két végpontja már egy komponensben van, így kört zárna: nem kerül be a fába.");

/// What each start and step says, one sentence a line.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs külön komponens, saját színnel és számmal; minden él eldöntetlen.\n"
    u8"{A1} él (súlya {2}) a legkisebb súlyú eldöntetlen él, és két különböző komponenst köt össze: a fába került "
    u8"(kék), pi[{4}] := {3}, és {a4} csúcs komponense {a3} csúcséba olvadt.\n"
    u8"{A1} él (súlya {2}) a legkisebb súlyú eldöntetlen él, de két végpontja már egy komponensben van, így kört "
    u8"zárna: elvetettük (piros).\n"
    u8"Nincs több eldöntetlen él: a futás véget ért, a kék élek minimális feszítőerdőt adnak.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kJoined, kRejected, kEnded };
// The placeholders count the values given to Say from 1. For kJoined these are the arc, the
// weight, u's label and v's label, so pi[{4}] := {3} reads as v's parent becoming u.
static_assert(PseudocodeLineCount(kLines) == kEnded);

/// The start colours of Kruskal's components, handed out by vertex position.
constexpr std::array<TCsucsStilus, 15> KruskalColours{{
    ComponentPalette[7],   // lime
    GreyStyle,
    BlackStyle,
    WhiteStyle,
    ComponentPalette[6],   // maroon
    ComponentPalette[0],   // green
    ComponentPalette[1],   // yellow
    ComponentPalette[9],   // purple
    ComponentPalette[8],   // olive
    ComponentPalette[11],  // aqua
    ComponentPalette[2],   // blue
    ComponentPalette[3],   // fuchsia
    ComponentPalette[4],   // teal
    ComponentPalette[10],  // silver
    ComponentPalette[5],   // navy
}};

/// The colour of the vertex at position p (from 0).
constexpr TCsucsStilus KruskalColour(uint32_t p) { return RoundShiftedStyle(KruskalColours, p); }

/// Decides the arc u→v of that weight.
void Step(TGraf& g, TCsucs* u, TCsucs* v, int32_t weight) {
  g.ReportLines({kCompare});
  if (SameVertexStyle(u->Style, v->Style)) {
    // Any style but the default takes the arc out of CheapestArc's search, so a rejected arc is
    // not picked again and the run can end.
    g.SetArcStyle(u, v, RedArcStyle, 6);
    g.ReportLines({kReject});
    g.Say(kLines, kRejected, {ArcText(*u, *v), weight});
    return;
  }
  g.SetArcStyle(u, v, BlueArcStyle, 4);
  g.ReportLines({kJoin});
  g.Set(v->Pi, u);
  // Copies: the walk recolours v itself.
  const TCsucsStilus joined = v->Style;
  const TCsucsStilus joining = u->Style;
  g.ReplaceVertexStyle(joined, joining);
  // The number shown merges along with the colour: joining a component numbered 5 to one numbered
  // 2 turns the fives into 2.
  g.RenumberFirst(v->FirstNumber, u->FirstNumber);
  g.Say(kLines, kJoined, {ArcText(*u, *v), weight, u->Label, v->Label});
}

}  // namespace

void Init(TGraf& g) {
  g.TwoNumbers = false;
  uint32_t p = 0;
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get(), ++p) {
    v->Style = KruskalColour(p);
    v->FirstNumber = StrToInt(v->Label);
    v->D = Infinity;
    v->Pi = nullptr;
  }
  // The default style is what CheapestArc takes for undecided, so arcs still coloured by an
  // earlier run would be skipped without this.
  g.SetAllArcStyles(DefaultArcStyle, 2);
}

TEl* CheapestArc(const TGraf& g, TCsucs** source) {
  TEl* best = nullptr;
  TCsucs* bestSource = nullptr;
  for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    for (TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      if (!SameArcStyle(a->Style, DefaultArcStyle)) continue;
      // The strict comparison keeps the first of equal weights: of 4, 2, 2 in list order the
      // second arc wins.
      if (!best || a->Weight < best->Weight) {
        best = a;
        bestSource = u;
      }
    }
  }
  if (source) *source = bestSource;
  return best;
}

std::string_view Pseudocode() { return kPseudocode; }

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(false);
  g.ReportLines({kInit});
  g.Say(kLines, kStarted);
}

bool Tick(TGraf& g) {
  TCsucs* source = nullptr;
  TEl* const arc = CheapestArc(g, &source);
  if (!arc) {
    g.Say(kLines, kEnded);
    return false;
  }
  g.ReportLines({kLoop, kCheapest});
  Step(g, source, arc->Target, arc->Weight);
  // Appended after Step so that the row already shows the new parent. D stays at Infinity through
  // the run, so only the pi list grows.
  g.Controls.PiList().Append(g.PiRow());
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  TCsucs* source = nullptr;
  const TEl* const arc = CheapestArc(g, &source);
  if (!arc) return std::nullopt;
  // The same style test as in Step, so the forecast agrees with the next Tick as long as the graph
  // is not changed in between.
  const bool joins = !SameVertexStyle(source->Style, arc->Target->Style);
  return PickForecast{{nullptr, source, arc->Target, joins},
                      kReason1.str() + IntToStr(arc->Weight) + kReason2.str() +
                          (joins ? kJoinsReason.str() : kRejectReason.str())};
}

}  // namespace zendolo::kruskal
