#include "program_windows.h"

#include <QMenuBar>
#include <QTimer>

namespace zendolo::ui {

ProgramWindows::ProgramWindows(Platform platform)
    : FoAblak([this] { ShowWindow(Form1); }, [this] { ShowWindow(mintaillesztok); }),
      Form1(platform, Form2),
      mintaillesztok(platform, Form2) {
  for (QWidget* window : {static_cast<QWidget*>(&Form1), static_cast<QWidget*>(&Form2),
                          static_cast<QWidget*>(&mintaillesztok)}) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
  }
  // The main window is maximised: the others open below its menu bar, which stays in reach.
  Form1.OpenBelow(*FoAblak.menuBar());
  mintaillesztok.OpenBelow(*FoAblak.menuBar());
}

void ProgramWindows::ShowMainWindow() { FoAblak.showMaximized(); }

void ProgramWindows::Start(const std::optional<std::filesystem::path>& file) {
  ShowMainWindow();
  // From within the event loop, so that the windows are up behind a long
  // load or its message, and closing the main window then still ends the program.
  if (file) QTimer::singleShot(0, &FoAblak, [this, path = *file] { OpenGraphFile(path); });
}

void ProgramWindows::OpenGraphFile(const std::filesystem::path& file) {
  ShowWindow(Form1);
  Form1.OpenFile(file);
}

std::optional<std::filesystem::path> FileArgument(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  return std::filesystem::path(argv[1]);
}

}  // namespace zendolo::ui
