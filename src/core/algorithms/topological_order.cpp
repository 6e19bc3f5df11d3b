/*
 * Decides whether a directed graph is acyclic and, if it is, writes a topological order, one small
 * step per Tick. Start has to run first, because it sets the Phase by which Tick picks one of two
 * passes. The first pass is a depth-first search that collects finished vertices on Stack2 and
 * ends the run at the first back arc. The second pops Stack2 into the last line of the Pi list,
 * giving reverse finishing order. Both return true while the run goes on and false once it is
 * over.
 */
#include "algorithms/topological_order.h"

#include "algorithms/depth_first.h"
#include "algorithms/graf.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::topological {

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
// Ties the enumerators to the text: a pseudocode line added or removed without its enumerator
// stops the build here.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each start and step says, one sentence a line; the first pass's
/// roots, tree arcs and finishes say depth_first's sentences.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárással keres "
    u8"visszaélt.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fekete csúcsba vezet: ez nem visszaél, a keresés "
    u8"folytatódik.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, szürke csúcsba vezet: ez visszaél, a gráfban irányított "
    u8"kör van, tehát nem DAG, és a futás véget ért.\n"
    u8"A verem üres, nincs több fehér csúcs, és visszaélt nem találtunk: a gráf DAG, a sorrend a 2. verem "
    u8"kiírva.\n"
    u8"{A1} csúcs kikerült a 2. verem tetejéről, és a sorrend végére került.\n"
    u8"A 2. verem kiürült: a sorrend kész, benne minden él előrébb álló csúcsból hátrébb állóba mutat.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kBlackTarget, kBackArcFound, kIsDag, kWritten, kEnded };
static_assert(PseudocodeLineCount(kLines) == kEnded);

using depth_first::AppendLines;
using depth_first::Move;
using enum DepthFirstPhase;

bool TickAcyclicPass(TGraf& g) {
  LineSink& pi = g.Controls.PiList();
  // An empty stack means a new tree must start or, with no white vertex left, that every arc was
  // examined without a back arc.
  if (g.Stack.IsEmpty()) {
    if (depth_first::PushWhiteRoot(g)) {
      g.ReportLines({kLoop, kStackEmpty, kRoot});
      depth_first::SayNewRoot(g, *g.Stack.Top());
      return true;
    }
    // The last, empty string matters: it is the line TickWriteOrder extends, so the order doesn't
    // run on from the heading.
    AppendLines(pi, {msg::kDag, "", msg::kOrder, msg::kOrderFromStack2, ""});
    g.Phase = kWriteOrder;
    g.ReportLines({kDag});
    g.Say(kLines, kIsDag);
    return true;
  }
  g.ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
  TCsucs* const u = g.Stack.Top();
  // Read before Advance, so that the sentences below can name the arc this very step examines.
  const NextArc next = NextArcOf(*u);
  switch (depth_first::Advance(g, u, &g.Stack2)) {
    case Move::kTreeArc:
      g.ReportLines({kWhite, kDiscover});
      depth_first::SayTreeArc(g, *u, next);
      return true;
    // A black target finished before u, so it already lies deeper in Stack2 than u will. With an
    // arc a → b, b goes in first and a is popped first, giving "a,b,".
    case Move::kOtherArc:
    case Move::kSeenEdge:
      g.ReportLines({kWhite, kGrey});
      g.Say(kLines, kBlackTarget, {u->Label, next.text});
      return true;
    case Move::kFinish:
      g.ReportLines({kFinish});
      depth_first::SayFinishedOntoStack2(g, *u);
      return true;
    case Move::kBackArc: break;
  }
  // Reached only for a back arc. Phase stays at kAcyclicPass, so no order is written for a graph
  // with a cycle.
  g.ReportLines({kWhite, kGrey, kBackArc});
  g.Say(kLines, kBackArcFound, {u->Label, next.text});
  AppendLines(pi, {"", msg::kNotDag, msg::kEnd});
  return false;
}

bool TickWriteOrder(TGraf& g) {
  if (g.Stack2.IsEmpty()) {
    g.Say(kLines, kEnded);
    return false;
  }
  g.ReportLines({topological::kOrderLoop, topological::kWriteVertex});
  const TCsucs* const v = g.Pop(g.Stack2);
  g.Say(kLines, kWritten, {v->Label});
  LineSink& pi = g.Controls.PiList();
  const std::string line = v->Label + ",";
  // Without a line to extend, the first vertex starts one. Otherwise the last line grows: "a," and
  // then b gives "a,b,".
  if (pi.Count() == 0) {
    pi.Append(line);
  } else {
    g.ReplaceLastPiLine(pi.Line(pi.Count() - 1) + line);
  }
  return true;
}

}  // namespace

std::string_view Pseudocode() { return topological::kPseudocode; }

void Start(TGraf& g) {
  // Checked before anything is changed, so a refused graph keeps its state.
  if (g.Undirected) throw HIBA(msg::kDagNeedsDirected);
  depth_first::Init(g);
  g.Phase = kAcyclicPass;
  AppendLines(g.Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, "",
                                    msg::kDagCheck1, msg::kDagCheck2, msg::kDagCheck3});
  g.ReportLines({topological::kInit});
  g.Say(kLines, kStarted);
}

bool Tick(TGraf& g) { return g.Phase == kAcyclicPass ? TickAcyclicPass(g) : TickWriteOrder(g); }

// Only the first pass has a choice to predict; while the order is written there is no forecast.
std::optional<PickForecast> Forecast(const TGraf& g) {
  return g.Phase == kAcyclicPass ? depth_first::Forecast(g) : std::nullopt;
}

}  // namespace zendolo::topological
