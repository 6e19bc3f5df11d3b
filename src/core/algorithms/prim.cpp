#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"
#include "text/step_line.h"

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

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; {a1} startcsúcs szürke lett, d[{1}] = 0.");
constexpr auto kNoneLighter = cp1250::Text(
    u8"{A1} csúcs a legkisebb d értékű szürke csúcs (d[{1}] = {2}): fekete lett, a fához került; egyik éle sem "
    u8"könnyebb a szomszédja eddigi d értékénél.");
constexpr auto kOneLighter = cp1250::Text(
    u8"{A1} csúcs a legkisebb d értékű szürke csúcs (d[{1}] = {2}): fekete lett, a fához került; {a3} él könnyebb: "
    u8"{4}, pi[{5}] := {1}, és {a5} csúcs szürke.");
constexpr auto kLighter = cp1250::Text(
    u8"{A1} csúcs a legkisebb d értékű szürke csúcs (d[{1}] = {2}): fekete lett, a fához került; könnyebb élei "
    u8"mentén {3}; e csúcsok szürkék, pi értékük {1}.");
constexpr auto kEnd = cp1250::Text(
    u8"Nincs több szürke csúcs: a futás véget ért; irányítatlan gráfban a pi élei minimális feszítőfát adnak.");
}  // namespace lines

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

std::vector<Lowered> TGraf::PrimStep(TCsucs* u) {
  std::vector<Lowered> lowered;
  SetAllArcStyles(DefaultArcStyle, 2);
  Set(u->Style, BlackStyle);
  ReportLines({kArcs});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v)) continue;
    ReportLines({kCompare});
    if (v->D <= a->Weight) continue;
    ReportLines({kImprove});
    lowered.push_back({u, v, v->D, a->Weight});
    Set(v->D, a->Weight);
    Set(v->Pi, u);
    Set(v->Style, GreyStyle);
    SetArcStyle(u, v, GreenArcStyle, 4);
  }
  return lowered;
}

void TGraf::StartPrim() {
  PrimInit();
  WriteHeadings(true);
  ReportLines({kInit, kSource});
  SetStepLine(FillLine(lines::kStart, {StartVertex->Label}));
}

bool TGraf::TickPrim() {
  TCsucs* const u = MinDVertex(GreyStyle);
  if (!u) {
    SetStepLine(lines::kEnd.str());
    return false;
  }
  ReportLines({kLoop, kMinimum});
  const std::vector<Lowered> lowered = PrimStep(u);
  AppendRows();
  const std::string d = DistanceText(u->D);
  if (lowered.empty()) {
    SetStepLine(FillLine(lines::kNoneLighter, {u->Label, d}));
  } else if (lowered.size() == 1) {
    const Lowered& l = lowered.front();
    SetStepLine(FillLine(lines::kOneLighter, {u->Label, d, ArcText(*u, *l.to), LoweredText(l), l.to->Label}));
  } else {
    SetStepLine(FillLine(lines::kLighter, {u->Label, d, LoweredList(lowered)}));
  }
  return true;
}

std::optional<TGraf::PickForecast> TGraf::PrimForecast() const {
  const TCsucs* const u = MinDVertex(GreyStyle);
  if (!u) return std::nullopt;
  return PickForecast{{u}, kReason1.str() + DistanceText(u->D) + kReason2.str()};
}

}  // namespace zendolo
