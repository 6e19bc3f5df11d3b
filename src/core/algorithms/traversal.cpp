/*
 * Runs breadth-first and depth-first traversal one tick at a time, reporting the pseudocode lines
 * and a sentence for each step. A Start method resets the vertices and must come before the
 * matching Tick, which returns false once nothing is left to do. Vertex styles hold the
 * algorithm's state as well as its look: white is unreached, grey is waiting in Queue or Stack,
 * black is finished. Breadth-first handles all arcs of the dequeued vertex in one tick, while
 * depth-first examines one arc, finishes one vertex or starts one root. The forecasts read the
 * same state without changing it.
 */
#include <vector>

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "graph/distance.h"
#include "text/convert.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"
#include "text/step_line.h"

namespace zendolo {

namespace {

namespace bfs {

constexpr auto kPseudocode = cp1250::Text(
    u8"minden u csúcsra: szín[u] := fehér; d[u] := végtelen; pi[u] := NIL\n"
    u8"szín[s] := szürke; d[s] := 0; Q := (s)\n"
    u8"amíg Q nem üres\n"
    u8"  u := Q eleje, amelyet kiveszünk Q-ból\n"
    u8"  minden (u, v) élre\n"
    u8"    ha szín[v] = fehér\n"
    u8"      akkor szín[v] := szürke; d[v] := d[u] + 1; pi[v] := u; Q végére v\n"
    u8"  szín[u] := fekete\n"
    u8"kész: d[v] a legkevesebb élű s-v út hossza");

/// The pseudocode's lines by number.
enum Line : int32_t { kInit = 1, kSource, kLoop, kDequeue, kArcs, kWhite, kDiscover, kFinish, kEnd };
// Keeps enumerators and text in step: changing the number of pseudocode lines without the enum
// fails to compile.
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kReason = cp1250::Text(
    u8"Ez a csúcs áll a sor elején, és a szélességi bejárás mindig a sor elejéről veszi ki a következő csúcsot.");

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(
    u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; {a1} startcsúcs szürke lett, d[{1}] = 0, "
    u8"és egyedül áll a sorban.");
constexpr auto kNoWhite =
    cp1250::Text(u8"{A1} csúcs kikerült a sorból; nincs fehér szomszédja, így csak fekete lett.");
constexpr auto kOneWhite = cp1250::Text(
    u8"{A1} csúcs kikerült a sorból; szomszédai közül csak {a2} fehér: d[{2}] = {3}, pi[{2}] := {1}, szürke lett, "
    u8"a sor végére került, {a1} csúcs pedig fekete lett.");
constexpr auto kWhites = cp1250::Text(
    u8"{A1} csúcs kikerült a sorból; szomszédai közül {2} fehér: d = {3}, pi = {1}, szürkék lettek, "
    u8"a sor végére kerültek, {a1} csúcs pedig fekete lett.");
constexpr auto kEnd = cp1250::Text(
    u8"A sor üres: a bejárás véget ért, és minden elért v csúcsra d[v] a legkevesebb élű s–v út hossza.");
}  // namespace lines

}  // namespace bfs

namespace dfs {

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

/// The line of each kind of start and step.
namespace lines {
constexpr auto kStart = cp1250::Text(u8"Indítás: minden csúcs fehér, pi = NIL, a verem üres, m = 0 és b = 0.");
constexpr auto kRoot = cp1250::Text(
    u8"A verem üres, ezért {a1} csúcs, az első fehér, új gyökér lett: szürke lett, a verembe került, "
    u8"és msz[{1}] = {2}.");
constexpr auto kTreeArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fehér csúcsba vezet: faél (kék); {a3} csúcs szürke lett, "
    u8"pi[{3}] := {1}, a verembe került, és msz[{3}] = {4}.");
constexpr auto kBackArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, szürke csúcsba vezet: visszaél (piros).");
constexpr auto kForwardArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fekete csúcsba vezet, és msz[{3}] = {4} > msz[{1}] = {5}: "
    u8"előreél (fukszia).");
constexpr auto kCrossArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, fekete csúcsba vezet, és msz[{3}] = {4} < msz[{1}] = {5}: "
    u8"keresztél (zöld).");
constexpr auto kUndirectedBackArc = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, már elért csúcsba vezet, és ezt az élt még nem láttuk: "
    u8"visszaél (piros).");
constexpr auto kSeenEdge = cp1250::Text(
    u8"A verem tetején álló {1} csúcs következő éle, {a2}, a másik végéről már megvizsgált él: kihagyjuk.");
