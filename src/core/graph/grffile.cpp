#include "graph/grafalap.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "files/safe_file.h"
#include "graph/arc_index.h"
#include "graph/flat_map.h"
#include "text/convert.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/seged.h"

namespace zendolo {

namespace {

constexpr char kTab = '\t';
constexpr char kEndOfFile = '\x1A';

/// Longest text whose positions, up to two past its end, fit in int32.
constexpr std::size_t kMaxPositions = std::numeric_limits<int32_t>::max() - 2;

/// The lines of a file's bytes: CR, CR LF and a lone LF each end a line, and
/// a Ctrl-Z ends the file.
class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : rest_(bytes.substr(0, bytes.find(kEndOfFile))) {}

  bool Eof() const { return rest_.empty(); }

  std::string_view ReadLine() {
    const std::size_t end = rest_.find_first_of("\r\n");
    const std::string_view line = rest_.substr(0, end);
    if (end == std::string_view::npos) {
      rest_ = {};
    } else {
      const bool crLf = rest_[end] == '\r' && end + 1 < rest_.size() && rest_[end + 1] == '\n';
      rest_.remove_prefix(end + (crLf ? 2 : 1));
    }
    return line;
  }

 private:
  std::string_view rest_;
};

/// The three TAB-separated fields of a line, cut the way every field is cut.
struct ThreeFields {
  std::string first;
  std::string second;
  std::string third;
  int32_t end = 0;  ///< Position of the TAB after the third field, or of the line end.
};

ThreeFields SplitThree(std::string_view line) {
  const int32_t p1 = TGrafAlap::NextTab(line, 1);
  const int32_t p2 = TGrafAlap::NextTab(line, p1 + 1);
  const int32_t p3 = TGrafAlap::NextTab(line, p2 + 1);
  return {TSeged::CopyRange(line, 1, p1 - 1), TSeged::CopyRange(line, p1 + 1, p2 - 1),
          TSeged::CopyRange(line, p2 + 1, p3 - 1), p3};
}

/// An arc of a vertex's line waiting until every vertex is known: views of
/// the vertex's own label and of the file's bytes, which outlive the load.
struct QueuedArc {
  std::string_view source;
  std::string_view target;
  std::string_view weight;
};

/// Characters from..to of s, 1-based and inclusive, as TSeged::CopyRange cuts them.
std::string_view Range(std::string_view s, int32_t from, int32_t to) {
  if (from < 1 || from > to || static_cast<std::size_t>(from) > s.size()) return {};
  return s.substr(static_cast<std::size_t>(from) - 1, static_cast<std::size_t>(to - from) + 1);
}

/// Queues every (target, weight) pair after position pos.
void QueueArcs(std::string_view line, std::string_view label, int32_t pos, std::vector<QueuedArc>& queued) {
  const auto lineEnd = static_cast<int32_t>(line.size()) + 1;
  int32_t q = TGrafAlap::NextTab(line, pos + 1);
  while (q > 0 && q <= lineEnd) {
    const std::string_view target = Range(line, pos + 1, q - 1);
    pos = q;
    q = TGrafAlap::NextTab(line, pos + 1);
    queued.push_back({label, target, Range(line, pos + 1, q - 1)});
    pos = q;
    q = TGrafAlap::NextTab(line, pos + 1);
  }
}

/// The arcs still waiting, as the scratch list shows them: "label TAB target TAB weight".
void ShowPending(const std::vector<QueuedArc>& queued, LineSink& pending) {
  for (const QueuedArc& arc : queued) {
    std::string entry;
    entry.reserve(arc.source.size() + arc.target.size() + arc.weight.size() + 2);
    entry.append(arc.source).append(1, kTab).append(arc.target).append(1, kTab).append(arc.weight);
    pending.Append(std::move(entry));
  }
}

/// The vertices read so far by label; labels are unique, so this finds what a
/// walk of the vertex list would find, without the walk.
/// Keyed by views of the vertices' own labels.
using LabelIndex = FlatMap<std::string_view, TCsucs*, TextHash>;

struct PendingArc {
  TCsucs* source;
  TCsucs* target;
  int32_t weight;
};

PendingArc ReadPendingArc(const LabelIndex& index, const QueuedArc& queued) {
  const int32_t weight = StrToInt(queued.weight);
  return {index.Find(queued.source), index.Find(queued.target), weight};
}

/// A directed graph: each listed arc in turn, a repeated one skipped.
void AddDirectedArcs(TArcIndex& arcs, const LabelIndex& index, const std::vector<QueuedArc>& queued) {
  for (const QueuedArc& listed : queued) {
    const PendingArc arc = ReadPendingArc(index, listed);
    if (!arcs.Find(arc.source, arc.target)) arcs.AddDirected(arc.source, arc.target, arc.weight);
  }
}

/// Adds the missing reverse arc of every arc, with the arc's weight.
void CompleteEdges(TGrafAlap& graph, TArcIndex& arcs) {
  for (TCsucs* s = graph.FirstVertex.get(); s; s = s->Next.get()) {
    for (const TEl* a = s->FirstArc.get(); a; a = a->Next.get()) {
      if (!arcs.Find(a->Target, s)) arcs.Insert(a->Target, s, a->Weight);
    }
  }
}

/// An undirected graph lists each edge in the lines of both ends. Each listed
/// arc goes into its own vertex's list first, so every list keeps the order of
/// its line; then the reverse arc of an edge listed at one end only is added.
/// The first listing's weight wins, and a load that stops still leaves whole
/// edges.
void AddUndirectedArcs(TGrafAlap& graph, TArcIndex& arcs, const LabelIndex& index,
                       const std::vector<QueuedArc>& queued) {
  try {
    for (const QueuedArc& listed : queued) {
      const PendingArc arc = ReadPendingArc(index, listed);
      if (arcs.Find(arc.source, arc.target)) continue;
      // Ends from the label index are vertices of the graph: only a missing or
      // a repeated end can fail, and the model's own check raises its message.
      if (!arc.target || arc.target == arc.source) graph.CheckEdgeEnds(arc.source, arc.target);
      const TEl* const listedBefore = arcs.Find(arc.target, arc.source);
      arcs.Insert(arc.source, arc.target, listedBefore ? listedBefore->Weight : arc.weight);
    }
  } catch (...) {
    CompleteEdges(graph, arcs);
    throw;
  }
  CompleteEdges(graph, arcs);
}

void AppendVertexLine(std::string& out, const TCsucs& v) {
  out.append(v.Label).append(1, kTab).append(IntToStr(v.Circle.X));
  out.append(1, kTab).append(IntToStr(v.Circle.Y));
  for (const TEl* a = v.FirstArc.get(); a; a = a->Next.get()) {
    out.append(1, kTab).append(a->Target->Label).append(1, kTab).append(IntToStr(a->Weight));
  }
  out.append("\r\n");
}

}  // namespace

