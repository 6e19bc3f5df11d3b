/*
 * Builds two results on the shared depth-first step: a topological order and the strongly
 * connected components. Both runs keep their place in Phase and do one small step per tick. Their
 * first pass pushes finished vertices onto Stack2, so the vertex finished last is on top. The
 * topological run then writes that stack out from the top, unless a back arc has ended it; the
 * component run transposes the graph, takes its roots from that stack, and colours the trees of
 * the second pass. Stack2 must therefore survive from one pass to the next.
 */
#include <initializer_list>
#include <string_view>
#include <vector>

#include "algorithms/component_colours.h"
#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/convert.h"
#include "text/pseudocode.h"
#include "text/step_line.h"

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
  // kEnd is not reported by the ticks below: StepAlgorithm lights the last line when a tick
  // returns false.
  kInit = 1, kLoop, kStackEmpty, kRoot, kTop, kNextArc, kWhite, kDiscover, kGrey, kBackArc, kFinish, kDag,
  kOrderLoop, kWriteVertex, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárással keres "
    u8"visszaélt.");
constexpr auto kRoot = cp1250::Text(
    u8"A verem üres, ezért {a1} csúcs, az első fehér, új gyökér lett: szürke lett, és a verembe került.");
constexpr auto kTreeArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fehér csúcsba vezet: {a3} csúcs szürke lett, "
    u8"pi[{3}] := {1}, és a verembe került.");
constexpr auto kBlackTarget = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fekete csúcsba vezet: ez nem visszaél, a keresés "
    u8"folytatódik.");
constexpr auto kBackArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, szürke csúcsba vezet: ez visszaél, a gráfban irányított "
    u8"kör van, tehát nem DAG, és a futás véget ért.");
constexpr auto kFinish = cp1250::Text(
    u8"{A1} csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.");
constexpr auto kDag = cp1250::Text(
    u8"A verem üres, nincs több fehér csúcs, és visszaélt nem találtunk: a gráf DAG, a sorrend a 2. verem "
    u8"kiírva.");
constexpr auto kWriteVertex =
    cp1250::Text(u8"{A1} csúcs kikerült a 2. verem tetejéről, és a sorrend végére került.");
constexpr auto kEnd = cp1250::Text(
    u8"A 2. verem kiürült: a sorrend kész, benne minden él előrébb álló csúcsból hátrébb állóba mutat.");
}  // namespace lines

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

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárás, a befejezett "
    u8"csúcsok a 2. verembe kerülnek.");
// The first pass says its roots, tree arcs and finishes as topological order does.
constexpr auto kReachedTarget = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, nem fehér csúcsba vezet: a keresés folytatódik.");
constexpr auto kTranspose = cp1250::Text(
    u8"Az első menet véget ért: a gráfot transzponáltuk, minden csúcs újra fehér, és a második menet a 2. verem "
    u8"sorrendjében választ gyökeret.");
constexpr auto kSecondTreeArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fehér csúcsba vezet: {a3} csúcs szürke lett, "
    u8"pi[{3}] := {1}, a verembe került, és {a1} csúcs komponensébe tartozik.");
constexpr auto kFinishSecond = cp1250::Text(
    u8"{A1} csúcsnak nincs több meg nem vizsgált éle: fekete lett, és kikerült a veremből.");
constexpr auto kTakeRoot = cp1250::Text(
    u8"A verem üres, ezért {a1} csúcs kikerült a 2. verem tetejéről; még fehér, így új gyökér lett: szürke lett, "
    u8"a verembe került, és új komponenst kezd.");
constexpr auto kTakeReached = cp1250::Text(
    u8"A verem üres, ezért {a1} csúcs kikerült a 2. verem tetejéről; már nem fehér, így nem kezd új fát.");
constexpr auto kSecondDone = cp1250::Text(
    u8"A 2. verem kiürült: a második menet véget ért, és minden fája egy erősen összefüggő komponens.");
constexpr auto kEnd = cp1250::Text(
    u8"A második menet fáinak csúcsai egy-egy közös színt kaptak: a gráfnak {1} erősen összefüggő komponense "
    u8"van.");
}  // namespace lines

}  // namespace components

}  // namespace

std::string_view TGraf::TopologicalOrderPseudocode() { return topological::kPseudocode; }
std::string_view TGraf::StrongComponentsPseudocode() { return components::kPseudocode; }

// False means the step met a back arc, which in a directed graph closes a directed cycle.
bool TGraf::DfsStepOrdered(TCsucs* u) { return DfsAdvance(u, &Stack2) != DepthFirstMove::kBackArc; }

