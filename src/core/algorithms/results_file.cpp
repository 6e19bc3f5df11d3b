/*
 * Joins the lines of two lists into one vector, with a gap between them.
 */
#include "algorithms/results_file.h"

namespace zendolo {

namespace {

void AppendAll(std::vector<std::string>& lines, const LineSink& list) {
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Line(i));
}

}  // namespace

std::vector<std::string> ResultsFileLines(const LineSink& d, const LineSink& pi) {
  std::vector<std::string> lines;
  // The 3 matches the empty lines inserted below, so the vector need not grow while filling.
  lines.reserve(static_cast<std::size_t>(d.Count()) + 3 + static_cast<std::size_t>(pi.Count()));
  AppendAll(lines, d);
  lines.insert(lines.end(), 3, std::string());
  AppendAll(lines, pi);
  return lines;
}

}  // namespace zendolo
