/*
 * Hands the dialogs and the error display to the windows, then starts them.
 */
#include "program.h"

namespace zendolo::ui {

Program::Program(const std::optional<std::filesystem::path>& file) : windows_({dialogs_, errors_}) {
  windows_.Start(file);
}

}  // namespace zendolo::ui
