/*
 * Writes a graph as TikZ source by appending to one string. A first pass over the vertex list
 * numbers the vertices from 1 and emits their nodes; a second pass walks the arc lists and refers
 * to those nodes by number. The order matters, because TikZ needs a node defined before a path
 * names it and the arc pass looks its numbers up in the map the first pass filled.
 */
#include "export/tikz.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "draw/colour.h"
#include "graph/row_format.h"
#include "graph/styles.h"
#include "text/convert.h"
#include "text/cp1250.h"

namespace zendolo {

namespace {

/// A length of the sheet in TikZ points: 0.02 cm a pixel.
constexpr double kPointsPerPixel = 0.02 / 2.54 * 72.27;

/// A colour as xcolor's inline RGB form, through the one colour conversion.
std::string Colour(TColor c) {
  const uint32_t rgb = DisplayRgb(c);
  return "{rgb,255:red," + std::to_string((rgb >> 16) & 0xFF) + ";green," + std::to_string((rgb >> 8) & 0xFF) +
         ";blue," + std::to_string(rgb & 0xFF) + "}";
}

/// A pen width in points, two decimals whatever the locale (in whole
/// hundredths, as not every standard library writes floating point with to_chars).
std::string Width(int32_t pixels) {
  // Widths below 1 count as 1. One pixel is 56.9 hundredths, giving 0.57pt, and 5 pixels give
  // 2.85pt; 23 pixels give 1309 hundredths, where the padding zero makes 13.09pt instead of
  // 13.9pt.
  const long long hundredths = std::llround((pixels > 1 ? pixels : 1) * kPointsPerPixel * 100);
  const std::string cents = std::to_string(hundredths % 100);
  return std::to_string(hundredths / 100) + "." + (cents.size() < 2 ? "0" : "") + cents + "pt";
}

/// A text of the core as LaTeX text in UTF-8, its special characters escaped.
std::string LatexText(std::string_view bytes) {
  // The result is built apart from the input, so the braces and backslashes added here are not
  // escaped again. The empty braces end a command name, which keeps a following letter out of it.
  std::string escaped;
  for (const char c : bytes) {
    switch (c) {
      case '\\': escaped += "\\textbackslash{}"; break;
      case '~': escaped += "\\textasciitilde{}"; break;
      case '^': escaped += "\\textasciicircum{}"; break;
      case '{': case '}': case '$': case '&': case '#': case '_': case '%':
        escaped += '\\';
        escaped += c;
        break;
      default: escaped += c;
    }
  }
  return cp1250::ToUtf8(escaped);
}

std::string VertexNumbers(const TGrafAlap& graph, const TCsucs& v) {
  std::string text;
  AppendNumberText(text, v.FirstNumber);
  if (graph.TwoNumbers) {
    text += ',';
    AppendNumberText(text, v.SecondNumber);
  }
  return text;
}

void AppendVertex(std::string& out, const TGrafAlap& graph, const TCsucs& v, int index) {
  out += "  \\node[zendolo vertex, draw=" + Colour(v.Style.Border) + ", fill=" + Colour(v.Style.Fill) +
         ", text=" + Colour(v.Style.Text) + ", line width=" + Width(&v == graph.StartVertex ? 5 : 1) + "] (v" +
         std::to_string(index) + ") at (" + IntToStr(v.Circle.X) + "," + IntToStr(v.Circle.Y) + ") {" +
         LatexText(v.Label);
  // The line break inside the node works only because the vertex style sets align=center.
  if (graph.ShowNumbers) out += "\\\\[-3pt]{\\tiny " + LatexText(VertexNumbers(graph, v)) + "}";
  out += "};\n";
}

void AppendArc(std::string& out, const TGrafAlap& graph, const TEl& a, int from, int to, bool bent) {
  out += "  \\draw[";
  out += graph.IsUndirected() ? "-" : "->";
  // Left is relative to the direction of travel, so two opposite arcs curve to different sides.
  if (bent) out += ", bend left=12";
  out += ", draw=" + Colour(a.Style.Line) + ", line width=" + Width(a.Width) + "] (v" + std::to_string(from) +
         ") to";
  if (!graph.IsUnweighted()) {
    out += " node[zendolo weight, text=" + Colour(a.Style.Text) + "] {" + LatexText(IntToStr(a.Weight)) + "}";
  }
  out += " (v" + std::to_string(to) + ");\n";
}

}  // namespace

std::string TikzPicture(const TGrafAlap& graph) {
  std::unordered_map<const TCsucs*, int> index;
  std::string out = "% Zendolo: the graph as a TikZ picture (\\usepackage{tikz})\n";
  out += "\\begin{tikzpicture}[x=0.02cm, y=-0.02cm, >=stealth,\n";
  out += "    zendolo vertex/.style={circle, minimum size=0.8cm, inner sep=0pt, align=center, font=\\large},\n";
  out += "    zendolo weight/.style={auto, inner sep=1pt, font=\\small}]\n";
  int n = 0;
  for (const TCsucs* v = graph.FirstVertex.get(); v; v = v->Next.get()) {
    index[v] = ++n;
    AppendVertex(out, graph, *v, n);
  }
  for (const TCsucs* u = graph.FirstVertex.get(); u; u = u->Next.get()) {
    for (const TEl* a = u->FirstArc.get(); a; a = a->Next.get()) {
      const int from = index[u];
      const int to = index[a->Target];
      // An edge stored both ways is drawn from its lower-numbered end: between 2 and 5, the arc 2
      // to 5 is drawn and 5 to 2 is skipped. An arc 5 to 2 without its reverse is still drawn.
      if (graph.IsUndirected() && to < from && graph.HasArc(a->Target, u)) continue;
      AppendArc(out, graph, *a, from, to, !graph.IsUndirected() && graph.HasArc(a->Target, u));
    }
  }
  out += "\\end{tikzpicture}\n";
  return out;
}

}  // namespace zendolo
