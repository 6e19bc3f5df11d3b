/*
 * Draws small graphs with TikzPicture and looks for fragments in the resulting text. The fragments
 * pin down coordinates, colours, pen widths and escaping, but not the order of the picture's
 * lines. The last test hands a whole picture to pdflatex, which shows what fragments can't: that
 * it is valid LaTeX.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "export/tikz.h"
#include "graph_run_fixture.h"
#include "temp_folder.h"
#include "text/cp1250.h"

namespace zendolo {
namespace {

class Tikz : public test_support::GraphRun {
 protected:
  static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
  static int Count(const std::string& text, const std::string& part) {
    int n = 0;
    // The search resumes one character after a hit, so overlapping matches count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(Tikz, ADirectedGraphHasItsPlacesLabelsWeightsArrowsAndColours) {
  Build(false, 3);
  g.AddEdge(V(1), V(2), 7);
  g.AddEdge(V(2), V(1), -3);
  g.AddEdge(V(1), V(3), 5);
  g.SetStartVertex(V(1));
  g.SetVertexStyle(V(2), GreyStyle);
  g.SetArcStyle(V(1), V(3), BlueArcStyle, 4);
  const std::string tikz = TikzPicture(g);
  // The y unit is negative because window coordinates grow downwards and TikZ ones upwards.
  EXPECT_TRUE(Has(tikz, "\\begin{tikzpicture}[x=0.02cm, y=-0.02cm")) << tikz;
  EXPECT_TRUE(Has(tikz, "\\end{tikzpicture}\n"));
  // One pixel is 0.57pt, so 5 pixels give 2.85pt. Build places vertex 1 at x = 40 + 50 * 1 = 90.
  EXPECT_TRUE(Has(tikz, "line width=2.85pt] (v1) at (90,40) {1};")) << "the start vertex's border, 5 pixels";
  EXPECT_TRUE(Has(tikz, "fill={rgb,255:red,194;green,194;blue,194}, text={rgb,255:red,0;green,0;blue,0}, "
                        "line width=0.57pt] (v2) at (140,40) {2};"));
  // Arcs run both ways between 1 and 2, so both are bent to keep them apart; 1→3 has no opposite
  // and stays straight.
  EXPECT_TRUE(Has(tikz, "\\draw[->, bend left=12, draw={rgb,255:red,0;green,0;blue,0}, line width=1.14pt] (v1) to "
                        "node[zendolo weight, text={rgb,255:red,0;green,0;blue,0}] {7} (v2);"))
      << tikz;
  EXPECT_TRUE(Has(tikz, "bend left=12, draw={rgb,255:red,0;green,0;blue,0}, line width=1.14pt] (v2) to "
                        "node[zendolo weight, text={rgb,255:red,0;green,0;blue,0}] {-3} (v1);"));
  EXPECT_TRUE(Has(tikz, "\\draw[->, draw={rgb,255:red,0;green,0;blue,255}, line width=2.28pt] (v1) to"));
  EXPECT_EQ(Count(tikz, "\\draw["), 3);
}

TEST_F(Tikz, AnUndirectedUnweightedGraphDrawsEachEdgeOnceWithoutWeights) {
  Build(true, 3, {{1, 2}, {3, 1}});
  g.SetUnweighted(true);
  const std::string tikz = TikzPicture(g);
  // An undirected edge is stored as two arcs, so drawing by arc would give 4 here.
  EXPECT_EQ(Count(tikz, "\\draw["), 2) << tikz;
  EXPECT_TRUE(Has(tikz, "\\draw[-, draw="));
  EXPECT_FALSE(Has(tikz, "->"));
  EXPECT_FALSE(Has(tikz, "zendolo weight, text"));
}

TEST_F(Tikz, LabelsAreEscapedUtf8AndNumbersGoUnderThem) {
  g.NewGraph(false, false);
  // Labels are held in code page 1250, so the letter is converted on the way in and expected back
  // as UTF-8.
  g.AddVertex(cp1250::FromUtf8("Ő_1&%"), 50, 50);
  // The backslash's replacement brings braces of its own, which must not be escaped in turn.
  g.AddVertex("a{b}$#\\~^", 150, 50);
  g.FirstVertex->FirstNumber = 3;
  // Infinity is written as #, itself special in TeX, so the numbers need escaping as well as the
  // label.
  g.FirstVertex->SecondNumber = Infinity;
  g.SetShowNumbers(true);
  const std::string tikz = TikzPicture(g);
  EXPECT_TRUE(Has(tikz, "{Ő\\_1\\&\\%\\\\[-3pt]{\\tiny 3,\\#}};")) << tikz;
  EXPECT_TRUE(Has(tikz, "{a\\{b\\}\\$\\#\\textbackslash{}\\textasciitilde{}\\textasciicircum{}\\\\[-3pt]")) << tikz;
}

TEST_F(Tikz, ThePictureCompilesWithPdflatexWhereItIsInstalled) {
  // A missing pdflatex skips the test instead of failing it.
  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0) GTEST_SKIP() << "pdflatex is not installed";
  Build(false, 4, {{1, 2}, {2, 1}, {2, 3}, {3, 4}});
  g.SetShowNumbers(true);
  test_support::TempFolder folder;
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before pdflatex reads it.
  std::ofstream(folder / "graph.tex") << "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n"
                                         "\\usepackage{tikz}\n\\begin{document}\n"
                                      << TikzPicture(g) << "\\end{document}\n";
  // Changing folder first keeps pdflatex's output files in the temporary folder. The two options
  // stop it from waiting for input and turn the first error into a failing exit code.
  const std::string command = "cd '" + folder.Path().string() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error graph.tex >/dev/null 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace zendolo
