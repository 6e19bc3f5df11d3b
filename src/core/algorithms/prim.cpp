#include "algorithms/graf.h"
#include "algorithms/vertex_state.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {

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
  u->Style = BlackStyle;
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    if (IsBlack(*v) || v->D <= a->Weight) continue;
    v->D = a->Weight;
    v->Pi = u;
    v->Style = GreyStyle;
    SetArcStyle(u, v, GreenArcStyle, 4);
  }
}

void TGraf::StartPrim() {
  PrimInit();
  WriteHeadings(true);
}

bool TGraf::TickPrim() {
  TCsucs* const u = MinDVertex(GreyStyle);
  if (!u) return false;
  PrimStep(u);
  AppendRows();
  return true;
}

}  // namespace zendolo
