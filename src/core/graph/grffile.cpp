#include "graph/grafalap.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "files/safe_file.h"
#include "graph/distance.h"
#include "graph/flat_map.h"
#include "text/convert.h"
#include "text/errors.h"
#include "text/messages.h"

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
    // A plain scan: find_first_of looks each byte up in its set of two.
    const auto stop = std::find_if(rest_.begin(), rest_.end(), [](char c) { return c == '\r' || c == '\n'; });
    const std::size_t end = stop == rest_.end() ? std::string_view::npos : static_cast<std::size_t>(stop - rest_.begin());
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

/// Characters from..to of s, 1-based and inclusive, as TSeged::CopyRange cuts them.
std::string_view Range(std::string_view s, int32_t from, int32_t to) {
  if (from < 1 || from > to || static_cast<std::size_t>(from) > s.size()) return {};
  return s.substr(static_cast<std::size_t>(from) - 1, static_cast<std::size_t>(to - from) + 1);
}

/// The three TAB-separated fields of a line, cut the way every field is cut.
struct ThreeFields {
  std::string_view first;
  std::string_view second;
  std::string_view third;
  int32_t end = 0;  ///< Position of the TAB after the third field, or of the line end.
};

ThreeFields SplitThree(std::string_view line) {
  const int32_t p1 = TGrafAlap::NextTab(line, 1);
  const int32_t p2 = TGrafAlap::NextTab(line, p1 + 1);
  const int32_t p3 = TGrafAlap::NextTab(line, p2 + 1);
  return {Range(line, 1, p1 - 1), Range(line, p1 + 1, p2 - 1), Range(line, p2 + 1, p3 - 1), p3};
}

/// A vertex's line, kept as a view of the file's bytes until its arcs are read.
struct VertexLine {
  std::string_view text;
  int32_t arcsFrom;  ///< Position of the TAB after the third field, or of the line end.
};

/// Calls listed(target, weight) for every (target, weight) pair of the line.
template <class Listed>
void ForEachListedArc(const VertexLine& line, Listed&& listed) {
  const std::string_view text = line.text;
  const auto lineEnd = static_cast<int32_t>(text.size()) + 1;
  int32_t pos = line.arcsFrom;
  int32_t q = TGrafAlap::NextTab(text, pos + 1);
  while (q > 0 && q <= lineEnd) {
    const std::string_view target = Range(text, pos + 1, q - 1);
    pos = q;
    q = TGrafAlap::NextTab(text, pos + 1);
    listed(target, Range(text, pos + 1, q - 1));
    pos = q;
    q = TGrafAlap::NextTab(text, pos + 1);
  }
}

/// Raised by the progress callback's answer to stop; never leaves the loader.
struct LoadStopped {};

/// Tells the caller's callback how far the load has come, now and then, and
/// stops the load when it answers false.
class ProgressReport {
 public:
  explicit ProgressReport(const LoadProgress& callback) : callback_(callback) {}

  void Report(double done) const {
    if (callback_ && !callback_(done)) throw LoadStopped{};
  }
  /// One more unit of work; done() is how far the load has come with it.
  template <class Done>
  void Step(Done&& done) {
    if (callback_ && ++steps_ % kStepsPerReport == 0) Report(done());
  }

 private:
  static constexpr unsigned kStepsPerReport = 4096;
  const LoadProgress& callback_;
  unsigned steps_ = 0;
};

/// Vertices are numbered in file order; a listed arc by the numbers of its ends.
struct ListedArc {
  uint32_t source;
  uint32_t target;
  int32_t weight;
};

constexpr uint32_t kNoVertex = std::numeric_limits<uint32_t>::max();

