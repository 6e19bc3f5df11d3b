/*
 * Runs Dijkstra, Bellman-Ford and Floyd on the graph one step at a time, adding rows to the d and
 * pi lists and setting a sentence that explains the step. Each has a Start, which resets its state
 * and must come first, and a Tick, which makes one step and returns false on the ending one.
 * Between Ticks Dijkstra's progress lives in the vertex colours, Bellman-Ford's in Pass, and
 * Floyd's in the counters FloydK, FloydI and FloydJ and in the Row of each vertex. The first two
 * share InitSingleSource and record each lowered distance for the sentence.
 */
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "graph/row_format.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"
#include "text/step_line.h"

namespace zendolo {

namespace {

namespace dijkstra {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: d[u] := végtelen; pi[u] := NIL; szín[u] := fehér\n"
    u8"d[s] := 0\n"
    u8"amíg van fehér (nem befejezett) csúcs\n"
    u8"  u := a fehér csúcsok közül a legkisebb d értékű\n"
    u8"  minden (u, v) élre, ha v nem fekete\n"
    u8"    ha d[u] + w(u, v) < d[v]\n"
    u8"      akkor d[v] := d[u] + w(u, v); pi[v] := u\n"
    u8"  szín[u] := fekete (befejezett)\n"
    u8"kész: nemnegatív súlyok esetén d[v] az s-ből v-be vezető legrövidebb út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kSource, kLoop, kMinimum, kArcs, kCompare, kRelax, kFinish, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kReason1 = cp1250::Text(u8"A nem befejezett (fehér) csúcsok közül ennek a legkisebb a d értéke (");
constexpr auto kReason2 = cp1250::Text(u8"), egyenlők közül az elsőé.");

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; {a1} startcsúcsra d[{1}] = 0.");
constexpr auto kNoneLowered = cp1250::Text(
    u8"{A1} csúcs a legkisebb d értékű fehér csúcs (d[{1}] = {2}): fekete, vagyis befejezett lett; "
    u8"egyik éle mentén sem csökkent d.");
constexpr auto kOneLowered = cp1250::Text(
    u8"{A1} csúcs a legkisebb d értékű fehér csúcs (d[{1}] = {2}): fekete, vagyis befejezett lett; "
    u8"közelítés {a3} élen: {4}, pi[{5}] := {1}.");
constexpr auto kLowered = cp1250::Text(
    u8"{A1} csúcs a legkisebb d értékű fehér csúcs (d[{1}] = {2}): fekete, vagyis befejezett lett; "
    u8"közelítés az élein: {3}; e csúcsok pi értéke {1} lett.");
constexpr auto kEnd = cp1250::Text(
    u8"Nincs több fehér csúcs: a futás véget ért; nemnegatív súlyok esetén d[v] a startcsúcsból v-be vezető "
    u8"legrövidebb út hossza.");
}  // namespace lines

}  // namespace dijkstra

namespace bellman_ford {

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
// The numbers span both phases: 3 to 7 belong to the passes, 8 to 10 to the final check.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: minden csúcsra d = végtelen, pi = NIL; {a1} startcsúcsra d[{1}] = 0, és menet = 1.");
constexpr auto kNoneLowered = cp1250::Text(
    u8"{1}. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.");
constexpr auto kOneLowered = cp1250::Text(
    u8"{1}. menet: minden élen megpróbáltunk közelíteni; egy közelítés sikerült, {a2} élen: {3}, pi[{4}] := {5}.");
constexpr auto kLowered =
    cp1250::Text(u8"{1}. menet: minden élen megpróbáltunk közelíteni; {2} közelítés sikerült: {3}.");
// The count of listed items is written out in this text, so it has to change together with
// kListedLowered.
constexpr auto kManyLowered = cp1250::Text(
    u8"{1}. menet: minden élen megpróbáltunk közelíteni; {2} közelítés sikerült, az első négy: {3}.");
/// One of kLowered's list.
constexpr auto kLoweredItem = cp1250::Text(u8"{a1} élen {2}");
constexpr auto kNoNegativeCycle = cp1250::Text(
    u8"Ellenőrzés: egyik élen sem csökkenthető tovább d, tehát a startcsúcsból nem érhető el negatív kör; "
    u8"d[v] a legrövidebb út hossza.");
constexpr auto kNegativeCycle = cp1250::Text(
    u8"Ellenőrzés: {a1} élen d[{2}] még csökkenthető volna ({3} + {4} < {5}), tehát a startcsúcsból negatív kör "
    u8"érhető el, és a d listába a „Negatív kör!” sor került.");
}  // namespace lines

/// The pass's lowerings kLowered lists.
constexpr std::size_t kListedLowered = 4;

}  // namespace bellman_ford

namespace floyd {

constexpr auto kPseudocode = cp1250::Text(
    u8"D[i, j] := w(i, j); D[i, i] := 0; végtelen, ha nincs (i, j) él\n"
    u8"Pi[i, j] := j, ha van (i, j) él, különben NIL\n"
    u8"ciklus k := 1-től n-ig\n"
    u8"  ciklus i := 1-től n-ig\n"
    u8"    ciklus j := 1-től n-ig\n"
    u8"      ha D[i, k] + D[k, j] < D[i, j]\n"
    u8"        akkor D[i, j] := D[i, k] + D[k, j]; Pi[i, j] := k\n"
    u8"kész: D[i, j] az i-ből j-be vezető legrövidebb út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kInitPi, kLoopK, kLoopI, kLoopJ, kCompare, kImprove, kEnd };
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

/// The line of each kind of start and step; i, j and k named by their vertices' labels.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: D[i, j] az (i, j) él súlya, D[i, i] = 0, és végtelen, ahol nincs él; Pi[i, j] = j, ahol van él; "
    u8"k, i és j az első csúcstól indul.");
// kImprove and kKeep take their values in the same order: the labels of i, j and k, the old
// distance, then the sum through k. FloydStep relies on this.
constexpr auto kImprove = cp1250::Text(
    u8"({1}, {2}): D[{1}, {2}] = {4} > D[{1}, {3}] + D[{3}, {2}] = {5}, tehát {5} lesz, az út {a3} csúcson át megy.");
constexpr auto kKeep = cp1250::Text(
    u8"({1}, {2}): D[{1}, {2}] = {4}, és D[{1}, {3}] + D[{3}, {2}] = {5} nem kisebb, tehát D[{1}, {2}] marad.");
constexpr auto kNextI =
    cp1250::Text(u8"Az i ciklus továbblép: i = {1}, j újra az első csúcstól indul (k = {2}).");
constexpr auto kIDone = cp1250::Text(u8"A k = {1} kör minden i-jét végignéztük: a k ciklus lép tovább.");
constexpr auto kNextK = cp1250::Text(
    u8"A k ciklus továbblép: k = {1}, mostantól {a1} csúcson át vezető utakat vizsgáljuk, i és j újra az első "
    u8"csúcstól indul.");
constexpr auto kKDone =
    cp1250::Text(u8"A k ciklus minden csúcsot végigjárt: a következő lépés befejezi a futást.");
constexpr auto kEnd = cp1250::Text(
    u8"Kész: D[i, j] az i-ből j-be vezető legrövidebb út hossza, Pi[i, j] pedig az a csúcs, amelyen át az út "
    u8"megy.");
}  // namespace lines

}  // namespace floyd

