/*
 * Reads a new edge's weight from text, with a default for non-integers.
 */
#include "graph/styles.h"

#include "text/convert.h"

namespace zendolo {

int32_t WeightFromText(std::string_view s) {
  if (s.empty() || !IsIntegerText(s)) return DefaultWeight;
  return StrToInt(s);
}

}  // namespace zendolo
