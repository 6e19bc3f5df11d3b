/*
 * Checks that a step back undoes exactly one step of an algorithm's run. Capture turns the graph,
 * the run's values and the boxes into a snapshot, Picture does the same for one redraw, and the
 * tests compare such snapshots. UndoEveryStep goes forward, back and forward again over a whole
 * run and counts the steps of a given kind, so a test also proves that the case it names took
 * place. Other tests mix steps and steps back at random, limit the bytes of the history, or check
 * which calls empty it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "algorithms/graf.h"
#include "graph_run_fixture.h"
#include "graph/styles.h"
#include "text/errors.h"

namespace zendolo {
namespace {

using test_support::Arcs;

/// Everything a step may change, a line per item, so a failure shows the lines that differ.
struct RunState {
  std::vector<std::string> vertices;
  std::vector<std::string> arcs;
  /// Compared whole, so a value a step back forgets shows here.
  GraphRunValues run;
  std::vector<std::string> flags;
  std::vector<std::string> containers;
  std::vector<std::string> d;
  std::vector<std::string> pi;
  // Defaulted, so a field added later is compared without a change here.
  friend bool operator==(const RunState&, const RunState&) = default;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// RunState; without it a failed comparison would print raw bytes.
void PrintTo(const RunState& s, std::ostream* os) {
  const GraphCounters& c = s.run.Counters;
  const GraphRunFields& f = s.run.Fields;
  *os << "\n  pass " << c.Pass << " counters " << c.FirstCounter << "," << c.SecondCounter << " two numbers "
      << c.TwoNumbers << " finished " << f.Finished << " paused " << f.Paused << " phase " << static_cast<int>(f.Phase)
      << " floyd " << f.FloydK << "," << f.FloydI << "," << f.FloydJ << " lines " << f.LineBits << " line "
      << s.run.StepLine;
  for (const auto* group : {&s.vertices, &s.arcs, &s.flags, &s.containers, &s.d, &s.pi}) {
    for (const std::string& line : *group) *os << "\n  " << line;
    *os << "\n  --";
  }
}

std::string Label(const TCsucs* v) { return v ? v->Label : "-"; }

// Labels are joined without a separator, so the pair of 1 and 2 reads 12.
std::string Pairs(const TParLista& set) {
  std::string text;
  for (const TParNode* p = set.First(); p; p = p->Next.get()) text += Label(p->Par.A) + Label(p->Par.B) + " ";
  return text;
}

std::string StyleText(const TCsucsStilus& s) {
  return std::to_string(s.Border) + "/" + std::to_string(s.Fill) + "/" + std::to_string(s.Text);
}

class EngineUndo : public test_support::GraphRun {
 protected:
  /// The state after the start and after every step, the run stepped to its end.
  std::vector<RunState> RunToTheEnd() {
    // The first entry is the state after the start, so entry k is the state after k steps and the
    // size is the step count plus one.
    std::vector<RunState> states{Capture()};
    while (!g.Finished) {
      g.StepAlgorithm();
      states.push_back(Capture());
    }
    return states;
  }

  RunState Capture() const {
    RunState s;
    // Vertices and targets are written by label, so snapshots of a graph that was built again
    // compare equal though its nodes are new.
    for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
      // Tests search this text: the label and style end at the first space followed by D, and the
      // distance stands between spaces. A change of layout here changes what they find.
      std::string line = v->Label + " " + StyleText(v->Style) + " D" + std::to_string(v->D) + " Pi" + Label(v->Pi) +
                         " " + std::to_string(v->FirstNumber) + "," + std::to_string(v->SecondNumber) + " next" +
                         (v->NextArc ? Label(v->NextArc->Target) : "-") + " row";
      for (const TParNode* p = v->Row.First(); p; p = p->Next.get()) {
        line += " " + Label(p->Par.A) + ":" + Label(p->Par.B) + ":" + std::to_string(p->Par.Value);
      }
      s.vertices.push_back(line);
      for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
        s.arcs.push_back(v->Label + ">" + Label(a->Target) + " w" + std::to_string(a->Weight) + " " +
                         std::to_string(a->Style.Line) + "/" + std::to_string(a->Style.Text) + " width" +
                         std::to_string(a->Width));
      }
    }
    s.run = g.RunValues();
    s.flags = {"seen " + Pairs(g.SeenEdges), "opposite " + Pairs(g.OppositePairs)};
    // The queue goes first, as the breadth-first test reads it as containers[0].
    std::string queue = "queue";
    for (const TCsucs* v : g.Queue.Items()) queue += " " + Label(v);
    s.containers = {queue, "sor " + controls.sor.Text(), "kovel " + controls.kovel.Text()};
    for (const std::string& line : controls.verem.Lines()) s.containers.push_back("verem " + line);
    for (const std::string& line : controls.verem2.Lines()) s.containers.push_back("verem2 " + line);
    s.d = D();
    s.pi = PiLines();
    return s;
  }

  /// The calls of one whole redraw, as text.
  std::vector<std::string> Picture() {
    // Calls recorded earlier are dropped, so the text holds only the redraw below and two pictures
    // can be compared.
    controls.image.calls.clear();
    g.Redraw();
    std::vector<std::string> picture;
    for (const test_support::CanvasCall& c : controls.image.calls) {
      std::string line = c.op + " " + c.text;
      for (const int32_t a : c.args) line.append(" ").append(std::to_string(a));
      for (const TPoint& p : c.points) line.append(" ").append(std::to_string(p.x)).append(":").append(std::to_string(p.y));
      const CanvasState& st = c.state;
      line += " pen" + std::to_string(st.penStyle) + "," + std::to_string(st.penWidth) + "," +
              std::to_string(st.penColor) + " brush" + std::to_string(st.brushStyle) + "," +
              std::to_string(st.brushColor) + " font" + std::to_string(st.fontSize) + "," +
              std::to_string(st.fontColor);
      picture.push_back(line);
    }
    return picture;
  }

  /// A graph of vertices 1 to n with the weighted edges, vertex 1 the start vertex.
  void BuildWeighted(bool undirected, int n, const std::vector<std::array<int, 3>>& edges) {
    Build(undirected, n);
    for (const auto& [u, v, w] : edges) g.AddEdge(V(u), V(v), w);
    // An empty graph has no vertex 1 to choose.
    if (n > 0) g.SetStartVertex(V(1));
  }

  /// Steps the whole run; before every step checks that a step there and back
  /// restores the state, and counts the steps for which kind holds of the
  /// states before and after. Returns that count.
  int UndoEveryStep(const std::function<bool(const RunState&, const RunState&)>& kind) {
    int found = 0;
    // The bound turns a run that never ends into a failed check on Finished below instead of an
    // endless loop.
    for (int ticks = 0; !g.Finished && ticks < 10000; ++ticks) {
      const RunState before = Capture();
      const std::vector<std::string> picture = Picture();
      g.StepAlgorithm();
      const RunState after = Capture();
      if (kind(before, after)) ++found;
      EXPECT_TRUE(g.CanStepBack());
      g.StepBack();
      EXPECT_EQ(Capture(), before) << "step " << ticks;
      EXPECT_EQ(Picture(), picture) << "step " << ticks;
      EXPECT_TRUE(g.Paused);
      // Taken again, the step must land on the same state, which could fail if the step back had
      // left something wrong that the snapshot does not show.
      g.StepAlgorithm();
      EXPECT_EQ(Capture(), after) << "step " << ticks << " again";
    }
    EXPECT_TRUE(g.Finished);
    return found;
  }
};

int Count(const std::vector<std::string>& lines, const std::string& part) {
  // A line counts once however often it holds the part.
  return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                        [&](const std::string& l) { return l.find(part) != std::string::npos; }));
}

// The spaces make the match cover a whole style, so a style whose numbers merely begin or end like
// those of black is not counted.
const std::string kBlack = " " + StyleText(BlackStyle) + " ";

TEST_F(EngineUndo, BreadthFirstDequeueIsTakenBack) {
  BuildWeighted(false, 4, {{1, 2, 1}, {1, 3, 1}, {3, 4, 1}});
  Start(kBfs);
  // All four vertices are reached from 1, and each leaves the queue and turns black in one step.
  EXPECT_EQ(UndoEveryStep([](const RunState& a, const RunState& b) {
              return Count(b.vertices, kBlack) > Count(a.vertices, kBlack) && a.containers[0] != b.containers[0];
            }),
            4);
}

TEST_F(EngineUndo, DepthFirstFinishIsTakenBack) {
  BuildWeighted(true, 4, {{1, 2, 1}, {2, 3, 1}, {3, 1, 1}, {2, 4, 1}});
  Start(kDfs);
  EXPECT_EQ(UndoEveryStep([](const RunState& a, const RunState& b) {
              return Count(b.vertices, kBlack) > Count(a.vertices, kBlack);
            }),
            4);
}

TEST_F(EngineUndo, DijkstraRelaxationIsTakenBack) {
  BuildWeighted(false, 3, {{1, 2, 5}, {1, 3, 1}, {3, 2, 1}});
  Start(kDijkstra);
  // Vertex 2 gets 5 from 1, then 2 through 3.
  EXPECT_EQ(UndoEveryStep([](const RunState& a, const RunState& b) {
              return a.vertices[1].find(" D5 ") != std::string::npos && b.vertices[1].find(" D2 ") != std::string::npos;
            }),
            1);
}

TEST_F(EngineUndo, FloydTripleWithItsMatrixRowsIsTakenBack) {
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 3, 1}});
  Start(kFloyd);
  // Only 1 to 3 improves, through 2; every cell step writes both matrices.
  EXPECT_EQ(UndoEveryStep([](const RunState& a, const RunState& b) {
              // Two black vertices tell the improving cell from the others; with three vertices,
              // each matrix written adds four lines to its box.
              return Count(b.vertices, kBlack) == 2 && b.d.size() == a.d.size() + 4 && b.pi.size() == a.pi.size() + 4;
            }),
            1);
}

TEST_F(EngineUndo, KruskalRejectionAndRecolouringUnionAreTakenBack) {
  BuildWeighted(false, 4, {{1, 2, 1}, {3, 4, 2}, {2, 3, 3}, {1, 4, 4}});
  Start(kKruskal);
  int rejections = 0;
  // The union of {1, 2} and {3, 4} recolours two vertices at once.
  EXPECT_EQ(UndoEveryStep([&](const RunState& a, const RunState& b) {
              // The function is called once for each step, so it can count here as well. By
              // weight, 1-2, 3-4 and 2-3 each join two sets; 1-4 then finds both ends in one set
              // and is drawn at width 6.
              if (Count(b.arcs, "width6") > Count(a.arcs, "width6")) ++rejections;
              int recoloured = 0;
              for (std::size_t k = 0; k < a.vertices.size(); ++k) {
                // Compares only the label and style, the text before the distance, so a changed
                // number is not taken for a recolouring.
                if (a.vertices[k].substr(0, a.vertices[k].find(" D")) != b.vertices[k].substr(0, b.vertices[k].find(" D"))) {
                  ++recoloured;
                }
              }
              return recoloured == 2;
            }),
            1);
  EXPECT_EQ(rejections, 1);
}

TEST_F(EngineUndo, SwitchToTheTransposedSecondPassIsTakenBack) {
  BuildWeighted(false, 4, {{1, 2, 1}, {2, 1, 1}, {2, 3, 1}, {3, 4, 1}, {4, 3, 1}});
  Start(kStrongComponents);
  EXPECT_EQ(UndoEveryStep([](const RunState& a, const RunState& b) {
              return a.run.Fields.Phase == DepthFirstPhase::kFirstPass && b.run.Fields.Phase == DepthFirstPhase::kSecondPass;
            }),
            1);
}

TEST_F(EngineUndo, WrittenOrderLineIsTakenBack) {
  BuildWeighted(false, 3, {{1, 2, 1}, {1, 3, 1}});
  Start(kTopologicalOrder);
  EXPECT_EQ(UndoEveryStep([](const RunState& a, const RunState& b) {
              // The same number of lines with other text means that the order line was rewritten
              // in place, once for each of the three vertices.
              return a.pi.size() == b.pi.size() && a.pi != b.pi;
            }),
            3);
}

TEST_F(EngineUndo, BellmanFordsNegativeCycleAtTheEndIsTakenBack) {
  // The arcs from 2 to 3 and back sum to 1 - 3 = -2, a negative cycle that can be reached from
  // vertex 1.
  BuildWeighted(false, 3, {{1, 2, 1}, {2, 3, 1}, {3, 2, -3}});
  Start(kBellmanFord);
  const auto namesTheCycle = [](const RunState& before, const RunState& after) {
    return Count(after.d, "Negat") == 1 && Count(before.d, "Negat") == 0 && Count(after.arcs, "255/255 width4") == 1;
  };
  EXPECT_EQ(UndoEveryStep(namesTheCycle), 1);
}

TEST_F(EngineUndo, EndingStepOfEveryCodeIsTakenBackAndTheRunReturnsToItsStart) {
  for (const GraphAlgorithm& algorithm : kGraphAlgorithms) {
    SCOPED_TRACE(std::string(algorithm.item));
    BuildWeighted(false, 4, {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}, {3, 4, 5}, {2, 4, 1}});
    Start(algorithm.code);
    const RunState started = Capture();
    EXPECT_FALSE(g.CanStepBack());
    int steps = 0;
    RunState beforeEnd;
    while (!g.Finished) {
      // Overwritten before every step, so it ends up as the state before the last one.
      beforeEnd = Capture();
      g.StepAlgorithm();
      ++steps;
    }
    // A step taken once the run is finished must keep nothing, or the step back below would undo
    // it and not the ending step.
    g.StepAlgorithm();
    ASSERT_TRUE(g.CanStepBack());
    g.StepBack();
    EXPECT_FALSE(g.Finished);
    EXPECT_TRUE(g.Paused);
    EXPECT_EQ(Capture(), beforeEnd);
    // One step is already taken back, so steps - 1 remain; a further step back at the start
    // changes nothing.
    for (int k = 1; k < steps; ++k) g.StepBack();
    EXPECT_FALSE(g.CanStepBack());
    EXPECT_EQ(Capture(), started);
    g.StepBack();
    EXPECT_EQ(Capture(), started);
  }
}

TEST_F(EngineUndo, StartNewGraphsResetAndEditsForgetTheSteps) {
  // The calls run inside the loop below, so V(2) and V(3) are looked up in the graph built for
  // that turn. The added vertex gets label 10 because 1 to 3 are taken.
  const std::vector<std::pair<const char*, std::function<void()>>> forgetters{
      {"start", [&] { Start(kBfs); }},
      {"release", [&] { g.ReleaseGraph(); }},
      {"new graph", [&] { g.NewEmptyGraph(true); }},
      {"reset", [&] { g.Reset(); }},
      {"results cleared", [&] { g.ClearResults(); }},
      {"vertex added", [&] { g.NextLabel = 10; g.Sheet.Mode = SheetMode::kVertexEditing; g.MouseDown(MouseButton::Right, 300, 300); }},
      {"vertex removed", [&] { g.Sheet.Mode = SheetMode::kVertexEditing; g.MouseDown(MouseButton::Right, V(3)->Circle.X, V(3)->Circle.Y); }},
      {"vertex moved",
       [&] {
         g.Sheet.Mode = SheetMode::kVertexEditing;
         g.MouseDown(MouseButton::Left, V(3)->Circle.X, V(3)->Circle.Y);
         g.MouseMove(400, 300);
         g.MouseUp(MouseButton::Left, 400, 300);
       }},
      {"edge added",
       [&] {
         g.Sheet.Mode = SheetMode::kEdgeEditing;
         g.MouseDown(MouseButton::Left, V(2)->Circle.X, V(2)->Circle.Y);
         g.MouseUp(MouseButton::Left, V(3)->Circle.X, V(3)->Circle.Y);
       }},
      {"start vertex chosen", [&] { g.Sheet.Mode = SheetMode::kStartVertexChoice; g.MouseDown(MouseButton::Left, V(2)->Circle.X, V(2)->Circle.Y); }},
  };
  for (const auto& [name, forget] : forgetters) {
    SCOPED_TRACE(name);
    // Built anew for each call, since the one before may have emptied or edited the graph.
    BuildWeighted(false, 3, {{1, 2, 1}, {1, 3, 1}});
    Start(kBfs);
    Tick(2);
    // With no step to forget, the check after the call would prove nothing.
    ASSERT_TRUE(g.CanStepBack());
    forget();
    EXPECT_FALSE(g.CanStepBack());
  }
}

TEST_F(EngineUndo, StepsOnceFinishedKeepNothing) {
  BuildWeighted(false, 2, {{1, 2, 1}});
  Start(kBfs);
  const int steps = RunToEnd();
  // These three steps come after the end, so the count of steps taken back must still equal the
  // length of the run.
  for (int k = 0; k < 3; ++k) g.StepAlgorithm();
  int back = 0;
  for (; g.CanStepBack(); ++back) g.StepBack();
  EXPECT_EQ(back, steps);
}

/// Random graphs, every code: any mix of steps and steps back passes through
/// the states of a straight run, and the run ends as a straight run ends.
TEST_F(EngineUndo, StepsBackNeverChangeWhereTheRunGoes) {
  std::mt19937 random(11);
  for (int round = 0; round < 40; ++round) {
    const bool undirected = round % 2 == 1;
    // n runs from 0 to 6 and the weights below from -1 to 7, so empty graphs and negative arcs
    // take part.
    const int n = static_cast<int>(random() % 7);
    const Arcs arcs = RandomArcs(n, static_cast<unsigned>(random()), 3, false);
    std::vector<std::array<int, 3>> edges;
    for (const auto& [u, v] : arcs) edges.push_back({u, v, static_cast<int>(random() % 9) - 1});
    // The arcs and weights are drawn before this, so every build in a round gives the same graph.
    const auto build = [&] {
      Build(undirected, n);
      for (const auto& [u, v, w] : edges) {
        // An undirected edge also gives the arc the other way, so the reversed pair may already be
        // there.
        if (!g.HasArc(V(u), V(v))) g.AddEdge(V(u), V(v), w);
      }
      if (n > 0) g.SetStartVertex(V(1 + static_cast<int>(round % n)));
    };
    for (const GraphAlgorithm& algorithm : kGraphAlgorithms) {
      SCOPED_TRACE(std::string(algorithm.item) + " round " + std::to_string(round));
      build();
      try {
        Start(algorithm.code);
      } catch (const Error&) {
        // A code that refuses the graph, as those needing a start vertex do for n = 0, has no run
        // to compare.
        continue;
      }
      const std::vector<RunState> straight = RunToTheEnd();
      const std::vector<std::string> picture = Picture();

      build();
      Start(algorithm.code);
      std::size_t at = 0;
      for (int move = 0; move < 60; ++move) {
        if (random() % 5 < 2) {
          g.StepBack();
          // The index follows where the run should be: a step back at the start and a step at the
          // end both leave it alone.
          if (at > 0) --at;
        } else {
          g.StepAlgorithm();
          if (at + 1 < straight.size()) ++at;
        }
        ASSERT_EQ(Capture(), straight[at]) << "move " << move;
      }
      while (!g.Finished) g.StepAlgorithm();
      EXPECT_EQ(Capture(), straight.back());
      EXPECT_EQ(Picture(), picture);
    }
  }
}

/// Every code on a graph whose run keeps more than the limit: the limit holds
/// after every step, the newest steps are kept, each undoes to the full state
/// before it, and once they are used up nothing more is undone. Floyd's run
/// grows as n³ and its last step keeps every row, so it runs on 4 vertices.
TEST_F(EngineUndo, PastASmallLimitTheNewestStepsAreKeptAndEachUndoesExactly) {
  constexpr std::size_t kLimit = 1500;
  for (const GraphAlgorithm& algorithm : kGraphAlgorithms) {
    SCOPED_TRACE(std::string(algorithm.item));
    const int n = algorithm.code == kFloyd ? 4 : 16;
    BuildRandom(false, n, RandomArcs(n, 5, 3, true));
    g.SetStartVertex(V(1));
    g.SetHistoryLimit(kLimit);
    Start(algorithm.code);
    std::vector<RunState> straight{Capture()};
    while (!g.Finished) {
      g.StepAlgorithm();
      straight.push_back(Capture());
      ASSERT_LE(g.HistoryBytes(), kLimit);
    }
    const std::size_t steps = straight.size() - 1;
    const std::size_t kept = g.StepsKept();
    EXPECT_TRUE(g.ForgotSteps());
    // Some steps must be kept and some forgotten, or the run would not have put the limit to the
    // test.
    ASSERT_GT(kept, 0U);
    ASSERT_LT(kept, steps);
    for (std::size_t k = 1; k <= kept; ++k) {
      ASSERT_TRUE(g.CanStepBack());
      g.StepBack();
      // With 50 steps and 8 kept, for example, the first step back must give state 49 and the last
      // state 42.
      ASSERT_EQ(Capture(), straight[steps - k]) << "step back " << k;
    }
    EXPECT_FALSE(g.CanStepBack());
    g.StepBack();
    EXPECT_EQ(Capture(), straight[steps - kept]);
    while (!g.Finished) g.StepAlgorithm();
    EXPECT_EQ(Capture(), straight.back());
  }
}

/// Random graphs, every code, a history of 600 bytes that forgets often: any
/// mix of steps and steps back still passes through the states of a straight
/// run, a step back going back one state exactly when one is kept.
TEST_F(EngineUndo, UnderASmallLimitStepsBackStillFollowTheStraightRun) {
  std::mt19937 random(29);
  for (int round = 0; round < 12; ++round) {
    const int n = 3 + static_cast<int>(random() % 6);
    const Arcs arcs = RandomArcs(n, static_cast<unsigned>(random()), 2, round % 3 == 0);
    for (const GraphAlgorithm& algorithm : kGraphAlgorithms) {
      SCOPED_TRACE(std::string(algorithm.item) + " round " + std::to_string(round));
      const auto build = [&] {
        BuildRandom(round % 2 == 1, n, arcs);
        g.SetStartVertex(V(1));
        g.SetHistoryLimit(600);
      };
      build();
      try {
        Start(algorithm.code);
      } catch (const Error&) {
        continue;
      }
      const std::vector<RunState> straight = RunToTheEnd();
      build();
      Start(algorithm.code);
      std::size_t at = 0;
      for (int move = 0; move < 80; ++move) {
        if (random() % 5 < 2) {
          // Asked before the step back, since the answer after it concerns the next one; with
          // nothing kept the run stays where it is, even when the index is above 0.
          if (g.CanStepBack()) --at;
          g.StepBack();
        } else {
          g.StepAlgorithm();
          if (at + 1 < straight.size()) ++at;
        }
        ASSERT_EQ(Capture(), straight[at]) << "move " << move;
        ASSERT_LE(g.HistoryBytes(), 600U);
      }
    }
  }
}

TEST_F(EngineUndo, AStepTooBigForTheLimitIsNotKeptButTheStepsAfterItAre) {
  // The switch to the transposed graph hands all 42 arcs to the history.
  BuildWeighted(false, 7, {});
  for (int u = 1; u <= 7; ++u) {
    for (int v = 1; v <= 7; ++v) {
      if (u != v) g.AddEdge(V(u), V(v), 1);
    }
  }
  g.SetHistoryLimit(1024);
  Start(kStrongComponents);
  // The last step of this loop is the switch itself, the one that does not fit into 1024 bytes.
  while (g.Phase == DepthFirstPhase::kFirstPass) {
    g.StepAlgorithm();
    ASSERT_LE(g.HistoryBytes(), 1024U);
  }
  // The steps before the switch must be gone too: undoing one of them from the state after the
  // switch would leap over a step.
  EXPECT_FALSE(g.CanStepBack());
  EXPECT_TRUE(g.ForgotSteps());
  const RunState switched = Capture();
  g.StepAlgorithm();
  // The history begins afresh here: its one step leads back to the switched state and no further.
  ASSERT_EQ(g.StepsKept(), 1U);
  g.StepBack();
  EXPECT_EQ(Capture(), switched);
  EXPECT_FALSE(g.CanStepBack());
}

}  // namespace
}  // namespace zendolo