// Counters are plain int32 fields anyone may set; stepping one past the top
// must not be undefined behaviour.
int32_t Succ(int32_t n) { return static_cast<int32_t>(static_cast<uint32_t>(n) + 1u); }

/// The shared start of Dijkstra and Bellman-Ford: only the first number is
/// shown, every vertex unreached but the start vertex at 0, all white and black.
void InitSingleSource(TGraf& g) {
  g.TwoNumbers = false;
  // Thrown before StartVertex is used here. The Start methods also read its label without a test
  // of their own, relying on this one.
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  ResetDistances(g.FirstVertex.get(), true);
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  // The single 0 among unreached vertices is what makes Dijkstra pick the start vertex first and
  // gives Bellman-Ford its first finite distance.
  g.StartVertex->D = 0;
  // FirstNumber is the distance shown at the vertex, so it is set wherever these two algorithms
  // set D.
  g.StartVertex->FirstNumber = 0;
}

/// The j-th entry of a Floyd row counted from 1 (j <= 1 is the first); null beyond the row.
TPar* RowEntry(TParLista& row, int32_t j) {
  TParNode* p = row.First();
  // For j = 3 the loop advances twice. In a row of two entries the second advance gives null,
  // which ends the loop and is returned as null.
  for (int32_t k = 1; p && k < j; ++k) p = p->Next.get();
  return p ? &p->Par : nullptr;
}

