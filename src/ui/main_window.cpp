/*
 * Builds the frame with its topic menu and passes each menu choice on to a function supplied by
 * the creator, so the frame knows nothing of the windows behind it. ShowWindow is the shared way
 * to bring such a window forward.
 */
#include "main_window.h"

#include <QKeySequence>
#include <QMenuBar>

#include "accessible_names.h"
#include "encoding.h"
#include "window_style.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

TFoAblak::TFoAblak(std::function<void()> showGraphWindow, std::function<void()> showMatchingWindow,
                   QWidget* parent)
    : QMainWindow(parent),
      showGraphWindow_(std::move(showGraphWindow)),
      showMatchingWindow_(std::move(showMatchingWindow)),
      Kilepes1(this) {
  setObjectName(QStringLiteral("FoAblak"));
  setWindowTitle(ToQString(ui_text::kProgramName));
  setBackgroundRole(QPalette::Mid);
  setAutoFillBackground(true);
  resize(893, 523);
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  QMenu* topics = bar->addMenu(ToQString(ui_text::kTopicsMenu));
  topics->setObjectName(QStringLiteral("Men1"));
  AddAction(*topics, "Grfalgoritmusok1", ToQString(ui_text::kGraphAlgorithmsItem),
            [this] { Grfalgoritmusok1Click(); });
  AddAction(*topics, "Mintaillesztalgoritmusok1", ToQString(ui_text::kMatchingAlgorithmsItem),
            [this] { Mintaillesztalgoritmusok1Click(); });
  Kilepes1.setObjectName(QStringLiteral("Kilepes1"));
  Kilepes1.setShortcut(Qt::CTRL | Qt::Key_Q);
  // The action stands in no menu, so it has to be added to the window itself for its shortcut to
  // work.
  addAction(&Kilepes1);
  connect(&Kilepes1, &QAction::triggered, this, &QWidget::close);
  NameControls(*this, NamedControls::kMainWindow);
}

void TFoAblak::Grfalgoritmusok1Click() { showGraphWindow_(); }

void TFoAblak::Mintaillesztalgoritmusok1Click() { showMatchingWindow_(); }

void ShowWindow(QWidget& window) {
  // Only the minimised flag is cleared, so a maximised window comes back maximised; show() alone
  // would leave a minimised window minimised.
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace zendolo::ui
