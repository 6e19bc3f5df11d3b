#include "algorithms/dfs.h"

#include "algorithms/depth_first.h"
#include "algorithms/graf.h"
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
  kInit = 1, kCounters, kLoop, kStackEmpty, kRoot, kRootNumber, kTop, kNextArc, kWhite, kDiscover,
  kDiscoverNumber, kSeen, kSkip, kOtherArc, kFinish, kEnd
};
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

}  // namespace

std::string_view Pseudocode() { return dfs::kPseudocode; }

void Start(TGraf& g) {
  depth_first::Init(g);
  g.WriteHeadings(false);
  g.ReportLines({dfs::kInit, dfs::kCounters});
}

bool Tick(TGraf& g) {
  using depth_first::Move;
  if (g.Stack.IsEmpty()) {
    if (!depth_first::PushWhiteRoot(g)) return false;
    g.ReportLines({dfs::kLoop, dfs::kStackEmpty, dfs::kRoot, dfs::kRootNumber});
    return true;
  }
  g.ReportLines({dfs::kLoop, dfs::kStackEmpty, dfs::kTop, dfs::kNextArc});
  switch (depth_first::Advance(g, g.Stack.Top(), nullptr)) {
    case Move::kTreeArc: g.ReportLines({dfs::kWhite, dfs::kDiscover, dfs::kDiscoverNumber}); break;
    case Move::kFinish: g.ReportLines({dfs::kFinish}); break;
    case Move::kSeenEdge: g.ReportLines({dfs::kWhite, dfs::kSeen, dfs::kSkip}); break;
    default: g.ReportLines({dfs::kWhite, dfs::kSeen, dfs::kOtherArc}); break;
  }
  g.Controls.PiList().Append(g.PiRow());
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) { return depth_first::Forecast(g); }

}  // namespace zendolo::dfs
