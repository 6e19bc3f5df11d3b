#include "algorithms/bfs.h"

#include "algorithms/graf.h"
#include "graph/distance.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::bfs {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: szín[u] := fehér; d[u] := végtelen; pi[u] := NIL\n"
    u8"szín[s] := szürke; d[s] := 0; Q := (s)\n"
    u8"amíg Q nem üres\n"
    u8"  u := Q eleje, amelyet kiveszünk Q-ból\n"
    u8"  minden (u, v) élre\n"
    u8"    ha szín[v] = fehér\n"
    u8"      akkor szín[v] := szürke; d[v] := d[u] + 1; pi[v] := u; Q végére v\n"
    u8"  szín[u] := fekete\n"
    u8"kész: d[v] a legkevesebb élű s-v út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kSource, kLoop, kDequeue, kArcs, kWhite, kDiscover, kFinish, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kReason = cp1250::Text(
    u8"Ez a csúcs áll a sor elején, és a szélességi bejárás mindig a sor elejéről veszi ki a következő csúcsot.");

void Init(TGraf& g) {
  g.TwoNumbers = true;
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    v->D = Infinity;
    v->Pi = nullptr;
    v->FirstNumber = -1;
    v->SecondNumber = -1;
  }
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.StartVertex->D = 0;
  g.StartVertex->Style = GreyStyle;
  g.StartVertex->SecondNumber = 0;
  g.StartVertex->FirstNumber = 1;
  g.Queue.Clear();
  g.Queue.Enqueue(g.StartVertex);
  g.FirstCounter = 1;
}

void Step(TGraf& g, TCsucs* u) {
  g.SetAllArcStyles(DefaultArcStyle, 2);
  g.ReportLines({bfs::kArcs, bfs::kFinish});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    g.ReportLines({bfs::kWhite});
    if (!SameVertexStyle(v->Style, WhiteStyle)) continue;
    g.ReportLines({bfs::kDiscover});
    g.Set(v->D, AddDist(u->D, 1));
    g.Set(v->Pi, u);
    g.Set(v->Style, GreyStyle);
    g.IncFirstCounter();
    g.Set(v->FirstNumber, g.FirstCounter);
    g.Set(v->SecondNumber, v->D);
    g.SetArcStyle(u, v, GreenArcStyle, 4);
    g.Enqueue(v);
  }
  g.Set(u->Style, BlackStyle);
}

}  // namespace

std::string_view Pseudocode() { return bfs::kPseudocode; }

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(true);
  g.ReportLines({bfs::kInit, bfs::kSource});
}

bool Tick(TGraf& g) {
  if (g.Queue.IsEmpty()) return false;
  g.ReportLines({bfs::kLoop, bfs::kDequeue});
  Step(g, g.Dequeue());
  g.AppendRows();
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  if (g.Queue.IsEmpty()) return std::nullopt;
  return PickForecast{{g.Queue.Items().front()}, bfs::kReason.str()};
}

}  // namespace zendolo::bfs