// Needs the pi values of the second pass and its vertices still black. From a black vertex it
// walks up pi to the root, painting as it goes; where it meets an ancestor that already has a
// colour, that colour is replaced throughout by the new one, so branches of one tree merge. Take
// root A with children B and C, listed B, C, A: B and A get colour 0, then C gets colour 1 and
// finds A in 0, so B and A turn to 1 as well.
int32_t TGraf::ColourComponents() {
  uint32_t t = 0;
  for (TCsucs* s = FirstVertex.get(); s; s = s->Next.get()) {
    if (!SameVertexStyle(s->Style, BlackStyle)) continue;
    const TCsucsStilus colour = ComponentColour(t++);
    Set(s->Style, colour);
    for (TCsucs* x = s->Pi; x; x = x->Pi) {
      // A copy: the replacement rewrites x's own style while it walks the list.
      const TCsucsStilus earlier = x->Style;
      // Black means not painted yet, so there is no colour to merge; replacing black would paint
      // the vertices of other trees too.
      if (!SameVertexStyle(earlier, BlackStyle)) ReplaceVertexStyle(earlier, colour);
      Set(x->Style, colour);
    }
  }
  // A walk may recolour a tree coloured before it, so count what is left.
  std::vector<TCsucsStilus> colours;
  // Counts the distinct styles in the list: in the example two colours were handed out but one is
  // left, so the result is 1. An empty graph gives 0.
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    bool known = false;
    for (const TCsucsStilus& c : colours) known = known || SameVertexStyle(c, v->Style);
    if (!known) colours.push_back(v->Style);
  }
  return static_cast<int32_t>(colours.size());
}

void TGraf::StartTopologicalOrder() {
  // Refused before DfsInit, and before StartAlgorithm sets Finished to false, so the run does not
  // begin.
  if (Undirected) throw HIBA(msg::kDagNeedsDirected);
  DfsInit();
  Phase = kAcyclicPass;
  AppendLines(Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, "",
                                  msg::kDagCheck1, msg::kDagCheck2, msg::kDagCheck3});
  ReportLines({topological::kInit});
  SetStepLine(topological::lines::kStart.str());
}

bool TGraf::TickTopologicalOrder() { return Phase == kAcyclicPass ? TickAcyclicPass() : TickWriteOrder(); }

std::optional<TGraf::PickForecast> TGraf::TopologicalOrderForecast() const {
  return Phase == kAcyclicPass ? DepthFirstForecast() : std::nullopt;
}

// One step of the cycle search. False, which ends the run, comes back solely for a back arc;
// running out of vertices moves on to the writing phase and returns true.
bool TGraf::TickAcyclicPass() {
  using namespace topological;
  LineSink& pi = Controls.PiList();
  if (Stack.IsEmpty()) {
    if (PushWhiteRoot()) {
      ReportLines({kLoop, kStackEmpty, kRoot});
      SetStepLine(FillLine(lines::kRoot, {Stack.Top()->Label}));
      return true;
    }
    // The closing blank line is the one TickWriteOrder extends with labels, so it has to stay
    // last.
    AppendLines(pi, {msg::kDag, "", msg::kOrder, msg::kOrderFromStack2, ""});
    Phase = kWriteOrder;
    ReportLines({kDag});
    SetStepLine(lines::kDag.str());
    return true;
  }
  ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
  TCsucs* const u = Stack.Top();
  const NextArc arc = NextArcOf(*u);
  switch (DfsAdvance(u, &Stack2)) {
    case DepthFirstMove::kTreeArc:
      ReportLines({kWhite, kDiscover});
      SetStepLine(FillLine(lines::kTreeArc, {u->Label, arc.text, arc.target->Label}));
      return true;
    case DepthFirstMove::kOtherArc:
    case DepthFirstMove::kSeenEdge:
      ReportLines({kWhite, kGrey});
      SetStepLine(FillLine(lines::kBlackTarget, {u->Label, arc.text}));
      return true;
    case DepthFirstMove::kFinish:
      ReportLines({kFinish});
      SetStepLine(FillLine(lines::kFinish, {u->Label}));
      return true;
    case DepthFirstMove::kBackArc: break;
  }
  ReportLines({kWhite, kGrey, kBackArc});
  SetStepLine(FillLine(lines::kBackArc, {u->Label, arc.text}));
  AppendLines(pi, {"", msg::kNotDag, msg::kEnd});
  return false;
}

// Moves one vertex from Stack2 to the end of the order. In a graph without cycles a vertex
// finishes after everything it has arcs to, so popping puts the tail of an arc before its head.
// With arcs from A to B and A to C, the vertices may finish B, C, A and are then written A, C, B.
bool TGraf::TickWriteOrder() {
  if (Stack2.IsEmpty()) {
    SetStepLine(topological::lines::kEnd.str());
    return false;
  }
  ReportLines({topological::kOrderLoop, topological::kWriteVertex});
  const TCsucs* const v = Pop(Stack2);
  SetStepLine(FillLine(topological::lines::kWriteVertex, {v->Label}));
  LineSink& pi = Controls.PiList();
  const std::string line = v->Label + ",";
  if (pi.Count() == 0) {
    pi.Append(line);
  } else {
    // Extends the last line in place, so it grows from blank to "A,", then "A,C,"; the last label
    // keeps its comma as well.
    ReplaceLastPiLine(pi.Line(pi.Count() - 1) + line);
  }
  return true;
}

void TGraf::StartStrongComponents() {
  DfsInit();
  Phase = kFirstPass;
  AppendLines(Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, ""});
  ReportLines({components::kInit});
  SetStepLine(components::lines::kStart.str());
}

