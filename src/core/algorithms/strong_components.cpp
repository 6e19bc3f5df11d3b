/*
 * Finds strongly connected components with two depth-first passes, one small step per Tick. Start
 * prepares the first pass, which stacks finished vertices on Stack2; then the graph is transposed
 * and the second pass takes its roots from Stack2, so that each tree it grows is one component.
 * The last Tick colours the trees along their Pi links and returns false. Progress lives in
 * g.Phase, the two stacks and the vertex styles, and each Tick also reports its pseudocode lines
 * and says a sentence.
 */
#include "algorithms/strong_components.h"

#include <string>
#include <vector>

#include "algorithms/component_colours.h"
#include "algorithms/depth_first.h"
#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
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
  // Must follow the order of kPseudocode's lines; the assertion below compares only their number,
  // so a swapped pair would highlight the wrong line unnoticed.
  kInit = 1, kLoop, kStackEmpty, kRoot, kTop, kNextArc, kWhite, kDiscover, kFinish, kTranspose, kSecondLoop,
  kSecondStackEmpty, kTakeRoot, kSecondRoot, kSecondStep, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kSecondRootReason = cp1250::Text(
    u8"A verem üres, a 2. verem tetején álló csúcs pedig még fehér, ezért ez lesz az új gyökér.");

/// What each start and step says, one sentence a line; the first pass's
/// roots, tree arcs and finishes say depth_first's sentences.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárás, a befejezett "
    u8"csúcsok a 2. verembe kerülnek.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, nem fehér csúcsba vezet: a keresés folytatódik.\n"
    u8"Az első menet véget ért: a gráfot transzponáltuk, minden csúcs újra fehér, és a második menet a 2. verem "
    u8"sorrendjében választ gyökeret.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fehér csúcsba vezet: {a3} csúcs szürke lett, "
    u8"pi[{3}] := {1}, a verembe került, és {a1} csúcs komponensébe tartozik.\n"
    u8"{A1} csúcsnak nincs több meg nem vizsgált éle: fekete lett, és kikerült a veremből.\n"
    u8"A verem üres, ezért {a1} csúcs kikerült a 2. verem tetejéről; még fehér, így új gyökér lett: szürke lett, "
    u8"a verembe került, és új komponenst kezd.\n"
    u8"A verem üres, ezért {a1} csúcs kikerült a 2. verem tetejéről; már nem fehér, így nem kezd új fát.\n"
    u8"A 2. verem kiürült: a második menet véget ért, és minden fája egy erősen összefüggő komponens.\n"
    u8"A második menet fáinak csúcsai egy-egy közös színt kaptak: a gráfnak {1} erősen összefüggő komponense "
    u8"van.");

/// The sentences by number.
enum Said : int32_t {
  kStarted = 1, kReachedTarget, kTransposed, kSecondTreeArc, kSecondFinished, kTookRoot, kTookReached,
  kSecondDone, kEnded
};
static_assert(PseudocodeLineCount(kLines) == kEnded);

using depth_first::AppendLines;
using depth_first::Move;
using enum DepthFirstPhase;

/// Returns the number of colours the components got.
int32_t ColourComponents(TGraf& g) {
  // Each vertex still black takes a new colour up its Pi chain, and an ancestor's earlier colour
  // is replaced everywhere, which joins the branches of a tree. For root 1 with children 2 and 3,
  // visited in that order, colour 0 on 1 gives way to colour 1 on 1 and 2, then to colour 2 on all
  // three: three colours drawn, one component counted.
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
  // A walk may recolour a tree coloured before it, so count what is left.
  std::vector<TCsucsStilus> colours;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    bool known = false;
    for (const TCsucsStilus& c : colours) known = known || SameVertexStyle(c, v->Style);
    if (!known) colours.push_back(v->Style);
  }
  return static_cast<int32_t>(colours.size());
}

