#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "deferred_icon_style.h"
#include "graph_window.h"
#include "help_window.h"
#include "main_window.h"
#include "matching_window.h"
#include "platform.h"

namespace zendolo::ui {

/// The program's four windows, each made once for the whole run: the main
/// window at start-up, the others hidden the first time they are asked for
/// (the help window before the first animation window, which uses it), so
/// the main window shows without waiting for them. Closing any but the main
/// window only hides it with everything it holds; closing the main window
/// ends the program, whatever the others show.
class ProgramWindows {
 public:
  explicit ProgramWindows(Platform platform);
  ~ProgramWindows();
  ProgramWindows(const ProgramWindows&) = delete;
  ProgramWindows& operator=(const ProgramWindows&) = delete;

  /// Shows the main window maximised, as the program starts.
  void ShowMainWindow();
  /// Start-up: the main window as ShowMainWindow shows it and, when the
  /// command line named a file, that file opened in the graph window once
  /// the event loop runs.
  void Start(const std::optional<std::filesystem::path>& file);
  /// Shows the graph window in front and opens file in it.
  void OpenGraphFile(const std::filesystem::path& file);
  /// Shows the window of the example stored in file (a name in the examples
  /// folder) and opens the example there; a name of no example does nothing.
  void OpenExample(const std::string& file);

  /// The graph window, made the first time it is asked for.
  TForm1& Form1();
  /// The help window, made the first time it is asked for.
  TForm2& Form2();
  /// The pattern-matching window, made the first time it is asked for.
  Tmintaillesztok& mintaillesztok();

 private:
  /// What must hold before the main window makes its menu bar: icons read
  /// only when drawn, and the menu bar kept in the window, where the other
  /// windows open below it, rather than asked of a desktop's global menu
  /// (asking costs a round trip to the session bus at every start).
  struct BeforeTheMenuBar {
    BeforeTheMenuBar();
  } beforeTheMenuBar_;

 public:
  TFoAblak FoAblak;

 private:
  /// A window made for the program: hidden, and closing it only hides it.
  template <class Window, class... Args>
  Window& Make(std::unique_ptr<Window>& slot, Args&&... args);

  Platform platform_;
  std::unique_ptr<TForm2> help_;
  std::unique_ptr<TForm1> graph_;
  std::unique_ptr<Tmintaillesztok> matching_;
};

/// The file a command line names: its first argument after the program's
/// name, with the bytes it was given; none when there is none.
std::optional<std::filesystem::path> FileArgument(int argc, char* argv[]);

}  // namespace zendolo::ui
