#include "program_windows.h"

#include <QMenuBar>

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

}  // namespace zendolo::ui
