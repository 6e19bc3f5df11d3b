#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "algorithms/step_history.h"
#include "draw/rajz.h"
#include "graph/chain.h"
#include "graph/containers.h"
#include "graph/styles.h"
#include "text/sinks.h"

namespace zendolo {

struct TCsucs;

/// Told how far a load has come, as a share of its work from 0 to 1 that
/// never falls; answers false to have the load stop.
using LoadProgress = std::function<bool(double done)>;

/// One arc from the vertex that owns the list to Target.
struct TEl {
  TCsucs* Target = nullptr;
  std::unique_ptr<TEl> Next;
  int32_t Weight = 0;
  TElStilus Style = DefaultArcStyle;
  int32_t Width = 2;

  ~TEl() { FreeChain(Next); }
};

/// One vertex: its label, place, arcs, colours and the running algorithm's values.
struct TCsucs {
  std::string Label;
  std::unique_ptr<TCsucs> Next;
  std::unique_ptr<TEl> FirstArc;
  TKor Circle;
  TCsucsStilus Style = WhiteStyle;
  /// Distance or key; Infinity while unreached.
  int32_t D = 0;
  TCsucs* Pi = nullptr;
  int32_t FirstNumber = 0;
  int32_t SecondNumber = 0;
  /// Next arc the step-wise depth-first search examines.
  TEl* NextArc = nullptr;
  /// This vertex's row of the Floyd tables.
  TParLista Row;

  ~TCsucs() { FreeChain(Next); }
};

/// The counters and the number display the algorithms set on the graph; a
/// step back restores them whole.
struct GraphCounters {
  int32_t Pass = -1;
  int32_t FirstCounter = -1;
  int32_t SecondCounter = -1;
  bool TwoNumbers = true;
  friend bool operator==(const GraphCounters&, const GraphCounters&) = default;
};

/// The graph: vertices and their arc lists in insertion order, with the flags,
/// counters and pair sets the editing, drawing and algorithms share.
struct TGrafAlap : GraphCounters {
  std::unique_ptr<TCsucs> FirstVertex;
  bool Undirected = false;
  bool Unweighted = false;
  TCsucs* StartVertex = nullptr;
  bool ShowNumbers = false;
  TParLista OppositePairs{TParLista::Lookup::kIndexed};
  TParLista SeenEdges{TParLista::Lookup::kIndexed};
  /// The history of a step being kept to undo; it keeps the old value of
  /// every field Set changes. Null outside such a step.
  StepHistory* Recorder = nullptr;

  TGrafAlap() = default;
  TGrafAlap(const TGrafAlap&) = delete;
  TGrafAlap& operator=(const TGrafAlap&) = delete;
  ~TGrafAlap();

  // Lifecycle.
  /// Frees every vertex and resets every field to an empty graph of the given kind.
  void Init(bool undirected, bool unweighted);
  /// Deletes every vertex and empties both pair sets; the kind and flags stay.
  void Clear();
  /// Moves source's vertices, pair sets and start vertex into this graph, which
  /// must be empty; source is left empty. The kind and flags of both stay.
  void TakeVerticesFrom(TGrafAlap& source);

  // Accessors.
  bool IsUndirected() const { return Undirected; }
  bool IsUnweighted() const { return Unweighted; }
  void SetUnweighted(bool b) { Unweighted = b; }
  void SetShowNumbers(bool b) { ShowNumbers = b; }
  void SetStartVertex(TCsucs* v) { StartVertex = v; }
  void IncFirstCounter() { FirstCounter = AddWrapped(FirstCounter, 1); }
  int32_t GetFirstCounter() const { return FirstCounter; }
  int32_t GetPass() const { return Pass; }
  int32_t VertexCount() const;
  /// The n-th vertex counted from 1; n <= 1 gives the first, n beyond the count null.
  TCsucs* VertexByIndex(int32_t n) const;
  TCsucs* FindVertexByStyle(const TCsucsStilus& s) const;

  /// field := value, its old value kept by Recorder when they differ. Every
  /// run value a step writes (a vertex's or an arc's, a Floyd cell) goes
  /// through here, so that the step can be undone.
  template <class T>
  void Set(T& field, std::type_identity_t<T> value) {
    if (field == value) return;
    if (Recorder) Recorder->KeepValue(field, field);
    field = value;
  }

