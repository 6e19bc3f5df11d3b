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
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

using depth_first::AppendLines;
using depth_first::Move;
using enum DepthFirstPhase;

bool TickAcyclicPass(TGraf& g) {
  LineSink& pi = g.Controls.PiList();
  if (g.Stack.IsEmpty()) {
    if (depth_first::PushWhiteRoot(g)) {
      g.ReportLines({kLoop, kStackEmpty, kRoot});
      return true;
    }
    AppendLines(pi, {msg::kDag, "", msg::kOrder, msg::kOrderFromStack2, ""});
    g.Phase = kWriteOrder;
    g.ReportLines({kDag});
    return true;
  }
  g.ReportLines({kLoop, kStackEmpty, kTop, kNextArc});
  switch (depth_first::Advance(g, g.Stack.Top(), &g.Stack2)) {
    case Move::kTreeArc: g.ReportLines({kWhite, kDiscover}); return true;
    case Move::kOtherArc:
    case Move::kSeenEdge: g.ReportLines({kWhite, kGrey}); return true;
    case Move::kFinish: g.ReportLines({kFinish}); return true;
    case Move::kBackArc: break;
  }
  g.ReportLines({kWhite, kGrey, kBackArc});
  AppendLines(pi, {"", msg::kNotDag, msg::kEnd});
  return false;
}

bool TickWriteOrder(TGraf& g) {
  if (g.Stack2.IsEmpty()) return false;
  g.ReportLines({topological::kOrderLoop, topological::kWriteVertex});
  const TCsucs* const v = g.Pop(g.Stack2);
  LineSink& pi = g.Controls.PiList();
  const std::string line = v->Label + ",";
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
  if (g.Undirected) throw HIBA(msg::kDagNeedsDirected);
  depth_first::Init(g);
  g.Phase = kAcyclicPass;
  AppendLines(g.Controls.PiList(), {msg::kFirstPass1, msg::kFirstPass2, msg::kFirstPass3, msg::kFirstPass4, "",
                                    msg::kDagCheck1, msg::kDagCheck2, msg::kDagCheck3});
  g.ReportLines({topological::kInit});
}

bool Tick(TGraf& g) { return g.Phase == kAcyclicPass ? TickAcyclicPass(g) : TickWriteOrder(g); }

std::optional<PickForecast> Forecast(const TGraf& g) {
  return g.Phase == kAcyclicPass ? depth_first::Forecast(g) : std::nullopt;
}

}  // namespace zendolo::topological