/// The listed arcs into each vertex in file order, as (source, weight).
class ArcsInto {
 public:
  ArcsInto(const std::vector<ListedArc>& arcs, std::size_t vertices) : first_(vertices + 1, 0) {
    for (const ListedArc& a : arcs) ++first_[a.target + 1];
    for (std::size_t v = 0; v < vertices; ++v) first_[v + 1] += first_[v];
    std::vector<uint32_t> next(first_.begin(), first_.end() - 1);
    into_.resize(arcs.size());
    for (const ListedArc& a : arcs) into_[next[a.target]++] = {a.source, a.weight};
  }

  struct From {
    uint32_t source;
    int32_t weight;
  };
  template <class Visit>
  void ForEach(uint32_t target, Visit&& visit) const {
    for (uint32_t k = first_[target]; k < first_[target + 1]; ++k) visit(into_[k]);
  }

 private:
  std::vector<uint32_t> first_;
  std::vector<From> into_;
};

}  // namespace

/// One load of a file's bytes into a graph that has just been cleared. Every
/// vertex is read first, so a line may name vertices defined further down;
/// then the listed arcs are read in file order up to the first that fails,
/// those before it are added, and its error is raised.
class GrfLoad {
 public:
  GrfLoad(TGrafAlap& graph, std::string_view bytes, bool unweighted, const LoadProgress& progress)
      : graph_(graph), bytes_(bytes), unweighted_(unweighted), progress_(progress) {}

  void Run() {
    progress_.Report(0.0);
    ReadVertices();
    std::exception_ptr stop;
    std::vector<ListedArc> arcs = ReadArcs(stop);
    const ArcsInto into(arcs, vertices_.size());
    if (graph_.IsUndirected()) {
      AddUndirected(arcs, into);
    } else {
      AddDirected(arcs, into);
    }
    if (stop) std::rethrow_exception(stop);
    progress_.Report(1.0);
  }

  /// The arcs of the lines read so far, as the scratch list shows them:
  /// "label TAB target TAB weight".
  void ShowPending(LineSink& pending) const {
    for (std::size_t k = 0; k < lines_.size(); ++k) {
      const std::string& label = vertices_[k]->Label;
      ForEachListedArc(lines_[k], [&](std::string_view target, std::string_view weight) {
        std::string entry;
        entry.reserve(label.size() + target.size() + weight.size() + 2);
        entry.append(label).append(1, kTab).append(target).append(1, kTab).append(weight);
        pending.Append(std::move(entry));
      });
    }
  }

 private:
  /// The share of the work each stage has done when it ends.
  static constexpr double kVerticesRead = 0.25;
  static constexpr double kArcsRead = 0.55;
  static constexpr double kListsBuilt = 0.85;

  /// How far through the bytes a view into them lies.
  double Through(std::string_view text) const {
    return static_cast<double>(text.data() - bytes_.data()) / static_cast<double>(bytes_.size());
  }

  void ReadVertices() {
    LineReader lines(bytes_);
    if (lines.Eof()) return;
    graph_.Init(StrToInt(lines.ReadLine()) == 1, unweighted_);
    TCsucs* last = nullptr;
    while (!lines.Eof()) {
      const std::string_view line = lines.ReadLine();
      const ThreeFields f = SplitThree(line);
      const int32_t x = StrToInt(f.second);
      const int32_t y = StrToInt(f.third);
      if (labels_.Find(f.first)) throw HIBA(msg::kDuplicateLabel);
      last = graph_.AppendVertex(f.first, x, y, last);
      vertices_.push_back(last);
      labels_[f.first] = static_cast<uint32_t>(vertices_.size());
      lines_.push_back({line, f.end});
      tabs_ += static_cast<std::size_t>(std::count(line.begin() + std::min<std::size_t>(line.size(), f.end), line.end(), kTab));
      progress_.Step([&] { return kVerticesRead * Through(line); });
    }
  }

