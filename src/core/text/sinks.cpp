/*
 * Copies the buffer's views into strings of their own, so that the results stay valid when the
 * buffer changes later.
 */
#include "text/sinks.h"

namespace zendolo {

std::string MemoryLineSink::Line(int i) const { return std::string(lines_.Line(static_cast<std::size_t>(i))); }

std::vector<std::string> MemoryLineSink::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(lines_.Count());
  for (std::size_t i = 0; i < lines_.Count(); ++i) lines.emplace_back(lines_.Line(i));
  return lines;
}

}  // namespace zendolo
