// Plays a short session on the program's own start-up code from wherever it
// is placed: the install smoke test puts it beside the installed program, so
// it finds the help pages exactly where the program does. Started as the
// program is, with or without a .grf file to open, it opens both windows
// through the main window's menu, opens both help pages and closes the main
// window; the exit code is 0 only when every step did what it should.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

#include "help_window.h"
#include "program_windows.h"

namespace {

using zendolo::ui::FileDialogKind;

/// No dialog may open and no error may show in the session: either fails it.
class FailingPlatform final : public zendolo::ui::Dialogs, public zendolo::ui::ErrorDisplay {
 public:
  std::optional<std::filesystem::path> OpenFileName(QWidget*, const FileDialogKind&) override {
    Fail(QStringLiteral("a file dialog opened"));
    return std::nullopt;
  }
  std::optional<std::filesystem::path> SaveFileName(QWidget*, const FileDialogKind&) override {
    Fail(QStringLiteral("a file dialog opened"));
    return std::nullopt;
  }
  void ShowError(QWidget*, const QString& message) override { Fail(QStringLiteral("error: ") + message); }

  static void Fail(const QString& why) {
    QTextStream(stderr) << "install smoke: " << why << '\n';
    QCoreApplication::exit(1);
  }
};

void Trigger(QWidget& window, const char* action) {
  QAction* item = window.findChild<QAction*>(QString::fromLatin1(action));
  if (!item) return FailingPlatform::Fail(QStringLiteral("no menu item ") + QString::fromLatin1(action));
  item->trigger();
}

bool Expect(bool condition, const QString& what) {
  if (!condition) FailingPlatform::Fail(what);
  return condition;
}

/// The help window shows page, read from sugo/ beside the running program.
bool ShowsInstalledPage(const zendolo::ui::TForm2& help, const QString& page) {
  const QString expected = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("sugo/") + page);
  const QString shown = help.Browser().source().toLocalFile();
  return Expect(help.isVisible(), QStringLiteral("the help window is hidden")) &&
         Expect(shown == expected, QStringLiteral("help shows ") + shown + QStringLiteral(", not ") + expected) &&
         Expect(QFileInfo(shown).isFile(), QStringLiteral("no help page at ") + shown) &&
         Expect(!help.Browser().toPlainText().contains(QStringLiteral("nem található")),
                QStringLiteral("help page missing: ") + shown);
}

/// With a file named on the command line, the graph window shows it at start;
/// without one, no window but the main window shows.
bool StartedAsAsked(zendolo::ui::ProgramWindows& w, bool fileNamed) {
  if (fileNamed) {
    return Expect(w.Form1().isVisible() && w.Form1().Graph().VertexCount() > 0,
                  QStringLiteral("the graph window does not show the file named on the command line"));
  }
  const QWidgetList all = QApplication::topLevelWidgets();
  return Expect(std::none_of(all.begin(), all.end(), [&w](const QWidget* t) { return t != &w.FoAblak && t->isVisible(); }),
                QStringLiteral("a window showed at start"));
}

void PlaySession(zendolo::ui::ProgramWindows& w, bool fileNamed) {
  if (!StartedAsAsked(w, fileNamed)) return;
  Trigger(w.FoAblak, "Grfalgoritmusok1");
  Trigger(w.FoAblak, "Mintaillesztalgoritmusok1");
  if (!Expect(w.Form1().isVisible() && w.mintaillesztok().isVisible(), QStringLiteral("the menu showed no window"))) {
    return;
  }
  Trigger(w.Form1(), "Sg1");
  if (!ShowsInstalledPage(w.Form2(), QStringLiteral("graf.html"))) return;
  Trigger(w.mintaillesztok(), "Sg1");
  if (!ShowsInstalledPage(w.Form2(), QStringLiteral("minta.html"))) return;
  w.FoAblak.close();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  FailingPlatform platform;
  zendolo::ui::ProgramWindows windows({platform, platform});
  const auto file = zendolo::ui::FileArgument(argc, argv);
  windows.Start(file);
  // The session begins once a file named on the command line is in.
  QTimer begin;
  QObject::connect(&begin, &QTimer::timeout, [&] {
    if (file && windows.Form1().Graph().VertexCount() == 0) return;
    begin.stop();
    PlaySession(windows, file.has_value());
  });
  begin.start(10);
  QTimer::singleShot(30000, &app, [] { FailingPlatform::Fail(QStringLiteral("the session did not end")); });
  return app.exec();
}
