/*
 * Checks how TGrafAlap reads and writes .grf text, plus the index of opposite arc pairs that
 * loading fills. The first line of a file gives the graph's kind, and each later line holds a
 * label, x, y and then target and weight pairs, split by tabs. The expected results show a load in
 * two passes: vertex lines create vertices and put their arcs in a scratch list as "from, target,
 * weight" lines, then that list is turned into arcs. So a bad position leaves no arcs, while a bad
 * target leaves the arcs before it. Fixture tests write bytes to a private folder, load them into
 * a shared graph member and compare text renderings of the vertex lists.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "files/safe_file.h"
#include "temp_folder.h"
#include "graph/grafalap.h"
#include "text/errors.h"
#include "text/messages.h"
#include "text/sinks.h"

namespace zendolo {
namespace {

namespace fs = std::filesystem;

/// A folder of its own for each test, removed afterwards.
class GrfFile : public ::testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_ / name; }

  void WriteBytes(const fs::path& path, const std::string& bytes) const {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    // Flushing here makes a failed write show up at this check instead of being lost in the
    // stream's destructor. A fatal assertion returns from this helper only, so the calling test
    // still runs on.
    ASSERT_TRUE(out.flush()) << path;
  }

  static std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  std::set<std::string> Entries() const {
    std::set<std::string> names;
    // Lists the top level of the folder only, by bare name, so a stray temporary file shows up as
    // an extra entry while a file inside a subfolder does not.
    for (const auto& e : fs::directory_iterator(folder_.Path())) names.insert(e.path().filename().string());
    return names;
  }

  /// Loads bytes through a file into graph, with pending as the arcs' scratch list.
  void Load(const std::string& bytes, bool unweighted = false) {
    // Each call overwrites the same in.grf, so a test can load many texts in a row; graph and
    // pending carry over from one call to the next.
    WriteBytes(Path("in.grf"), bytes);
    graph.LoadFromFile(Path("in.grf"), unweighted, pending);
  }

  /// Saves graph and returns the file's bytes.
  std::string Saved() {
    // The bytes stay on disk as out.grf after the call, and some tests load that file again.
    graph.SaveToFile(Path("out.grf"));
    return ReadBytes(Path("out.grf"));
  }

  TGrafAlap graph;
  MemoryLineSink pending;

 private:
  test_support::TempFolder folder_;
};

std::vector<std::string> Labels(const TGrafAlap& g) {
  std::vector<std::string> labels;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) labels.push_back(v->Label);
  return labels;
}

int ArcCount(const TGrafAlap& g) {
  int count = 0;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    // An undirected edge is held as one arc at each end, so it counts as two here.
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) ++count;
  }
  return count;
}

/// Vertex lines "label(x,y):target/weight ..." in list order.
std::vector<std::string> Describe(const TGrafAlap& g) {
  // Covers labels, positions, arc order and weights. Kind, style, start vertex and opposite pairs
  // are not in the text and need checks of their own.
  std::vector<std::string> lines;
  for (const TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) {
    std::string line = v->Label + "(" + std::to_string(v->Circle.X) + "," +
                       std::to_string(v->Circle.Y) + "):";
    for (const TEl* a = v->FirstArc.get(); a; a = a->Next.get()) {
      line += " " + a->Target->Label + "/" + std::to_string(a->Weight);
    }
    lines.push_back(line);
  }
  return lines;
}

// Positions count from 1. With no tab left the answer is one past the end, so "a\tb\t" from 5
// gives 5 and "ab" from 1 gives 3. A start below 1 or more than one past the end gives -1, even at
// the int32 limits, where careless arithmetic would overflow.
TEST(NextTab, FindsTheFirstTabAtOrAfterAPosition) {
  struct Case { const char* s; int32_t from, expected; };
  for (const Case& c : {Case{"a\tb\t", 1, 2}, Case{"a\tb\t", 2, 2}, Case{"a\tb\t", 3, 4},
                        Case{"a\tb\t", 5, 5}, Case{"a\tb\t", 6, -1}, Case{"a\tb\t", 0, -1},
                        Case{"ab", 1, 3}, Case{"", 1, 1}, Case{"", 2, -1},
                        Case{"ab", INT32_MIN, -1}, Case{"ab", INT32_MAX, -1}}) {
    EXPECT_EQ(TGrafAlap::NextTab(c.s, c.from), c.expected) << c.s << " from " << c.from;
  }
}

TEST_F(GrfFile, SavesTheExampleGraphByteForByte) {
  // The first argument makes the graph undirected and the second makes it unweighted.
  graph.Init(false, false);
  TCsucs* const one = graph.AddVertex("1", 100, 50);
  TCsucs* const two = graph.AddVertex("2", 200, 80);
  graph.AddEdge(one, two, 5);
  // A directed arc is written on its source's line only, and a vertex without arcs ends after y
  // with no trailing tab.
  EXPECT_EQ(Saved(), "0\r\n1\t100\t50\t2\t5\r\n2\t200\t80\r\n");

  graph.Clear();
  graph.Init(true, false);
  TCsucs* const first = graph.AddVertex("1", 100, 50);
  graph.AddEdge(first, graph.AddVertex("2", 200, 80), 5);
  // An undirected edge is written at both ends, so vertex 2 now lists 1 with the same weight.
  EXPECT_EQ(Saved(), "1\r\n1\t100\t50\t2\t5\r\n2\t200\t80\t1\t5\r\n");
}

TEST_F(GrfFile, RoundTripKeepsOrderPositionsWeightsAndTheKind) {
  graph.Init(false, true);
  TCsucs* const c = graph.AddVertex("c", -5, INT32_MAX);
  TCsucs* const a = graph.AddVertex("a, b \xE1\xFB", INT32_MIN, 0);
  // The explicit length keeps the NUL inside the label; without it the string would stop after the
  // first z.
  TCsucs* const z = graph.AddVertex(std::string("z\0z", 3), 7, -7);
  graph.AddEdge(c, z, INT32_MIN);
  graph.AddEdge(c, a, -3);
  graph.AddEdge(a, c, INT32_MAX);
  graph.SetVertexStyle(c, BlackStyle);
  graph.SetStartVertex(c);
  const std::vector<std::string> before = Describe(graph);
  const std::string bytes = Saved();
  // The 22 bytes run from the header through the first arc's target: 3 for the header line, 16 for
  // "c", -5 and 2147483647 with a tab after each, and 3 for the label with the NUL. They also show
  // that z, added first, is written first.
  EXPECT_EQ(bytes.substr(0, 22), std::string("0\r\nc\t-5\t2147483647\tz\0z", 22));

  // A leftover line shows that a load empties the scratch list before using it; otherwise it would
  // be read as an arc.
  pending.Append("stale");
  graph.LoadFromFile(Path("out.grf"), false, pending);
  EXPECT_EQ(Describe(graph), before);
  EXPECT_FALSE(graph.IsUndirected());
  // The graph was unweighted when saved. The file does not record that, so the flag comes from the
  // load's argument.
  EXPECT_FALSE(graph.IsUnweighted());
  // Style and start vertex are not stored in the file, so a load brings back the defaults.
  EXPECT_TRUE(SameVertexStyle(graph.FirstVertex->Style, WhiteStyle));
  EXPECT_EQ(graph.StartVertex, nullptr);
  EXPECT_TRUE(
      graph.OppositePairs.Contains(graph.FindVertex("c"), graph.FindVertex("a, b \xE1\xFB")));
  EXPECT_EQ(pending.Count(), 0);
  EXPECT_EQ(Saved(), bytes);
}

TEST_F(GrfFile, UndirectedEdgeListedTwiceLoadsAsOneEdge) {
  // Vertex 3 lists its edge to 1 with weight 8, but vertex 1 listed it earlier with 6, so 6 stands
  // at both ends. Loading as unweighted still keeps the weights read.
  Load("1\r\n1\t0\t0\t2\t5\t3\t6\r\n2\t9\t9\t1\t5\r\n3\t4\t4\t1\t8\r\n", true);
  EXPECT_TRUE(graph.IsUndirected());
  EXPECT_TRUE(graph.IsUnweighted());
  EXPECT_EQ(Describe(graph),
            (std::vector<std::string>{"1(0,0): 2/5 3/6", "2(9,9): 1/5", "3(4,4): 1/6"}));
}

TEST_F(GrfFile, UndirectedListsKeepTheirOrderAndLoadsLeaveWholeEdges) {
  graph.Init(true, false);
  TCsucs* const v1 = graph.AddVertex("1", 0, 0);
  TCsucs* const v2 = graph.AddVertex("2", 50, 0);
  TCsucs* const v3 = graph.AddVertex("3", 100, 0);
  graph.AddEdge(v2, v3, 4);
  graph.AddEdge(v1, v3, 6);
  const std::vector<std::string> drawn = Describe(graph);
  // Vertex 3 lists 2 before 1 because that edge was drawn first. Vertex 1's line comes first in
  // the file, so adding edges simply in file order would give 1 before 2; the load has to restore
  // each list's own order.
  ASSERT_EQ(drawn[2], "3(100,0): 2/4 1/6");
  Load(Saved());
  EXPECT_EQ(Describe(graph), drawn);

  struct Case { const char* name; std::string bytes; std::vector<std::string> lists; };
  const std::vector<Case> cases{
      {"listed at one end only", "1\r\n1\t0\t0\t2\t5\r\n2\t9\t9\r\n", {"1(0,0): 2/5", "2(9,9): 1/5"}},
      {"the first listing's weight wins", "1\r\n1\t0\t0\t2\t5\r\n2\t9\t9\t1\t7\r\n",
       {"1(0,0): 2/5", "2(9,9): 1/5"}},
  };
  for (const Case& c : cases) {
    Load(c.bytes);
    EXPECT_EQ(Describe(graph), c.lists) << c.name;
  }
  EXPECT_THROW(Load("1\r\n1\t0\t0\t2\t5\t9\t1\r\n2\t9\t9\r\n"), HIBA);
  // The edge 1-2 came before the unknown vertex 9 and stays complete, with an arc at both ends,
  // though only vertex 1 listed it.
  EXPECT_EQ(Describe(graph), (std::vector<std::string>{"1(0,0): 2/5", "2(9,9): 1/5"}));
}

TEST_F(GrfFile, FirstLineOneMeansUndirectedAnyOtherIntegerDirected) {
  struct Case { const char* header; bool undirected; };
  for (const Case& c : {Case{"1", true}, Case{"  1", true}, Case{"$1", true}, Case{"0", false},
                        Case{"7", false}, Case{"-1", false}}) {
    // Starts from the opposite kind, so the check passes only if the header line really sets it.
    graph.Init(!c.undirected, false);
    Load(std::string(c.header) + "\r\na\t1\t2\r\n");
    EXPECT_EQ(graph.IsUndirected(), c.undirected) << c.header;
    EXPECT_EQ(Labels(graph), std::vector<std::string>{"a"}) << c.header;
  }
}

TEST_F(GrfFile, EmptyFileLeavesAnEmptyGraphOfTheKindItHad) {
  // Ctrl-Z ends the file wherever it stands, so a leading one makes the file empty whatever
  // follows. The literal is split so that the 0 after it is not taken as part of the hex escape.
  for (const char* bytes : {"", "\x1A", "\x1A" "0\r\n1\t0\t0\r\n"}) {
    graph.Init(true, true);
    graph.AddVertex("old", 0, 0);
    pending.Append("stale");
    // The argument asks for a weighted graph, yet the flag stays unweighted: with no header line,
    // both settings are left as they were, while the old vertices and scratch lines still go.
    Load(bytes, false);
    EXPECT_EQ(graph.FirstVertex, nullptr);
    EXPECT_TRUE(graph.IsUndirected());
    EXPECT_TRUE(graph.IsUnweighted());
    EXPECT_EQ(pending.Count(), 0);
  }
}

TEST_F(GrfFile, CrLfLoneLfLoneCrAndCtrlZEndLinesAndTheFile) {
  const std::vector<std::string> expected{"1(1,2): 2/3", "2(4,5):"};
  for (const char* bytes : {"0\r\n1\t1\t2\t2\t3\r\n2\t4\t5\r\n", "0\n1\t1\t2\t2\t3\n2\t4\t5\n",
                            "0\r1\t1\t2\t2\t3\r2\t4\t5", "0\r\n1\t1\t2\t2\t3\n2\t4\t5\r",
                            "0\r\n1\t1\t2\t2\t3\r\n2\t4\t5\x1A\r\n3\t0\t0\r\n",
                            "0\r\n1\t1\t2\t2\t3\r\n2\t4\t5\r\n\x1Agarbage\r\n\r\n"}) {
    Load(bytes);
    EXPECT_EQ(Describe(graph), expected) << ::testing::PrintToString(std::string(bytes));
  }
}

struct Malformed {
  const char* name;
  std::string bytes;
  std::string message;
  std::vector<std::string> vertices;  // left behind, in order
  std::vector<std::string> pending;   // left behind
  // Counted by walking the lists, so one undirected edge adds two.
  int arcs;                           // arcs added before the failure
};

TEST_F(GrfFile, MalformedFilesStopWithTheirMessageAndKeepWhatWasBuilt) {
  const std::string notInt = " is not a valid integer value";
  // Arc weights and targets are checked only after all vertex lines are read. A bad weight
  // therefore leaves both vertices and its raw text in pending, while a bad position or repeated
  // label leaves only the vertices before it. In "doubled tab before a weight" the fields pair up
  // as target 2 with an empty weight, then target 5 with an empty weight.
  const std::vector<Malformed> cases{
      {"header", "x\r\n1\t0\t0\r\n", "'x'" + notInt, {}, {}, 0},
      {"empty header line", "\r\n", "''" + notInt, {}, {}, 0},
      {"x", "0\r\na\tb\t0\r\n", "'b'" + notInt, {}, {}, 0},
      {"y", "0\r\na\t1\t0\r\nb\t1\t1.5\r\n", "'1.5'" + notInt, {"a"}, {}, 0},
      {"x beyond int32", "0\r\na\t2147483648\t0\r\n", "'2147483648'" + notInt, {}, {}, 0},
      {"missing y", "0\r\na\t1\r\n", "''" + notInt, {}, {}, 0},
      {"doubled tab in the position", "0\r\na\t\t1\t2\r\n", "''" + notInt, {}, {}, 0},
      {"empty line", "0\r\n1\t0\t0\t2\t5\r\n2\t0\t0\r\n\r\n3\t0\t0\r\n", "''" + notInt,
       {"1", "2"}, {"1\t2\t5"}, 0},
      {"weight", "0\r\n1\t0\t0\t2\tw\r\n2\t0\t0\r\n", "'w'" + notInt, {"1", "2"}, {"1\t2\tw"}, 0},
      {"missing weight", "0\r\n1\t0\t0\t2\r\n2\t0\t0\r\n", "''" + notInt, {"1", "2"},
       {"1\t2\t"}, 0},
      {"doubled tab before a weight", "0\r\n1\t0\t0\t2\t\t5\r\n2\t0\t0\r\n", "''" + notInt,
       {"1", "2"}, {"1\t2\t", "1\t5\t"}, 0},
      {"trailing tab", "0\r\n1\t0\t0\t2\t5\t\r\n2\t0\t0\r\n", "''" + notInt, {"1", "2"},
       {"1\t2\t5", "1\t\t"}, 1},
      {"duplicate label", "0\r\n1\t0\t0\t2\t5\r\n1\t9\t9\r\n2\t0\t0\r\n",
       msg::kDuplicateLabel.str(), {"1"}, {"1\t2\t5"}, 0},
      {"unknown target", "1\r\n1\t0\t0\t2\t5\t9\t1\r\n2\t0\t0\r\n", msg::kNoSuchVertices.str(),
       {"1", "2"}, {"1\t2\t5", "1\t9\t1"}, 2},
      {"directed loop", "0\r\n1\t0\t0\t1\t5\r\n", msg::kDirectedLoop.str(), {"1"}, {"1\t1\t5"}, 0},
      {"undirected loop", "1\r\n1\t0\t0\t1\t5\r\n", msg::kUndirectedLoop.str(), {"1"},
       {"1\t1\t5"}, 0},
  };
  for (const Malformed& c : cases) {
    graph.Init(false, false);
    // The old vertex and the stale line must be gone even when the load fails on the header, so
    // they are planted before each case.
    graph.AddVertex("old", 0, 0);
    pending.Append("stale");
    try {
      Load(c.bytes);
      ADD_FAILURE() << c.name << ": loaded";
    } catch (const Error& e) {
      EXPECT_EQ(std::string(e.what()), c.message) << c.name;
    }
    EXPECT_EQ(Labels(graph), c.vertices) << c.name;
    EXPECT_EQ(pending.Lines(), c.pending) << c.name;
    EXPECT_EQ(ArcCount(graph), c.arcs) << c.name;
  }
}

TEST_F(GrfFile, ArcErrorsAfterEarlierArcsStopInFileOrderWithWholeEdgesAndPairsKept) {
  const std::string notInt = " is not a valid integer value";
  struct Case {
    Malformed m;
    int pairs;
  };
  // A repeated directed arc is dropped, so 2/5 and 2/6 count as one arc. A pair is recorded as
  // soon as the second of two opposite directed arcs is added, and undirected edges record none.
  // In the last case both the weight and the target are bad, and the weight's message wins.
  const std::vector<Case> cases{
      {{"unknown target after a repeated arc",
        "0\r\n1\t0\t0\t2\t5\t2\t6\t9\t1\r\n2\t0\t0\t1\t4\r\n", msg::kNoSuchVertices.str(),
        {"1", "2"}, {"1\t2\t5", "1\t2\t6", "1\t9\t1", "2\t1\t4"}, 1}, 0},
      {{"unknown target after an opposite pair",
        "0\r\n1\t0\t0\t2\t5\r\n2\t0\t0\t1\t4\t9\t1\r\n", msg::kNoSuchVertices.str(),
        {"1", "2"}, {"1\t2\t5", "2\t1\t4", "2\t9\t1"}, 2}, 1},
      {{"directed loop after an opposite pair",
        "0\r\n1\t0\t0\t2\t5\r\n2\t0\t0\t1\t4\t2\t1\r\n", msg::kDirectedLoop.str(),
        {"1", "2"}, {"1\t2\t5", "2\t1\t4", "2\t2\t1"}, 2}, 1},
      {{"undirected unknown target after an edge listed at both ends",
        "1\r\n1\t0\t0\t2\t5\r\n2\t0\t0\t1\t5\t9\t1\r\n", msg::kNoSuchVertices.str(),
        {"1", "2"}, {"1\t2\t5", "2\t1\t5", "2\t9\t1"}, 2}, 0},
      {{"undirected loop after an edge listed at one end",
        "1\r\n1\t0\t0\t2\t5\t1\t3\r\n2\t0\t0\r\n", msg::kUndirectedLoop.str(), {"1", "2"},
        {"1\t2\t5", "1\t1\t3"}, 2}, 0},
      {{"weight read before the target is looked up", "0\r\n1\t0\t0\t9\tw\r\n",
        "'w'" + notInt, {"1"}, {"1\t9\tw"}, 0}, 0},
  };
  for (const Case& c : cases) {
    graph.Init(false, false);
    try {
      Load(c.m.bytes);
      ADD_FAILURE() << c.m.name << ": loaded";
    } catch (const Error& e) {
      EXPECT_EQ(e.Message(), c.m.message) << c.m.name;
    }
    EXPECT_EQ(Labels(graph), c.m.vertices) << c.m.name;
    EXPECT_EQ(pending.Lines(), c.m.pending) << c.m.name;
    EXPECT_EQ(ArcCount(graph), c.m.arcs) << c.m.name;
    int pairs = 0;
    // Walks the list itself rather than asking Contains, so the same pair entered twice would
    // show.
    for (const TParNode* n = graph.OppositePairs.First(); n; n = n->Next.get()) ++pairs;
    EXPECT_EQ(pairs, c.pairs) << c.m.name;
  }
}

/// n vertices, each with arcs to the perVertex / 2 vertices after it and as many
/// before it (wrapping round): every directed arc has its opposite.
std::string RingText(int n, int perVertex, bool undirected) {
  std::string text = undirected ? "1\r\n" : "0\r\n";
  for (int v = 0; v < n; ++v) {
    text += "v" + std::to_string(v) + "\t" + std::to_string(v % 700) + "\t" + std::to_string(v % 350);
    for (int d = 1; d <= perVertex / 2; ++d) {
      // Adding n before the remainder keeps the backward index from going negative: for v = 0 and
      // d = 1 it gives n - 1. Targets are distinct as long as n is greater than perVertex.
      for (const int t : {(v + d) % n, (v - d + n) % n}) {
        // The weight depends on v + t, so both ends of an edge give the same one: 2 and 5 give 7 %
        // 9 + 1 = 8 from either side.
        text += "\tv" + std::to_string(t) + "\t" + std::to_string((v + t) % 9 + 1);
      }
    }
    text += "\r\n";
  }
  return text;
}

TEST_F(GrfFile, ProgressRisesFromNothingToAllAndChangesNoLoad) {
  for (const bool undirected : {false, true}) {
    const std::string bytes = RingText(10'000, 6, undirected);
    Load(bytes);
    // Saved after a load without a listener, as the reference that the listened load must match
    // byte for byte.
    const std::string plain = Saved();
    std::vector<double> heard;
    WriteBytes(Path("in.grf"), bytes);
    EXPECT_TRUE(graph.LoadFromFile(Path("in.grf"), false, pending, [&heard](double done) {
      heard.push_back(done);
      return true;
    }));
    EXPECT_EQ(Saved(), plain) << undirected;
    ASSERT_GE(heard.size(), 10u) << undirected;
    EXPECT_EQ(heard.front(), 0.0);
    EXPECT_EQ(heard.back(), 1.0);
    EXPECT_TRUE(std::is_sorted(heard.begin(), heard.end())) << undirected;
    // At least three reports must fall well inside the range, so a load that only reports its
    // start and its end does not pass.
    EXPECT_GT(std::count_if(heard.begin(), heard.end(), [](double d) { return d > 0.3 && d < 0.9; }), 2);
  }

  // A file that stops the load raises what it raises without a listener.
  WriteBytes(Path("bad.grf"), "0\r\n1\t0\t0\t2\t5\t9\t1\r\n2\t0\t0\r\n");
  EXPECT_THROW(graph.LoadFromFile(Path("bad.grf"), false, pending, [](double) { return true; }), HIBA);
  EXPECT_EQ(pending.Lines(), (std::vector<std::string>{"1\t2\t5", "1\t9\t1"}));
  EXPECT_EQ(ArcCount(graph), 1);
}

TEST_F(GrfFile, ALoadAskedToStopStopsAtOnceAndLeavesNothing) {
  for (const bool undirected : {false, true}) {
    WriteBytes(Path("ring.grf"), RingText(10'000, 6, undirected));
    std::size_t calls = 0;
    // Counts the reports of a full load by never refusing. The stop points below rely on a second
    // load of the same file making the same number of reports.
    ASSERT_TRUE(graph.LoadFromFile(Path("ring.grf"), false, pending, [&calls](double) { return ++calls > 0; }));
    // The first report, one in each stage of the work, and the last.
    for (const std::size_t stopAt : {std::size_t{1}, std::size_t{3}, calls / 2, calls - 2, calls}) {
      // The opposite kind, an old vertex and a stale line make sure the emptiness checked below
      // comes from the stopped load.
      graph.Init(!undirected, false);
      graph.AddVertex("old", 0, 0);
      pending.Append("stale");
      std::size_t heard = 0;
      std::size_t heardAfterNo = 0;
      const bool loaded = graph.LoadFromFile(Path("ring.grf"), false, pending, [&](double) {
        if (heard >= stopAt) ++heardAfterNo;
        // Refuses on call number stopAt: with 3, calls one and two return true and the third
        // returns false. With stopAt equal to calls, even the final report can still cancel the
        // load.
        return ++heard < stopAt;
      });
      EXPECT_FALSE(loaded) << stopAt;
      EXPECT_EQ(heardAfterNo, 0u) << stopAt;
      EXPECT_EQ(graph.FirstVertex, nullptr) << stopAt;
      EXPECT_TRUE(graph.OppositePairs.IsEmpty()) << stopAt;
      EXPECT_EQ(pending.Count(), 0) << stopAt;
    }
  }
}

TEST_F(GrfFile, AMessageKeepsTheNulBytesOfTheTextItQuotes) {
  try {
    // The length of 5 covers NUL, 0x01, "a" and the line end. The literal is split because "a"
    // would otherwise be read as a hex digit of the escape.
    Load(std::string("\0\x01" "a\r\n", 5));
    ADD_FAILURE() << "loaded";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), std::string("'\0\x01" "a'", 5) + " is not a valid integer value");
    // what() is a C string and ends at the first NUL, so only the opening quote is left; the full
    // text comes from Message().
    EXPECT_STREQ(e.what(), "'");
  }
}

TEST_F(GrfFile, MissingOrUnreadableFileRaisesTheInputOutputErrorNamingIt) {
  graph.Init(false, false);
  graph.AddVertex("old", 0, 0);
  const fs::path missing = Path("gráf.grf");
  try {
    graph.LoadFromFile(missing, false, pending);
    ADD_FAILURE() << "loaded a missing file";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()),
              msg::FileError(msg::kFileCannotOpen, cp1250::FromUtf8(missing.string())));
    // The path is UTF-8 but the message is in code page 1250, where á is the single byte E1.
    EXPECT_NE(std::string(e.what()).find("gr\xE1" "f.grf"), std::string::npos);
  }
  // The old graph is emptied even though the file could not be opened.
  EXPECT_EQ(graph.FirstVertex, nullptr);

  // A folder is reported as a failure to read, not to open, unlike the missing file above.
  fs::create_directory(Path("folder.grf"));
  try {
    graph.LoadFromFile(Path("folder.grf"), false, pending);
    ADD_FAILURE() << "loaded a folder";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()),
              msg::FileError(msg::kFileCannotRead, Path("folder.grf").string()));
  }
}

TEST_F(GrfFile, GarbageBytesEitherLoadOrFailWithAMessage) {
  // The fixed seed gives the same inputs on each run, so a failure can be repeated.
  std::mt19937 random(20240601);
  std::string every;
  for (int b = 0; b < 256; ++b) every += static_cast<char>(b);
  std::vector<std::string> inputs{every, "0\r\n" + every, "0\r\n\t\t\t\t\t\t", "1\n" "a\t1\t1\t"};
  // Mostly characters that matter to the format, with tab listed twice to make it likelier. The
  // length of 15 includes the final NUL.
  const std::string alphabet("0123\t\t\r\n-$x9a\x1A\0", 15);
  for (int n = 0; n < 200; ++n) {
    // Odd inputs start with a valid header, so that the random part also reaches the vertex and
    // arc parsing.
    std::string bytes = n % 2 ? "0\r\n" : "";
    const int length = static_cast<int>(random() % 300);
    for (int k = 0; k < length; ++k) bytes += alphabet[random() % alphabet.size()];
    inputs.push_back(bytes);
  }
  for (int n = 0; n < 50; ++n) {
    std::string bytes;
    for (int k = 0; k < 500; ++k) bytes += static_cast<char>(random() % 256);
    inputs.push_back(bytes);
  }
  // A load that succeeds gives a graph whose file loads back to the same graph
  // and the same bytes; one that fails says why. Anything else escapes and fails the test.
  int loaded = 0;
  int failed = 0;
  for (const std::string& bytes : inputs) {
    try {
      Load(bytes);
    } catch (const Error& e) {
      EXPECT_STRNE(e.what(), "") << ::testing::PrintToString(bytes);
      ++failed;
      continue;
    }
    ++loaded;
    const std::vector<std::string> described = Describe(graph);
    const std::string saved = Saved();
    // Saved text must load again; an Error thrown here is outside the try block and fails the
    // test.
    Load(saved);
    EXPECT_EQ(Describe(graph), described) << ::testing::PrintToString(bytes);
    EXPECT_EQ(Saved(), saved) << ::testing::PrintToString(bytes);
  }
  // Both counts must be above zero, or the loop would have tested only one of the two outcomes.
  EXPECT_GT(loaded, 0);
  EXPECT_GT(failed, 0);
}

TEST_F(GrfFile, TenMegabyteLinesLoadInLinearTime) {
  const auto start = std::chrono::steady_clock::now();
  const std::string label(10'000'000, 'L');
  Load("0\r\n" + label + "\t1\t2\r\n");
  ASSERT_EQ(graph.VertexCount(), 1);
  EXPECT_EQ(graph.FirstVertex->Label, label);

  const std::string target(90, 't');
  std::string arcs = "0\r\n" + target + "\t0\t0\r\nh\t1\t1";
  // Each arc adds 93 bytes, so the line is about 10 MB. Scanning the rest of the line again for
  // each arc would touch some 5 MB on average, 110,000 times over, and could not meet the time
  // limit below.
  for (int k = 0; k < 110'000; ++k) arcs += "\t" + target + "\t1";
  Load(arcs + "\r\n");
  // All 110,000 arcs go to the same target, and repeats of a directed arc are dropped, so one
  // remains.
  EXPECT_EQ(Describe(graph),
            (std::vector<std::string>{target + "(0,0):", "h(1,1): " + target + "/1"}));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
}

TEST_F(GrfFile, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
  graph.Init(false, false);
  graph.AddVertex("1", 0, 0);
  fs::create_directory(Path("taken.grf"));
  // A folder with something in it cannot be replaced by a file, so the save must fail at that
  // point, after which no temporary file may remain.
  WriteBytes(Path("taken.grf") / "inside", "x");
  EXPECT_THROW(graph.SaveToFile(Path("taken.grf")), EInOutError);
  EXPECT_EQ(ReadBytes(Path("taken.grf") / "inside"), "x");
  EXPECT_EQ(Entries(), std::set<std::string>{"taken.grf"});

  try {
    graph.SaveToFile(Path("no such folder") / "g.grf");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const EInOutError& e) {
    EXPECT_EQ(std::string(e.what()),
              msg::FileError(msg::kFileCannotWrite, (Path("no such folder") / "g.grf").string()));
  }
  EXPECT_EQ(Entries(), std::set<std::string>{"taken.grf"});
}

/// Limits the size of files this process writes, as a full disk would; a
/// write beyond it fails instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    // The signal is ignored before the limit is set, because its default action ends the process.
    // While ignored, a write past the limit returns an error instead.
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    // Only the soft limit is lowered. The hard limit stays, so the destructor can raise the soft
    // one back without special rights.
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    // Undone in reverse order: the limit goes back first, so the old handler is never active while
    // the small limit holds.
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit old_{};
  decltype(SIG_DFL) oldHandler_ = SIG_DFL;
};

TEST_F(GrfFile, SaveFailingMidWriteKeepsTheOldFile) {
  WriteBytes(Path("g.grf"), "old content");
  graph.Init(false, false);
  // The label alone is about three times the 65,536 byte limit, so the write fails partway
  // through.
  graph.AddVertex(std::string(200'000, 'v'), 0, 0);
  bool raised = false;
  {
    // No assertion inside: test output written to a file would hit the limit too.
    const FileSizeLimit limit(65'536);
    try {
      graph.SaveToFile(Path("g.grf"));
    } catch (const EInOutError&) {
      raised = true;
    }
  }
  // Checked after the limit has been lifted by the end of the block above.
  EXPECT_TRUE(raised);
  EXPECT_EQ(ReadBytes(Path("g.grf")), "old content");
  EXPECT_EQ(Entries(), std::set<std::string>{"g.grf"});
}

TEST_F(GrfFile, SaveThroughALinkReplacesTheLinkedFileAndKeepsItsMode) {
  // Longer than the new text, so a save that wrote over the start without cutting the file would
  // leave a visible tail.
  WriteBytes(Path("g.grf"), "old content, longer than the new one");
  fs::permissions(Path("g.grf"), fs::perms::owner_read | fs::perms::owner_write |
                                     fs::perms::group_read);
  // The target is relative and is resolved from the link's own folder, not from the working
  // directory.
  fs::create_symlink("g.grf", Path("link.grf"));
  graph.Init(true, false);
  graph.AddVertex("1", 3, 4);
  graph.SaveToFile(Path("link.grf"));
  EXPECT_EQ(ReadBytes(Path("g.grf")), "1\r\n1\t3\t4\r\n");
  // A save that replaced the path it was given would turn the link into a plain file and leave
  // g.grf with its old content.
  EXPECT_TRUE(fs::is_symlink(Path("link.grf")));
  EXPECT_EQ(fs::status(Path("g.grf")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entries(), (std::set<std::string>{"g.grf", "link.grf"}));
}

TEST_F(GrfFile, WriteLinesSafelyEndsEveryLineWithCrLf) {
  // An empty string still gives a line end, while an empty list gives an empty file and clears
  // what was there.
  WriteLinesSafely(Path("r.txt"), {"d", "", "pi\xE1"});
  EXPECT_EQ(ReadBytes(Path("r.txt")), "d\r\n\r\npi\xE1\r\n");
  WriteLinesSafely(Path("r.txt"), {});
  EXPECT_EQ(ReadBytes(Path("r.txt")), "");
}

/// Every vertex of the graph, and null.
std::vector<TCsucs*> EndsOf(const TGrafAlap& g) {
  std::vector<TCsucs*> ends{nullptr};
  for (TCsucs* v = g.FirstVertex.get(); v; v = v->Next.get()) ends.push_back(v);
  return ends;
}

bool PairListed(const TParLista& list, const TCsucs* a, const TCsucs* b) {
  for (const TParNode* n = list.First(); n; n = n->Next.get()) {
    // A pair has no direction, so both orders match. This plain walk is the reference that the
    // faster Contains is compared with.
    if ((n->Par.A == a && n->Par.B == b) || (n->Par.A == b && n->Par.B == a)) return true;
  }
  return false;
}

/// A small .grf text with random arcs, now and then to a missing vertex or a loop.
std::string RandomGrf(std::mt19937& random) {
  std::string text = random() % 4 ? "0\r\n" : "1\r\n";
  const int n = 2 + static_cast<int>(random() % 5);
  for (int k = 1; k <= n; ++k) {
    text += std::to_string(k) + "\t" + std::to_string(k * 40) + "\t50";
    for (int a = static_cast<int>(random() % 4); a > 0; --a) {
      // About one time in ten the range is one wider, so with n = 3 the target can be 4, which
      // does not exist. Nothing prevents a target equal to k, which makes a loop.
      const auto target = 1 + random() % (random() % 10 ? n : n + 1);
      text.append("\t").append(std::to_string(target)).append("\t").append(std::to_string(random() % 9));
    }
    text += "\r\n";
  }
  return text;
}

TEST_F(GrfFile, OppositePairIndexAnswersAsTheListThroughEditsTransposesCopiesAndLoads) {
  std::mt19937 random(99);
  // Keeps its state between copies while graph goes on changing, so the checks also show whether
  // the two depend on each other's pairs.
  TGrafAlap copy;
  const auto pick = [&random](const std::vector<TCsucs*>& ends) { return ends[random() % ends.size()]; };
  graph.Init(false, false);
  int nextLabel = 1;
  for (int step = 0; step < 1500; ++step) {
    // Collected anew at each step, since deletes, loads and copies free vertices and would leave
    // old pointers dangling. Null is among the choices, so edge calls get null ends too; cases
    // that need a real vertex test for it.
    const std::vector<TCsucs*> ends = EndsOf(graph);
    TCsucs* const u = pick(ends);
    TCsucs* const v = pick(ends);
    try {
      switch (random() % 12) {
        case 0: graph.AddVertex(std::to_string(nextLabel++), 30 * step % 700, 60); break;
        case 1: if (u) graph.DeleteVertex(u); break;
        case 2: case 3: case 4: graph.AddEdge(u, v, 3); break;
        case 5: graph.DeleteEdge(u, v); break;
        case 6: if (u && v) graph.InsertArc(u, v, 2); break;
        case 7: if (u) graph.RemoveArc(u, v); break;
        case 8: graph.Transpose(); break;
        case 9:
          // Copies out and back, so graph ends up with newly built vertices and pairs that must
          // refer to those and not to the ones it had before.
          copy.Init(graph.IsUndirected(), false);
          copy.CopyFrom(graph);
          graph.Init(copy.IsUndirected(), false);
          graph.CopyFrom(copy);
          break;
        case 10: Load(RandomGrf(random)); break;
        default:
          graph.SaveToFile(Path("again.grf"));
          graph.LoadFromFile(Path("again.grf"), false, pending);
      }
    } catch (const Error&) {
    }
    // Runs after failed edits too: an error may leave a load or edit half done, but the index and
    // the list must still agree for each pair of ends, null included.
    for (const TGrafAlap* g : {&graph, &copy}) {
      for (const TCsucs* a : EndsOf(*g)) {
        for (const TCsucs* b : EndsOf(*g)) {
          ASSERT_EQ(g->OppositePairs.Contains(a, b), PairListed(g->OppositePairs, a, b))
              << "step " << step;
        }
      }
    }
  }
}

/// Appends count vertices labelled v0, v1, ... after the last one, each with
/// an arc to the vertex before it, without the label walk of AddVertex.
void AppendChain(TGrafAlap& g, int count) {
  // Points at the link to fill next, so appending takes constant time. Labels are not checked for
  // duplicates and restart at v0 on each call, so the graph must not hold such labels already.
  std::unique_ptr<TCsucs>* tail = &g.FirstVertex;
  TCsucs* previous = nullptr;
  for (; *tail; tail = &(*tail)->Next) previous = tail->get();
  for (int k = 0; k < count; ++k) {
    *tail = std::make_unique<TCsucs>();
    (*tail)->Label = "v" + std::to_string(k);
    // In an empty graph the first new vertex has nothing before it and gets no arc. Arcs set here
    // bypass AddEdge, so no opposite pairs are recorded.
    if (previous) {
      (*tail)->FirstArc = std::make_unique<TEl>();
      (*tail)->FirstArc->Target = previous;
    }
    previous = tail->get();
    tail = &(*tail)->Next;
  }
}

TEST_F(GrfFile, LongVertexAndArcListsSaveAndFreeWithoutDeepRecursion) {
  constexpr int kCount = 200'000;
  {
    TGrafAlap big;
    big.Init(false, false);
    AppendChain(big, kCount);
    TCsucs* const hub = big.FirstVertex.get();
    // The hub is v0, which has no arc yet, so this starts at an empty link and gives it one arc to
    // each of the other 199,999 vertices.
    std::unique_ptr<TEl>* arc = &hub->FirstArc;
    for (TCsucs* v = hub->Next.get(); v; v = v->Next.get()) {
      *arc = std::make_unique<TEl>();
      (*arc)->Target = v;
      arc = &(*arc)->Next;
    }
    // Each chain vertex also points on to the next one, the opposite of that one's arc.
    for (TCsucs* v = hub->Next.get(); v->Next; v = v->Next.get()) {
      v->FirstArc->Next = std::make_unique<TEl>();
      v->FirstArc->Next->Target = v->Next.get();
    }
    // The block ends right after this, freeing lists of about 200,000 nodes. Chained unique_ptr
    // members destroyed the default way would nest one call per node and could exhaust the stack.
    big.SaveToFile(Path("big.grf"));
  }
  const std::string bytes = ReadBytes(Path("big.grf"));
  EXPECT_EQ(bytes.substr(0, 14), "0\r\nv0\t0\t0\tv1\t0");
  // One line for each vertex plus the header.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kCount + 1);

  graph.LoadFromFile(Path("big.grf"), false, pending);
  EXPECT_EQ(graph.VertexCount(), kCount);
  int pairs = 0;
  for (const TParNode* n = graph.OppositePairs.First(); n; n = n->Next.get()) ++pairs;
  // Each two neighbours in the chain form one pair: v0 and v1 through the hub's arc, the others
  // through the forward arcs added above. The hub's arcs to v2 and beyond have no opposite.
  EXPECT_EQ(pairs, kCount - 1);
  EXPECT_TRUE(graph.OppositePairs.Contains(graph.FindVertex("v2"), graph.FindVertex("v1")));
  EXPECT_EQ(Saved(), bytes);
  // Frees the loaded graph and its long pair list as well, which must not recurse deeply either.
  graph.Init(false, false);
  EXPECT_TRUE(graph.OppositePairs.IsEmpty());
}

}  // namespace
}  // namespace zendolo
