#pragma once

#include <QPushButton>
#include <QTextBrowser>
#include <QWidget>

namespace zendolo::ui {

/// The browser of the help pages; a page that cannot be found is shown as a
/// page that names the missing file.
class HelpBrowser final : public QTextBrowser {
  Q_OBJECT

 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
  QVariant loadResource(int type, const QUrl& name) override;

  /// The page shown for a help file that does not exist.
  static QString MissingPage(const QString& fileName);
};

/// The help window: the pages beside the program, with "<", ">" and "stop"
/// following the browser's history and loading. Closing only hides it.
class TForm2 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  /// Shows the page at path in the window, in front.
  void OpenPage(const QString& path);

  const HelpBrowser& Browser() const { return WebBrowser1; }

 private:
  void backctrlClick();
  void FrwrdCtrlClick();
  void StopCtrlClick();
  void SetLoading(bool loading);

  HelpBrowser WebBrowser1;
  QPushButton backctrl;
  QPushButton FrwrdCtrl;
  QPushButton StopCtrl;
};

}  // namespace zendolo::ui
