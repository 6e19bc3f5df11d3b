/*
 * Checks the undo history by writing to plain variables and undoing the writes. A step runs from
 * BeginStep to EndStep, and an old value is kept before it is overwritten so that UndoStep can put
 * it back; actions and objects come back through the callback instead. Restored variables are
 * compared with a state computed or saved apart from the history. The tests press on the byte
 * limit: the oldest steps must go first, so the kept ones are an unbroken run ending at the
 * newest.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "algorithms/step_history.h"

namespace zendolo {
namespace {

/// An object handed to a history that counts the objects alive.
class Counted final : public KeptObject {
 public:
  // The reported size is a plain number, so a test can claim 100'000 bytes without allocating
  // them. The counter is held by reference and must outlive every history that may still own an
  // object.
  Counted(int& alive, std::size_t bytes, int n) : alive_(alive), bytes_(bytes), number(n) { ++alive_; }
  ~Counted() override { --alive_; }
  std::size_t Bytes() const override { return bytes_; }

 private:
  int& alive_;
  std::size_t bytes_;

 public:
  const int number;
};

/// Step k writes fields[k % size] := k + 1 and keeps an action naming k with
/// padding bytes of data, so a run of many steps passes the limit.
void KeptStep(StepHistory& history, std::vector<int32_t>& fields, int32_t k, std::size_t padding) {
  history.BeginStep();
  int32_t& field = fields[static_cast<std::size_t>(k) % fields.size()];
  history.KeepValue(field, field);
  field = k + 1;
  history.KeepAction(1, StepHistory::Data(k) + std::string(padding, 'x'));
  history.EndStep();
}

/// fields after the first `steps` steps of KeptStep.
std::vector<int32_t> FieldsAfter(std::size_t size, int32_t steps) {
  std::vector<int32_t> fields(size, 0);
  for (int32_t k = 0; k < steps; ++k) fields[static_cast<std::size_t>(k) % size] = k + 1;
  return fields;
}

TEST(StepHistory, PastTheLimitTheOldestStepsGoAndEveryKeptOneUndoesInTurn) {
  StepHistory history;
  ASSERT_EQ(history.Limit(), std::size_t{64} << 20);
  std::vector<int32_t> fields(1000, 0);
  // About 100 MB of records.
  constexpr int32_t kSteps = 100'000;
  for (int32_t k = 0; k < kSteps; ++k) {
    KeptStep(history, fields, k, 1000);
    ASSERT_LE(history.Bytes(), history.Limit()) << "step " << k;
  }
  EXPECT_TRUE(history.Forgot());
  const auto kept = static_cast<int32_t>(history.Steps());
  // 64 MiB is 67,108,864 bytes, so more than 60,000 kept steps means less than about 1,119 bytes
  // for each, 1,000 of them padding.
  EXPECT_GT(kept, 60'000) << "the limit is used, not left half empty";
  EXPECT_LT(kept, kSteps);
  EXPECT_GT(history.Bytes(), history.Limit() - (std::size_t{1} << 20));

  for (int32_t k = kSteps - 1; k >= kSteps - kept; --k) {
    // Stays -1 if the callback never runs, so a step that lost its action fails the check below.
    int32_t named = -1;
    history.UndoStep([&](const StepHistory::Undone& undone) {
      std::string_view data = undone.data;
      EXPECT_EQ(undone.op, 1);
      named = StepHistory::Take<int32_t>(data);
      EXPECT_EQ(data, std::string(1000, 'x'));
    });
    ASSERT_EQ(named, k);
  }
  EXPECT_EQ(history.Steps(), 0U);
  // Undo can go no further back than the oldest kept step, so the writes of the forgotten steps
  // stay in fields.
  EXPECT_EQ(fields, FieldsAfter(fields.size(), kSteps - kept));
  history.UndoStep([](const StepHistory::Undone&) { ADD_FAILURE() << "no step is left"; });
}

TEST(StepHistory, ValuesStringsAndActionsComeBackInReverseAcrossBlocks) {
  StepHistory history(16 << 10);
  int32_t number = 1;
  std::string text(3000, 'a');
  std::vector<int> order;
  history.BeginStep();
  history.KeepValue(number, number);
  number = 2;
  history.KeepAction(1, "first");
  history.KeepString(text);
  text = "b";
  history.KeepValue(number, number);
  number = 3;
  history.KeepString(text);
  text = std::string(5000, 'c');
  history.KeepAction(2, std::string(2000, 'z'));
  history.EndStep();
  ASSERT_EQ(history.Steps(), 1U);
  // Undo runs the records backwards: action 2 sees number 3, then text becomes "b", number 2 and
  // text 3000 letters a again, and only then action 1 runs, before number returns to 1.
  history.UndoStep([&](const StepHistory::Undone& undone) {
    order.push_back(undone.op);
    if (undone.op == 2) {
      EXPECT_EQ(number, 3);
      EXPECT_EQ(text, std::string(5000, 'c'));
      EXPECT_EQ(undone.data, std::string(2000, 'z'));
    } else {
      EXPECT_EQ(number, 2) << "what was kept after the action is undone before it";
      EXPECT_EQ(text, std::string(3000, 'a'));
      EXPECT_EQ(undone.data, "first");
    }
  });
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
  EXPECT_EQ(number, 1);
  EXPECT_EQ(text, std::string(3000, 'a'));
}

TEST(StepHistory, AStepTooBigForTheLimitIsNotKeptNorAreTheStepsBeforeIt) {
  StepHistory history(4096);
  std::vector<int32_t> fields(4, 0);
  KeptStep(history, fields, 0, 10);
  KeptStep(history, fields, 1, 10);
  ASSERT_EQ(history.Steps(), 2U);
  // With 10'000 bytes of padding the step cannot fit in 4096. The steps before it must go too,
  // since undoing them over a write that was not recorded would give a state that never existed.
  KeptStep(history, fields, 2, 10'000);
  EXPECT_EQ(history.Steps(), 0U);
  EXPECT_TRUE(history.Forgot());
  EXPECT_LE(history.Bytes(), history.Limit());
  KeptStep(history, fields, 3, 10);
  ASSERT_EQ(history.Steps(), 1U);
  history.UndoStep([](const StepHistory::Undone&) {});
  // The result is {1, 2, 3, 0}: step 3 is undone, while the write of the unkept step 2 stays.
  EXPECT_EQ(fields, FieldsAfter(fields.size(), 3));
  history.Clear();
  EXPECT_FALSE(history.Forgot());
}

TEST(StepHistory, ObjectsCountTowardTheLimitGoWithTheirStepsAndComeBackToTheirOwn) {
  int alive = 0;
  StepHistory history(8192);
  for (int k = 0; k < 10; ++k) {
    history.BeginStep();
    history.KeepObject(1, std::make_unique<Counted>(alive, 1500, k));
    history.EndStep();
    ASSERT_LE(history.Bytes(), history.Limit());
  }
  const auto kept = static_cast<int>(history.Steps());
  // Five objects of 1500 bytes make 7500 and fit in 8192, six make 9000 and do not; the lower
  // bound leaves room for the history's own records.
  EXPECT_GE(kept, 3);
  EXPECT_LT(kept, 6);
  EXPECT_EQ(alive, kept) << "a forgotten step's object is freed";
  for (int k = 9; k >= 10 - kept; --k) {
    history.UndoStep([&](const StepHistory::Undone& undone) {
      ASSERT_NE(undone.object, nullptr);
      EXPECT_EQ(static_cast<const Counted&>(*undone.object).number, k);
    });
  }
  EXPECT_EQ(alive, 0);

  history.BeginStep();
  history.KeepObject(1, std::make_unique<Counted>(alive, 100'000, 0));
  history.EndStep();
  EXPECT_EQ(alive, 0) << "an object beyond the limit is not kept";
  EXPECT_EQ(history.Steps(), 0U);
}

/// Random steps of values, strings and actions of random sizes, undone at
/// random, under limits from a few blocks to less than one: every undo gives
/// back the state before the newest kept step, and the limit always holds.
TEST(StepHistory, RandomStepsAndUndosUnderSmallLimitsGiveBackEachStateBefore) {
  std::mt19937 random(7);
  for (const std::size_t limit : {std::size_t{200}, std::size_t{700}, std::size_t{3000}}) {
    SCOPED_TRACE(limit);
    StepHistory history(limit);
    std::vector<int64_t> fields(6, 0);
    std::string text;
    // The states before each step, newest last. The stack may be longer than the history, which
    // drops steps from its old end, so only the top entries match kept steps.
    std::vector<std::pair<std::vector<int64_t>, std::string>> before;
    for (int move = 0; move < 3000; ++move) {
      if (random() % 3 == 0) {
        const std::size_t kept = history.Steps();
        history.UndoStep([](const StepHistory::Undone&) {});
        if (kept == 0) continue;
        ASSERT_EQ(history.Steps(), kept - 1);
        ASSERT_EQ(fields, before.back().first) << "move " << move;
        ASSERT_EQ(text, before.back().second) << "move " << move;
        before.pop_back();
        continue;
      }
      before.emplace_back(fields, text);
      history.BeginStep();
      // Zero writes are possible, and such an empty step must still count, or the history and the
      // stack would go out of line.
      for (int write = static_cast<int>(random() % 5); write > 0; --write) {
        int64_t& field = fields[random() % fields.size()];
        history.KeepValue(field, field);
        field = static_cast<int64_t>(random());
        if (random() % 3 == 0) {
          history.KeepString(text);
          text.assign(random() % 90, static_cast<char>('a' + random() % 26));
        }
        history.KeepAction(1, std::string(random() % 60, 'x'));
      }
      history.EndStep();
      ASSERT_LE(history.Bytes(), limit);
      ASSERT_LE(history.Steps(), before.size());
    }
  }
}

TEST(StepHistory, ALimitOfNothingKeepsNoStep) {
  StepHistory history(0);
  int32_t field = 1;
  history.BeginStep();
  // Even inside an open step nothing is recorded, and the KeepValue that follows must do no harm.
  EXPECT_FALSE(history.Recording());
  history.KeepValue(field, field);
  history.EndStep();
  EXPECT_EQ(history.Steps(), 0U);
  EXPECT_EQ(history.Bytes(), 0U);
}

}  // namespace
}  // namespace zendolo
