#include "main_window.h"

#include <QMenuBar>

#include "window_style.h"

namespace zendolo::ui {

TFoAblak::TFoAblak(QWidget& graphWindow, QWidget& matchingWindow, QWidget* parent)
    : QMainWindow(parent), graphWindow_(graphWindow), matchingWindow_(matchingWindow) {
  setObjectName(QStringLiteral("FoAblak"));
  setWindowTitle(QStringLiteral("Zendolo"));
  setBackgroundRole(QPalette::Mid);
  setAutoFillBackground(true);
  resize(893, 523);
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* topics = bar->addMenu(QStringLiteral("Témakörök"));
  topics->setObjectName(QStringLiteral("Men1"));
  AddAction(*topics, "Grfalgoritmusok1", QStringLiteral("Gráf algoritmusok"),
            [this] { Grfalgoritmusok1Click(); });
  AddAction(*topics, "Mintaillesztalgoritmusok1", QStringLiteral("Mintaillesztő algoritmusok"),
            [this] { Mintaillesztalgoritmusok1Click(); });
}

void TFoAblak::Grfalgoritmusok1Click() { ShowWindow(graphWindow_); }

void TFoAblak::Mintaillesztalgoritmusok1Click() { ShowWindow(matchingWindow_); }

void ShowWindow(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zendolo::ui
