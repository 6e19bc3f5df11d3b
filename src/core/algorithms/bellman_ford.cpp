#include "algorithms/bellman_ford.h"

#include "algorithms/graf.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "text/cp1250.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::bellman_ford {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: d[u] := végtelen; pi[u] := NIL\n"
    u8"d[s] := 0; menet := 1\n"
    u8"amíg menet < n\n"
    u8"  minden (u, v) élre\n"
    u8"    ha d[u] + w(u, v) < d[v]\n"
    u8"      akkor d[v] := d[u] + w(u, v); pi[v] := u\n"
    u8"  menet := menet + 1\n"
    u8"ellenőrzés: minden (u, v) élre\n"
    u8"  ha d[u] + w(u, v) < d[v]\n"
    u8"    akkor kiír: „Negatív kör!”; az ellenőrzés véget ér\n"
    u8"kész: ha nem talált negatív kört, d[v] a legrövidebb út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t {
  kInit = 1, kSource, kLoop, kArcs, kCompare, kRelax, kNextPass, kCheck, kCheckCompare, kNegativeCycle, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

void Init(TGraf& g) {
  InitSingleSource(g);
  g.Pass = 1;
}

/// One more walk of the arcs in pass order: the first arc that would still
/// lower a distance shows a negative cycle reachable from the start, is
/// drawn red and "Negatív kör!" goes to d.
void Check(TGraf& g) {
  g.ReportLines({bellman_ford::kCheck});
  for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      g.ReportLines({bellman_ford::kCheckCompare});
      if (AddDist(u->D, a->Weight) < a->Target->D) {
        g.ReportLines({bellman_ford::kNegativeCycle});
        g.Controls.DList().Append(msg::kNegativeCycle);
        g.SetArcStyle(u, a->Target, RedArcStyle, 4);
        return;
      }
    }
  }
}

}  // namespace

std::string_view Pseudocode() { return bellman_ford::kPseudocode; }

void Pass(TGraf& g) {
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.ReportLines({bellman_ford::kArcs, bellman_ford::kNextPass});
  for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      TCsucs* const v = a->Target;
      g.ReportLines({bellman_ford::kCompare});
      const int32_t through = AddDist(u->D, a->Weight);
      if (through < v->D) {
        g.ReportLines({bellman_ford::kRelax});
        g.Set(v->D, through);
        g.Set(v->FirstNumber, through);
        g.Set(v->Pi, u);
        g.Set(v->Style, GreyStyle);
        g.SetArcStyle(u, v, GreenArcStyle, 4);
      }
    }
  }
  g.Pass = Succ(g.Pass);
}

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(true);
  g.ReportLines({bellman_ford::kInit, bellman_ford::kSource});
}

bool Tick(TGraf& g) {
  if (g.Pass >= g.VertexCount()) {
    g.SetAllVertexStyles(WhiteStyle);
    Check(g);
    return false;
  }
  g.ReportLines({bellman_ford::kLoop});
  Pass(g);
  g.AppendRows();
  return true;
}

}  // namespace zendolo::bellman_ford