  /// Every listed arc in file order up to the first that fails, whose error
  /// goes to stop: a weight that is not an integer, a target that names no
  /// vertex, or a loop.
  std::vector<ListedArc> ReadArcs(std::exception_ptr& stop) {
    std::vector<ListedArc> arcs;
    // Each listed arc but a line's last takes two TABs after the position.
    arcs.reserve(tabs_ / 2 + lines_.size());
    try {
      for (std::size_t k = 0; k < lines_.size(); ++k) {
        const auto source = static_cast<uint32_t>(k);
        ForEachListedArc(lines_[k], [&](std::string_view target, std::string_view weightText) {
          const int32_t weight = StrToInt(weightText);
          const uint32_t found = labels_.Find(target);
          if (found == 0 || found - 1 == source) {
            graph_.CheckEdgeEnds(vertices_[source], found ? vertices_[found - 1] : nullptr);
          }
          arcs.push_back({source, found - 1, weight});
          progress_.Step([&] { return kVerticesRead + (kArcsRead - kVerticesRead) * Through(lines_[k].text); });
        });
      }
    } catch (const LoadStopped&) {
      throw;
    } catch (...) {
      stop = std::current_exception();
    }
    return arcs;
  }

  double Built(std::size_t done, std::size_t of, double from, double to) const {
    return from + (to - from) * static_cast<double>(done) / static_cast<double>(of);
  }

  TEl* Append(std::unique_ptr<TEl>& link, uint32_t target, int32_t weight) {
    link = std::make_unique<TEl>();
    link->Target = vertices_[target];
    link->Weight = weight;
    return link.get();
  }

  /// Each listed arc in turn, a repeated one skipped; an arc whose reverse is
  /// already there makes an opposite pair.
  void AddDirected(const std::vector<ListedArc>& arcs, const ArcsInto& into) {
    std::vector<uint32_t> listedBy(vertices_.size(), kNoVertex);
    std::vector<uint32_t> added(vertices_.size(), kNoVertex);
    // In the order the second arc of each pair comes, gathered to be indexed at once.
    std::vector<std::pair<TCsucs*, TCsucs*>> pairs;
    for (std::size_t k = 0; k < arcs.size();) {
      const uint32_t s = arcs[k].source;
      into.ForEach(s, [&](const ArcsInto::From& from) { listedBy[from.source] = s; });
      TEl* tail = nullptr;
      for (; k < arcs.size() && arcs[k].source == s; ++k) {
        const uint32_t t = arcs[k].target;
        if (added[t] == s) continue;
        added[t] = s;
        tail = Append(tail ? tail->Next : vertices_[s]->FirstArc, t, arcs[k].weight);
        // A reverse arc is there already only when its line came first.
        if (t < s && listedBy[t] == s) pairs.emplace_back(vertices_[s], vertices_[t]);
        progress_.Step([&] { return Built(k, arcs.size(), kArcsRead, 1.0); });
      }
    }
    graph_.OppositePairs.AppendAll(pairs, Infinity);
  }

  /// An undirected graph lists each edge in the lines of both ends. Each
  /// listed arc goes into its own vertex's list first, so every list keeps
  /// the order of its line, a repeated one skipped and the weight of its
  /// edge's first listing; then the reverse arc of an edge listed at one end
  /// only is added, so a load that stops still leaves whole edges.
  void AddUndirected(const std::vector<ListedArc>& arcs, const ArcsInto& into) {
    std::vector<TEl*> tails(vertices_.size(), nullptr);
    AddListed(arcs, into, tails);
    CompleteEdges(arcs, into, tails);
  }