std::string DistanceRowOf(const TParLista& row) {
  return JoinRow(
      row.First(), [](const TParNode& p) { return NumberTextWidth(p.Par.Value); },
      [](std::string& out, const TParNode& p) { AppendNumberText(out, p.Par.Value); });
}

// Reads B from the same nodes whose Value makes the distance row, so the two matrices always
// describe the same state.
std::string ViaRowOf(const TParLista& row) {
  return JoinRow(
      row.First(), [](const TParNode& p) { return LabelOrSlashWidth(p.Par.B); },
      [](std::string& out, const TParNode& p) { AppendLabelOrSlash(out, p.Par.B); });
}

/// u's row of the Floyd tables before the first step: 0 to itself, the weight
/// of its arc and that vertex as the way to every vertex it has an arc to,
/// Infinity and no way elsewhere. arcTo, one null slot per vertex position,
/// spreads u's arcs out so no cell searches them, and is left null again.
void FillFloydRow(TCsucs& u, TCsucs* first, const std::unordered_map<const TCsucs*, std::size_t>& position,
                  std::vector<const TEl*>& arcTo) {
  for (const TEl* a = u.FirstArc.get(); a; a = a->Next.get()) {
    const auto found = position.find(a->Target);
    // With several arcs to the same vertex the first in the list fills the slot, and the later
    // ones are ignored.
    if (found != position.end() && !arcTo[found->second]) arcTo[found->second] = a;
  }
  u.Row.Clear();
  std::size_t k = 0;
  for (TCsucs* v = first; v; v = v->Next.get(), ++k) {
    // The diagonal is tested first, so an arc from u to itself cannot replace the 0. For u = A
    // with one arc of weight 7 to B and none to C, the row is 0, 7, Infinity with the ways null,
    // B, null.
    const int32_t w = v == &u ? 0 : arcTo[k] ? arcTo[k]->Weight : Infinity;
    TCsucs* const via = v == &u || w == Infinity ? nullptr : v;
    // One member per vertex, so no member can equal another.
    u.Row.Append(v, via, w);
  }
  // Only the slots u's arcs could have filled are cleared, which costs less than wiping the whole
  // vector. A slot left set would give the next vertex an arc it does not have.
  for (const TEl* a = u.FirstArc.get(); a; a = a->Next.get()) {
    const auto found = position.find(a->Target);
    if (found != position.end()) arcTo[found->second] = nullptr;
  }
}

}  // namespace

// ---- Dijkstra ----

TCsucs* TGraf::MinDVertex(const TCsucsStilus& style) const {
  TCsucs* best = nullptr;
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    // The strict comparison keeps the first of equals: of 5, 3, 3 the second vertex is returned.
    // Vertices at Infinity qualify too, so null means that no vertex has the style.
    if (SameVertexStyle(v->Style, style) && (!best || v->D < best->D)) best = v;
  }
  return best;
}

std::string_view TGraf::DijkstraPseudocode() { return dijkstra::kPseudocode; }
std::string_view TGraf::BellmanFordPseudocode() { return bellman_ford::kPseudocode; }
std::string_view TGraf::FloydPseudocode() { return floyd::kPseudocode; }

void TGraf::DijkstraInit() { InitSingleSource(*this); }

void TGraf::StartDijkstra() {
  // Throws when there is no start vertex, so nothing has been written to the lists by then.
  DijkstraInit();
  WriteHeadings(true);
  ReportLines({dijkstra::kInit, dijkstra::kSource});
  SetStepLine(FillLine(dijkstra::lines::kStart, {StartVertex->Label}));
}

