#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace zendolo {

/// The graph as an edit leaves it: its .grf bytes, the label the next
/// vertex gets and the start vertex's label (empty for none).
struct EditState {
  std::string Grf;
  int32_t NextLabel = 1;
  std::string StartLabel;
  friend bool operator==(const EditState&, const EditState&) = default;
};

/// The edits of the graph to undo and to redo, each as the states before and
/// after it. States are kept as the bytes that differ from their neighbour in
/// the chain, so a thousand small edits of a big graph take little memory.
class EditHistory {
 public:
  /// Keeps the last depth edits, fewer only when their states together take
  /// more than byteCap bytes.
  explicit EditHistory(std::size_t depth = 1000, std::size_t byteCap = std::size_t{64} << 20);

  /// An edit took the graph from before to after; forgets the edits undone.
  /// Nothing when the two are equal.
  void Record(const EditState& before, const EditState& after);
  bool CanUndo() const { return !undo_.Empty(); }
  bool CanRedo() const { return !redo_.Empty(); }
  /// The state before the last edit, which moves to the redo side; nullopt when none.
  std::optional<EditState> Undo();
  /// The state after the last edit undone, which moves back; nullopt when none.
  std::optional<EditState> Redo();
  void Clear();
  std::size_t UndoCount() const { return undo_.Size() / 2; }
  /// Bytes the kept states take.
  std::size_t Bytes() const { return undo_.Bytes() + redo_.Bytes(); }

 private:
  /// A stack of states: the top whole, each below as its difference from the one above.
  class Chain {
   public:
    bool Empty() const { return top_ == std::nullopt; }
    std::size_t Size() const { return below_.size() + (top_ ? 1 : 0); }
    std::size_t Bytes() const { return bytes_; }
    void Push(EditState state);
    EditState Pop();
    /// Forgets the lowest state.
    void DropBottom();
    void Clear();

   private:
    /// A state as the state above it with the bytes from Prefix to its size
    /// less Suffix replaced by Middle.
    struct Patch {
      std::size_t Prefix = 0;
      std::size_t Suffix = 0;
      std::string Middle;
      int32_t NextLabel = 1;
      std::string StartLabel;
    };
    static Patch Diff(const EditState& lower, const EditState& upper);
    static EditState Apply(const Patch& patch, const EditState& upper);

    std::optional<EditState> top_;
    std::deque<Patch> below_;
    std::size_t bytes_ = 0;
  };

  void Trim();

  std::size_t depth_;
  std::size_t byteCap_;
  /// Before and after of each edit, oldest lowest, the last edit's after on top.
  Chain undo_;
  /// The edits undone in the same pairs, the last one undone on top.
  Chain redo_;
};

}  // namespace zendolo