void TickFirstPass(TGraf& g) {
  if (!g.Stack.IsEmpty()) {
    g.ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
    TCsucs* const u = g.Stack.Top();
    // Taken before Advance moves u past this arc, because the sentences below still describe it.
    const NextArc next = NextArcOf(*u);
    // Passing Stack2 collects the vertices as they finish, so the one finished last ends on top
    // and becomes the second pass's first root.
    switch (depth_first::Advance(g, u, &g.Stack2)) {
      case Move::kTreeArc:
        g.ReportLines({kWhite, kDiscover});
        depth_first::SayTreeArc(g, *u, next);
        break;
      case Move::kFinish:
        g.ReportLines({kFinish});
        depth_first::SayFinishedOntoStack2(g, *u);
        break;
      default:
        g.ReportLines({kWhite});
        g.Say(kLines, kReachedTarget, {u->Label, next.text});
        break;
    }
    return;
  }
  if (depth_first::PushWhiteRoot(g)) {
    g.ReportLines({kLoop, kStackEmpty, kRoot});
    depth_first::SayNewRoot(g, *g.Stack.Top());
    return;
  }
  AppendLines(g.Controls.PiList(), {msg::kSecondPass1, msg::kSecondPass2, msg::kSecondPass3, ""});
  g.TransposeKept();
  // Resets colours and Pi for the second pass; Stack2 must keep its contents through this, since
  // they decide the order of the roots.
  depth_first::Init(g);
  g.Phase = kSecondPass;
  g.ReportLines({kTranspose});
  g.Say(kLines, kTransposed);
}

// Grows trees in the transposed graph. With arcs 1→2, 2→1 and 2→3 and a first pass from 1, the
// finishing order is 3, 2, 1, so 1 is popped first and reaches 2 over the reversed arc; 2 is then
// popped as already reached, and 3 starts a tree of its own. Each pop takes a whole Tick, root or
// not.
void TickSecondPass(TGraf& g) {
  if (!g.Stack.IsEmpty()) {
    TCsucs* const u = g.Stack.Top();
    const NextArc next = NextArcOf(*u);
    switch (depth_first::Advance(g, u, nullptr)) {
      case Move::kTreeArc: g.Say(kLines, kSecondTreeArc, {u->Label, next.text, next.target->Label}); break;
      case Move::kFinish: g.Say(kLines, kSecondFinished, {u->Label}); break;
      default: g.Say(kLines, kReachedTarget, {u->Label, next.text}); break;
    }
    g.ReportLines({kSecondLoop, kSecondStackEmpty, kSecondStep});
    return;
  }
  if (g.Stack2.IsEmpty()) {
    g.Phase = kColouring;
    g.ReportLines({kSecondLoop});
    g.Say(kLines, kSecondDone);
    return;
  }
  // Copied before the pop, as the lookup and the closing sentence both need it.
  const std::string label = g.Stack2.TopLabel();
  TCsucs* const v = g.FindVertex(label);
  g.Pop(g.Stack2);
  const bool root = v && SameVertexStyle(v->Style, WhiteStyle);
  if (root) depth_first::PushRoot(g, v);
  g.ReportLines({kSecondLoop, kSecondStackEmpty, kTakeRoot, kSecondRoot});
  g.Say(kLines, root ? kTookRoot : kTookReached, {label});
}

}  // namespace

std::string_view Pseudocode() { return components::kPseudocode; }

void Start(TGraf& g) {
  depth_first::Init(g);
  g.Phase = kFirstPass;
  AppendLines(g.Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, ""});
  g.ReportLines({components::kInit});
  g.Say(kLines, kStarted);
}

bool Tick(TGraf& g) {
  switch (g.Phase) {
    case kFirstPass: TickFirstPass(g); return true;
    case kSecondPass: TickSecondPass(g); return true;
    default:
      AppendLines(g.Controls.PiList(), {msg::kColouring1, msg::kColouring2, msg::kColouring3,
                                        msg::kColouring4, msg::kColouring5});
      // The colouring itself happens in this argument; its result is the count the sentence shows.
      g.Say(kLines, kEnded, {ColourComponents(g)});
      g.ReportLines({components::kEnd});
      return false;
  }
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  if (g.Phase == kFirstPass || (g.Phase == kSecondPass && !g.Stack.IsEmpty())) return depth_first::Forecast(g);
  // With the stack empty, only a white vertex on top of Stack2 will be picked; when the next Tick
  // merely discards a reached vertex or ends the pass, there is nothing to forecast.
  if (g.Phase != kSecondPass || g.Stack2.IsEmpty()) return std::nullopt;
  const TCsucs* const v = g.FindVertex(g.Stack2.TopLabel());
  if (!v || !SameVertexStyle(v->Style, WhiteStyle)) return std::nullopt;
  return PickForecast{{v}, components::kSecondRootReason.str()};
}

}  // namespace zendolo::components