constexpr auto kFinish = cp1250::Text(
    u8"{A1} csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[{1}] = {2}, és kikerült a veremből.");
constexpr auto kEnd = cp1250::Text(
    u8"A verem üres, és nincs több fehér csúcs: a bejárás véget ért, a pi tömb a mélységi feszítőerdő.");
}  // namespace lines

/// The line of a depth-first step that examined u's arc next or finished u, after the step.
std::string StepLineOf(TGraf::DepthFirstMove move, const TCsucs& u, const NextArc& next, bool undirected) {
  const TCsucs* const v = next.target;
  if (move == TGraf::DepthFirstMove::kFinish || !v) return FillLine(lines::kFinish, {u.Label, IntToStr(u.SecondNumber)});
  const std::string& arc = next.text;
  switch (move) {
    case TGraf::DepthFirstMove::kTreeArc:
      return FillLine(lines::kTreeArc, {u.Label, arc, v->Label, IntToStr(v->FirstNumber)});
    case TGraf::DepthFirstMove::kBackArc: return FillLine(lines::kBackArc, {u.Label, arc});
    case TGraf::DepthFirstMove::kSeenEdge: return FillLine(lines::kSeenEdge, {u.Label, arc});
    default: break;
  }
  // In an undirected graph kOtherArc stands for a newly met edge to a reached vertex, which counts
  // as a back edge, so the numbers aren't compared.
  if (undirected) return FillLine(lines::kUndirectedBackArc, {u.Label, arc});
  // The target is black here. If u has number 2 and v has 4, v was discovered after u and the arc
  // is a forward one; with 5 and 3 it is a cross arc.
  return FillLine(v->FirstNumber > u.FirstNumber ? std::string_view(lines::kForwardArc) : lines::kCrossArc,
                      {u.Label, arc, v->Label, IntToStr(v->FirstNumber), IntToStr(u.FirstNumber)});
}

}  // namespace dfs

constexpr auto kTreeArcReason1 = cp1250::Text(u8"A verem tetején álló ");
constexpr auto kTreeArcReason2 =
    cp1250::Text(u8" csúcs következő, még meg nem vizsgált éle ebbe a fehér csúcsba vezet, így ez lesz szürke.");
constexpr auto kRootReason =
    cp1250::Text(u8"A verem üres, ezért a csúcsok sorrendjében első fehér csúcs lesz az új gyökér.");

}  // namespace

std::string_view TGraf::BfsPseudocode() { return bfs::kPseudocode; }
std::string_view TGraf::DfsPseudocode() { return dfs::kPseudocode; }

// Throws when no start vertex is set. FirstNumber will hold the order of discovery and
// SecondNumber the distance; -1 in both marks a vertex not reached yet.
void TGraf::BfsInit() {
  TwoNumbers = true;
  if (!StartVertex) throw HIBA(msg::kNoStartVertex);
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    v->D = Infinity;
    v->Pi = nullptr;
    v->FirstNumber = -1;
    v->SecondNumber = -1;
  }
  // Has to precede the start vertex's own style, which it would otherwise turn back to white.
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  StartVertex->D = 0;
  StartVertex->Style = GreyStyle;
  StartVertex->SecondNumber = 0;
  StartVertex->FirstNumber = 1;
  Queue.Clear();
  Queue.Enqueue(StartVertex);
  // The start vertex already holds number 1, so the next vertex discovered gets 2.
  FirstCounter = 1;
}

// Discovers every white neighbour of u and returns them in arc order, empty if there were none. If
// u has D = 1 and arcs to white a and b, both get D = 2 and Pi = u, and a is queued ahead of b.
std::vector<const TCsucs*> TGraf::BfsStep(TCsucs* u) {
  std::vector<const TCsucs*> discovered;
  // Clears the green of the previous step, so only arcs that discover a vertex in this step stand
  // out.
  SetAllArcStyles(DefaultArcStyle, 2);
  ReportLines({bfs::kArcs, bfs::kFinish});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    ReportLines({bfs::kWhite});
    // Grey and black vertices keep their first, shortest distance. This also skips a self-loop, as
    // u is still grey, and the second of two parallel arcs, as the first has turned v grey.
    if (!SameVertexStyle(v->Style, WhiteStyle)) continue;
    ReportLines({bfs::kDiscover});
    Set(v->D, AddDist(u->D, 1));
    Set(v->Pi, u);
    Set(v->Style, GreyStyle);
    IncFirstCounter();
    Set(v->FirstNumber, FirstCounter);
    Set(v->SecondNumber, v->D);
    SetArcStyle(u, v, GreenArcStyle, 4);
    Enqueue(v);
    discovered.push_back(v);
  }
  Set(u->Style, BlackStyle);
  return discovered;
}

