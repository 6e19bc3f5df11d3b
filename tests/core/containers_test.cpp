/*
 * Tests the queue, the stack and the pair set that the graph algorithms use, together with the
 * text they show. The queue writes to a one-line sink and the stack to a line sink, both held in
 * memory, so each test can compare the display with the contents after an operation. Several tests
 * plant foreign text in a sink to learn whether an operation edits, redraws or leaves it. The pair
 * set is also run against a plain vector as a model, and very long chains check that freeing does
 * not recurse.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "graph/containers.h"
#include "graph/grafalap.h"
#include "text/errors.h"
#include "text/messages.h"

namespace zendolo {
namespace {

/// Loose vertices labelled "1" to "13"; the containers only reference them.
class Vertices : public ::testing::Test {
 protected:
  Vertices() {
    for (std::size_t i = 0; i < v.size(); ++i) v[i].Label = std::to_string(i + 1);
  }
  // Labels count from 1 and the array from 0, so Vertex(13) is v[12]. There is no range check: a
  // label outside 1 to 13 would reach past the array.
  TCsucs& Vertex(int label) { return v[static_cast<std::size_t>(label - 1)]; }

  std::array<TCsucs, 13> v;
};

// Builds the expected box contents, top row first, with empty rows above the labels up to
// StackRows. With twelve rows, three labels get nine empty rows before them. The size test comes
// before the subtraction because the unsigned difference would wrap around for more labels than
// rows.
std::vector<std::string> Pile(std::initializer_list<const char*> labels) {
  const auto rows = static_cast<std::size_t>(StackRows);
  std::vector<std::string> lines(labels.size() < rows ? rows - labels.size() : 0, "");
  lines.insert(lines.end(), labels.begin(), labels.end());
  return lines;
}

// ---- TSor ----

class QueueDisplay : public Vertices {
 protected:
  QueueDisplay() { queue.Init(&edit); }
  // The sink starts with text of its own, so that the clearing done by Init can be seen.
  MemoryTextSink edit{"sor"};
  TSor queue;
};

TEST_F(QueueDisplay, InitEmptiesTheTextTheEditWasCreatedWith) {
  EXPECT_EQ(edit.Text(), "");
  EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(QueueDisplay, ShowsTheQueueFirstToLastAndDequeuesInArrivalOrder) {
  for (int label : {3, 7, 12}) queue.Enqueue(&Vertex(label));
  EXPECT_EQ(edit.Text(), "3,7,12");
  EXPECT_FALSE(queue.IsEmpty());

  struct Step { int vertex; const char* text; };
  for (const Step& s : {Step{3, "7,12"}, Step{7, "12"}, Step{12, ""}}) {
    EXPECT_EQ(queue.Dequeue(), &Vertex(s.vertex));
    EXPECT_EQ(edit.Text(), s.text);
  }
  EXPECT_TRUE(queue.IsEmpty());
}

// Dequeue cuts the shown text after its first comma, whatever the text says, and empties it when
// there is no comma. Enqueue adds a comma and the label to the text it finds. The vertices
// returned still come from the queue itself, not from the text.
TEST_F(QueueDisplay, EditsTheShownTextInsteadOfRebuildingIt) {
  queue.Enqueue(&Vertex(1));
  queue.Enqueue(&Vertex(2));
  edit.SetText("a,b,c");
  EXPECT_EQ(queue.Dequeue(), &Vertex(1));
  EXPECT_EQ(edit.Text(), "b,c");
  edit.SetText("no comma");
  EXPECT_EQ(queue.Dequeue(), &Vertex(2));
  EXPECT_EQ(edit.Text(), "");

  edit.SetText("x");
  queue.Enqueue(&Vertex(5));
  EXPECT_EQ(edit.Text(), "x,5");
}

TEST_F(QueueDisplay, DequeueOfAnEmptyQueueRaisesAndChangesNothing) {
  queue.Enqueue(&Vertex(4));
  queue.Dequeue();
  // The planted text has a comma, so a Dequeue that touched the display before raising would leave
  // only "alone".
  edit.SetText("left,alone");
  try {
    queue.Dequeue();
    ADD_FAILURE() << "no error";
  } catch (const UresSor& e) {
    EXPECT_EQ(std::string(e.what()), msg::kEmptyQueue.view());
    // Spelling out the Windows-1250 bytes as well catches a change in the message constant itself,
    // which the comparison above would follow.
    EXPECT_EQ(std::string(e.what()), "\xDCres sorb\xF3l akart t\xF6r\xF6lni");
  }
  EXPECT_EQ(edit.Text(), "left,alone");
  EXPECT_TRUE(queue.IsEmpty());
}

TEST_F(QueueDisplay, ClearEmptiesQueueAndText) {
  for (int label : {1, 2, 3}) queue.Enqueue(&Vertex(label));
  queue.Clear();
  EXPECT_TRUE(queue.IsEmpty());
  EXPECT_EQ(edit.Text(), "");
  // A queue filled again after Clear must start without a leading comma and must not hand out a
  // vertex from before.
  queue.Enqueue(&Vertex(9));
  EXPECT_EQ(edit.Text(), "9");
  EXPECT_EQ(queue.Dequeue(), &Vertex(9));
}

// The commas alone mark the places: "1,,3" loses "1," and becomes ",3", then loses the bare comma
// and becomes "3".
TEST_F(QueueDisplay, EmptyLabelsStillTakeTheirPlaceBetweenCommas) {
  Vertex(2).Label = "";
  for (int label : {1, 2, 3}) queue.Enqueue(&Vertex(label));
  EXPECT_EQ(edit.Text(), "1,,3");
  queue.Dequeue();
  EXPECT_EQ(edit.Text(), ",3");
  EXPECT_EQ(queue.Dequeue(), &Vertex(2));
  EXPECT_EQ(edit.Text(), "3");
}

// ---- TVerem ----

class StackPile : public Vertices {
 protected:
  StackPile() { stack.Init(&box); }
  MemoryLineSink box;
  TVerem stack;
};

TEST_F(StackPile, InitShowsTwelveEmptyRows) {
  // The fixture has already called Init once, so this row stands for what an earlier run left
  // behind.
  box.Append("stale");
  stack.Init(&box);
  EXPECT_EQ(box.Lines(), Pile({}));
  EXPECT_TRUE(stack.IsEmpty());
}

TEST_F(StackPile, PileStandsOnTheBottomWithTheTopUppermost) {
  for (int label : {1, 2, 3}) stack.Push(&Vertex(label));
  EXPECT_EQ(box.Lines(), Pile({"3", "2", "1"}));
  EXPECT_EQ(box.Count(), StackRows);
  EXPECT_EQ(stack.Top(), &Vertex(3));
  EXPECT_EQ(stack.Pop(), &Vertex(3));
  EXPECT_EQ(box.Lines(), Pile({"2", "1"}));
}

// Twelve nodes fill the pile exactly. The thirteenth adds a row instead of pushing one out, so the
// full list is written out here without padding.
TEST_F(StackPile, FromTwelveNodesOnNoEmptyRowIsLeft) {
  for (int label = 1; label <= 12; ++label) stack.Push(&Vertex(label));
  EXPECT_EQ(box.Lines(), Pile({"12", "11", "10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  stack.Push(&Vertex(13));
  const std::vector<std::string> thirteen{"13", "12", "11", "10", "9", "8", "7",
                                          "6",  "5",  "4",  "3",  "2", "1"};
  EXPECT_EQ(box.Lines(), thirteen);
}

// The stack keeps its own copy of the label, and Refresh redraws from that copy, so renaming the
// vertex changes neither TopLabel nor the box. Top still returns the vertex itself.
TEST_F(StackPile, TopLabelIsTheLabelAtPushTime) {
  stack.Push(&Vertex(5));
  Vertex(5).Label = "renamed";
  EXPECT_EQ(stack.TopLabel(), "5");
  EXPECT_EQ(stack.Top(), &Vertex(5));
  stack.Refresh();
  EXPECT_EQ(box.Lines(), Pile({"5"}));
}

TEST_F(StackPile, TakingFromAnEmptyStackRaisesAndChangesNothing) {
  stack.Push(&Vertex(1));
  stack.Pop();
  // The extra row would vanish if a failing call redrew the pile.
  box.Append("marker");
  const std::vector<std::string> before = box.Lines();
  // All three ways of reading the top must raise the same error; wrapping them in functions lets
  // one loop check each.
  const std::vector<std::function<void()>> takes{[&] { stack.Pop(); }, [&] { stack.Top(); },
                                                 [&] { stack.TopLabel(); }};
  for (std::size_t i = 0; i < takes.size(); ++i) {
    try {
      takes[i]();
      ADD_FAILURE() << "no error from take " << i;
    } catch (const UresVerem& e) {
      EXPECT_EQ(std::string(e.what()), "A verem ures!") << i;
    }
    EXPECT_EQ(box.Lines(), before) << i;
    EXPECT_TRUE(stack.IsEmpty()) << i;
  }
}

TEST_F(StackPile, ClearEmptiesStackAndShowsTheEmptyPile) {
  for (int label : {1, 2, 3}) stack.Push(&Vertex(label));
  stack.Clear();
  EXPECT_TRUE(stack.IsEmpty());
  EXPECT_EQ(box.Lines(), Pile({}));
}

// Each stack writes through the sink given to its own Init, so two of them can be shown side by
// side.
TEST_F(StackPile, TwoStacksWriteOnlyTheirOwnBox) {
  MemoryLineSink otherBox;
  TVerem other;
  other.Init(&otherBox);
  stack.Push(&Vertex(1));
  other.Push(&Vertex(2));
  EXPECT_EQ(box.Lines(), Pile({"1"}));
  EXPECT_EQ(otherBox.Lines(), Pile({"2"}));
}

// ---- TParLista ----

std::vector<std::pair<const TCsucs*, const TCsucs*>> Members(const TParLista& list) {
  // Pairs are compared by the address of their ends, in stored order, so a test also sees which
  // end was given first.
  std::vector<std::pair<const TCsucs*, const TCsucs*>> members;
  for (const TParNode* n = list.First(); n; n = n->Next.get()) members.emplace_back(n->Par.A, n->Par.B);
  return members;
}

class PairSet : public Vertices {
 protected:
  PairSet() { list.Init(); }
  // These initialisers can use Vertex because the base class, with its array, is constructed
  // before them.
  TCsucs* u = &Vertex(1);
  TCsucs* w = &Vertex(2);
  TCsucs* x = &Vertex(3);
  TParLista list;
};

// A pair equals its reverse, so the second and third Add find the first member and change neither
// its value 5 nor the order of its ends.
TEST_F(PairSet, MembersAreUnorderedPairsAndAddKeepsTheFirstValue) {
  EXPECT_TRUE(list.IsEmpty());
  list.Add(u, w, 5);
  list.Add(w, u, 9);
  list.Add(u, w, 7);
  // The outer parentheses keep the macro from taking the commas inside the braces as separators
  // between its arguments.
  ASSERT_EQ(Members(list), (decltype(Members(list)){{u, w}}));
  EXPECT_EQ(list.First()->Par.Value, 5);
  EXPECT_TRUE(list.Contains(w, u));
  EXPECT_TRUE(list.Contains(u, w));
  EXPECT_FALSE(list.Contains(u, x));
  EXPECT_FALSE(list.Contains(u, u));
  list.Remove(w, u);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(PairSet, KeepsMembersInTheOrderAdded) {
  list.Add(x, u, 1);
  list.Add(u, w, 2);
  list.Add(w, x, 3);
  EXPECT_EQ(Members(list), (decltype(Members(list)){{x, u}, {u, w}, {w, x}}));
  list.Remove(w, u);
  EXPECT_EQ(Members(list), (decltype(Members(list)){{x, u}, {w, x}}));
  // Removing a pair that is not in the set leaves the others alone.
  list.Remove(u, u);
  EXPECT_EQ(Members(list).size(), 2u);
  list.RemoveFirst();
  EXPECT_EQ(Members(list), (decltype(Members(list)){{w, x}}));
  list.Add(u, x, 4);
  EXPECT_EQ(Members(list), (decltype(Members(list)){{w, x}, {u, x}}));
}

// A null end is compared like any other pointer: (null, u) is the same member as (u, null), and
// (null, null) is a member only once it has been added.
TEST_F(PairSet, NullEndsAreOrdinaryMembers) {
  list.Add(u, nullptr, 0);
  list.Add(w, nullptr, 0);
  list.Add(nullptr, u, 8);
  EXPECT_EQ(Members(list), (decltype(Members(list)){{u, nullptr}, {w, nullptr}}));
  EXPECT_TRUE(list.Contains(nullptr, w));
  EXPECT_FALSE(list.Contains(nullptr, nullptr));
  list.Add(nullptr, nullptr, 1);
  EXPECT_TRUE(list.Contains(nullptr, nullptr));
  EXPECT_EQ(Members(list).size(), 3u);
}

// After B is overwritten both members are {u, w}, which Add alone could not produce. Remove takes
// the one with value 1 and leaves the one with value 2, so lookups have to go by the ends as they
// are now.
TEST_F(PairSet, RemoveTakesOnlyTheFirstEqualMember) {
  list.Add(u, w, 1);
  list.Add(u, x, 2);
  list.First()->Next->Par.B = w;  // a Floyd row overwrites B in place
  list.Remove(w, u);
  ASSERT_EQ(Members(list), (decltype(Members(list)){{u, w}}));
  EXPECT_EQ(list.First()->Par.Value, 2);
}

TEST_F(PairSet, RemoveFirstAndClearOnAnEmptyListDoNothing) {
  list.RemoveFirst();
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  for (int k = 0; k < 3; ++k) list.Add(&Vertex(k + 1), nullptr, k);
  list.Clear();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_EQ(list.First(), nullptr);
}

// Each random operation is applied to a vector and to both lookup modes, and then members, order,
// values, count and every lookup are compared. The model shows the rules plainly: Add skips a pair
// already there, Append does not, and Remove takes the first match.
TEST_F(PairSet, IndexedAndWalkedSetsAgreeWithAModelOverRandomOperations) {
  // The fixed seed makes a failing step number reproducible.
  std::mt19937 random(7);
  // Four ends give only ten unordered pairs, so repeats, removals that hit and duplicates from
  // Append come up often.
  std::vector<TCsucs*> ends{u, w, x, nullptr};
  TParLista walked;
  TParLista indexed(TParLista::Lookup::kIndexed);
  std::vector<TPar> model;
  const auto equal = [](const TPar& p, const TCsucs* a, const TCsucs* b) {
    return (p.A == a && p.B == b) || (p.A == b && p.B == a);
  };
  for (int step = 0; step < 3000; ++step) {
    TCsucs* const a = ends[random() % ends.size()];
    TCsucs* const b = ends[random() % ends.size()];
    const auto value = static_cast<int32_t>(step);
    // The iterator is valid only until the model changes, so it is used at most once, before or in
    // the change itself.
    const auto found = std::find_if(model.begin(), model.end(),
                                    [&](const TPar& p) { return equal(p, a, b); });
    switch (random() % 6) {
      case 0:
      case 1:
        if (found == model.end()) model.push_back({a, b, value});
        walked.Add(a, b, value);
        indexed.Add(a, b, value);
        break;
      case 2:
        model.push_back({a, b, value});
        walked.Append(a, b, value);
        indexed.Append(a, b, value);
        break;
      case 3:
        if (found != model.end()) model.erase(found);
        walked.Remove(a, b);
        indexed.Remove(a, b);
        break;
      case 4:
        if (!model.empty()) model.erase(model.begin());
        walked.RemoveFirst();
        indexed.RemoveFirst();
        break;
      default:
        // Clearing is kept rare, about one step in 120, so that the sets have time to grow between
        // clearings.
        if (random() % 20 == 0) {
          model.clear();
          walked.Clear();
          indexed.Clear();
        } else if (random() % 4 == 0) {
          // The range goes one past the size: with three members keep is 0 to 4, so a Truncate
          // that should change nothing is tried too.
          const std::size_t keep = random() % (model.size() + 2);
          // Without the min, resize would lengthen the model when keep is larger than its size.
          model.resize(std::min(keep, model.size()));
          walked.Truncate(keep);
          indexed.Truncate(keep);
        }
    }
    for (const TParLista* set : {&walked, &indexed}) {
      std::vector<std::tuple<const TCsucs*, const TCsucs*, int32_t>> members, expected;
      for (const TParNode* n = set->First(); n; n = n->Next.get()) {
        members.emplace_back(n->Par.A, n->Par.B, n->Par.Value);
      }
      for (const TPar& p : model) expected.emplace_back(p.A, p.B, p.Value);
      ASSERT_EQ(members, expected) << "step " << step;
      ASSERT_EQ(set->Count(), model.size()) << "step " << step;
      // All sixteen ordered combinations are looked up, which covers both orders of every pair and
      // members that are absent.
      for (const TCsucs* c : ends) {
        for (const TCsucs* d : ends) {
          const bool inModel = std::any_of(model.begin(), model.end(),
                                           [&](const TPar& p) { return equal(p, c, d); });
          ASSERT_EQ(set->Contains(c, d), inModel) << "step " << step;
        }
      }
    }
  }
}

// ---- Long chains are freed one node at a time ----

constexpr int kLongChain = 200000;

// Each node owns the next, so destroying the first one naively would nest one destructor call per
// node and could exhaust the call stack at 200000. The destructor and Clear are two ways to free
// the chain, and both are tried.
TEST(LongContainers, PairListWithManyMembersIsFreedWithoutRecursion) {
  TCsucs v;
  auto list = std::make_unique<TParLista>();
  list->Init();
  list->Add(&v, nullptr, 0);
  TParNode* tail = list->First();
  for (int k = 1; k < kLongChain; ++k) {
    // Nodes are linked by hand because Add would first look each pair up in the set.
    tail->Next = std::make_unique<TParNode>();
    tail = tail->Next.get();
  }
  list.reset();

  TParLista cleared;
  cleared.Add(&v, nullptr, 0);
  tail = cleared.First();
  for (int k = 1; k < kLongChain; ++k) {
    tail->Next = std::make_unique<TParNode>();
    tail = tail->Next.get();
  }
  cleared.Clear();
  EXPECT_TRUE(cleared.IsEmpty());
}

// The stack gets the same two checks, through its destructor and through Clear. With a null box it
// keeps its nodes but has no rows to redraw on each push.
TEST(LongContainers, StackWithManyNodesIsFreedWithoutRecursion) {
  TCsucs v;
  v.Label = "1";
  auto stack = std::make_unique<TVerem>();
  stack->Init(nullptr);
  for (int k = 0; k < kLongChain; ++k) stack->Push(&v);
  EXPECT_EQ(stack->TopLabel(), "1");
  stack.reset();

  TVerem cleared;
  cleared.Init(nullptr);
  for (int k = 0; k < kLongChain; ++k) cleared.Push(&v);
  cleared.Clear();
  EXPECT_TRUE(cleared.IsEmpty());
}

}  // namespace
}  // namespace zendolo
