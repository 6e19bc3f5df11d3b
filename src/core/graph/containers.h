#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "graph/chain.h"
#include "graph/styles.h"
#include "text/sinks.h"

namespace zendolo {

struct TCsucs;

/// First-in, first-out queue of vertices, shown as one comma-separated line
/// in an edit, first on the left.
class TSor {
 public:
  /// Empties nothing: an empty queue bound to edit, whose text becomes empty.
  void Init(TextSink* edit);
  bool IsEmpty() const { return items_.empty(); }
  void Enqueue(TCsucs* v);
  /// The vertex first in; raises UresSor on an empty queue.
  TCsucs* Dequeue();
  void Clear();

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
class TParLista {
 public:
  void Init() { Clear(); }
  bool IsEmpty() const { return !Next; }
  /// Appends {a, b} unless a member equals it (its value is then left alone).
  void Add(TCsucs* a, TCsucs* b, int32_t value);
  /// Removes the first member equal to {a, b}, if any.
  void Remove(const TCsucs* a, const TCsucs* b);
  bool Contains(const TCsucs* a, const TCsucs* b) const;
  void RemoveFirst();
  void Clear() { FreeChain(Next); }
  /// The first member; members follow through Next. B and Value may be overwritten in place.
  TParNode* First() { return Next.get(); }
  const TParNode* First() const { return Next.get(); }

 private:
  static bool Equal(const TPar& p, const TCsucs* a, const TCsucs* b) {
    return (p.A == a && p.B == b) || (p.A == b && p.B == a);
  }
  std::unique_ptr<TParNode> Next;
};

}  // namespace zendolo