bool TGraf::TickDijkstra() {
  using namespace dijkstra::lines;
  // Unreachable vertices are white as well and get picked at Infinity once the others are done, so
  // a run takes one step for each vertex and then the ending one.
  TCsucs* const u = MinDVertex(WhiteStyle);
  if (!u) {
    SetStepLine(kEnd.str());
    return false;
  }
  ReportLines({dijkstra::kLoop, dijkstra::kMinimum});
  const std::vector<Lowered> lowered = DijkstraStep(u);
  AppendRows();
  const std::string d = DistanceText(u->D);
  if (lowered.empty()) {
    SetStepLine(FillLine(kNoneLowered, {u->Label, d}));
  } else if (lowered.size() == 1) {
    const Lowered& l = lowered.front();
    SetStepLine(FillLine(kOneLowered, {u->Label, d, ArcText(*u, *l.to), LoweredText(l), l.to->Label}));
  } else {
    SetStepLine(FillLine(kLowered, {u->Label, d, LoweredList(lowered)}));
  }
  return true;
}

std::optional<TGraf::PickForecast> TGraf::DijkstraForecast() const {
  const TCsucs* const u = MinDVertex(WhiteStyle);
  if (!u) return std::nullopt;
  return PickForecast{{u}, dijkstra::kReason1.str() + DistanceText(u->D) + dijkstra::kReason2.str()};
}

std::vector<Lowered> TGraf::DijkstraStep(TCsucs* u) {
  std::vector<Lowered> lowered;
  // Takes off the green of the previous step, so that only the arcs lowered in this one stand out.
  SetAllArcStyles(DefaultArcStyle, 2);
  // These two lines are carried out in each step whatever the arcs are, so they are reported here;
  // the compare and relax lines are reported only when reached.
  ReportLines({dijkstra::kArcs, dijkstra::kFinish});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    // A black vertex is finished, and its distance is not lowered again.
    if (IsBlack(*v)) continue;
    ReportLines({dijkstra::kCompare});
    // With d[u] = 4, weight 3 and d[v] = 9 this gives 7, and v is lowered. As u->D may be
    // Infinity, the sum goes through AddDist instead of a plain addition.
    const int32_t through = AddDist(u->D, a->Weight);
    if (through < v->D) {
      ReportLines({dijkstra::kRelax});
      // Recorded before the Set calls because it needs the old distance of v.
      lowered.push_back({u, v, v->D, through});
      Set(v->D, through);
      Set(v->FirstNumber, through);
      Set(v->Pi, u);
      SetArcStyle(u, v, GreenArcStyle, 4);
    }
  }
  Set(u->Style, BlackStyle);
  return lowered;
}

// ---- Bellman-Ford ----

void TGraf::BellmanFordInit() {
  InitSingleSource(*this);
  Pass = 1;
}

std::vector<Lowered> TGraf::BellmanFordPass() {
  std::vector<Lowered> lowered;
  // Clears the colours of the previous pass, so grey vertices and green arcs mark what this pass
  // lowered.
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  ReportLines({bellman_ford::kArcs, bellman_ford::kNextPass});
  for (TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      TCsucs* const v = a->Target;
      ReportLines({bellman_ford::kCompare});
      // A distance lowered earlier in the pass is used at once. With vertices in the order A, B,
      // C, start A and arcs A to B of 2 and B to C of 3, a single pass sets B to 2 and C to 5.
      const int32_t through = AddDist(u->D, a->Weight);
      if (through < v->D) {
        ReportLines({bellman_ford::kRelax});
        // A vertex lowered more than once in a pass appears here once for each lowering, with the
        // arc that did it.
        lowered.push_back({u, v, v->D, through});
        Set(v->D, through);
        Set(v->FirstNumber, through);
        Set(v->Pi, u);
        Set(v->Style, GreyStyle);
        SetArcStyle(u, v, GreenArcStyle, 4);
      }
    }
  }
  Pass = Succ(Pass);
  return lowered;
}

std::string TGraf::BellmanFordCheck() {
  using namespace bellman_ford::lines;
  ReportLines({bellman_ford::kCheck});
  for (TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      ReportLines({bellman_ford::kCheckCompare});
      // After n - 1 passes every shortest path without a negative cycle has settled, so an arc
      // that could still lower a distance proves such a cycle. The check only compares and leaves
      // D as it is.
      if (AddDist(u->D, a->Weight) < a->Target->D) {
        ReportLines({bellman_ford::kNegativeCycle});
        Controls.DList().Append(msg::kNegativeCycle);
        SetArcStyle(u, a->Target, RedArcStyle, 4);
        // Returns at the first arc found, so at most one arc is marked red and one message is
        // added to the d list.
        return FillLine(kNegativeCycle, {ArcText(*u, *a->Target), a->Target->Label, DistanceText(u->D),
                                             IntToStr(a->Weight), DistanceText(a->Target->D)});
      }
    }
  }
  return kNoNegativeCycle.str();
}

