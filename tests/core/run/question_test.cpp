/*
 * Plays the guessing game of the run controller against the real graph and matching engines. With
 * guessing on, a Step that has something to foretell stops in kAsking; the answer is then judged,
 * the score updated and the step carried out, right or wrong, which leads back to kStepping. Tests
 * read a foretold pick or reason from the engine before answering, because the answer moves the
 * engine on. The timer is a fake, so timed runs advance by explicit Tick calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "draw/racs.h"
#include "draw/rajz.h"
#include "fake_run.h"
#include "graph_run_fixture.h"
#include "matching/window.h"
#include "recording_canvas.h"
#include "run/graph_machine.h"
#include "run/matching_machine.h"
#include "run/run_controller.h"
#include "text/cp1250.h"
#include "text/messages.h"
#include "text/pseudocode.h"

namespace zendolo::test_support {
namespace {

// Messages are held in code page 1250 and the expected literals in UTF-8, so accented texts are
// converted before they are compared.
std::string Utf8(std::string_view cp1250Text) { return cp1250::ToUtf8(cp1250Text); }

TEST(RunTables, ARowAsksExactlyWhenItFortellsItsPicksAndKruskalAsksAboutAnEdge) {
  for (const GraphAlgorithm& row : kGraphAlgorithms) {
    // Comparing the two conditions checks both directions: a row with a forecast must ask
    // something, and a row without one must not.
    EXPECT_EQ(row.forecast == nullptr, row.question == QuestionKind::kNone) << Utf8(row.item);
    EXPECT_EQ(row.question == QuestionKind::kEdgeJoinsTree, row.code == kKruskal) << Utf8(row.item);
  }
  for (const MatchingAlgorithm& row : kMatchingAlgorithms) {
    // The rows name the shift question even though stepping through a table asks for entries; that
    // kind is chosen during the run.
    EXPECT_EQ(row.Question, QuestionKind::kShift) << Utf8(row.Title);
  }
}

/// The real graph engine driven by the controller, "Tippelj!" ticked.
class GraphQuestion : public GraphRun {
 protected:
  // Expects the algorithm's graph and start vertex to be set up already. The Step here makes no
  // step of the algorithm; it stops at the first question.
  void StartAsking(GraphAlgorithmCode code) {
    g.SelectAlgorithm(code);
    controller.SetGuessing(true);
    controller.StartStepByStep();
    controller.Step();
    ASSERT_EQ(controller.State(), RunState::kAsking);
  }

  // The machine refers to g, and the controller to the machine and the timer, so they must be
  // declared in this order.
  GraphMachine machine{g};
  FakeTimer timer;
  RunController controller{machine, timer};
};

TEST_F(GraphQuestion, AVertexQuestionTakesAClickOnAVertexAndSaysWhyTheRightOneIsRight) {
  Build(true, 3, {{1, 2}, {1, 3}});
  g.SetStartVertex(V(1));
  StartAsking(kBfs);
  EXPECT_EQ(Utf8(controller.CurrentQuestion().Text()), "Melyik csúcs következik?");
  EXPECT_EQ(controller.QuestionLines(), (QuestionControls{QuestionKind::kVertex, true, false}));
  controller.PressVertex(nullptr);
  controller.ReleaseVertex(V(2));
  EXPECT_EQ(controller.State(), RunState::kAsking) << "a click off every vertex, a release: no answer";
  // Vertex 1 is the start and alone in the queue, so 2 is a wrong guess.
  controller.PressVertex(V(2));
  EXPECT_EQ(controller.CurrentQuestion().Tone(), AnswerTone::kWrong);
  EXPECT_EQ(Utf8(controller.CurrentQuestion().AnswerLine()),
            "Nem jó. Az 1 csúcs következik: ez a csúcs áll a sor elején, és a szélességi bejárás mindig a sor "
            "elejéről veszi ki a következő csúcsot.");
  EXPECT_EQ(controller.State(), RunState::kStepping);
  EXPECT_EQ(States(), "BGG") << "the guessed step was made";
  controller.Step();
  // The first step put 2 and then 3 into the queue, so now 2 is right. The score counts the
  // earlier miss too: 1 of 2.
  controller.PressVertex(V(2));
  EXPECT_EQ(controller.CurrentQuestion().AnswerLine(), "Helyes!");
  EXPECT_EQ(controller.CurrentQuestion().ScoreLine(), "Helyes tippek: 1 / 2");
}

// An edge is chosen by pressing on one vertex and releasing on another, and the yes or no is
// accepted after that. A guess is right when both the edge and the yes or no are.
TEST_F(GraphQuestion, AnEdgeQuestionTakesADragBetweenTwoVerticesAndIgenOrNem) {
  Build(true, 3, {{1, 2}, {2, 3}, {1, 3}});
  StartAsking(kKruskal);
  EXPECT_EQ(Utf8(controller.CurrentQuestion().Text()), "Melyik él következik, és bekerül-e a fába?");
  const GraphForecast pick = *g.NextPick();
  // For an edge question the vertex field is null, and the pick consists of the two ends and
  // whether the edge joins the tree.
  ASSERT_EQ(pick, (GraphForecast{nullptr, V(1), V(2), true}));
  controller.AnswerEdge(true);
  EXPECT_EQ(controller.State(), RunState::kAsking) << "no edge chosen yet";
  controller.PressVertex(V(2));
  controller.ReleaseVertex(V(2));
  EXPECT_FALSE(controller.QuestionLines().yesNo) << "released on the vertex pressed";
  controller.PressVertex(V(2));
  controller.ReleaseVertex(V(1));
  EXPECT_TRUE(controller.QuestionLines().yesNo);
  // The chosen edge is named in the order it was dragged, 2 to 1, while the explanation below uses
  // the engine's order.
  EXPECT_EQ(Utf8(controller.CurrentQuestion().AnswerLine()), "A választott él: 2–1. Bekerül a fába?");
  controller.AnswerEdge(false);
  EXPECT_EQ(controller.CurrentQuestion().Tone(), AnswerTone::kWrong) << "the right edge, but it joins the tree";
  // Searching backwards from position 0 can match nowhere but at the start, so this compares the
  // beginning and leaves the rest of the explanation open.
  EXPECT_EQ(Utf8(controller.CurrentQuestion().AnswerLine()).rfind("Nem jó. Az 1–2 él következik: ez a legkisebb", 0),
            0u);
  controller.Step();
  // The pick is read while the question is open; after the answer NextPick would speak of the
  // following step.
  const GraphForecast next = *g.NextPick();
  controller.PressVertex(next.ArcTo);
  controller.ReleaseVertex(next.ArcFrom);
  controller.AnswerEdge(next.JoinsTree);
  EXPECT_EQ(controller.CurrentQuestion().ScoreLine(), "Helyes tippek: 1 / 2") << "named from its other end";
}

// Guessing may be switched on for such an algorithm, but it has no effect: the tick box is
// disabled, no answer or score is shown and Step goes straight on.
TEST_F(GraphQuestion, AnAlgorithmThatPicksNothingNeverAsks) {
  Build(false, 2, {{1, 2}});
  g.SetStartVertex(V(1));
  g.SelectAlgorithm(kFloyd);
  controller.SetGuessing(true);
  EXPECT_FALSE(controller.Controls().tippelj);
  EXPECT_FALSE(controller.QuestionLines().answerAndScore);
  controller.StartStepByStep();
  controller.Step();
  EXPECT_EQ(controller.State(), RunState::kStepping);
  EXPECT_EQ(controller.PseudocodeLines(), GraphPseudocodeLines(kFloyd));
  EXPECT_EQ(controller.CurrentLines(), g.LastLines());
}

TEST_F(GraphQuestion, TheRealEngineRunsTimedToItsEndAndVisszaTakesTheEndingStepBack) {
  Build(true, 3, {{1, 2}, {1, 3}});
  g.SetStartVertex(V(1));
  g.SelectAlgorithm(kBfs);
  controller.Start();
  int ticks = 0;
  // The limit of 100 ticks turns a run that never ends into a failed check instead of a hanging
  // test.
  while (controller.State() == RunState::kRunning && ticks < 100) {
    controller.Tick();
    ++ticks;
  }
  EXPECT_EQ(controller.State(), RunState::kIdle);
  EXPECT_TRUE(g.Finished);
  EXPECT_TRUE(controller.Controls().vissza);
  // Stepping back from the end of a timed run leads to kStepping, so the clock does not carry on
  // by itself.
  controller.StepBack();
  EXPECT_EQ(controller.State(), RunState::kStepping);
  EXPECT_FALSE(g.Finished);
  controller.Reset();
  EXPECT_EQ(controller.State(), RunState::kIdle);
  EXPECT_EQ(States(), "WWW");
}

/// The real matching state behind the controller.
class MatchingQuestion : public ::testing::Test, public MatchingInput {
 protected:
  // The line put into pi beforehand lets a test see that a start empties it.
  MatchingQuestion() {
    sheet.Init(&canvas);
    illesztes::InitGrid(grid, canvas.Width(), canvas.Height());
    pi.Append("old");
  }
  std::string Text() const override { return text; }
  std::string Pattern() const override { return pattern; }
  std::string Alphabet() const override { return "ABC"; }

  // Tests change these after construction and before the start. The machine asks for them through
  // the fixture's own MatchingInput functions, so the new values count.
  std::string text = "CCAB";
  std::string pattern = "AB";

  MemoryLineSink d;
  MemoryLineSink pi;
  TIllesztes state{d};
  RecordingCanvas canvas{600, 600};
  TRajzlap sheet;
  TRacs grid;
  MatchingMachine machine{state, *this, pi, sheet, grid};
  FakeTimer timer;
  RunController controller{machine, timer, RunState::kCreated};
};

TEST_F(MatchingQuestion, AShiftQuestionTakesTheTypedShiftAndEveryStepRepaints) {
  controller.SetGuessing(true);
  controller.StartStepByStep();
  EXPECT_EQ(pi.Count(), 0) << "a start empties pi";
  EXPECT_FALSE(canvas.calls.empty()) << "a start repaints";
  std::optional<int32_t> shift;
  // Steps that foretell no shift pass without a question. The loop stops before the first one that
  // does, or at the end of the run, where the assertion below fails.
  while (!(shift = state.NextShift()) && !state.Finished) {
    controller.Step();
  }
  ASSERT_TRUE(shift);
  canvas.calls.clear();
  controller.Step();
  ASSERT_EQ(controller.State(), RunState::kAsking);
  EXPECT_EQ(Utf8(controller.CurrentQuestion().Text()), "Mennyi lesz az új eltolás?");
  EXPECT_TRUE(canvas.calls.empty()) << "asking draws nothing";
  const std::string why = state.NextShiftReason();
  // One more than the right shift is surely wrong. The engine then moves by its own value, not by
  // the typed one.
  controller.AnswerShift(std::to_string(*shift + 1));
  EXPECT_EQ(controller.CurrentQuestion().AnswerLine(), std::string(msg::kGuessWrong) + why);
  EXPECT_FALSE(canvas.calls.empty()) << "the guessed step repaints";
  EXPECT_EQ(state.Shift, *shift);
  EXPECT_EQ(controller.CurrentQuestion().ScoreLine(), "Helyes tippek: 0 / 1");
}

TEST_F(MatchingQuestion, TheTablePhaseAsksForTheNextEntryAndChecksTheTypedValue) {
  const auto tablePseudocode = NumberedPseudocodeLines(illesztes::TablePseudocode(TIllesztes::kKnuthMorrisPratt));
  text = "AABAAAB";
  // For AAAB two entries are asked: next[2] = 1, as AA begins and ends with A, and next[3] = 2, as
  // AAA begins and ends with AA.
  pattern = "AAAB";
  state.Algorithm = TIllesztes::kKnuthMorrisPratt;
  state.TablesStepByStep = true;
  controller.SetGuessing(true);
  controller.StartStepByStep();
  EXPECT_EQ(machine.Pseudocode(), tablePseudocode);
  controller.Step();
  ASSERT_EQ(controller.State(), RunState::kAsking);
  EXPECT_EQ(controller.CurrentQuestion().Kind(), QuestionKind::kTableEntry);
  EXPECT_EQ(Utf8(controller.CurrentQuestion().Text()), "Mennyi lesz a tábla következő eleme?");
  // An empty result means that the question is of another kind, whereas a value of false means a
  // wrong answer.
  EXPECT_FALSE(controller.CurrentQuestion().CheckShift("1")) << "no shift question stands";
  EXPECT_EQ(controller.CurrentQuestion().CheckTableEntry("0"), false);
  const std::string why = state.NextTableEntryReason();
  // The typed answer goes through AnswerShift in the table phase too; the kind of the open
  // question decides what it is checked against.
  controller.AnswerShift("1");  // next[2] = 1
  EXPECT_EQ(controller.CurrentQuestion().AnswerLine(), std::string(msg::kGuessRight));
  EXPECT_EQ(state.StepLine(), why);
  EXPECT_EQ(state.Next[2], 1);
  controller.Step();
  controller.AnswerShift("5");  // next[3] = 2
  EXPECT_EQ(controller.CurrentQuestion().AnswerLine(), std::string(msg::kGuessWrong) + state.StepLine());
  EXPECT_EQ(controller.CurrentQuestion().ScoreLine(), "Helyes tippek: 1 / 2");
  // The step into the matcher writes no entry: nothing to ask.
  controller.Step();
  EXPECT_EQ(controller.State(), RunState::kStepping);
  EXPECT_FALSE(state.InTablePhase());
  EXPECT_EQ(machine.Pseudocode(), illesztes::PseudocodeLines(TIllesztes::kKnuthMorrisPratt));
  // Back into the table phase: the pseudocode and the question follow.
  controller.StepBack();
  EXPECT_TRUE(state.InTablePhase());
  EXPECT_EQ(machine.Pseudocode(), tablePseudocode);
  // The first step back undid the change to the matcher, and this one undoes next[3], so there is
  // an entry to ask about again.
  controller.StepBack();
  controller.Step();
  EXPECT_EQ(controller.CurrentQuestion().Kind(), QuestionKind::kTableEntry);
}

// The text contains D, which is not in the alphabet AB. Start throws, and neither the controller's
// state nor the sheet may have changed by then.
TEST_F(MatchingQuestion, ARefusedAlphabetLeavesTheWindowAsCreated) {
  class BadAlphabet final : public MatchingInput {
    std::string Text() const override { return "ABD"; }
    std::string Pattern() const override { return "AB"; }
    std::string Alphabet() const override { return "AB"; }
  } input;
  state.Algorithm = TIllesztes::kBoyerMoore;
  MatchingMachine bad{state, input, pi, sheet, grid};
  // This controller has its own machine but shares the fixture's state, sheet and timer, so the
  // canvas is cleared before the start to make any repaint show.
  RunController c{bad, timer, RunState::kCreated};
  canvas.calls.clear();
  EXPECT_THROW(c.Start(), illesztes::HIBA);
  EXPECT_EQ(c.State(), RunState::kCreated);
  EXPECT_TRUE(canvas.calls.empty()) << "the sheet stays as drawn";
}

}  // namespace
}  // namespace zendolo::test_support
