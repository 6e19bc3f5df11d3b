/*
 * Runs a depth-first search one step at a time and puts each step into words. Start prepares the
 * graph and the headings; after that a Tick either makes a white vertex a new root, when the stack
 * is empty, or lets depth_first::Advance examine one arc of the vertex on top. The move it returns
 * picks the pseudocode lines to light and the sentence to say. Both texts are addressed by line
 * number, so their enums must stay in step with them.
 */
#include "algorithms/dfs.h"

#include "algorithms/depth_first.h"
#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "text/cp1250.h"
#include "text/pseudocode.h"

namespace zendolo::dfs {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: szín[u] := fehér; pi[u] := NIL\n"
    u8"m := 0; b := 0; V := üres verem\n"
    u8"amíg V nem üres vagy van fehér csúcs\n"
    u8"  ha V üres\n"
    u8"    akkor w := az első fehér csúcs; szín[w] := szürke; V-be w\n"
    u8"          m := m + 1; msz[w] := m\n"
    u8"    különben u := V teteje\n"
    u8"      ha u-nak van még meg nem vizsgált (u, v) éle\n"
    u8"        akkor ha szín[v] = fehér\n"
    u8"          akkor szín[v] := szürke; pi[v] := u; V-be v\n"
    u8"                m := m + 1; msz[v] := m\n"
    u8"          különben ha a gráf irányítatlan, és az {u, v} élt már láttuk\n"
    u8"            akkor kihagyjuk: a másik végéről már megvizsgáltuk\n"
    u8"            különben (u, v) nem faél: vissza-, előre- vagy keresztél\n"
    u8"        különben szín[u] := fekete; b := b + 1; bsz[u] := b; V-ből u\n"
    u8"kész: a pi tömb a mélységi feszítőerdő");

/// The pseudocode's lines by number.
enum Line : int32_t {
  // The order must follow the text above. Tick does not report kEnd: StepAlgorithm lights the last
  // line itself once a tick returns false.
  kInit = 1, kCounters, kLoop, kStackEmpty, kRoot, kRootNumber, kTop, kNextArc, kWhite, kDiscover,
  kDiscoverNumber, kSeen, kSkip, kOtherArc, kFinish, kEnd
};
// Catches a line added to or removed from one side, but not two lines swapped.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each start and step says, one sentence a line.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs fehér, pi = NIL, a verem üres, m = 0 és b = 0.\n"
    u8"A verem üres, ezért {a1} csúcs, az első fehér, új gyökér lett: szürke lett, a verembe került, és "
    u8"msz[{1}] = {2}.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fehér csúcsba vezet: faél (kék); {a3} csúcs szürke lett, "
    u8"pi[{3}] := {1}, a verembe került, és msz[{3}] = {4}.\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, szürke csúcsba vezet: visszaél (piros).\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fekete csúcsba vezet, és msz[{3}] = {4} > "
    u8"msz[{1}] = {5}: előreél (fukszia).\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fekete csúcsba vezet, és msz[{3}] = {4} < "
    u8"msz[{1}] = {5}: keresztél (zöld).\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, már elért csúcsba vezet, és ezt az élt még nem láttuk: "
    u8"visszaél (piros).\n"
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, a másik végéről már megvizsgált él: kihagyjuk.\n"
    u8"{A1} csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[{1}] = {2}, és kikerült a veremből.\n"
    u8"A verem üres, és nincs több fehér csúcs: a bejárás véget ért, a pi tömb a mélységi feszítőerdő.");

/// The sentences by number.
enum Said : int32_t {
  kStarted = 1, kNewRoot, kTreeArc, kBackArc, kForwardArc, kCrossArc, kUndirectedBackArc, kSeenEdge, kFinished,
  kEnded
};
static_assert(PseudocodeLineCount(kLines) == kEnded);

/// Says the depth-first step that examined u's arc `next` (as it stood before
/// the step) or finished u.
void SayMove(TGraf& g, depth_first::Move move, const TCsucs& u, const NextArc& next) {
  using depth_first::Move;
  const TCsucs* const v = next.target;
  if (move == Move::kFinish || !v) {
    g.Say(kLines, kFinished, {u.Label, u.SecondNumber});
  } else if (move == Move::kTreeArc) {
    // SayMove runs after the step, so v->FirstNumber is already the number v has just been given.
    g.Say(kLines, kTreeArc, {u.Label, next.text, v->Label, v->FirstNumber});
  } else if (move == Move::kBackArc) {
    g.Say(kLines, kBackArc, {u.Label, next.text});
  } else if (move == Move::kSeenEdge) {
    g.Say(kLines, kSeenEdge, {u.Label, next.text});
  } else if (g.Undirected) {
    g.Say(kLines, kUndirectedBackArc, {u.Label, next.text});
  } else {
    // What is left is a directed arc to a black vertex: a target numbered later than u lies below
    // it in the tree, one numbered earlier was finished before u was reached. With msz 2 for u and
    // 5 for v the arc is forward; with 5 for u and 2 for v it is a cross arc.
    g.Say(kLines, v->FirstNumber > u.FirstNumber ? kForwardArc : kCrossArc,
          {u.Label, next.text, v->Label, v->FirstNumber, u.FirstNumber});
  }
}

}  // namespace

std::string_view Pseudocode() { return dfs::kPseudocode; }

void Start(TGraf& g) {
  // Comes before the headings, which write the pi row as it stands.
  depth_first::Init(g);
  g.WriteHeadings(false);
  g.ReportLines({dfs::kInit, dfs::kCounters});
  g.Say(kLines, kStarted);
}

bool Tick(TGraf& g) {
  using depth_first::Move;
  if (g.Stack.IsEmpty()) {
    // Fails when no white vertex is left; with the stack empty too, that ends the run.
    if (!depth_first::PushWhiteRoot(g)) {
      g.Say(kLines, kEnded);
      return false;
    }
    g.ReportLines({dfs::kLoop, dfs::kStackEmpty, dfs::kRoot, dfs::kRootNumber});
    g.Say(kLines, kNewRoot, {g.Stack.Top()->Label, g.Stack.Top()->FirstNumber});
    return true;
  }
  // The lines of a tick add up, so this call and the one in the switch light their lines together.
  g.ReportLines({dfs::kLoop, dfs::kStackEmpty, dfs::kTop, dfs::kNextArc});
  TCsucs* const u = g.Stack.Top();
  // Taken before Advance, which moves u on to its following arc; SayMove needs the one just
  // examined.
  const NextArc next = NextArcOf(*u);
  const Move move = depth_first::Advance(g, u, nullptr);
  SayMove(g, move, *u, next);
  switch (move) {
    case Move::kTreeArc: g.ReportLines({dfs::kWhite, dfs::kDiscover, dfs::kDiscoverNumber}); break;
    case Move::kFinish: g.ReportLines({dfs::kFinish}); break;
    case Move::kSeenEdge: g.ReportLines({dfs::kWhite, dfs::kSeen, dfs::kSkip}); break;
    // Back, forward and cross arcs share a pseudocode line; SayMove tells them apart.
    default: g.ReportLines({dfs::kWhite, dfs::kSeen, dfs::kOtherArc}); break;
  }
  g.Controls.PiList().Append(g.PiRow());
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) { return depth_first::Forecast(g); }

}  // namespace zendolo::dfs
