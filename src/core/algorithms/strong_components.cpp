#include "algorithms/strong_components.h"

#include "algorithms/component_colours.h"
#include "algorithms/depth_first.h"
#include "algorithms/graf.h"
#include "text/cp1250.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::components {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: szín[u] := fehér; pi[u] := NIL; V, V2 := üres verem\n"
    u8"amíg V nem üres vagy van fehér csúcs\n"
    u8"  ha V üres\n"
    u8"    akkor w := az első fehér csúcs; szín[w] := szürke; V-be w\n"
    u8"    különben u := V teteje\n"
    u8"      ha u-nak van még meg nem vizsgált (u, v) éle\n"
    u8"        akkor ha szín[v] = fehér\n"
    u8"          akkor szín[v] := szürke; pi[v] := u; V-be v\n"
    u8"        különben szín[u] := fekete; V2-be u; V-ből u\n"
    u8"G := G transzponáltja; minden u csúcsra: szín[u] := fehér; pi[u] := NIL\n"
    u8"amíg V nem üres vagy V2 nem üres\n"
    u8"  ha V üres\n"
    u8"    akkor w := V2 teteje, amelyet kiveszünk V2-ből\n"
    u8"          ha szín[w] = fehér akkor szín[w] := szürke; V-be w\n"
    u8"    különben u := V teteje; mélységi lépés u-ból, mint fent, de V2 nélkül\n"
    u8"a 2. menet minden fájának csúcsai egy-egy közös színt kapnak");

/// The pseudocode's lines by number.
enum Line : int32_t {
  kInit = 1, kLoop, kStackEmpty, kRoot, kTop, kNextArc, kWhite, kDiscover, kFinish, kTranspose, kSecondLoop,
  kSecondStackEmpty, kTakeRoot, kSecondRoot, kSecondStep, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kSecondRootReason = cp1250::Text(
    u8"A verem üres, a 2. verem tetején álló csúcs pedig még fehér, ezért ez lesz az új gyökér.");

using depth_first::AppendLines;
using depth_first::Move;
using enum DepthFirstPhase;

void ColourComponents(TGraf& g) {
  uint32_t t = 0;
  for (TCsucs* s = g.FirstVertex.get(); s; s = s->Next.get()) {
    if (!SameVertexStyle(s->Style, BlackStyle)) continue;
    const TCsucsStilus colour = ComponentColour(t++);
    g.Set(s->Style, colour);
    for (TCsucs* x = s->Pi; x; x = x->Pi) {
      // A copy: the replacement rewrites x's own style while it walks the list.
      const TCsucsStilus earlier = x->Style;
      if (!SameVertexStyle(earlier, BlackStyle)) g.ReplaceVertexStyle(earlier, colour);
      g.Set(x->Style, colour);
    }
  }
}

void TickFirstPass(TGraf& g) {
  if (!g.Stack.IsEmpty()) {
    g.ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
    switch (depth_first::Advance(g, g.Stack.Top(), &g.Stack2)) {
      case Move::kTreeArc: g.ReportLines({kWhite, kDiscover}); break;
      case Move::kFinish: g.ReportLines({kFinish}); break;
      default: g.ReportLines({kWhite}); break;
    }
    return;
  }
  if (depth_first::PushWhiteRoot(g)) {
    g.ReportLines({kLoop, kStackEmpty, kRoot});
    return;
  }
  AppendLines(g.Controls.PiList(), {msg::kSecondPass1, msg::kSecondPass2, msg::kSecondPass3, ""});
  g.TransposeKept();
  depth_first::Init(g);
  g.Phase = kSecondPass;
  g.ReportLines({kTranspose});
}

void TickSecondPass(TGraf& g) {
  if (!g.Stack.IsEmpty()) {
    depth_first::Step(g, g.Stack.Top());
    g.ReportLines({kSecondLoop, kSecondStackEmpty, kSecondStep});
    return;
  }
  if (g.Stack2.IsEmpty()) {
    g.Phase = kColouring;
    g.ReportLines({kSecondLoop});
    return;
  }
  TCsucs* const v = g.FindVertex(g.Stack2.TopLabel());
  g.Pop(g.Stack2);
  if (v && SameVertexStyle(v->Style, WhiteStyle)) depth_first::PushRoot(g, v);
  g.ReportLines({kSecondLoop, kSecondStackEmpty, kTakeRoot, kSecondRoot});
}

}  // namespace

std::string_view Pseudocode() { return components::kPseudocode; }

void Start(TGraf& g) {
  depth_first::Init(g);
  g.Phase = kFirstPass;
  AppendLines(g.Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, ""});
  g.ReportLines({components::kInit});
}

bool Tick(TGraf& g) {
  switch (g.Phase) {
    case kFirstPass: TickFirstPass(g); return true;
    case kSecondPass: TickSecondPass(g); return true;
    default:
      AppendLines(g.Controls.PiList(), {msg::kColouring1, msg::kColouring2, msg::kColouring3,
                                        msg::kColouring4, msg::kColouring5});
      ColourComponents(g);
      g.ReportLines({components::kEnd});
      return false;
  }
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  if (g.Phase == kFirstPass || (g.Phase == kSecondPass && !g.Stack.IsEmpty())) return depth_first::Forecast(g);
  if (g.Phase != kSecondPass || g.Stack2.IsEmpty()) return std::nullopt;
  const TCsucs* const v = g.FindVertex(g.Stack2.TopLabel());
  if (!v || !SameVertexStyle(v->Style, WhiteStyle)) return std::nullopt;
  return PickForecast{{v}, components::kSecondRootReason.str()};
}

}  // namespace zendolo::components
