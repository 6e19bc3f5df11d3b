#pragma once

#include <string>

#include "graph/grafalap.h"

namespace zendolo {

/// The graph as a TikZ picture in UTF-8, for a LaTeX document that loads
/// tikz: each vertex a circle node at its place on the sheet (y downwards,
/// 0.02 cm a pixel) with its label and, when shown, its numbers; each arc a
/// line, with an arrow in a directed graph (a pair of opposite arcs bent apart)
/// and its weight in a weighted graph; every colour and width as drawn now,
/// the start vertex's thicker border too. An undirected edge is drawn once.
std::string TikzPicture(const TGrafAlap& graph);

}  // namespace zendolo
