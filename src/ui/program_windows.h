#pragma once

#include <filesystem>
#include <optional>

#include "graph_window.h"
#include "help_window.h"
#include "main_window.h"
#include "matching_window.h"
#include "platform.h"

namespace zendolo::ui {

/// The program's four windows, each made once for the whole run, in this
/// order: the main window, the graph window, the help window and the
/// pattern-matching window, all hidden. Closing any but the main window only
/// hides it with everything it holds; closing the main window ends the
/// program, whatever the others show.
class ProgramWindows {
 public:
  explicit ProgramWindows(Platform platform);

  /// Shows the main window maximised, as the program starts.
  void ShowMainWindow();
  /// Start-up: the main window as ShowMainWindow shows it and, when the
  /// command line named a file, that file opened in the graph window once
  /// the event loop runs.
  void Start(const std::optional<std::filesystem::path>& file);
  /// Shows the graph window in front and opens file in it.
  void OpenGraphFile(const std::filesystem::path& file);

  TFoAblak FoAblak;
  TForm1 Form1;
  TForm2 Form2;
  Tmintaillesztok mintaillesztok;
};

/// The file a command line names: its first argument after the program's
/// name, with the bytes it was given; none when there is none.
std::optional<std::filesystem::path> FileArgument(int argc, char* argv[]);

}  // namespace zendolo::ui