void TGraf::DfsInit() {
  for (TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) {
    Set(v->D, Infinity);
    Set(v->Pi, nullptr);
    // NextArc is each vertex's place in its own arc list; it lets the search leave u for a child
    // and later resume where it stopped.
    Set(v->NextArc, v->FirstArc.get());
    Set(v->FirstNumber, 0);
    Set(v->SecondNumber, 0);
  }
  SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  FirstCounter = 0;
  SecondCounter = 0;
  ClearStack(Stack);
  // Edges left from an earlier run would make an undirected search skip them as already examined.
  SeenEdges.Clear();
  TwoNumbers = true;
}

void TGraf::DfsStep(TCsucs* u) { DfsAdvance(u, nullptr); }

// Pi is left alone: null since DfsInit, it marks w as the root of a tree.
void TGraf::PushRoot(TCsucs* w) {
  Push(Stack, w);
  Set(w->Style, GreyStyle);
  IncFirstCounter();
  Set(w->FirstNumber, FirstCounter);
}

// Meant for an empty Stack. False means that no white vertex is left, which ends the traversal.
bool TGraf::PushWhiteRoot() {
  TCsucs* const w = FindVertexByStyle(WhiteStyle);
  if (w) PushRoot(w);
  return w != nullptr;
}

// Takes one step from u, which must be the top of Stack, because finishing pops the top without
// comparing it with u. A non-null finished stack also receives u when it finishes.
TGraf::DepthFirstMove TGraf::DfsAdvance(TCsucs* u, TVerem* finished) {
  TEl* const a = u->NextArc;
  if (!a) {
    FinishVertex(u, finished);
    return DepthFirstMove::kFinish;
  }
  const DepthFirstMove move = ExamineArc(u, a->Target);
  // Moves on even when a child was just pushed, so when u is on top again it continues with the
  // following arc instead of repeating this one.
  Set(u->NextArc, a->Next.get());
  return move;
}

// Classifies the arc by the target's colour and, for a white target, makes v a child of u on top
// of Stack.
TGraf::DepthFirstMove TGraf::ExamineArc(TCsucs* u, TCsucs* v) {
  if (SameVertexStyle(v->Style, WhiteStyle)) {
    Set(v->Style, GreyStyle);
    Set(v->Pi, u);
    IncFirstCounter();
    Set(v->FirstNumber, FirstCounter);
    Push(Stack, v);
    SetArcStyle(u, v, BlueArcStyle, 3);
    // In an undirected graph v also has an arc back to u; the mark makes that arc a seen edge
    // rather than a false back edge.
    MarkEdgeSeen(u, v);
    return DepthFirstMove::kTreeArc;
  }
  if (!Undirected) {
    // Grey vertices are exactly those on Stack, so v is an ancestor of u or u itself, and the arc
    // closes a cycle.
    if (SameVertexStyle(v->Style, GreyStyle)) {
      SetArcStyle(u, v, RedArcStyle, 3);
      return DepthFirstMove::kBackArc;
    }
    SetArcStyle(u, v, v->FirstNumber > u->FirstNumber ? FuchsiaArcStyle : GreenArcStyle, 3);
  } else if (SeenEdges.Contains(u, v)) {
    return DepthFirstMove::kSeenEdge;
  } else {
    // Painted red like a back arc but returned as kOtherArc, so callers need Undirected to tell it
    // from a forward or cross arc.
    SetArcStyle(u, v, RedArcStyle, 3);
    MarkEdgeSeen(u, v);
  }
  return DepthFirstMove::kOtherArc;
}

// Names the vertex the next step will turn grey, with the reason. Gives nothing when that step
// finishes a vertex, meets a reached target or ends the traversal.
std::optional<TGraf::PickForecast> TGraf::DepthFirstForecast() const {
  if (!Stack.IsEmpty()) {
    const TCsucs* const u = Stack.Top();
    const TEl* const a = u->NextArc;
    if (!a || !SameVertexStyle(a->Target->Style, WhiteStyle)) return std::nullopt;
    return PickForecast{{a->Target}, kTreeArcReason1.str() + u->Label + kTreeArcReason2.str()};
  }
  const TCsucs* const w = FindVertexByStyle(WhiteStyle);
  if (!w) return std::nullopt;
  return PickForecast{{w}, kRootReason.str()};
}

