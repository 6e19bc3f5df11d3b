#include "algorithms/graf.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo {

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

}  // namespace

std::string_view TGraf::PrimPseudocode() { return kPseudocode; }

void TGraf::PrimInit() {
  TwoNumbers = true;
  if (!StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(FirstVertex.get(), false);
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  StartVertex->D = 0;
  StartVertex->Style = GreyStyle;
}

void TGraf::PrimStep(TCsucs* u) {
  SetAllArcStyles(DefaultArcStyle, 2);
  Set(u->Style, BlackStyle);
  ReportLines({kArcs});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v)) continue;
    ReportLines({kCompare});
    if (v->D <= a->Weight) continue;
    ReportLines({kImprove});
    Set(v->D, a->Weight);
    Set(v->Pi, u);
    Set(v->Style, GreyStyle);
    SetArcStyle(u, v, GreenArcStyle, 4);
  }
}

void TGraf::StartPrim() {
  PrimInit();
  WriteHeadings(true);
  ReportLines({kInit, kSource});
}

bool TGraf::TickPrim() {
  TCsucs* const u = MinDVertex(GreyStyle);
  if (!u) return false;
  ReportLines({kLoop, kMinimum});
  PrimStep(u);
  AppendRows();
  return true;
}

std::optional<TGraf::PickForecast> TGraf::PrimForecast() const {
  const TCsucs* const u = MinDVertex(GreyStyle);
  if (!u) return std::nullopt;
  const std::string d = u->D == Infinity ? cp1250::Text(u8"végtelen").str() : IntToStr(u->D);
  return PickForecast{{u}, kReason1.str() + d + kReason2.str()};
}

}  // namespace zendolo
