/*
 * Finds shortest paths between all pairs of vertices with Floyd's algorithm, trying one table cell
 * at a time. The tables live in the vertices: entry j of vertex i's Row holds D[i, j] in Value and
 * the vertex the path goes through in B. FloydK, FloydI and FloydJ are the counters of the three
 * nested loops, spread over ticks, and count from 1 in list order. Start fills the rows from the
 * arcs; a Tick then either tries one cell through vertex k and writes both tables out, or moves an
 * outer counter on.
 */
#include "algorithms/floyd.h"

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "algorithms/vertex_state.h"
#include "graph/distance.h"
#include "graph/row_format.h"
#include "text/cp1250.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::floyd {

namespace {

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

/// What each start and step says, one sentence a line; i, j and k are named
/// by their vertices' labels.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: D[i, j] az (i, j) él súlya, D[i, i] = 0, és végtelen, ahol nincs él; Pi[i, j] = j, ahol van él; "
    u8"k, i és j az első csúcstól indul.\n"
    u8"({1}, {2}): D[{1}, {2}] = {4} > D[{1}, {3}] + D[{3}, {2}] = {5}, tehát {5} lesz, az út {a3} csúcson át "
    u8"megy.\n"
    u8"({1}, {2}): D[{1}, {2}] = {4}, és D[{1}, {3}] + D[{3}, {2}] = {5} nem kisebb, tehát D[{1}, {2}] marad.\n"
    u8"Az i ciklus továbblép: i = {1}, j újra az első csúcstól indul (k = {2}).\n"
    u8"A k = {1} kör minden i-jét végignéztük: a k ciklus lép tovább.\n"
    u8"A k ciklus továbblép: k = {1}, mostantól {a1} csúcson át vezető utakat vizsgáljuk, i és j újra az első "
    u8"csúcstól indul.\n"
    u8"A k ciklus minden csúcsot végigjárt: a következő lépés befejezi a futást.\n"
    u8"Kész: D[i, j] az i-ből j-be vezető legrövidebb út hossza, Pi[i, j] pedig az a csúcs, amelyen át az út "
    u8"megy.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kImproved, kKept, kNextI, kIDone, kNextK, kKDone, kEnded };
static_assert(PseudocodeLineCount(kLines) == kEnded);

/// The label of the vertex at index (from 1).
std::string LabelAt(const TGraf& g, int32_t index) {
  const TCsucs* const v = g.VertexByIndex(index);
  return v ? v->Label : std::string();
}

/// The j-th entry of a Floyd row counted from 1 (j <= 1 is the first); null beyond the row.
TPar* RowEntry(TParLista& row, int32_t j) {
  TParNode* p = row.First();
  for (int32_t k = 1; p && k < j; ++k) p = p->Next.get();
  return p ? &p->Par : nullptr;
}

std::string DistanceRowOf(const TParLista& row) {
  return JoinRow(
      row.First(), [](const TParNode& p) { return NumberTextWidth(p.Par.Value); },
      [](std::string& out, const TParNode& p) { AppendNumberText(out, p.Par.Value); });
}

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
    // Of parallel arcs the first in the list counts.
    if (found != position.end() && !arcTo[found->second]) arcTo[found->second] = a;
  }
  u.Row.Clear();
  std::size_t k = 0;
  for (TCsucs* v = first; v; v = v->Next.get(), ++k) {
    // The diagonal is 0 even where u has a loop. For A, B, C with one arc from A to B of weight 4,
    // A's row becomes 0, 4, Infinity, with B as the way to B and none elsewhere.
    const int32_t w = v == &u ? 0 : arcTo[k] ? arcTo[k]->Weight : Infinity;
    TCsucs* const via = v == &u || w == Infinity ? nullptr : v;
    // One member per vertex, so no member can equal another.
    u.Row.Append(v, via, w);
  }
  // Undoes just the slots filled above, so the cost goes with u's arcs and not with the number of
  // vertices.
  for (const TEl* a = u.FirstArc.get(); a; a = a->Next.get()) {
    const auto found = position.find(a->Target);
    if (found != position.end()) arcTo[found->second] = nullptr;
  }
}

void Init(TGraf& g) {
  g.TwoNumbers = true;
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  std::unordered_map<const TCsucs*, std::size_t> position;
  // size() is read before the insertion, so positions run 0, 1, 2 in list order and match the
  // slots of arcTo.
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) position.emplace(v, position.size());
  std::vector<const TEl*> arcTo(position.size(), nullptr);
  for (TCsucs* u = g.FirstVertex.get(); u; u = u->Next.get()) {
    FillFloydRow(*u, g.FirstVertex.get(), position, arcTo);
  }
}

