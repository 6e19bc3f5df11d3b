#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graph/chain.h"
#include "graph/flat_map.h"
#include "graph/distance.h"
#include "graph/styles.h"
#include "text/sinks.h"

namespace zendolo {

struct TCsucs;

/// First-in, first-out queue of vertices, shown as one comma-separated line
/// in an edit, first on the left.
class TSor {
 public:
  /// Empties the queue, binds it to edit and empties the edit's text.
  void Init(TextSink* edit);
  bool IsEmpty() const { return items_.empty(); }
  void Enqueue(TCsucs* v);
  /// The vertex first in; raises UresSor on an empty queue.
  TCsucs* Dequeue();
  void Clear();
  /// The vertices, the first in first.
  const std::deque<TCsucs*>& Items() const { return items_; }
  /// What the edit shows; empty when the queue has no edit.
  std::string Text() const;
  /// Takes the last Enqueue back: drops the last vertex and cuts the text
  /// back to textLength, its length before.
  void UndoEnqueue(std::size_t textLength);
  /// Takes the last Dequeue back: v in front again, head (the text it cut) before the text.
  void UndoDequeue(TCsucs* v, std::string_view head);

 private:
  std::deque<TCsucs*> items_;
  TextSink* Edit = nullptr;
};

/// One stacked vertex with a copy of its label taken when it was pushed.
struct TNodeV {
  TCsucs* Vertex = nullptr;
  std::string Label;
  std::unique_ptr<TNodeV> Next;
  ~TNodeV() { FreeChain(Next); }
};

/// Last-in, first-out stack of vertices, shown as a pile standing on the
/// bottom of a list box StackRows high, top uppermost.
class TVerem {
 public:
  void Init(LineSink* listBox);
  bool IsEmpty() const { return !TopNode; }
  void Push(TCsucs* v);
  /// Raises UresVerem on an empty stack.
  TCsucs* Pop();
  TCsucs* Top() const;
  std::string TopLabel() const;
  void Clear();
  /// Rewrites the list box from the stack.
  void Refresh() const;
  /// The stacked vertices, the top first.
  std::vector<TCsucs*> Vertices() const;

 private:
  const TNodeV& TopOrThrow() const;
  std::unique_ptr<TNodeV> TopNode;
  LineSink* ListBox = nullptr;
};

/// A pair of vertices with an integer; as a set member {A, B} is unordered.
struct TPar {
  TCsucs* A = nullptr;
  TCsucs* B = nullptr;
  int32_t Value = Infinity;
};

struct TParNode {
  TPar Par;
  std::unique_ptr<TParNode> Next;
  ~TParNode() { FreeChain(Next); }
};

/// Ordered set of unordered vertex pairs, kept in the order they were added.
/// An indexed set also counts its members by pair, so Contains, Add and the
/// Remove of an absent pair take constant time; the A and B of its members
/// must then never be rewritten in place.
class TParLista {
 public:
  enum class Lookup : uint8_t { kWalk, kIndexed };

  explicit TParLista(Lookup lookup = Lookup::kWalk);
  TParLista(const TParLista&) = delete;
  TParLista& operator=(const TParLista&) = delete;
  ~TParLista();

  void Init() { Clear(); }
  /// Exchanges the members and indexes of two sets.
  void Swap(TParLista& other) noexcept {
    Next.swap(other.Next);
    std::swap(Last, other.Last);
    std::swap(Size, other.Size);
    Index.swap(other.Index);
    ++Revision;
    ++other.Revision;
  }
  /// Moves on every change of the members, so a reader may keep what it found.
  uint64_t Changes() const { return Revision; }
  bool IsEmpty() const { return !Next; }
  std::size_t Count() const { return Size; }
  /// Keeps the first count members; nothing when the set holds no more.
  void Truncate(std::size_t count);
  /// Appends {a, b} unless a member equals it (its value is then left alone).
  void Add(TCsucs* a, TCsucs* b, int32_t value);
  /// Appends {a, b} without looking for an equal member, for callers that know there is none.
  void Append(TCsucs* a, TCsucs* b, int32_t value);
  /// Appends each {a, b} in turn as Append does, for callers that know none is a member.
  void AppendAll(const std::vector<std::pair<TCsucs*, TCsucs*>>& pairs, int32_t value);
  /// Removes the first member equal to {a, b}, if any.
  void Remove(const TCsucs* a, const TCsucs* b);
  bool Contains(const TCsucs* a, const TCsucs* b) const;
  void RemoveFirst();
  void Clear();
  /// The first member; members follow through Next. B and Value may be overwritten
  /// in place, B only in a set that is not indexed.
  TParNode* First() { return Next.get(); }
  const TParNode* First() const { return Next.get(); }

 private:
  using Key = std::pair<const TCsucs*, const TCsucs*>;
  using Counts = FlatMap<Key, uint32_t, PointerPairHash>;

  static bool Equal(const TPar& p, const TCsucs* a, const TCsucs* b) {
    return (p.A == a && p.B == b) || (p.A == b && p.B == a);
  }
  /// The same key for {a, b} and {b, a}.
  static Key KeyOf(const TCsucs* a, const TCsucs* b);
  void Uncount(const TCsucs* a, const TCsucs* b);
  /// Appends the node only; the index is the caller's.
  void Link(TCsucs* a, TCsucs* b, int32_t value);

  std::unique_ptr<TParNode> Next;
  TParNode* Last = nullptr;
  std::size_t Size = 0;
  uint64_t Revision = 0;
  /// Members per pair; null in a set that is not indexed.
  std::unique_ptr<Counts> Index;
};

}  // namespace zendolo
