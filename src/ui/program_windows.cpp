#include "program_windows.h"

namespace zendolo::ui {

ProgramWindows::ProgramWindows(Platform platform)
    : FoAblak([this] { ShowWindow(Form1); }, [this] { ShowWindow(mintaillesztok); }),
      Form1(platform, Form2),
      mintaillesztok(platform, Form2) {
  for (QWidget* window : {static_cast<QWidget*>(&Form1), static_cast<QWidget*>(&Form2),
                          static_cast<QWidget*>(&mintaillesztok)}) {
    window->setAttribute(Qt::WA_QuitOnClose, false);
  }
}

void ProgramWindows::ShowMainWindow() { FoAblak.showMaximized(); }

}  // namespace zendolo::ui
