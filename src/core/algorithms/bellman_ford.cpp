/*
 * Runs Bellman-Ford one pass per step over the linked vertex and arc lists, and reports what
 * happened as pseudocode lines, table rows and a Hungarian sentence. Start sets the distances and
 * the pass counter in TGraf, which Tick relies on. Tick runs Pass while the counter is below the
 * number of vertices and hands the lowerings it returns to SayPass; after that it runs Check and
 * returns false.
 */
#include "algorithms/bellman_ford.h"

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::bellman_ford {

namespace {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: d[u] := végtelen; pi[u] := NIL\n"
    u8"d[s] := 0; menet := 1\n"
    u8"amíg menet < n\n"
    u8"  minden (u, v) élre\n"
    u8"    ha d[u] + w(u, v) < d[v]\n"
    u8"      akkor d[v] := d[u] + w(u, v); pi[v] := u\n"
    u8"  menet := menet + 1\n"
    u8"ellenőrzés: minden (u, v) élre\n"
    u8"  ha d[u] + w(u, v) < d[v]\n"
    u8"    akkor kiír: „Negatív kör!”; az ellenőrzés véget ér\n"
    u8"kész: ha nem talált negatív kört, d[v] a legrövidebb út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t {
  kInit = 1, kSource, kLoop, kArcs, kCompare, kRelax, kNextPass, kCheck, kCheckCompare, kNegativeCycle, kEnd
};
// Ties the enum to the text by count: a line added to one but not the other stops the build. The
// order isn't checked, so a line that moves must move in both.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// What each start and step says, one sentence a line; the last one is an
/// item of the list of a pass's lowerings.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcsra d = végtelen, pi = NIL; {a1} startcsúcsra d[{1}] = 0, és menet = 1.\n"
    u8"{1}. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.\n"
    u8"{1}. menet: minden élen megpróbáltunk közelíteni; egy közelítés sikerült, {a2} élen: {3}, pi[{4}] := {5}.\n"
    u8"{1}. menet: minden élen megpróbáltunk közelíteni; {2} közelítés sikerült: {3}.\n"
    u8"{1}. menet: minden élen megpróbáltunk közelíteni; {2} közelítés sikerült, az első négy: {3}.\n"
    u8"Ellenőrzés: egyik élen sem csökkenthető tovább d, tehát a startcsúcsból nem érhető el negatív kör; d[v] a "
    u8"legrövidebb út hossza.\n"
    u8"Ellenőrzés: {a1} élen d[{2}] még csökkenthető volna ({3} + {4} < {5}), tehát a startcsúcsból negatív kör "
    u8"érhető el, és a d listába a „Negatív kör!” sor került.\n"
    u8"{a1} élen {2}");

/// The sentences by number.
enum Said : int32_t {
  kStarted = 1, kNoneLowered, kOneLowered, kLowered, kManyLowered, kNoNegativeCycle, kNegativeCycleFound,
  kLoweredItem
};
static_assert(PseudocodeLineCount(kLines) == kLoweredItem);

/// The lowerings of a pass kLowered lists; kManyLowered says there were more.
constexpr std::size_t kListedLowered = 4;

void Init(TGraf& g) {
  InitSingleSource(g);
  g.Pass = 1;
}

/// One more walk of the arcs in pass order: the first arc that would still
/// lower a distance shows a negative cycle reachable from the start, is
/// drawn red and "Negatív kör!" goes to d.
void Check(TGraf& g) {
  g.ReportLines({bellman_ford::kCheck});
  for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      g.ReportLines({bellman_ford::kCheckCompare});
      // The same test as in Pass, but nothing is lowered here, so the table keeps the distances of
      // the last pass.
      if (AddDist(u->D, a->Weight) < a->Target->D) {
        g.ReportLines({bellman_ford::kNegativeCycle});
        g.Controls.DList().Append(msg::kNegativeCycle);
        g.SetArcStyle(u, a->Target, RedArcStyle, 4);
        // A negative weight in brackets, so the sum reads "-2 + (-3)".
        const std::string weight = a->Weight < 0 ? FillLine("({1})", {a->Weight}) : IntToStr(a->Weight);
        g.Say(kLines, kNegativeCycleFound,
              {ArcText(*u, *a->Target), a->Target->Label, DistanceText(u->D), weight, DistanceText(a->Target->D)});
        // Stops at the first such arc, so "Negatív kör!" is appended at most once, and the
        // sentence after the loops is reached when no arc passed the test.
        return;
      }
    }
  }
  g.Say(kLines, kNoNegativeCycle);
}

