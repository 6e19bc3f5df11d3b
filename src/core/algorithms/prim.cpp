#include "algorithms/prim.h"

#include "algorithms/graf.h"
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

void Init(TGraf& g) {
  g.TwoNumbers = true;
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(g.FirstVertex.get(), false);
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.StartVertex->D = 0;
  g.StartVertex->Style = GreyStyle;
}

void Step(TGraf& g, TCsucs* u) {
  g.SetAllArcStyles(DefaultArcStyle, 2);
  g.Set(u->Style, BlackStyle);
  g.ReportLines({kArcs});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v)) continue;
    g.ReportLines({kCompare});
    if (v->D <= a->Weight) continue;
    g.ReportLines({kImprove});
    g.Set(v->D, a->Weight);
    g.Set(v->Pi, u);
    g.Set(v->Style, GreyStyle);
    g.SetArcStyle(u, v, GreenArcStyle, 4);
  }
}

}  // namespace

std::string_view Pseudocode() { return kPseudocode; }

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(true);
  g.ReportLines({kInit, kSource});
}

bool Tick(TGraf& g) {
  TCsucs* const u = MinDVertex(g, GreyStyle);
  if (!u) return false;
  g.ReportLines({kLoop, kMinimum});
  Step(g, u);
  g.AppendRows();
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  const TCsucs* const u = MinDVertex(g, GreyStyle);
  if (!u) return std::nullopt;
  const std::string d = u->D == Infinity ? cp1250::Text(u8"végtelen").str() : IntToStr(u->D);
  return PickForecast{{u}, kReason1.str() + d + kReason2.str()};
}

}  // namespace zendolo::prim
