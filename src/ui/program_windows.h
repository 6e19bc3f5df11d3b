#pragma once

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

  TFoAblak FoAblak;
  TForm1 Form1;
  TForm2 Form2;
  Tmintaillesztok mintaillesztok;
};

}  // namespace zendolo::ui