void TGraf::StartBellmanFord() {
  BellmanFordInit();
  WriteHeadings(true);
  ReportLines({bellman_ford::kInit, bellman_ford::kSource});
  SetStepLine(FillLine(bellman_ford::lines::kStart, {StartVertex->Label}));
}

bool TGraf::TickBellmanFord() {
  using namespace bellman_ford::lines;
  // Pass starts at 1, so n - 1 passes run: with four vertices passes 1, 2 and 3, and the Tick at
  // Pass = 4 makes the check. With a single vertex the first Tick is already the check.
  if (Pass >= VertexCount()) {
    SetAllVertexStyles(WhiteStyle);
    SetStepLine(BellmanFordCheck());
    return false;
  }
  ReportLines({bellman_ford::kLoop});
  // Taken before BellmanFordPass, which raises Pass, so that the sentence names the pass just
  // made.
  const std::string pass = IntToStr(Pass);
  const std::vector<Lowered> lowered = BellmanFordPass();
  AppendRows();
  if (lowered.empty()) {
    SetStepLine(FillLine(kNoneLowered, {pass}));
  } else if (lowered.size() == 1) {
    const Lowered& l = lowered.front();
    SetStepLine(FillLine(kOneLowered, {pass, ArcText(*l.from, *l.to), LoweredText(l), l.to->Label, l.from->Label}));
  } else {
    std::vector<std::string> items;
    // Lists at most the first four lowerings. With six, the sentence still gives the full count of
    // 6 but switches to the text that says only the first ones follow.
    for (std::size_t k = 0; k < lowered.size() && k < bellman_ford::kListedLowered; ++k) {
      items.push_back(FillLine(kLoweredItem, {ArcText(*lowered[k].from, *lowered[k].to), LoweredText(lowered[k])}));
    }
    SetStepLine(FillLine(lowered.size() > bellman_ford::kListedLowered ? std::string_view(kManyLowered) : kLowered,
                             {pass, IntToStr(static_cast<int64_t>(lowered.size())), JoinedList(items)}));
  }
  return true;
}

// ---- Floyd ----

void TGraf::FloydInit() {
  TwoNumbers = true;
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  std::unordered_map<const TCsucs*, std::size_t> position;
  // The size is read before the insertion, so the vertices get 0, 1, 2 and so on in list order.
  // FillFloydRow counts its cells in the same order, which is what makes arcTo[k] belong to the
  // k-th vertex.
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) position.emplace(v, position.size());
  std::vector<const TEl*> arcTo(position.size(), nullptr);
  for (TCsucs* u = FirstVertex.get(); u; u = u->Next.get()) {
    FillFloydRow(*u, FirstVertex.get(), position, arcTo);
  }
}

std::string TGraf::FloydStep(int32_t k, int32_t i, int32_t j) {
  using namespace floyd::lines;
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  const TPar* const ik = FloydCell(i, k);
  const TPar* const kj = FloydCell(k, j);
  TPar* const ij = FloydCell(i, j);
  // An index beyond the vertices or a row too short gives an empty sentence and leaves the tables
  // alone. The VertexByIndex calls below rely on this test for i and k.
  if (!ik || !kj || !ij) return {};
  const int32_t through = AddDist(ik->Value, kj->Value);
  const std::string labelI = VertexByIndex(i)->Label;
  const std::string labelJ = VertexByIndex(j)->Label;
  const std::string labelK = VertexByIndex(k)->Label;
  // Both texts are made before the cell is overwritten, as the improvement sentence shows the old
  // value beside the new one.
  const std::string before = DistanceText(ij->Value);
  const std::string sum = DistanceText(through);
  // An equal sum keeps the way already known. With D[i, j] = 10 and parts 4 and 3, the sum 7 is
  // smaller, so the cell becomes 7 by way of k.
  if (through >= ij->Value) return FillLine(kKeep, {labelI, labelJ, labelK, before, sum});
  Set(ij->Value, through);
  Set(ij->B, VertexByIndex(k));
  SetVertexStyleAt(i, BlackStyle);
  SetVertexStyleAt(j, BlackStyle);
  // Coloured last, so k shows grey even when it is the same vertex as i or j.
  SetVertexStyleAt(k, GreyStyle);
  return FillLine(kImprove, {labelI, labelJ, labelK, before, sum});
}

