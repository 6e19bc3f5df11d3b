#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "run/question_kind.h"

namespace zendolo {

struct TCsucs;

/// What the next step will pick, for the question "Tippelj!" asks before it,
/// and the whole sentence that says why (Windows-1250), shown after a wrong
/// guess.
struct StepForecast {
  QuestionKind kind = QuestionKind::kNone;
  /// kVertex: the vertex the step picks.
  const TCsucs* vertex = nullptr;
  /// kEdgeJoinsTree: the arc the step decides, whether it joins the tree, and
  /// whether the graph is undirected (the edge may then be named either way round).
  const TCsucs* arcFrom = nullptr;
  const TCsucs* arcTo = nullptr;
  bool joinsTree = false;
  bool undirected = false;
  /// kShift: the shift the pattern moves to.
  int64_t shift = 0;
  /// kTableEntry: the value the step writes into the table.
  int64_t entry = 0;
  std::string why;
};

/// An animated algorithm as the run controller drives it: the graph window's
/// engine and the matching window's state both satisfy it through an adapter.
/// Every call may raise the engine's own errors; the controller lets them pass.
class StepMachine {
 public:
  virtual ~StepMachine() = default;
  /// Starts the chosen algorithm, timed (unpaused) or step by step (paused).
  virtual void Start(bool stepByStep) = 0;
  /// One step, or the ending step; nothing once finished.
  virtual void Step() = 0;
  virtual bool CanStepBack() const = 0;
  /// Undoes the last kept step and leaves the run paused.
  virtual void StepBack() = 0;
  /// "Reset": the input as before the run, no run on.
  virtual void Reset() = 0;
  virtual bool Finished() const = 0;
  /// Timer ticks do not step while paused.
  virtual bool Paused() const = 0;
  virtual void SetPaused(bool paused) = 0;
  /// The numbered pseudocode lines of the chosen algorithm.
  virtual std::vector<std::string> Pseudocode() const = 0;
  /// The lines (from 1) the last start or step carried out.
  virtual std::vector<int32_t> LastLines() const = 0;
  /// One whole sentence (Windows-1250) on what the last start or step did,
  /// with its numbers; after a step back the line of the step now last.
  /// Empty before the first start and after a reset.
  virtual std::string StepLine() const = 0;
  /// What "Tippelj!" asks for the chosen algorithm, from its table row.
  virtual QuestionKind Asks() const = 0;
  /// What the next step picks and why; nullopt when it picks nothing to guess.
  virtual std::optional<StepForecast> Forecast() const = 0;
};

}  // namespace zendolo