std::string TGrafAlap::GrfBytes() const {
  std::string content = Undirected ? "1\r\n" : "0\r\n";
  for (const TCsucs* v = FirstVertex.get(); v; v = v->Next.get()) AppendVertexLine(content, *v);
  return content;
}

void TGrafAlap::SaveToFile(const std::filesystem::path& fileName) const { WriteFileSafely(fileName, GrfBytes()); }

void TGrafAlap::LoadFromFile(const std::filesystem::path& fileName, bool unweighted,
                             LineSink& pending) {
  Clear();
  pending.Clear();
  const std::string bytes = ReadFileBytes(fileName);
  // Every position in a line must fit in int32; no real graph file comes near.
  if (bytes.size() > kMaxPositions) ThrowFileError(msg::kFileCannotRead, fileName);
  LoadFromBytes(bytes, unweighted, pending);
}

void TGrafAlap::LoadFromBytes(std::string_view bytes, bool unweighted, LineSink& pending) {
  Clear();
  pending.Clear();
  LineReader lines(bytes.substr(0, std::min(bytes.size(), kMaxPositions)));
  if (!lines.Eof()) Init(StrToInt(lines.ReadLine()) == 1, unweighted);
  std::vector<QueuedArc> queued;
  // A load that stops shows the arcs it had queued in the scratch list.
  try {
    LabelIndex index;
    TCsucs* last = nullptr;
    while (!lines.Eof()) {
      const std::string_view line = lines.ReadLine();
      const ThreeFields f = SplitThree(line);
      const int32_t x = StrToInt(f.second);
      const int32_t y = StrToInt(f.third);
      if (index.Find(f.first)) throw HIBA(msg::kDuplicateLabel);
      last = AppendVertex(f.first, x, y, last);
      index[last->Label] = last;
      QueueArcs(line, last->Label, f.end, queued);
    }
    TArcIndex arcs(*this, index.Size(), queued.size() * (Undirected ? 2 : 1));
    if (Undirected) {
      AddUndirectedArcs(*this, arcs, index, queued);
    } else {
      AddDirectedArcs(arcs, index, queued);
    }
  } catch (...) {
    ShowPending(queued, pending);
    throw;
  }
}

int32_t TGrafAlap::NextTab(std::string_view s, int32_t from) {
  const std::string_view text = s.substr(0, std::min(s.size(), kMaxPositions));
  const auto length = static_cast<int32_t>(text.size());
  if (from < 1 || from > length + 1) return -1;
  const std::size_t found = text.find(kTab, static_cast<std::size_t>(from) - 1);
  return found == std::string_view::npos ? length + 1 : static_cast<int32_t>(found) + 1;
}

}  // namespace zendolo
