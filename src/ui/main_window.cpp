#include "main_window.h"

#include <QKeySequence>
#include <QMenuBar>

#include "window_style.h"

namespace zendolo::ui {

TFoAblak::TFoAblak(std::function<void()> showGraphWindow, std::function<void()> showMatchingWindow,
                   QWidget* parent)
    : QMainWindow(parent),
      showGraphWindow_(std::move(showGraphWindow)),
      showMatchingWindow_(std::move(showMatchingWindow)),
      Kilepes1(this) {
  setObjectName(QStringLiteral("FoAblak"));
  setWindowTitle(QStringLiteral("Zendolo"));
  setBackgroundRole(QPalette::Mid);
  setAutoFillBackground(true);
  resize(893, 523);
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* topics = bar->addMenu(QStringLiteral("&Témakörök"));
  topics->setObjectName(QStringLiteral("Men1"));
  AddAction(*topics, "Grfalgoritmusok1", QStringLiteral("&Gráf algoritmusok"),
            [this] { Grfalgoritmusok1Click(); });
  AddAction(*topics, "Mintaillesztalgoritmusok1", QStringLiteral("&Mintaillesztő algoritmusok"),
            [this] { Mintaillesztalgoritmusok1Click(); });
  Kilepes1.setObjectName(QStringLiteral("Kilepes1"));
  Kilepes1.setShortcut(Qt::CTRL | Qt::Key_Q);
  addAction(&Kilepes1);
  connect(&Kilepes1, &QAction::triggered, this, &QWidget::close);
}

void TFoAblak::Grfalgoritmusok1Click() { showGraphWindow_(); }

void TFoAblak::Mintaillesztalgoritmusok1Click() { showMatchingWindow_(); }

void ShowWindow(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zendolo::ui