// The two passes return true even on the tick that changes phase; just the colouring tick ends the
// run.
bool TGraf::TickStrongComponents() {
  switch (Phase) {
    case kFirstPass: TickFirstPass(); return true;
    case kSecondPass: TickSecondPass(); return true;
    default:
      AppendLines(Controls.PiList(), {msg::kColouring1, msg::kColouring2, msg::kColouring3,
                                      msg::kColouring4, msg::kColouring5});
      // Building this sentence does the colouring: ColourComponents paints the vertices and
      // returns the number to fill in.
      SetStepLine(FillLine(components::lines::kEnd, {IntToStr(ColourComponents())}));
      ReportLines({components::kEnd});
      return false;
  }
}

// With the stack empty in the second pass, the next tick pops Stack2. A white vertex there becomes
// the next root; one already reached is merely dropped, so there is no pick to forecast.
std::optional<TGraf::PickForecast> TGraf::StrongComponentsForecast() const {
  if (Phase == kFirstPass || (Phase == kSecondPass && !Stack.IsEmpty())) return DepthFirstForecast();
  if (Phase != kSecondPass || Stack2.IsEmpty()) return std::nullopt;
  const TCsucs* const v = FindVertex(Stack2.TopLabel());
  if (!v || !SameVertexStyle(v->Style, WhiteStyle)) return std::nullopt;
  return PickForecast{{v}, components::kSecondRootReason.str()};
}

// The same search as TickAcyclicPass, but a back arc does not stop it: a cycle just lies within
// one component.
void TGraf::TickFirstPass() {
  using namespace components;
  if (!Stack.IsEmpty()) {
    ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
    TCsucs* const u = Stack.Top();
    const NextArc arc = NextArcOf(*u);
    switch (DfsAdvance(u, &Stack2)) {
      case DepthFirstMove::kTreeArc:
        ReportLines({kWhite, kDiscover});
        SetStepLine(FillLine(topological::lines::kTreeArc, {u->Label, arc.text, arc.target->Label}));
        break;
      case DepthFirstMove::kFinish:
        ReportLines({kFinish});
        SetStepLine(FillLine(topological::lines::kFinish, {u->Label}));
        break;
      default:
        ReportLines({kWhite});
        SetStepLine(FillLine(lines::kReachedTarget, {u->Label, arc.text}));
        break;
    }
    return;
  }
  if (PushWhiteRoot()) {
    ReportLines({kLoop, kStackEmpty, kRoot});
    SetStepLine(FillLine(topological::lines::kRoot, {Stack.Top()->Label}));
    return;
  }
  AppendLines(Controls.PiList(), {msg::kSecondPass1, msg::kSecondPass2, msg::kSecondPass3, ""});
  // Reached once the stack is empty and no white vertex is left. DfsInit whitens the vertices and
  // resets pi for the second pass but must leave Stack2 filled, since that is where the roots come
  // from.
  TransposeKept();
  DfsInit();
  Phase = kSecondPass;
  ReportLines({kTranspose});
  SetStepLine(lines::kTranspose.str());
}

// A tree grown in the transposed graph from the top of Stack2 is one component. With arcs A to B,
// B to A and B to C, a first pass from A leaves A, B, C on Stack2 from the top down. In the
// transposed graph A reaches B; B is then popped as already reached; C has an arc to B alone,
// which is no longer white, so C stands by itself: two components.
void TGraf::TickSecondPass() {
  using namespace components;
  if (!Stack.IsEmpty()) {
    TCsucs* const u = Stack.Top();
    const NextArc arc = NextArcOf(*u);
    // No second stack this time: Stack2 is being emptied for roots and must not get the finished
    // vertices back.
    switch (DfsAdvance(u, nullptr)) {
      case DepthFirstMove::kTreeArc:
        SetStepLine(FillLine(lines::kSecondTreeArc, {u->Label, arc.text, arc.target->Label}));
        break;
      case DepthFirstMove::kFinish: SetStepLine(FillLine(lines::kFinishSecond, {u->Label})); break;
      default: SetStepLine(FillLine(lines::kReachedTarget, {u->Label, arc.text})); break;
    }
    ReportLines({kSecondLoop, kSecondStackEmpty, kSecondStep});
    return;
  }
  // Both stacks are empty, so the trees are complete; the colouring itself is left to the next
  // tick.
  if (Stack2.IsEmpty()) {
    Phase = kColouring;
    ReportLines({kSecondLoop});
    SetStepLine(lines::kSecondDone.str());
    return;
  }
  // The label is copied before Pop, as the sentence below still needs it.
  const std::string label = Stack2.TopLabel();
  TCsucs* const v = FindVertex(label);
  Pop(Stack2);
  const bool root = v && SameVertexStyle(v->Style, WhiteStyle);
  if (root) PushRoot(v);
  ReportLines({kSecondLoop, kSecondStackEmpty, kTakeRoot, kSecondRoot});
  SetStepLine(FillLine(root ? std::string_view(lines::kTakeRoot) : lines::kTakeReached, {label}));
}

}  // namespace zendolo