void Step(TGraf& g, int32_t k, int32_t i, int32_t j) {
  // Removes the colours of the previous cell, also when this one brings no change.
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  const TPar* const ik = Cell(g, i, k);
  const TPar* const kj = Cell(g, k, j);
  TPar* const ij = Cell(g, i, j);
  if (!ik || !kj || !ij) return;
  const int32_t through = AddDist(ik->Value, kj->Value);
  // With D[i, j] = 9, D[i, k] = 3 and D[k, j] = 4 the way through k costs 7 and wins; at 7 against
  // 7 the old path stays.
  const bool improves = through < ij->Value;
  // Said before the change, since the sentence quotes the old value.
  g.Say(kLines, improves ? kImproved : kKept,
        {LabelAt(g, i), LabelAt(g, j), LabelAt(g, k), DistanceText(ij->Value), DistanceText(through)});
  if (!improves) return;
  g.Set(ij->Value, through);
  // B is a vertex on the way, not the one before j: a path is read by splitting it into i to k and
  // k to j.
  g.Set(ij->B, g.VertexByIndex(k));
  g.SetVertexStyleAt(i, BlackStyle);
  g.SetVertexStyleAt(j, BlackStyle);
  g.SetVertexStyleAt(k, GreyStyle);
}

}  // namespace

std::string_view Pseudocode() { return floyd::kPseudocode; }

// Points into the row itself, so writes through it change the table; null if i or j is past the
// last vertex.
TPar* Cell(const TGraf& g, int32_t i, int32_t j) {
  TCsucs* const v = g.VertexByIndex(i);
  return v ? RowEntry(v->Row, j) : nullptr;
}

std::string DMatrixRow(const TGraf& g, int32_t r) {
  const TCsucs* const v = g.VertexByIndex(r);
  return v ? DistanceRowOf(v->Row) : std::string();
}

std::string PiMatrixRow(const TGraf& g, int32_t r) {
  const TCsucs* const v = g.VertexByIndex(r);
  return v ? ViaRowOf(v->Row) : std::string();
}

void Start(TGraf& g) {
  Init(g);
  g.FloydK = g.FloydI = g.FloydJ = 1;
  LineSink& d = g.Controls.DList();
  // Headings alone: the tables themselves first appear after the first cell.
  d.Append(msg::kDMatrixHeading);
  d.Append(g.LabelRow());
  d.Append("");
  LineSink& pi = g.Controls.PiList();
  pi.Append(msg::kPiMatrixHeading);
  pi.Append(g.LabelRow());
  pi.Append("");
  g.ReportLines({floyd::kInit, floyd::kInitPi});
  g.Say(kLines, kStarted);
}

// Outer counters are tested first, because an inner one run past n is what moves the next one on.
// Two vertices take 4 cells, 2 moves of i and 1 of k for each k, so 14 ticks, then one that ends
// the run. With no vertices the first tick ends it.
bool Tick(TGraf& g) {
  const int32_t n = g.VertexCount();
  if (n < g.FloydK) {
    g.SetAllVertexStyles(WhiteStyle);
    g.ClearFloydRowsKept();
    g.Say(kLines, kEnded);
    return false;
  }
  if (n < g.FloydI) {
    // j needs no reset: the tick that moved i past n already set it to 1.
    g.FloydI = 1;
    g.FloydK = Succ(g.FloydK);
    g.ReportLines({floyd::kLoopK});
    if (n < g.FloydK) {
      g.Say(kLines, kKDone);
    } else {
      g.Say(kLines, kNextK, {LabelAt(g, g.FloydK)});
    }
  } else if (n < g.FloydJ) {
    g.FloydJ = 1;
    g.FloydI = Succ(g.FloydI);
    g.ReportLines({floyd::kLoopI});
    if (n < g.FloydI) {
      g.Say(kLines, kIDone, {LabelAt(g, g.FloydK)});
    } else {
      g.Say(kLines, kNextI, {LabelAt(g, g.FloydI), LabelAt(g, g.FloydK)});
    }
  } else {
    // Step changes the cell in place and returns nothing, so comparing the value before and after
    // tells whether it improved.
    const TPar* const cell = Cell(g, g.FloydI, g.FloydJ);
    const int32_t before = cell ? cell->Value : Infinity;
    Step(g, g.FloydK, g.FloydI, g.FloydJ);
    g.ReportLines({floyd::kLoopJ, floyd::kCompare});
    if (cell && cell->Value != before) g.ReportLines({floyd::kImprove});
    LineSink& d = g.Controls.DList();
    LineSink& pi = g.Controls.PiList();
    d.Append("");
    pi.Append("");
    // Both whole tables are written after each cell, changed or not, with a blank line in front.
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
      d.Append(DistanceRowOf(v->Row));
      pi.Append(ViaRowOf(v->Row));
    }
    g.FloydJ = Succ(g.FloydJ);
  }
  return true;
}

}  // namespace zendolo::floyd