// Stored in both directions, because the edge may next be met from either end.
void TGraf::MarkEdgeSeen(TCsucs* u, TCsucs* v) {
  SeenEdges.Add(u, v, Infinity);
  SeenEdges.Add(v, u, Infinity);
}

void TGraf::FinishVertex(TCsucs* u, TVerem* finished) {
  Set(u->Style, BlackStyle);
  // Adding as unsigned makes the counter wrap from 2147483647 to -2147483648 instead of
  // overflowing a signed integer, which is undefined.
  SecondCounter = static_cast<int32_t>(static_cast<uint32_t>(SecondCounter) + 1U);
  Set(u->SecondNumber, SecondCounter);
  // Vertices land here in finishing order, so popping this stack later yields the last finished
  // first.
  if (finished) Push(*finished, u);
  Pop(Stack);
}

void TGraf::StartBfs() {
  // Comes first because it throws without a start vertex: no headings are written then, and the
  // label below can be read.
  BfsInit();
  WriteHeadings(true);
  ReportLines({bfs::kInit, bfs::kSource});
  SetStepLine(FillLine(bfs::lines::kStart, {StartVertex->Label}));
}

bool TGraf::TickBfs() {
  using namespace bfs::lines;
  if (Queue.IsEmpty()) {
    SetStepLine(kEnd.str());
    return false;
  }
  ReportLines({bfs::kLoop, bfs::kDequeue});
  TCsucs* const u = Dequeue();
  const std::vector<const TCsucs*> discovered = BfsStep(u);
  AppendRows();
  if (discovered.empty()) {
    SetStepLine(FillLine(kNoWhite, {u->Label}));
  } else {
    // All vertices found in one step share D = D[u] + 1 and the same Pi, so the first one's
    // distance serves for the whole sentence.
    const TCsucs& v = *discovered.front();
    SetStepLine(discovered.size() == 1
                    ? FillLine(kOneWhite, {u->Label, v.Label, DistanceText(v.D)})
                    : FillLine(kWhites, {u->Label, LabelList(discovered), DistanceText(v.D)}));
  }
  return true;
}

// The queue fixes the choice, so the forecast is its front vertex, the one TickBfs dequeues next.
std::optional<TGraf::PickForecast> TGraf::BfsForecast() const {
  if (Queue.IsEmpty()) return std::nullopt;
  return PickForecast{{Queue.Items().front()}, bfs::kReason.str()};
}

void TGraf::StartDfs() {
  DfsInit();
  WriteHeadings(false);
  ReportLines({dfs::kInit, dfs::kCounters});
  SetStepLine(dfs::lines::kStart.str());
}

// For a single arc a → b with a first, the ticks are: root a, tree arc to b, finish b, finish a,
// and a fifth that finds nothing and returns false.
bool TGraf::TickDfs() {
  if (Stack.IsEmpty()) {
    if (!PushWhiteRoot()) {
      SetStepLine(dfs::lines::kEnd.str());
      return false;
    }
    ReportLines({dfs::kLoop, dfs::kStackEmpty, dfs::kRoot, dfs::kRootNumber});
    const TCsucs& w = *Stack.Top();
    SetStepLine(FillLine(dfs::lines::kRoot, {w.Label, IntToStr(w.FirstNumber)}));
    // Returns without adding a Pi row, as starting a root changes no Pi value.
    return true;
  }
  ReportLines({dfs::kLoop, dfs::kStackEmpty, dfs::kTop, dfs::kNextArc});
  TCsucs* const u = Stack.Top();
  // Taken before DfsAdvance moves u's NextArc on; afterwards it would describe the following arc.
  const NextArc next = NextArcOf(*u);
  const DepthFirstMove move = DfsAdvance(u, nullptr);
  SetStepLine(dfs::StepLineOf(move, *u, next, Undirected));
  switch (move) {
    case DepthFirstMove::kTreeArc: ReportLines({dfs::kWhite, dfs::kDiscover, dfs::kDiscoverNumber}); break;
    case DepthFirstMove::kFinish: ReportLines({dfs::kFinish}); break;
    case DepthFirstMove::kSeenEdge: ReportLines({dfs::kWhite, dfs::kSeen, dfs::kSkip}); break;
    // Covers both kBackArc and kOtherArc, which share one pseudocode line; only the sentence tells
    // them apart.
    default: ReportLines({dfs::kWhite, dfs::kSeen, dfs::kOtherArc}); break;
  }
  Controls.PiList().Append(PiRow());
  return true;
}

std::optional<TGraf::PickForecast> TGraf::DfsForecast() const { return DepthFirstForecast(); }

}  // namespace zendolo
