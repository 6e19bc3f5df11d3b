/*
 * Keeps undo and redo as two stacks of states in which each edit takes two neighbouring entries.
 * Record fills the undo stack and empties the redo stack, while Undo and Redo carry a pair from
 * one to the other, reversing its order on the way. Within a stack just the top state is whole;
 * Push turns the old top into a patch against the new one, and Pop rebuilds it from that patch.
 */
#include "graph/edit_history.h"

#include <algorithm>
#include <utility>

namespace zendolo {

EditHistory::EditHistory(std::size_t depth, std::size_t byteCap)
    : depth_(std::max<std::size_t>(depth, 1)), byteCap_(byteCap) {}

void EditHistory::Record(const EditState& before, const EditState& after) {
  if (before == after) return;
  redo_.Clear();
  undo_.Push(before);
  undo_.Push(after);
  Trim();
}

std::optional<EditState> EditHistory::Undo() {
  if (undo_.Empty()) return std::nullopt;
  EditState after = undo_.Pop();
  EditState before = undo_.Pop();
  redo_.Push(std::move(after));
  redo_.Push(before);
  return before;
}

std::optional<EditState> EditHistory::Redo() {
  if (redo_.Empty()) return std::nullopt;
  EditState before = redo_.Pop();
  EditState after = redo_.Pop();
  undo_.Push(std::move(before));
  undo_.Push(after);
  return after;
}

void EditHistory::Clear() {
  undo_.Clear();
  redo_.Clear();
}

// With a depth of 2 the third edit makes 6 states, more than 4, so the oldest pair goes. States
// leave in twos to keep before and after together, and the last edit stays even when it alone
// exceeds byteCap_.
void EditHistory::Trim() {
  while (undo_.Size() > 2 * depth_ || (undo_.Size() > 2 && Bytes() > byteCap_)) {
    undo_.DropBottom();
    undo_.DropBottom();
  }
}

void EditHistory::Chain::Push(EditState state) {
  if (top_) {
    Patch patch = Diff(*top_, state);
    bytes_ += patch.Middle.size() + sizeof(Patch);
    bytes_ -= top_->Grf.size();
    below_.push_back(std::move(patch));
  }
  bytes_ += state.Grf.size();
  top_ = std::move(state);
}

// Needs a non-empty chain. The state taken off is still whole here, as the patch below can be
// applied to nothing else.
EditState EditHistory::Chain::Pop() {
  EditState state = std::move(*top_);
  bytes_ -= state.Grf.size();
  if (below_.empty()) {
    top_.reset();
  } else {
    top_ = Apply(below_.back(), state);
    bytes_ -= below_.back().Middle.size() + sizeof(Patch);
    bytes_ += top_->Grf.size();
    below_.pop_back();
  }
  return state;
}

// No other patch is built on the lowest state, so it can go without touching the rest.
void EditHistory::Chain::DropBottom() {
  if (below_.empty()) {
    Clear();
    return;
  }
  bytes_ -= below_.front().Middle.size() + sizeof(Patch);
  below_.pop_front();
}

void EditHistory::Chain::Clear() {
  top_.reset();
  below_.clear();
  bytes_ = 0;
}

EditHistory::Chain::Patch EditHistory::Chain::Diff(const EditState& lower, const EditState& upper) {
  const std::string& a = lower.Grf;
  const std::string& b = upper.Grf;
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t prefix = 0;
  while (prefix < shorter && a[prefix] == b[prefix]) ++prefix;
  // The suffix may not reach into the prefix: for lower "aa" and upper "aaa" the prefix is 2, so
  // the suffix must stay 0, or the length of the middle would wrap below zero.
  std::size_t suffix = 0;
  while (suffix < shorter - prefix && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) ++suffix;
  return {prefix, suffix, a.substr(prefix, a.size() - prefix - suffix), lower.NextLabel, lower.StartLabel};
}

EditState EditHistory::Chain::Apply(const Patch& patch, const EditState& upper) {
  const std::string& b = upper.Grf;
  std::string grf;
  grf.reserve(patch.Prefix + patch.Middle.size() + patch.Suffix);
  grf.append(b, 0, patch.Prefix).append(patch.Middle).append(b, b.size() - patch.Suffix, patch.Suffix);
  return {std::move(grf), patch.NextLabel, patch.StartLabel};
}

}  // namespace zendolo