  /// Each listed arc into its own vertex's list, tails the lists' last arcs.
  void AddListed(const std::vector<ListedArc>& arcs, const ArcsInto& into, std::vector<TEl*>& tails) {
    std::vector<uint32_t> listedBy(vertices_.size(), kNoVertex);
    std::vector<int32_t> listedWeight(vertices_.size(), 0);
    std::vector<uint32_t> added(vertices_.size(), kNoVertex);
    for (std::size_t k = 0; k < arcs.size();) {
      const uint32_t s = arcs[k].source;
      into.ForEach(s, [&](const ArcsInto::From& from) {
        if (listedBy[from.source] == s) return;
        listedBy[from.source] = s;
        listedWeight[from.source] = from.weight;
      });
      for (; k < arcs.size() && arcs[k].source == s; ++k) {
        const uint32_t t = arcs[k].target;
        if (added[t] == s) continue;
        added[t] = s;
        const bool listedBefore = t < s && listedBy[t] == s;
        TEl*& tail = tails[s];
        tail = Append(tail ? tail->Next : vertices_[s]->FirstArc, t,
                      listedBefore ? listedWeight[t] : arcs[k].weight);
        progress_.Step([&] { return Built(k, arcs.size(), kArcsRead, kListsBuilt); });
      }
    }
  }

  /// The reverse arc of every edge listed at one end only, at the end of the
  /// other end's list, with the listed arc's weight.
  void CompleteEdges(const std::vector<ListedArc>& arcs, const ArcsInto& into, std::vector<TEl*>& tails) {
    std::vector<uint32_t> listedBy(vertices_.size(), kNoVertex);
    for (std::size_t k = 0; k < arcs.size();) {
      const uint32_t s = arcs[k].source;
      into.ForEach(s, [&](const ArcsInto::From& from) { listedBy[from.source] = s; });
      for (; k < arcs.size() && arcs[k].source == s; ++k) {
        const uint32_t t = arcs[k].target;
        if (listedBy[t] == s) continue;
        listedBy[t] = s;
        TEl*& tail = tails[t];
        tail = Append(tail ? tail->Next : vertices_[t]->FirstArc, s, arcs[k].weight);
        progress_.Step([&] { return Built(k, arcs.size(), kListsBuilt, 1.0); });
      }
    }
  }

  TGrafAlap& graph_;
  std::string_view bytes_;
  bool unweighted_;
  ProgressReport progress_;
  /// The vertices read so far by label, as their number plus one; labels are
  /// unique, so this finds what a walk of the vertex list would find.
  FlatMap<std::string_view, uint32_t, TextHash> labels_;
  std::vector<TCsucs*> vertices_;
  std::vector<VertexLine> lines_;
  /// TABs after the positions of the lines read, to size the list of arcs.
  std::size_t tabs_ = 0;
};

namespace {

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

bool TGrafAlap::LoadFromFile(const std::filesystem::path& fileName, bool unweighted, LineSink& pending,
                             const LoadProgress& progress) {
  Clear();
  pending.Clear();
  const std::string bytes = ReadFileBytes(fileName);
  // Every position in a line must fit in int32; no real graph file comes near.
  if (bytes.size() > kMaxPositions) ThrowFileError(msg::kFileCannotRead, fileName);
  return LoadFromBytes(bytes, unweighted, pending, progress);
}

bool TGrafAlap::LoadFromBytes(std::string_view bytes, bool unweighted, LineSink& pending,
                              const LoadProgress& progress) {
  Clear();
  pending.Clear();
  GrfLoad load(*this, bytes.substr(0, std::min(bytes.size(), kMaxPositions)), unweighted, progress);
  try {
    load.Run();
  } catch (const LoadStopped&) {
    Clear();
    return false;
  } catch (...) {
    // A load that stops shows the arcs it had read in the scratch list.
    load.ShowPending(pending);
    throw;
  }
  return true;
}

int32_t TGrafAlap::NextTab(std::string_view s, int32_t from) {
  const std::string_view text = s.substr(0, std::min(s.size(), kMaxPositions));
  const auto length = static_cast<int32_t>(text.size());
  if (from < 1 || from > length + 1) return -1;
  const std::size_t found = text.find(kTab, static_cast<std::size_t>(from) - 1);
  return found == std::string_view::npos ? length + 1 : static_cast<int32_t>(found) + 1;
}

}  // namespace zendolo
