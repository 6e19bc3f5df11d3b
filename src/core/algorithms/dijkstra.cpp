#include "algorithms/dijkstra.h"

#include "algorithms/graf.h"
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

constexpr auto kReason1 = cp1250::Text(u8"A nem befejezett (fehér) csúcsok közül ennek a legkisebb a d értéke (");
constexpr auto kReason2 = cp1250::Text(u8"), egyenlők közül az elsőé.");

/// d as the reasons write it.
std::string DistanceText(int32_t d) { return d == Infinity ? cp1250::Text(u8"végtelen").str() : IntToStr(d); }

void Step(TGraf& g, TCsucs* u) {
  g.SetAllArcStyles(DefaultArcStyle, 2);
  g.ReportLines({dijkstra::kArcs, dijkstra::kFinish});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v)) continue;
    g.ReportLines({dijkstra::kCompare});
    const int32_t through = AddDist(u->D, a->Weight);
    if (through < v->D) {
      g.ReportLines({dijkstra::kRelax});
      g.Set(v->D, through);
      g.Set(v->FirstNumber, through);
      g.Set(v->Pi, u);
      g.SetArcStyle(u, v, GreenArcStyle, 4);
    }
  }
  g.Set(u->Style, BlackStyle);
}

}  // namespace

std::string_view Pseudocode() { return dijkstra::kPseudocode; }

void Start(TGraf& g) {
  InitSingleSource(g);
  g.WriteHeadings(true);
  g.ReportLines({dijkstra::kInit, dijkstra::kSource});
}

bool Tick(TGraf& g) {
  TCsucs* const u = MinDVertex(g, WhiteStyle);
  if (!u) return false;
  g.ReportLines({dijkstra::kLoop, dijkstra::kMinimum});
  Step(g, u);
  g.AppendRows();
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  const TCsucs* const u = MinDVertex(g, WhiteStyle);
  if (!u) return std::nullopt;
  return PickForecast{{u}, dijkstra::kReason1.str() + DistanceText(u->D) + dijkstra::kReason2.str()};
}

}  // namespace zendolo::dijkstra
