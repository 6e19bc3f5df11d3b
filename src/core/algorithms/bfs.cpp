/*
 * Runs breadth-first search one dequeued vertex per step. Start colours the start vertex grey and
 * puts it in the queue; each Tick takes the front vertex, lets Step discover its white neighbours,
 * appends the rows and picks the sentence by how many were found. The colours, the queue and the
 * discovery counter live in TGraf between steps. Forecast reads the queue's front without changing
 * it, which is the vertex the next Tick takes out.
 */
#include "algorithms/bfs.h"

#include <vector>

#include "algorithms/graf.h"
#include "algorithms/step_lines.h"
#include "graph/distance.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::bfs {

namespace {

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
static_assert(PseudocodeLineCount(kPseudocode) == kEnd);

constexpr auto kReason = cp1250::Text(
    u8"Ez a csúcs áll a sor elején, és a szélességi bejárás mindig a sor elejéről veszi ki a következő csúcsot.");

/// What each start and step says, one sentence a line.
constexpr auto kLines = cp1250::Text(
    u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; {a1} startcsúcs szürke lett, d[{1}] = 0, és egyedül "
    u8"áll a sorban.\n"
    u8"{A1} csúcs kikerült a sorból; nincs fehér szomszédja, így csak fekete lett.\n"
    u8"{A1} csúcs kikerült a sorból; szomszédai közül csak {a2} fehér: d[{2}] = {3}, pi[{2}] := {1}, szürke lett, "
    u8"a sor végére került, {a1} csúcs pedig fekete lett.\n"
    u8"{A1} csúcs kikerült a sorból; szomszédai közül {2} fehér: d = {3}, pi = {1}, szürkék lettek, a sor végére "
    u8"kerültek, {a1} csúcs pedig fekete lett.\n"
    u8"A sor üres: a bejárás véget ért, és minden elért v csúcsra d[v] a legkevesebb élű s–v út hossza.");

/// The sentences by number.
enum Said : int32_t { kStarted = 1, kNoWhite, kOneWhite, kWhites, kEnded };
// The sentence numbers index kLines, so the enum and the text must keep the same length and order;
// the length is what this checks.
static_assert(PseudocodeLineCount(kLines) == kEnded);

void Init(TGraf& g) {
  g.TwoNumbers = true;
  // Thrown before the loop, so a failed start leaves the vertices and the queue as they were. It
  // also lets Start read the start vertex's label without a test of its own.
  if (!g.StartVertex) throw HIBA(msg::kNoStartVertex);
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    v->D = Infinity;
    v->Pi = nullptr;
    // -1 marks a vertex not reached yet: discovery numbers begin at 1 and distances at 0, so
    // neither can be mistaken for it.
    v->FirstNumber = -1;
    v->SecondNumber = -1;
  }
  g.SetAllStyles(WhiteStyle, DefaultArcStyle, 2);
  g.StartVertex->D = 0;
  g.StartVertex->Style = GreyStyle;
  g.StartVertex->SecondNumber = 0;
  g.StartVertex->FirstNumber = 1;
  g.Queue.Clear();
  g.Queue.Enqueue(g.StartVertex);
  // The start vertex has number 1, and Step increments before it assigns, so the next vertex
  // discovered gets 2.
  g.FirstCounter = 1;
}

/// Returns the vertices it discovered, in the order of u's arcs.
std::vector<const TCsucs*> Step(TGraf& g, TCsucs* u) {
  std::vector<const TCsucs*> discovered;
  // Resets the arcs but not the vertices, whose colours are the search's own state and are tested
  // below.
  g.SetAllArcStyles(DefaultArcStyle, 2);
  g.ReportLines({bfs::kArcs, bfs::kFinish});
  for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
    TCsucs* const v = a->Target;
    g.ReportLines({bfs::kWhite});
    // White is the sole sign of an undiscovered vertex. Since v turns grey as soon as it is found,
    // a second parallel arc to it is skipped, and so is a loop back to u, which is grey itself; no
    // vertex enters the queue twice.
    if (!SameVertexStyle(v->Style, WhiteStyle)) continue;
    g.ReportLines({bfs::kDiscover});
    g.Set(v->D, AddDist(u->D, 1));
    g.Set(v->Pi, u);
    g.Set(v->Style, GreyStyle);
    g.IncFirstCounter();
    g.Set(v->FirstNumber, g.FirstCounter);
    // Copies the distance just set above, so this line has to stay after it.
    g.Set(v->SecondNumber, v->D);
    g.SetArcStyle(u, v, GreenArcStyle, 4);
    g.Enqueue(v);
    discovered.push_back(v);
  }
  g.Set(u->Style, BlackStyle);
  return discovered;
}

}  // namespace

std::string_view Pseudocode() { return bfs::kPseudocode; }

void Start(TGraf& g) {
  Init(g);
  g.WriteHeadings(true);
  g.ReportLines({bfs::kInit, bfs::kSource});
  g.Say(kLines, kStarted, {g.StartVertex->Label});
}

bool Tick(TGraf& g) {
  if (g.Queue.IsEmpty()) {
    g.Say(kLines, kEnded);
    return false;
  }
  g.ReportLines({bfs::kLoop, bfs::kDequeue});
  TCsucs* const u = g.Dequeue();
  const std::vector<const TCsucs*> discovered = Step(g, u);
  g.AppendRows();
  if (discovered.empty()) {
    g.Say(kLines, kNoWhite, {u->Label});
  } else if (discovered.size() == 1) {
    g.Say(kLines, kOneWhite, {u->Label, discovered.front()->Label, DistanceText(discovered.front()->D)});
  } else {
    // One distance speaks for the whole list, because every vertex found in a step gets d[u] + 1:
    // from a vertex at distance 2 they are all at 3.
    g.Say(kLines, kWhites, {u->Label, LabelList(discovered), DistanceText(discovered.front()->D)});
  }
  return true;
}

std::optional<PickForecast> Forecast(const TGraf& g) {
  // With the queue empty the next Tick just ends the run, so there is nothing to guess.
  if (g.Queue.IsEmpty()) return std::nullopt;
  return PickForecast{{g.Queue.Items().front()}, bfs::kReason.str()};
}

}  // namespace zendolo::bfs
