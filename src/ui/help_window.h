#pragma once

#include <QPushButton>

#include <functional>
#include <string>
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

  /// A link "zendolo-pelda:FILE" opens the example file in its window
  /// through open instead of showing a page.
  void SetExampleOpener(std::function<void(const std::string& file)> open) { openExample_ = std::move(open); }

 protected:
  void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

 private:
  std::function<void(const std::string& file)> openExample_;
};

/// The help window: the pages beside the program, with "<", ">" and "stop"
/// following the browser's history and loading. Closing only hides it. Its
/// size and place are kept between runs of the program; it first opens where
/// it was left when that is on a screen, else beside the window it is opened
/// from, or over the part of that window it may cover. Opened again over that
/// window's controls, it moves off them.
class TForm2 final : public QWidget {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  /// Shows the page at path in the window, in front.
  void OpenPage(const QString& path);
  /// The same, from a window whose controls it should leave free.
  void OpenPage(const QString& path, const QWidget& from, const QWidget& mayCover);

  const HelpBrowser& Browser() const { return WebBrowser1; }
  /// Where the pages' example links go (HelpBrowser::SetExampleOpener).
  void SetExampleOpener(std::function<void(const std::string& file)> open) {
    WebBrowser1.SetExampleOpener(std::move(open));
  }

 protected:
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void backctrlClick();
  void FrwrdCtrlClick();
  void StopCtrlClick();
  void SetLoading(bool loading);
  /// Where it was left, when that is on a screen; else beside the window it is opened from.
  void PlaceFirst(const QWidget& from, const QWidget& mayCover);
  void PlaceBeside(const QWidget& from, const QWidget& mayCover);
  void Remember() const;

  HelpBrowser WebBrowser1;
  QPushButton backctrl;
  QPushButton FrwrdCtrl;
  QPushButton StopCtrl;
  bool placed_ = false;
};

}  // namespace zendolo::ui
