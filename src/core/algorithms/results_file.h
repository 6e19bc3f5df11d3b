#pragma once

#include <string>
#include <vector>

#include "text/sinks.h"

namespace zendolo {

/// The lines of "Eredmények fájlba": every line of d, three empty lines, then
/// every line of pi, each as shown.
std::vector<std::string> ResultsFileLines(const LineSink& d, const LineSink& pi);

}  // namespace zendolo
