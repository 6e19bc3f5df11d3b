/*
 * Opens real Qt dialogs and answers them from inside their own modal loops, then checks what the
 * caller gets back. A dialog call blocks until it is answered, so a test queues its answer with
 * WhenModal first and makes the call second. StartOfDialog wraps that pattern to read the folder a
 * dialog opens in, which lets one test follow the remembered folder over several dialogs. The
 * remaining tests cover how a thrown error reaches the platform and how long the Hungarian button
 * texts last.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "graph_window_fixture.h"
#include "guard.h"
#include "platform.h"
#include "qt_translation.h"
#include "text/errors.h"

namespace zendolo::ui::test_support {
namespace {

/// Runs answer on the next modal window Qt opens, once it is up.
void WhenModal(std::function<void(QWidget&)> answer) {
  auto* poll = new QTimer(qApp);  // owned by the application until it fires
  QObject::connect(poll, &QTimer::timeout, qApp, [poll, answer = std::move(answer)] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      // The timer stops before the answer runs, because an answer may open another dialog whose
      // nested loop would let it fire again. deleteLater takes effect only back in the outer loop,
      // so the stored answer outlives its own call.
      poll->stop();
      poll->deleteLater();
      answer(*modal);
    }
  });
  poll->start(10);
}

TEST(QtDialogs, SavingOverAnExistingFileAsksFirstAndNoKeepsItUnchosen) {
  TempFolder folder;
  WriteBytes(folder / "old.grf", "old");
  const QString existing = QString::fromStdString((folder / "old.grf").string());
  bool asked = false;
  WhenModal([&](QWidget& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    // Queued before accept is invoked, since accept does not return while its question is open.
    WhenModal([&](QWidget& box) {
      asked = true;
      auto& question = dynamic_cast<QMessageBox&>(box);
      question.button(QMessageBox::No)->click();
      // After No the file dialog is the active modal widget again, and SaveFileName keeps waiting
      // until this third answer cancels it.
      WhenModal([](QWidget& again) { dynamic_cast<QFileDialog&>(again).reject(); });
    });
    files.selectFile(existing);
    QMetaObject::invokeMethod(&files, "accept");
  });
  QtDialogs dialogs;
  const auto chosen = dialogs.SaveFileName(nullptr, {QStringLiteral("gráf (*.grf)|*.grf"), QStringLiteral("grf")});
  EXPECT_TRUE(asked);
  EXPECT_FALSE(chosen.has_value());
  EXPECT_EQ(ReadBytes(folder / "old.grf"), "old");
}

TEST(QtDialogs, FiltersAndTheDefaultExtension) {
  EXPECT_EQ(QtNameFilter(QStringLiteral("Text File|*.txt")), QStringLiteral("Text File (*.txt)"));
  // A label that already shows its pattern in parentheses does not get it a second time.
  EXPECT_EQ(QtNameFilter(QStringLiteral("gráf (*.grf)|*.grf")), QStringLiteral("gráf (*.grf)"));
  TempFolder folder;
  WhenModal([&](QWidget& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.nameFilters(), QStringList{QStringLiteral("Bitmaps (*.bmp)")});
    files.selectFile(QString::fromStdString((folder / "kep").string()));
    QMetaObject::invokeMethod(&files, "accept");
  });
  QtDialogs dialogs;
  const auto chosen = dialogs.SaveFileName(nullptr, {QStringLiteral("Bitmaps (*.bmp)|*.bmp"), QStringLiteral("bmp")});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->filename(), "kep.bmp");
}

/// Where an open dialog of this kind starts; chooses file there, or cancels
/// when there is none.
QString StartOfDialog(const FileDialogKind& dialog, const std::optional<std::filesystem::path>& file) {
  QString started;
  WhenModal([&](QWidget& shown) {
    auto& files = dynamic_cast<QFileDialog&>(shown);
    // Both sides of the later comparisons are canonical, so a temporary folder reached through a
    // symbolic link still matches.
    started = files.directory().canonicalPath();
    if (!file) {
      files.reject();
      return;
    }
    files.selectFile(FromPath(*file));
    QMetaObject::invokeMethod(&files, "accept");
  });
  QtDialogs dialogs;
  dialogs.OpenFileName(nullptr, dialog);
  return started;
}

TEST(QtDialogs, EachKindOfFileStartsWhereItWasLastChosenOrInTheFolderItIsGiven) {
  QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear();
  TempFolder graphs, results, own, elsewhere;
  const auto canonical = [](const TempFolder& f) { return QFileInfo(FromPath(f.Path())).canonicalFilePath(); };
  const FileDialogKind grf{QStringLiteral("gráf (*.grf)|*.grf"), QStringLiteral("grf")};
  const FileDialogKind txt{QStringLiteral("Text File|*.txt"), QStringLiteral("txt")};
  StartOfDialog(grf, graphs / "a.grf");
  StartOfDialog(txt, results / "r.txt");
  EXPECT_EQ(StartOfDialog(grf, std::nullopt), canonical(graphs));
  EXPECT_EQ(StartOfDialog(txt, std::nullopt), canonical(results)) << "a cancel remembers nothing";

  // The copy keeps the filter and extension of grf, so a file chosen through it also moves the
  // folder that plain grf starts in next.
  FileDialogKind graphsOwn = grf;
  graphsOwn.folder = own.Path();
  EXPECT_EQ(StartOfDialog(graphsOwn, own / "g.grf"), canonical(own));
  EXPECT_EQ(StartOfDialog(grf, std::nullopt), canonical(own));

  graphsOwn.folder = elsewhere / "gone";
  EXPECT_EQ(StartOfDialog(graphsOwn, std::nullopt), canonical(own)) << "a folder that is gone gives way";
  QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")).clear();
}

TEST(Guard, ShowsEveryByteOfAMessageAndRepaintsAfterAFailure) {
  ScriptedPlatform platform;
  int repaints = 0;
  Guard guard(platform, nullptr, [&] { ++repaints; });
  // The explicit length keeps the text whole: built from the bare literal, the string would end at
  // the zero byte, after one quote. The 33 bytes are 4 for the quoted part and 29 for the rest.
  guard.Run([] { throw EConvertError(std::string("'\0x' is not a valid integer value", 33)); });
  guard.Run([] {});
  ASSERT_EQ(platform.errors.size(), 1);
  EXPECT_EQ(platform.errors[0], QString::fromUtf8("'\u2400x' is not a valid integer value"));
  // One repaint follows the failing run and one the run that succeeds.
  EXPECT_EQ(repaints, 2);
}

TEST(QtTranslation, StandardButtonsReadHungarianWhileItLives) {
  const QString file = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_hu.qm");
  if (!QFile::exists(file)) GTEST_SKIP() << "Qt's Hungarian translation is not installed";
  // Builds a new box on each call, so the text is looked up under whatever translation is
  // installed at that moment.
  const auto cancelText = [] {
    const QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
  };
  {
    const QtTranslation texts;
    ASSERT_TRUE(texts.Loaded());
    EXPECT_EQ(cancelText(), QStringLiteral("Mégse"));
    const QMessageBox question(QMessageBox::Question, QString(), QString(), QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question.button(QMessageBox::Yes)->text(), QStringLiteral("&Igen"));
  }
  EXPECT_EQ(cancelText(), QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace zendolo::ui::test_support
