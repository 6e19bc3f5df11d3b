#include "program.h"

namespace zendolo::ui {

Program::Program() : windows_({dialogs_, errors_}) { windows_.ShowMainWindow(); }

}  // namespace zendolo::ui