  // Bulk styling: the only way the algorithms change colours.
  void SetVertexStyle(TCsucs* v, const TCsucsStilus& s);
  void SetVertexStyleAt(int32_t n, const TCsucsStilus& s);
  void SetAllVertexStyles(const TCsucsStilus& s);
  void ReplaceVertexStyle(const TCsucsStilus& oldStyle, const TCsucsStilus& newStyle);
  void RenumberFirst(int32_t oldNumber, int32_t newNumber);
  /// Styles u→v and, in an undirected graph, v→u; a missing arc is ignored.
  void SetArcStyle(TCsucs* u, TCsucs* v, const TElStilus& s, int32_t width);
  void SetAllArcStyles(const TElStilus& s, int32_t width);
  void SetAllStyles(const TCsucsStilus& vs, const TElStilus& as, int32_t width);
  /// Styles the arc from each vertex's Pi to the vertex.
  void MarkTree(const TElStilus& s, int32_t width);

  // Editing; every failure raises HIBA with its message.
  TCsucs* AddVertex(std::string_view label, int32_t x, int32_t y);
  void DeleteVertex(TCsucs* v);
  TCsucs* FindVertex(std::string_view label) const;
  TEl* InsertArc(TCsucs* u, TCsucs* v, int32_t weight);
  void RemoveArc(TCsucs* u, TCsucs* v);
  /// The guarded edge insertion: both arcs of an undirected edge, opposite pairs kept.
  TEl* AddEdge(TCsucs* u, TCsucs* v, int32_t weight);
  void DeleteEdge(TCsucs* u, TCsucs* v);
  /// Raises AddEdge's errors for ends that are not both vertices of this graph
  /// or that are the same vertex.
  void CheckEdgeEnds(const TCsucs* u, const TCsucs* v) const;
  void RemoveArcsOf(TCsucs* v);

  // Lookups.
  bool HasVertices(const TCsucs* u, const TCsucs* v) const;
  /// The first arc u→v, or null when there is none or u is null.
  TEl* Arc(const TCsucs* u, const TCsucs* v) const;
  bool HasArc(const TCsucs* u, const TCsucs* v) const;
  /// The weight of u→v, or Infinity when there is none.
  int32_t ArcWeight(const TCsucs* u, const TCsucs* v) const;

  // Hit tests in sheet pixels.
  TCsucs* VertexAt(TPoint p) const;
  bool IsNearVertex(TPoint p) const;
  bool IsNearOtherVertex(TPoint p, const TCsucs* except) const;

  // Whole graph.
  /// Rebuilds this graph (already Init-ed with source's kind) as a copy of
  /// source's labels, positions, arcs, weights and start vertex, every arc
  /// list in the source's order.
  void CopyFrom(const TGrafAlap& source);
  /// Reverses every arc of a directed graph; opposite pairs stay as they are.
  void Transpose();

  // The .grf file.
  /// Writes the graph; an existing file is replaced only once the new one is complete.
  void SaveToFile(const std::filesystem::path& fileName) const;
  /// The bytes SaveToFile writes.
  std::string GrfBytes() const;
  /// Replaces the graph by the file's; pending holds the arcs waiting to be
  /// added. progress, when given, hears how far the load has come now and
  /// then; when it answers false the load stops, leaves this graph and
  /// pending empty and returns false.
  bool LoadFromFile(const std::filesystem::path& fileName, bool unweighted, LineSink& pending,
                    const LoadProgress& progress = {});
  /// LoadFromFile of a file holding bytes.
  bool LoadFromBytes(std::string_view bytes, bool unweighted, LineSink& pending,
                     const LoadProgress& progress = {});
  /// Position of the first TAB at or after from; length + 1 when none; -1 when
  /// from is below 1 or beyond length + 1.
  static int32_t NextTab(std::string_view s, int32_t from);

  // Rendering.
  /// Repaints the whole picture and shows nextLabel in nextLabelEdit.
  void Draw(const TRajzlap& sheet, int32_t nextLabel, TextSink* nextLabelEdit) const;

 private:
  friend class GrfLoad;

  static int32_t AddWrapped(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
  /// A new vertex after last (or first in an empty graph), without the label check.
  TCsucs* AppendVertex(std::string_view label, int32_t x, int32_t y, TCsucs* last);
};

}  // namespace zendolo
