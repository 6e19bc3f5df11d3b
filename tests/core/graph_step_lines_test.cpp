/*
 * Checks the Hungarian sentence that StepLine gives after the start and after each step of a graph
 * run. In most tests RunLines runs an algorithm on a small graph to its end and collects the
 * sentences, which are compared whole with a hand-written list that Utf8 converts to the program's
 * Windows-1250. A random test then checks that lines are complete and that StepBack restores them,
 * and the last tests cover when the line is empty and how RunController passes it on. The graph g
 * comes from the fixture; it must be built, and given a start vertex where the algorithm needs
 * one, before the run starts.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "graph_run_fixture.h"
#include "run/graph_machine.h"
#include "run/run_controller.h"
#include "text/cp1250.h"
#include "text/errors.h"
#include "text/step_line.h"

namespace zendolo {
namespace {

using Lines = std::vector<std::string>;

/// The lines as Windows-1250, from UTF-8 literals.
Lines Utf8(std::initializer_list<const char8_t*> lines) {
  Lines bytes;
  // In C++20 a u8 literal is made of char8_t, which does not convert to char, so the cast rereads
  // the same bytes. Expected texts may use only characters that Windows-1250 has, such as ő, ű,
  // the en dash and the low opening quote.
  for (const char8_t* line : lines) bytes.push_back(cp1250::FromUtf8(reinterpret_cast<const char*>(line)));
  return bytes;
}

class StepLines : public test_support::GraphRun {
 protected:
  /// The line of the start and of every step, the ending one included.
  Lines RunLines(GraphAlgorithmCode code) {
    Start(code);
    Lines lines{g.StepLine()};
    // Entry k is the line after k steps. The cap turns a run that never finishes into a failed
    // comparison instead of a hang; the longest list expected here has 20 lines.
    while (!g.Finished && lines.size() < 1000) {
      g.StepAlgorithm();
      lines.push_back(g.StepLine());
    }
    return lines;
  }
};

// The wording depends on how many white neighbours there are: vertex 1 finds 2 and 3 and gets the
// plural form, 2 finds only 4 and gets the singular one, and 3 finds none because 4 is already
// grey. The article also follows the number as spoken: "az" before 1 and 5, "a" before 2, 3 and 4.
TEST_F(StepLines, BfsSaysWhichNeighboursTurnedGreyAtWhatDistance) {
  Build(true, 4, {{1, 2}, {1, 3}, {2, 4}, {3, 4}});
  g.SetStartVertex(V(1));
  EXPECT_EQ(RunLines(kBfs), Utf8({
          u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; az 1 startcsúcs szürke lett, d[1] = 0, és egyedül áll a sorban.",
          u8"Az 1 csúcs kikerült a sorból; szomszédai közül a 2 és a 3 fehér: d = 1, pi = 1, szürkék lettek, a sor végére kerültek, az 1 csúcs pedig fekete lett.",
          u8"A 2 csúcs kikerült a sorból; szomszédai közül csak a 4 fehér: d[4] = 2, pi[4] := 2, szürke lett, a sor végére került, a 2 csúcs pedig fekete lett.",
          u8"A 3 csúcs kikerült a sorból; nincs fehér szomszédja, így csak fekete lett.",
          u8"A 4 csúcs kikerült a sorból; nincs fehér szomszédja, így csak fekete lett.",
          u8"A sor üres: a bejárás véget ért, és minden elért v csúcsra d[v] a legkevesebb élű s–v út hossza.",
  }));
}

// msz numbers the vertices as they turn grey and bsz as they turn black. Arc (3, 1) meets a grey
// vertex, so it is a back arc. For a black target msz decides: (1, 3) has 3 > 1 and is a forward
// arc, (4, 2) has 2 < 4 and is a cross arc. No start vertex is set, as DFS takes the first white
// vertex as root.
TEST_F(StepLines, DfsNamesEveryKindOfArcOfADirectedGraph) {
  Build(false, 4, {{1, 2}, {2, 3}, {3, 1}, {1, 3}, {4, 2}});
  EXPECT_EQ(RunLines(kDfs), Utf8({
          u8"Indítás: minden csúcs fehér, pi = NIL, a verem üres, m = 0 és b = 0.",
          u8"A verem üres, ezért az 1 csúcs, az első fehér, új gyökér lett: szürke lett, a verembe került, és msz[1] = 1.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 2), fehér csúcsba vezet: faél (kék); a 2 csúcs szürke lett, pi[2] := 1, a verembe került, és msz[2] = 2.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 3), fehér csúcsba vezet: faél (kék); a 3 csúcs szürke lett, pi[3] := 2, a verembe került, és msz[3] = 3.",
          u8"A verem tetején álló 3 csúcs következő éle, a (3, 1), szürke csúcsba vezet: visszaél (piros).",
          u8"A 3 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[3] = 1, és kikerült a veremből.",
          u8"A 2 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[2] = 2, és kikerült a veremből.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 3), fekete csúcsba vezet, és msz[3] = 3 > msz[1] = 1: előreél (fukszia).",
          u8"Az 1 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[1] = 3, és kikerült a veremből.",
          u8"A verem üres, ezért a 4 csúcs, az első fehér, új gyökér lett: szürke lett, a verembe került, és msz[4] = 4.",
          u8"A verem tetején álló 4 csúcs következő éle, a (4, 2), fekete csúcsba vezet, és msz[2] = 2 < msz[4] = 4: keresztél (zöld).",
          u8"A 4 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[4] = 4, és kikerült a veremből.",
          u8"A verem üres, és nincs több fehér csúcs: a bejárás véget ért, a pi tömb a mélységi feszítőerdő.",
  }));
}

// An undirected edge is met twice, once from each end, so the triangle gives six arc steps: two
// tree edges, one back edge and three skips. At (1, 3) vertex 3 is already black, which in a
// directed graph would make a forward arc; here the edge was classified from 3 and is skipped.
TEST_F(StepLines, DfsOnAnUndirectedGraphSkipsTheEdgesSeenFromTheirOtherEnd) {
  Build(true, 3, {{1, 2}, {2, 3}, {3, 1}});
  EXPECT_EQ(RunLines(kDfs), Utf8({
          u8"Indítás: minden csúcs fehér, pi = NIL, a verem üres, m = 0 és b = 0.",
          u8"A verem üres, ezért az 1 csúcs, az első fehér, új gyökér lett: szürke lett, a verembe került, és msz[1] = 1.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 2), fehér csúcsba vezet: faél (kék); a 2 csúcs szürke lett, pi[2] := 1, a verembe került, és msz[2] = 2.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 1), a másik végéről már megvizsgált él: kihagyjuk.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 3), fehér csúcsba vezet: faél (kék); a 3 csúcs szürke lett, pi[3] := 2, a verembe került, és msz[3] = 3.",
          u8"A verem tetején álló 3 csúcs következő éle, a (3, 2), a másik végéről már megvizsgált él: kihagyjuk.",
          u8"A verem tetején álló 3 csúcs következő éle, a (3, 1), már elért csúcsba vezet, és ezt az élt még nem láttuk: visszaél (piros).",
          u8"A 3 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[3] = 1, és kikerült a veremből.",
          u8"A 2 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[2] = 2, és kikerült a veremből.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 3), a másik végéről már megvizsgált él: kihagyjuk.",
          u8"Az 1 csúcsnak nincs több meg nem vizsgált éle: fekete lett, bsz[1] = 3, és kikerült a veremből.",
          u8"A verem üres, és nincs több fehér csúcs: a bejárás véget ért, a pi tömb a mélységi feszítőerdő.",
  }));
}

// Vertex 3 finishes before 2 because 1 < 4, and lowers d[2] from 4 to 1 + 2 = 3; d[4] then becomes
// 3 + 5 = 8. Vertex 5 has no arcs, yet it is still finished, with d infinite, before the run ends.
TEST_F(StepLines, DijkstraSaysWhichDistancesEachFinishedVertexLowered) {
  BuildWeighted(false, 5, {{1, 2, 4}, {1, 3, 1}, {3, 2, 2}, {2, 4, 5}});
  g.SetStartVertex(V(1));
  EXPECT_EQ(RunLines(kDijkstra), Utf8({
          u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; az 1 startcsúcsra d[1] = 0.",
          u8"Az 1 csúcs a legkisebb d értékű fehér csúcs (d[1] = 0): fekete, vagyis befejezett lett; közelítés az élein: d[2] := 4 (eddig végtelen) és d[3] := 1 (eddig végtelen); e csúcsok pi értéke 1 lett.",
          u8"A 3 csúcs a legkisebb d értékű fehér csúcs (d[3] = 1): fekete, vagyis befejezett lett; közelítés a (3, 2) élen: d[2] := 3 (eddig 4), pi[2] := 3.",
          u8"A 2 csúcs a legkisebb d értékű fehér csúcs (d[2] = 3): fekete, vagyis befejezett lett; közelítés a (2, 4) élen: d[4] := 8 (eddig végtelen), pi[4] := 2.",
          u8"A 4 csúcs a legkisebb d értékű fehér csúcs (d[4] = 8): fekete, vagyis befejezett lett; egyik éle mentén sem csökkent d.",
          u8"Az 5 csúcs a legkisebb d értékű fehér csúcs (d[5] = végtelen): fekete, vagyis befejezett lett; egyik éle mentén sem csökkent d.",
          u8"Nincs több fehér csúcs: a futás véget ért; nemnegatív súlyok esetén d[v] a startcsúcsból v-be vezető legrövidebb út hossza.",
  }));
}

// A pass uses values lowered earlier in the same pass: once d[2] = 4, arc (2, 3) lowers d[3] from
// 5 to 4 - 2 = 2, so d[3] appears twice in one line. Three vertices mean two passes, and the
// second finds nothing to lower.
TEST_F(StepLines, BellmanFordListsAPassesLoweringsAndTheCheck) {
  BuildWeighted(false, 3, {{1, 2, 4}, {1, 3, 5}, {2, 3, -2}});
  g.SetStartVertex(V(1));
  EXPECT_EQ(RunLines(kBellmanFord), Utf8({
          u8"Indítás: minden csúcsra d = végtelen, pi = NIL; az 1 startcsúcsra d[1] = 0, és menet = 1.",
          u8"1. menet: minden élen megpróbáltunk közelíteni; 3 közelítés sikerült: az (1, 2) élen d[2] := 4 (eddig végtelen), az (1, 3) élen d[3] := 5 (eddig végtelen) és a (2, 3) élen d[3] := 2 (eddig 5).",
          u8"2. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.",
          u8"Ellenőrzés: egyik élen sem csökkenthető tovább d, tehát a startcsúcsból nem érhető el negatív kör; d[v] a legrövidebb út hossza.",
  }));
}

// Two vertices allow a single pass, which sets d[2] = 1 and then d[1] = 1 - 3 = -2. The check
// finds that -2 + 1 = -1 is still below d[2] = 1, and the sentence names that arc with its
// numbers.
TEST_F(StepLines, BellmanFordNamesTheArcThatShowsANegativeCycle) {
  BuildWeighted(false, 2, {{1, 2, 1}, {2, 1, -3}});
  g.SetStartVertex(V(1));
  EXPECT_EQ(RunLines(kBellmanFord), Utf8({
          u8"Indítás: minden csúcsra d = végtelen, pi = NIL; az 1 startcsúcsra d[1] = 0, és menet = 1.",
          u8"1. menet: minden élen megpróbáltunk közelíteni; 2 közelítés sikerült: az (1, 2) élen d[2] := 1 (eddig végtelen) és a (2, 1) élen d[1] := -2 (eddig 0).",
          u8"Ellenőrzés: az (1, 2) élen d[2] még csökkenthető volna (-2 + 1 < 1), tehát a startcsúcsból negatív kör érhető el, és a d listába a „Negatív kör!” sor került.",
  }));
}

// The count in the sentence covers the five successes, but details stop after four, so the arc to
// 6 is left out. Six vertices mean five passes: the unchanged passes 2 to 5 still run and each
// gets its own line, as there is no early stop.
TEST_F(StepLines, BellmanFordListsTheFirstFourOfALongPass) {
  BuildWeighted(false, 6, {{1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}, {1, 6, 1}});
  g.SetStartVertex(V(1));
  EXPECT_EQ(RunLines(kBellmanFord), Utf8({
          u8"Indítás: minden csúcsra d = végtelen, pi = NIL; az 1 startcsúcsra d[1] = 0, és menet = 1.",
          u8"1. menet: minden élen megpróbáltunk közelíteni; 5 közelítés sikerült, az első négy: az (1, 2) élen d[2] := 1 (eddig végtelen), az (1, 3) élen d[3] := 1 (eddig végtelen), az (1, 4) élen d[4] := 1 (eddig végtelen) és az (1, 5) élen d[5] := 1 (eddig végtelen).",
          u8"2. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.",
          u8"3. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.",
          u8"4. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.",
          u8"5. menet: minden élen megpróbáltunk közelíteni, de egyik d érték sem csökkent.",
          u8"Ellenőrzés: egyik élen sem csökkenthető tovább d, tehát a startcsúcsból nem érhető el negatív kör; d[v] a legrövidebb út hossza.",
  }));
}

// The two arcs form a cycle of weight 3 - 5 = -2, so diagonal cells fall below 0. With k = 1, D[2,
// 2] becomes -5 + 3 = -2; with k = 2 that value feeds later cells, giving D[1, 2] = 3 - 2 = 1,
// D[2, 1] = -2 - 5 = -7 and D[2, 2] = -2 - 2 = -4. Finishing a round of i and moving k are
// separate steps, hence two lines between the rounds.
TEST_F(StepLines, FloydSaysEachCellsSumAndEachCounterStep) {
  BuildWeighted(false, 2, {{1, 2, 3}, {2, 1, -5}});
  EXPECT_EQ(RunLines(kFloyd), Utf8({
          u8"Indítás: D[i, j] az (i, j) él súlya, D[i, i] = 0, és végtelen, ahol nincs él; Pi[i, j] = j, ahol van él; k, i és j az első csúcstól indul.",
          u8"(1, 1): D[1, 1] = 0, és D[1, 1] + D[1, 1] = 0 nem kisebb, tehát D[1, 1] marad.",
          u8"(1, 2): D[1, 2] = 3, és D[1, 1] + D[1, 2] = 3 nem kisebb, tehát D[1, 2] marad.",
          u8"Az i ciklus továbblép: i = 2, j újra az első csúcstól indul (k = 1).",
          u8"(2, 1): D[2, 1] = -5, és D[2, 1] + D[1, 1] = -5 nem kisebb, tehát D[2, 1] marad.",
          u8"(2, 2): D[2, 2] = 0 > D[2, 1] + D[1, 2] = -2, tehát -2 lesz, az út az 1 csúcson át megy.",
          u8"A k = 1 kör minden i-jét végignéztük: a k ciklus lép tovább.",
          u8"A k ciklus továbblép: k = 2, mostantól a 2 csúcson át vezető utakat vizsgáljuk, i és j újra az első csúcstól indul.",
          u8"(1, 1): D[1, 1] = 0 > D[1, 2] + D[2, 1] = -2, tehát -2 lesz, az út a 2 csúcson át megy.",
          u8"(1, 2): D[1, 2] = 3 > D[1, 2] + D[2, 2] = 1, tehát 1 lesz, az út a 2 csúcson át megy.",
          u8"Az i ciklus továbblép: i = 2, j újra az első csúcstól indul (k = 2).",
          u8"(2, 1): D[2, 1] = -5 > D[2, 2] + D[2, 1] = -7, tehát -7 lesz, az út a 2 csúcson át megy.",
          u8"(2, 2): D[2, 2] = -2 > D[2, 2] + D[2, 2] = -4, tehát -4 lesz, az út a 2 csúcson át megy.",
          u8"A k = 2 kör minden i-jét végignéztük: a k ciklus lép tovább.",
          u8"A k ciklus minden csúcsot végigjárt: a következő lépés befejezi a futást.",
          u8"Kész: D[i, j] az i-ből j-be vezető legrövidebb út hossza, Pi[i, j] pedig az a csúcs, amelyen át az út megy.",
  }));
}

// Prim compares d with the weight of the edge alone, not with a path length: when 3 joins, edge
// (3, 2) of weight 1 replaces the 3 that vertex 1 had offered. The plural form appears for the two
// vertices improved by 1, the singular one after that.
TEST_F(StepLines, PrimSaysWhichVertexJoinedTheTreeAndWhichEdgesGotLighter) {
  BuildWeighted(true, 4, {{1, 2, 3}, {1, 3, 1}, {3, 2, 1}, {2, 4, 2}});
  g.SetStartVertex(V(1));
  EXPECT_EQ(RunLines(kPrim), Utf8({
          u8"Indítás: minden csúcs fehér, d = végtelen, pi = NIL; az 1 startcsúcs szürke lett, d[1] = 0.",
          u8"Az 1 csúcs a legkisebb d értékű szürke csúcs (d[1] = 0): fekete lett, a fához került; könnyebb élei mentén d[2] := 3 (eddig végtelen) és d[3] := 1 (eddig végtelen); e csúcsok szürkék, pi értékük 1.",
          u8"A 3 csúcs a legkisebb d értékű szürke csúcs (d[3] = 1): fekete lett, a fához került; a (3, 2) él könnyebb: d[2] := 1 (eddig 3), pi[2] := 3, és a 2 csúcs szürke.",
          u8"A 2 csúcs a legkisebb d értékű szürke csúcs (d[2] = 1): fekete lett, a fához került; a (2, 4) él könnyebb: d[4] := 2 (eddig végtelen), pi[4] := 2, és a 4 csúcs szürke.",
          u8"A 4 csúcs a legkisebb d értékű szürke csúcs (d[4] = 2): fekete lett, a fához került; egyik éle sem könnyebb a szomszédja eddigi d értékénél.",
          u8"Nincs több szürke csúcs: a futás véget ért; irányítatlan gráfban a pi élei minimális feszítőfát adnak.",
  }));
}

// The weights rise in the order 1-2, 2-3, 1-3, so two edges join before the third finds both its
// ends in one component. The join line also fixes which component is merged into which.
TEST_F(StepLines, KruskalSaysWhetherTheCheapestEdgeJoinsOrClosesACycle) {
  BuildWeighted(true, 3, {{1, 2, 1}, {2, 3, 2}, {1, 3, 3}});
  EXPECT_EQ(RunLines(kKruskal), Utf8({
          u8"Indítás: minden csúcs külön komponens, saját színnel és számmal; minden él eldöntetlen.",
          u8"Az (1, 2) él (súlya 1) a legkisebb súlyú eldöntetlen él, és két különböző komponenst köt össze: a fába került (kék), pi[2] := 1, és a 2 csúcs komponense az 1 csúcséba olvadt.",
          u8"A (2, 3) él (súlya 2) a legkisebb súlyú eldöntetlen él, és két különböző komponenst köt össze: a fába került (kék), pi[3] := 2, és a 3 csúcs komponense a 2 csúcséba olvadt.",
          u8"Az (1, 3) él (súlya 3) a legkisebb súlyú eldöntetlen él, de két végpontja már egy komponensben van, így kört zárna: elvetettük (piros).",
          u8"Nincs több eldöntetlen él: a futás véget ért, a kék élek minimális feszítőerdőt adnak.",
  }));
}

// The vertices finish as 2, 3, 1 and go onto the second stack in that order, so popping writes 1,
// 3, 2. Arc (3, 2) meets a black vertex, which does not stop the search; a grey one would.
TEST_F(StepLines, TopologicalOrderSaysEachMoveOfBothPasses) {
  Build(false, 3, {{1, 2}, {1, 3}, {3, 2}});
  EXPECT_EQ(RunLines(kTopologicalOrder), Utf8({
          u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárással keres visszaélt.",
          u8"A verem üres, ezért az 1 csúcs, az első fehér, új gyökér lett: szürke lett, és a verembe került.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 2), fehér csúcsba vezet: a 2 csúcs szürke lett, pi[2] := 1, és a verembe került.",
          u8"A 2 csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 3), fehér csúcsba vezet: a 3 csúcs szürke lett, pi[3] := 1, és a verembe került.",
          u8"A verem tetején álló 3 csúcs következő éle, a (3, 2), fekete csúcsba vezet: ez nem visszaél, a keresés folytatódik.",
          u8"A 3 csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.",
          u8"Az 1 csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.",
          u8"A verem üres, nincs több fehér csúcs, és visszaélt nem találtunk: a gráf DAG, a sorrend a 2. verem kiírva.",
          u8"Az 1 csúcs kikerült a 2. verem tetejéről, és a sorrend végére került.",
          u8"A 3 csúcs kikerült a 2. verem tetejéről, és a sorrend végére került.",
          u8"A 2 csúcs kikerült a 2. verem tetejéről, és a sorrend végére került.",
          u8"A 2. verem kiürült: a sorrend kész, benne minden él előrébb álló csúcsból hátrébb állóba mutat.",
  }));
}

// The back arc's own step ends the run, so its sentence doubles as the ending one. Neither the
// switch to the second stack nor a writing step appears.
TEST_F(StepLines, TopologicalOrderEndsOnTheBackArc) {
  Build(false, 2, {{1, 2}, {2, 1}});
  EXPECT_EQ(RunLines(kTopologicalOrder), Utf8({
          u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárással keres visszaélt.",
          u8"A verem üres, ezért az 1 csúcs, az első fehér, új gyökér lett: szürke lett, és a verembe került.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 2), fehér csúcsba vezet: a 2 csúcs szürke lett, pi[2] := 1, és a verembe került.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 1), szürke csúcsba vezet: ez visszaél, a gráfban irányított kör van, tehát nem DAG, és a futás véget ért.",
  }));
}

// The first pass finishes 3, 2, 1, so the second takes roots from the top as 1, 2, 3. In the
// transposed graph 1 reaches 2, so 2 is black when popped and starts no tree, while 3 starts the
// second component. Its arc (3, 2) is the original (2, 3) turned round.
TEST_F(StepLines, StrongComponentsSaysEachMoveOfBothPassesAndCountsTheComponents) {
  Build(false, 3, {{1, 2}, {2, 1}, {2, 3}});
  EXPECT_EQ(RunLines(kStrongComponents), Utf8({
          u8"Indítás: minden csúcs fehér, pi = NIL, mindkét verem üres; az első menet mélységi bejárás, a befejezett csúcsok a 2. verembe kerülnek.",
          u8"A verem üres, ezért az 1 csúcs, az első fehér, új gyökér lett: szürke lett, és a verembe került.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 2), fehér csúcsba vezet: a 2 csúcs szürke lett, pi[2] := 1, és a verembe került.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 1), nem fehér csúcsba vezet: a keresés folytatódik.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 3), fehér csúcsba vezet: a 3 csúcs szürke lett, pi[3] := 2, és a verembe került.",
          u8"A 3 csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.",
          u8"A 2 csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.",
          u8"Az 1 csúcsnak nincs több meg nem vizsgált éle: fekete lett, kikerült a veremből, és a 2. verembe került.",
          u8"Az első menet véget ért: a gráfot transzponáltuk, minden csúcs újra fehér, és a második menet a 2. verem sorrendjében választ gyökeret.",
          u8"A verem üres, ezért az 1 csúcs kikerült a 2. verem tetejéről; még fehér, így új gyökér lett: szürke lett, a verembe került, és új komponenst kezd.",
          u8"A verem tetején álló 1 csúcs következő éle, az (1, 2), fehér csúcsba vezet: a 2 csúcs szürke lett, pi[2] := 1, a verembe került, és az 1 csúcs komponensébe tartozik.",
          u8"A verem tetején álló 2 csúcs következő éle, a (2, 1), nem fehér csúcsba vezet: a keresés folytatódik.",
          u8"A 2 csúcsnak nincs több meg nem vizsgált éle: fekete lett, és kikerült a veremből.",
          u8"Az 1 csúcsnak nincs több meg nem vizsgált éle: fekete lett, és kikerült a veremből.",
          u8"A verem üres, ezért a 2 csúcs kikerült a 2. verem tetejéről; már nem fehér, így nem kezd új fát.",
          u8"A verem üres, ezért a 3 csúcs kikerült a 2. verem tetejéről; még fehér, így új gyökér lett: szürke lett, a verembe került, és új komponenst kezd.",
          u8"A verem tetején álló 3 csúcs következő éle, a (3, 2), nem fehér csúcsba vezet: a keresés folytatódik.",
          u8"A 3 csúcsnak nincs több meg nem vizsgált éle: fekete lett, és kikerült a veremből.",
          u8"A 2. verem kiürült: a második menet véget ért, és minden fája egy erősen összefüggő komponens.",
          u8"A második menet fáinak csúcsai egy-egy közös színt kaptak: a gráfnak 2 erősen összefüggő komponense van.",
  }));
}

TEST_F(StepLines, EveryStepOfRandomRunsHasAWholeLineThatStepBackRestores) {
  for (unsigned seed = 0; seed < 30; ++seed) {
    for (const GraphAlgorithm& row : kGraphAlgorithms) {
      // The generator depends only on the seed and the code, so the pair in the trace is enough to
      // repeat a failing run.
      std::mt19937 random(seed * 31 + static_cast<unsigned>(row.code));
      const int n = 1 + static_cast<int>(random() % 6);
      const bool undirected = row.code != kTopologicalOrder && random() % 2 == 1;
      Build(undirected, n);
      for (const auto& [u, v] : RandomArcs(n, seed, 3, false)) {
        // HasArc skips a pair already present, and in an undirected graph its reverse as well.
        // Weights run from -2 to 9; the cast comes before the subtraction so that a small draw
        // goes negative instead of wrapping round as unsigned.
        if (!g.HasArc(V(u), V(v))) g.AddEdge(V(u), V(v), static_cast<int32_t>(random() % 12) - 2);
      }
      g.SetStartVertex(V(1 + static_cast<int>(random() % static_cast<unsigned>(n))));
      SCOPED_TRACE(std::string(row.helpPage) + " seed " + std::to_string(seed));
      Start(row.code);
      Lines lines{g.StepLine()};
      while (!g.Finished && lines.size() < 2000) {
        g.StepAlgorithm();
        lines.push_back(g.StepLine());
        // About a third of the steps are undone and made again at once. The entry before the last
        // is the line StepBack must restore, and it exists because the start's line is already in
        // the list.
        if (random() % 3 == 0) {
          g.StepBack();
          ASSERT_EQ(g.StepLine(), lines[lines.size() - 2]);
          g.StepAlgorithm();
          ASSERT_EQ(g.StepLine(), lines.back()) << "the step made again says the same";
        }
      }
      for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        // A placeholder left in the sentence would mean that a value was never filled into its
        // template.
        EXPECT_FALSE(HasPlaceholder(line)) << cp1250::ToUtf8(line);
        EXPECT_EQ(line.back(), '.') << cp1250::ToUtf8(line);
      }
      // The steps back begin at the end of the run and stop early once the history is used up, so
      // a bounded history is accepted here.
      for (std::size_t k = lines.size() - 1; k > 0 && g.CanStepBack(); --k) {
        g.StepBack();
        ASSERT_EQ(g.StepLine(), lines[k - 1]);
      }
    }
  }
}

TEST_F(StepLines, NoLineBeforeARunAfterAFailedStartOrAfterAReset) {
  Build(true, 2, {{1, 2}});
  EXPECT_EQ(g.StepLine(), "");
  // Topological order refuses an undirected graph with HIBA, and the failed start must leave no
  // line behind.
  EXPECT_THROW(Start(kTopologicalOrder), HIBA);
  EXPECT_EQ(g.StepLine(), "");
  Start(kDfs);
  Tick();
  EXPECT_NE(g.StepLine(), "");
  // The line is dropped on selection, before any new start. The DFS run is then started afresh so
  // that Reset has a line to clear.
  g.SelectAlgorithm(kBfs);
  EXPECT_EQ(g.StepLine(), "") << "the line was the other algorithm's";
  g.SelectAlgorithm(kDfs);
  Start(kDfs);
  g.Reset();
  EXPECT_EQ(g.StepLine(), "");
}

TEST_F(StepLines, TheRunControllerShowsTheGraphsLineAndKeepsTheRecentOnes) {
  // The controller needs a timer, but this one never fires; the test makes the steps itself
  // through run.Tick.
  struct NoTimer final : TimerPort {
    void Start(int32_t) override {}
    void Stop() override {}
  } timer;
  Build(false, 3, {{1, 2}, {2, 3}});
  g.AlgorithmCode = kDfs;
  GraphMachine machine(g);
  RunController run(machine, timer);
  run.Start();
  // The expected lines are read from g itself while the run is driven through machine, so a match
  // also shows that the controller steps this very graph.
  Lines lines{g.StepLine()};
  for (int k = 0; k < 6; ++k) {
    run.Tick();
    lines.push_back(g.StepLine());
  }
  EXPECT_EQ(run.StepLine(), lines.back());
  // Seven lines exist after the start and six ticks, but only the latest five are kept, oldest
  // first: lines[2] to lines[6].
  EXPECT_EQ(run.RecentLines(), Lines(lines.end() - 5, lines.end()));
  run.Stop();
  run.StepBack();
  EXPECT_EQ(run.StepLine(), lines[5]);
  // Stepping back removes the newest line without bringing back one that had already dropped out,
  // so four remain, lines[2] to lines[5].
  EXPECT_EQ(run.RecentLines(), Lines(lines.end() - 5, lines.end() - 1));
}

}  // namespace
}  // namespace zendolo
