#pragma once

#include <filesystem>
#include <optional>

#include "platform.h"
#include "program_windows.h"
#include "qt_translation.h"

namespace zendolo::ui {

/// The program as start-up makes it, once the application object exists:
/// Qt's own texts in Hungarian, the platform's dialogs and message boxes, and
/// the windows, the main one shown maximised and the file the command line
/// named, if any, opened in the graph window once the event loop runs.
class Program {
 public:
  explicit Program(const std::optional<std::filesystem::path>& file);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  ProgramWindows& Windows() { return windows_; }

 private:
  const QtTranslation qtTexts_;
  QtDialogs dialogs_;
  QtErrorDisplay errors_;
  ProgramWindows windows_;
};

}  // namespace zendolo::ui
