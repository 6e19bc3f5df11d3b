#include <initializer_list>
#include <string_view>

#include "algorithms/component_colours.h"
#include "algorithms/graf.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo {

namespace {

void AppendLines(LineSink& sink, std::initializer_list<std::string_view> lines) {
  for (std::string_view line : lines) sink.Append(line);
}

namespace topological {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: szín[u] := fehér; pi[u] := NIL; V, V2 := üres verem\n"
    u8"amíg V nem üres vagy van fehér csúcs\n"
    u8"  ha V üres\n"
    u8"    akkor w := az első fehér csúcs; szín[w] := szürke; V-be w\n"
    u8"    különben u := V teteje\n"
    u8"      ha u-nak van még meg nem vizsgált (u, v) éle\n"
    u8"        akkor ha szín[v] = fehér\n"
    u8"          akkor szín[v] := szürke; pi[v] := u; V-be v\n"
    u8"          különben ha szín[v] = szürke\n"
    u8"            akkor (u, v) visszaél: „NEM DAG!!!”, vége\n"
    u8"        különben szín[u] := fekete; V2-be u; V-ből u\n"
    u8"„DAG”; a sorrend: a 2. verem kiírva\n"
    u8"amíg V2 nem üres\n"
    u8"  v := V2 teteje, amelyet kiveszünk V2-ből; a sorrend végére v\n"
    u8"vége");

/// The pseudocode's lines by number.
enum Line : int32_t {
  kInit = 1, kLoop, kStackEmpty, kRoot, kTop, kNextArc, kWhite, kDiscover, kGrey, kBackArc, kFinish, kDag,
  kOrderLoop, kWriteVertex, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

}  // namespace topological

namespace components {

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

}  // namespace components

}  // namespace

std::string_view TGraf::TopologicalOrderPseudocode() { return topological::kPseudocode; }
std::string_view TGraf::StrongComponentsPseudocode() { return components::kPseudocode; }

bool TGraf::DfsStepOrdered(TCsucs* u) { return DfsAdvance(u, &Stack2) != DepthFirstMove::kBackArc; }

void TGraf::ColourComponents() {
  uint32_t t = 0;
  for (TCsucs* s = FirstVertex.get(); s; s = s->Next.get()) {
    if (!SameVertexStyle(s->Style, BlackStyle)) continue;
    const TCsucsStilus colour = ComponentColour(t++);
    Set(s->Style, colour);
    for (TCsucs* x = s->Pi; x; x = x->Pi) {
      // A copy: the replacement rewrites x's own style while it walks the list.
      const TCsucsStilus earlier = x->Style;
      if (!SameVertexStyle(earlier, BlackStyle)) ReplaceVertexStyle(earlier, colour);
      Set(x->Style, colour);
    }
  }
}

void TGraf::StartTopologicalOrder() {
  if (Undirected) throw HIBA(msg::kDagNeedsDirected);
  DfsInit();
  Phase = kAcyclicPass;
  AppendLines(Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, "",
                                  msg::kDagCheck1, msg::kDagCheck2, msg::kDagCheck3});
  ReportLines({topological::kInit});
}

bool TGraf::TickTopologicalOrder() { return Phase == kAcyclicPass ? TickAcyclicPass() : TickWriteOrder(); }

std::optional<TGraf::PickForecast> TGraf::TopologicalOrderForecast() const {
  return Phase == kAcyclicPass ? DepthFirstForecast() : std::nullopt;
}

bool TGraf::TickAcyclicPass() {
  using namespace topological;
  LineSink& pi = Controls.PiList();
  if (Stack.IsEmpty()) {
    if (PushWhiteRoot()) {
      ReportLines({kLoop, kStackEmpty, kRoot});
      return true;
    }
    AppendLines(pi, {msg::kDag, "", msg::kOrder, msg::kOrderFromStack2, ""});
    Phase = kWriteOrder;
    ReportLines({kDag});
    return true;
  }
  ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
  switch (DfsAdvance(Stack.Top(), &Stack2)) {
    case DepthFirstMove::kTreeArc: ReportLines({kWhite, kDiscover}); return true;
    case DepthFirstMove::kOtherArc:
    case DepthFirstMove::kSeenEdge: ReportLines({kWhite, kGrey}); return true;
    case DepthFirstMove::kFinish: ReportLines({kFinish}); return true;
    case DepthFirstMove::kBackArc: break;
  }
  ReportLines({kWhite, kGrey, kBackArc});
  AppendLines(pi, {"", msg::kNotDag, msg::kEnd});
  return false;
}

bool TGraf::TickWriteOrder() {
  if (Stack2.IsEmpty()) return false;
  ReportLines({topological::kOrderLoop, topological::kWriteVertex});
  const TCsucs* const v = Pop(Stack2);
  LineSink& pi = Controls.PiList();
  const std::string line = v->Label + ",";
  if (pi.Count() == 0) {
    pi.Append(line);
  } else {
    ReplaceLastPiLine(pi.Line(pi.Count() - 1) + line);
  }
  return true;
}

void TGraf::StartStrongComponents() {
  DfsInit();
  Phase = kFirstPass;
  AppendLines(Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, ""});
  ReportLines({components::kInit});
}

bool TGraf::TickStrongComponents() {
  switch (Phase) {
    case kFirstPass: TickFirstPass(); return true;
    case kSecondPass: TickSecondPass(); return true;
    default:
      AppendLines(Controls.PiList(), {msg::kColouring1, msg::kColouring2, msg::kColouring3,
                                      msg::kColouring4, msg::kColouring5});
      ColourComponents();
      ReportLines({components::kEnd});
      return false;
  }
}

std::optional<TGraf::PickForecast> TGraf::StrongComponentsForecast() const {
  if (Phase == kFirstPass || (Phase == kSecondPass && !Stack.IsEmpty())) return DepthFirstForecast();
  if (Phase != kSecondPass || Stack2.IsEmpty()) return std::nullopt;
  const TCsucs* const v = FindVertex(Stack2.TopLabel());
  if (!v || !SameVertexStyle(v->Style, WhiteStyle)) return std::nullopt;
  return PickForecast{{v}, components::kSecondRootReason.str()};
}

void TGraf::TickFirstPass() {
  using namespace components;
  if (!Stack.IsEmpty()) {
    ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
    switch (DfsAdvance(Stack.Top(), &Stack2)) {
      case DepthFirstMove::kTreeArc: ReportLines({kWhite, kDiscover}); break;
      case DepthFirstMove::kFinish: ReportLines({kFinish}); break;
      default: ReportLines({kWhite}); break;
    }
    return;
  }
  if (PushWhiteRoot()) {
    ReportLines({kLoop, kStackEmpty, kRoot});
    return;
  }
  AppendLines(Controls.PiList(), {msg::kSecondPass1, msg::kSecondPass2, msg::kSecondPass3, ""});
  TransposeKept();
  DfsInit();
  Phase = kSecondPass;
  ReportLines({kTranspose});
}

void TGraf::TickSecondPass() {
  using namespace components;
  if (!Stack.IsEmpty()) {
    DfsStep(Stack.Top());
    ReportLines({kSecondLoop, kSecondStackEmpty, kSecondStep});
    return;
  }
  if (Stack2.IsEmpty()) {
    Phase = kColouring;
    ReportLines({kSecondLoop});
    return;
  }
  TCsucs* const v = FindVertex(Stack2.TopLabel());
  Pop(Stack2);
  if (v && SameVertexStyle(v->Style, WhiteStyle)) PushRoot(v);
  ReportLines({kSecondLoop, kSecondStackEmpty, kTakeRoot, kSecondRoot});
}

}  // namespace zendolo
