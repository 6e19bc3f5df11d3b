#include <array>
#include <cstdint>

#include "algorithms/graf.h"
#include "graph/distance.h"
#include "text/convert.h"

namespace zendolo {

namespace {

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

}  // namespace

void TGraf::KruskalInit() {
  TwoNumbers = false;
  uint32_t p = 0;
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get(), ++p) {
    v->Style = KruskalColour(p);
    v->FirstNumber = StrToInt(v->Label);
    v->D = Infinity;
    v->Pi = nullptr;
  }
  SetAllArcStyles(DefaultArcStyle, 2);
}

TEl* TGraf::CheapestArc(TCsucs** source) const {
  TEl* best = nullptr;
  TCsucs* bestSource = nullptr;
  for (TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    for (TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      if (!SameArcStyle(a->Style, DefaultArcStyle)) continue;
      if (!best || a->Weight < best->Weight) {
        best = a;
        bestSource = u;
      }
    }
  }
  if (source) *source = bestSource;
  return best;
}

void TGraf::KruskalStep(TCsucs* u, TCsucs* v) {
  if (SameVertexStyle(u->Style, v->Style)) {
    SetArcStyle(u, v, RedArcStyle, 6);
    return;
  }
  SetArcStyle(u, v, BlueArcStyle, 4);
  v->Pi = u;
  // Copies: the walk recolours v itself.
  const TCsucsStilus joined = v->Style;
  const TCsucsStilus joining = u->Style;
  ReplaceVertexStyle(joined, joining);
  RenumberFirst(v->FirstNumber, u->FirstNumber);
}

void TGraf::StartKruskal() {
  KruskalInit();
  WriteHeadings(false);
}

bool TGraf::TickKruskal() {
  TCsucs* source = nullptr;
  TEl* const arc = CheapestArc(&source);
  if (!arc) return false;
  KruskalStep(source, arc->Target);
  Controls.PiList().Append(PiRow());
  return true;
}

}  // namespace zendolo