// Both indexes count from 1. The pointer leads into the vertex's own row, so writing through it
// changes the table, and it is null when either index is past the end.
TPar* TGraf::FloydCell(int32_t i, int32_t j) const {
  TCsucs* const v = VertexByIndex(i);
  return v ? RowEntry(v->Row, j) : nullptr;
}

std::string TGraf::DMatrixRow(int32_t r) const {
  const TCsucs* const v = VertexByIndex(r);
  return v ? DistanceRowOf(v->Row) : std::string();
}

std::string TGraf::PiMatrixRow(int32_t r) const {
  const TCsucs* const v = VertexByIndex(r);
  return v ? ViaRowOf(v->Row) : std::string();
}

void TGraf::StartFloyd() {
  FloydInit();
  // The counters start at 1 to match VertexByIndex and RowEntry, and they stay in the graph
  // because each Tick handles only one turn of the loops.
  FloydK = FloydI = FloydJ = 1;
  LineSink& d = Controls.DList();
  d.Append(msg::kDMatrixHeading);
  d.Append(LabelRow());
  d.Append("");
  LineSink& pi = Controls.PiList();
  pi.Append(msg::kPiMatrixHeading);
  pi.Append(LabelRow());
  pi.Append("");
  ReportLines({floyd::kInit, floyd::kInitPi});
  SetStepLine(floyd::lines::kStart.str());
}

bool TGraf::TickFloyd() {
  using namespace floyd::lines;
  const int32_t n = VertexCount();
  // The counters are tested from the outermost in, and moving a loop on takes a Tick of its own.
  // With two vertices each k takes four cells, two moves of i and one of k, so the run has 14
  // steps and then the ending one.
  if (n < FloydK) {
    SetAllVertexStyles(WhiteStyle);
    // The rows are emptied in the kept form, so that a step back over the ending step can restore
    // them.
    ClearFloydRowsKept();
    SetStepLine(kEnd.str());
    return false;
  }
  // Tested before FloydJ: when FloydI has passed n, FloydJ is already back at 1, and the cell
  // branch would work on a row that does not exist.
  if (n < FloydI) {
    FloydI = 1;
    FloydK = Succ(FloydK);
    ReportLines({floyd::kLoopK});
    // After the last k the counter is n + 1 and no vertex has that index, so the label is read
    // only when FloydK is still in range.
    SetStepLine(n < FloydK ? kKDone.str() : FillLine(kNextK, {VertexByIndex(FloydK)->Label}));
  } else if (n < FloydJ) {
    FloydJ = 1;
    FloydI = Succ(FloydI);
    ReportLines({floyd::kLoopI});
    const std::string k = VertexByIndex(FloydK)->Label;
    SetStepLine(n < FloydI ? FillLine(kIDone, {k}) : FillLine(kNextI, {VertexByIndex(FloydI)->Label, k}));
  } else {
    const TPar* const cell = FloydCell(FloydI, FloydJ);
    // FloydStep changes the value in place, so the old one is saved here to tell afterwards
    // whether the cell was improved.
    const int32_t before = cell ? cell->Value : Infinity;
    SetStepLine(FloydStep(FloydK, FloydI, FloydJ));
    ReportLines({floyd::kLoopJ, floyd::kCompare});
    if (cell && cell->Value != before) ReportLines({floyd::kImprove});
    LineSink& d = Controls.DList();
    LineSink& pi = Controls.PiList();
    // The whole of both matrices is written out after each cell, with an empty line parting it
    // from the one before.
    d.Append("");
    pi.Append("");
    for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
      d.Append(DistanceRowOf(v->Row));
      pi.Append(ViaRowOf(v->Row));
    }
    // Goes to n + 1 after the last column, which sends the next Tick to the branch that moves i
    // on.
    FloydJ = Succ(FloydJ);
  }
  return true;
}

}  // namespace zendolo
