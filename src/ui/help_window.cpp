/*
 * Shows local help pages in a browser and tries to keep the window off the controls of the window
 * that opened it. A page request goes from OpenPage to setSource, and HelpBrowser steps in twice:
 * doSetSource diverts example links, and loadResource replaces a page that is missing. The buttons
 * follow the browser's signals. Place and size are stored on moves and resizes while the window is
 * visible, and read back once, when it is first opened from another window.
 */
#include "help_window.h"

#include <QFileInfo>
#include <QUrl>

#include "accessible_names.h"
#include "encoding.h"
#include "tool_placement.h"
#include "window_style.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

void SetUpButton(QPushButton& button, const char* name, QRect place, int pixelSize,
                 const QString& tip) {
  Place(button, name, place);
  QFont font = button.font();
  font.setBold(true);
  // A pixelSize of 0 keeps the size the button's font already has, as for the stop button.
  if (pixelSize > 0) font.setPixelSize(pixelSize);
  button.setFont(font);
  button.setToolTip(tip);
}

}  // namespace

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
  // Only a missing local page is replaced; other resources, such as pictures, go to the base class
  // even when their file is absent.
  if (type == QTextDocument::HtmlResource && name.isLocalFile() &&
      !QFileInfo(name.toLocalFile()).isFile()) {
    return MissingPage(name.toLocalFile());
  }
  return QTextBrowser::loadResource(type, name);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type) {
  // Returning before the base call leaves the shown page and the history as they are; with no
  // opener set, the link does nothing.
  if (name.scheme() == QStringLiteral("zendolo-pelda")) {
    if (openExample_) openExample_(FromQString(name.path()));
    return;
  }
  QTextBrowser::doSetSource(name, type);
}

QString HelpBrowser::MissingPage(const QString& fileName) {
  // The name goes into HTML, so characters such as & and < must be escaped to appear as
  // themselves.
  return ToQString(ui_text::kMissingHelpPage).arg(fileName.toHtmlEscaped());
}

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window),
      WebBrowser1(this),
      backctrl(ToQString(ui_text::kHelpBack), this),
      FrwrdCtrl(ToQString(ui_text::kHelpForward), this),
      StopCtrl(ToQString(ui_text::kHelpStop), this) {
  setObjectName(QStringLiteral("Form2"));
  setWindowTitle(ToQString(ui_text::kHelpWindowTitle));
  resize(696, 502);
  setFont(WindowFont(8, false));
  Place(WebBrowser1, "WebBrowser1", {0, 0, 681, 409});
  SetUpButton(backctrl, "backctrl", {272, 432, 59, 25}, 23, ToQString(ui_text::kHelpBackTip));
  SetUpButton(FrwrdCtrl, "FrwrdCtrl", {336, 432, 57, 25}, 23, ToQString(ui_text::kHelpForwardTip));
  SetUpButton(StopCtrl, "StopCtrl", {400, 432, 57, 25}, 0, ToQString(ui_text::kHelpStopTip));
  connect(&backctrl, &QPushButton::clicked, this, [this] { backctrlClick(); });
  connect(&FrwrdCtrl, &QPushButton::clicked, this, [this] { FrwrdCtrlClick(); });
  connect(&StopCtrl, &QPushButton::clicked, this, [this] { StopCtrlClick(); });
  connect(&WebBrowser1, &QTextBrowser::backwardAvailable, &backctrl, &QPushButton::setEnabled);
  connect(&WebBrowser1, &QTextBrowser::forwardAvailable, &FrwrdCtrl, &QPushButton::setEnabled);
  connect(&WebBrowser1, &QTextBrowser::sourceChanged, this, [this] { SetLoading(false); });
  NameControls(*this, NamedControls::kHelpWindow);
}

void TForm2::OpenPage(const QString& path) {
  SetLoading(true);
  WebBrowser1.setSource(QUrl::fromLocalFile(path));
  SetLoading(false);
  show();
  raise();
  activateWindow();
}

void TForm2::OpenPage(const QString& path, const QWidget& from, const QWidget& mayCover) {
  // Once placed, a window that is still visible stays where it is, even over the caller's
  // controls.
  if (!placed_) {
    PlaceFirst(from, mayCover);
  } else if (!isVisible() && !LeavesFree(frameGeometry(), from, mayCover)) {
    // Opened again from another window, or over one that has grown, it moves off its controls.
    PlaceBeside(from, mayCover);
  }
  OpenPage(path);
}

void TForm2::PlaceBeside(const QWidget& from, const QWidget& mayCover) {
  SetFrame(*this, PlaceTool(frameGeometry().size(), from.frameGeometry(), ScreenRectOf(mayCover), ScreenAreaOf(from)));
}

void TForm2::PlaceFirst(const QWidget& from, const QWidget& mayCover) {
  // Set ahead of the early return, so the stored place is consulted once, whichever way the window
  // ends up placed.
  placed_ = true;
  QSettings settings = ProgramSettings();
  const QSize size = settings.value(QStringLiteral("Form2/size"), this->size()).toSize();
  if (size.isValid()) resize(size);
  // Taken after the resize, so the screen test and the fallback beside the caller both work with
  // the restored size.
  QRect frame = frameGeometry();
  const QVariant at = settings.value(QStringLiteral("Form2/pos"));
  if (at.isValid()) {
    frame.moveTopLeft(at.toPoint());
    if (OnSomeScreen(frame)) {
      move(frame.topLeft());
      return;
    }
  }
  PlaceBeside(from, mayCover);
}

void TForm2::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  Remember();
}

void TForm2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Remember();
}

void TForm2::Remember() const {
  // Changes made while hidden are not stored: the constructor's 696 by 502 must not replace the
  // saved size before PlaceFirst reads it.
  if (!isVisible()) return;
  QSettings settings = ProgramSettings();
  settings.setValue(QStringLiteral("Form2/pos"), pos());
  settings.setValue(QStringLiteral("Form2/size"), size());
}

void TForm2::backctrlClick() { WebBrowser1.backward(); }

void TForm2::FrwrdCtrlClick() { WebBrowser1.forward(); }

void TForm2::StopCtrlClick() { SetLoading(false); }

void TForm2::SetLoading(bool loading) { StopCtrl.setEnabled(loading); }

}  // namespace zendolo::ui
