/*
 * Reads and writes whole files in binary mode, so that line ends are not translated and tests can
 * compare exact bytes.
 */
#include <fstream>
#include <iterator>

#include "graph_window_fixture.h"

namespace zendolo::ui::test_support {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace zendolo::ui::test_support