/// Says the pass numbered pass that lowered those distances.
void SayPass(TGraf& g, int32_t pass, const std::vector<Lowered>& lowered) {
  // One sentence form for none, one for a single lowering with its pi change, and a list form for
  // more.
  if (lowered.empty()) {
    g.Say(kLines, kNoneLowered, {pass});
    return;
  }
  if (lowered.size() == 1) {
    const Lowered& l = lowered.front();
    g.Say(kLines, kOneLowered, {pass, ArcText(*l.from, *l.to), LoweredText(l), l.to->Label, l.from->Label});
    return;
  }
  std::vector<std::string> items;
  // The list is cut at kListedLowered, and the sentence for longer passes spells that number out
  // as "az első négy", so the constant and the text have to change together.
  for (std::size_t k = 0; k < lowered.size() && k < kListedLowered; ++k) {
    items.push_back(FillLine(TableLine(kLines, kLoweredItem),
                             {ArcText(*lowered[k].from, *lowered[k].to), LoweredText(lowered[k])}));
  }
  // The count is the full one even when the list is cut: 7 lowerings give "7 közelítés sikerült,
  // az első négy" and four items, while exactly 4 still use kLowered.
  g.Say(kLines, lowered.size() > kListedLowered ? kManyLowered : kLowered,
        {pass, static_cast<int64_t>(lowered.size()), JoinedList(items)});
}

}  // namespace

std::string_view Pseudocode() { return bellman_ford::kPseudocode; }

std::vector<Lowered> Pass(TGraf& g) {
  std::vector<Lowered> lowered;
  // Wipes the colours of the pass before, so the grey vertices and green arcs left at the end
  // belong to this pass.
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.ReportLines({bellman_ford::kArcs, bellman_ford::kNextPass});
  for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      TCsucs* const v = a->Target;
      g.ReportLines({bellman_ford::kCompare});
      // Reads u's distance as it stands now, so a value lowered earlier in this pass already
      // counts. With s before a in the list and weights s→a = 2, a→b = 3, d[a] becomes 2 and then
      // d[b] 5 in the same pass.
      const int32_t through = AddDist(u->D, a->Weight);
      if (through < v->D) {
        g.ReportLines({bellman_ford::kRelax});
        // Recorded before the change, while v->D still holds the old distance. A vertex lowered
        // through two arcs gets two entries, so the vector counts relaxations, not vertices.
        lowered.push_back({u, v, v->D, through});
        g.Set(v->D, through);
        g.Set(v->FirstNumber, through);
        g.Set(v->Pi, u);
        g.Set(v->Style, GreyStyle);
        g.SetArcStyle(u, v, GreenArcStyle, 4);
      }
    }
  }
  g.Pass = Succ(g.Pass);
  return lowered;
}

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(true);
  g.ReportLines({bellman_ford::kInit, bellman_ford::kSource});
  g.Say(kLines, kStarted, {g.StartVertex->Label});
}

bool Tick(TGraf& g) {
  // The counter starts at 1, so n vertices get n - 1 passes: with 4 vertices the ticks run passes
  // 1, 2 and 3, and the next one checks. A pass that lowers nothing doesn't end the run early.
  if (g.Pass >= g.VertexCount()) {
    g.SetAllVertexStyles(WhiteStyle);
    Check(g);
    return false;
  }
  g.ReportLines({bellman_ford::kLoop});
  // Pass moves the counter on, so the number is kept here for the sentence; read afterwards, it
  // would name the pass to come.
  const int32_t pass = g.Pass;
  const std::vector<Lowered> lowered = Pass(g);
  g.AppendRows();
  SayPass(g, pass, lowered);
  return true;
}

}  // namespace zendolo::bellman_ford
