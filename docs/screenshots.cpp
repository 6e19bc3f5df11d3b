// Takes the README's pictures of the windows: it builds them as the program
// does, opens the sample graph through the window's own menu, steps an
// algorithm, types a text and a pattern into the pattern-matching window and
// steps Knuth-Morris-Pratt, and saves each window as the user would see it.
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <filesystem>
#include <optional>

#include "graph_window.h"
#include "help_window.h"
#include "matching_window.h"
#include "platform.h"

namespace {

using zendolo::ui::FileDialogKind;

/// Answers every file dialog with the sample graph.
class SampleDialogs final : public zendolo::ui::Dialogs {
 public:
  explicit SampleDialogs(std::filesystem::path sample) : sample_(std::move(sample)) {}
  std::optional<std::filesystem::path> OpenFileName(QWidget*, const FileDialogKind&) override {
    return sample_;
  }
  std::optional<std::filesystem::path> SaveFileName(QWidget*, const FileDialogKind&) override {
    return std::nullopt;
  }

 private:
  std::filesystem::path sample_;
};

void Click(QWidget& window, const char* name) {
  window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 3) return 2;
  const std::filesystem::path sample = argv[1];
  const QString out = QString::fromLocal8Bit(argv[2]);
  SampleDialogs dialogs(sample);
  zendolo::ui::QtErrorDisplay errors;
  zendolo::ui::TForm2 help;
  zendolo::ui::TForm1 graph({dialogs, errors}, help);
  graph.show();
  graph.findChild<QAction*>(QStringLiteral("Megnyit1"))->trigger();
  auto modes = graph.findChild<QWidget*>(QStringLiteral("RadioGroup1"))->findChildren<QRadioButton*>();
  modes.at(3)->click();
  QTest::mouseClick(graph.findChild<QWidget*>(QStringLiteral("Image1")), Qt::LeftButton, {}, QPoint(80, 80));
  auto* algorithms = graph.findChild<QComboBox*>(QStringLiteral("algvalaszt"));
  algorithms->setCurrentIndex(1);
  emit algorithms->activated(1);
  Click(graph, "lepesinit");
  for (int k = 0; k < 4; ++k) Click(graph, "step");
  app.processEvents();
  if (!graph.grab().save(out + QStringLiteral("/graph-window.png"))) return 1;
  graph.findChild<QAction*>(QStringLiteral("Sg1"))->trigger();
  app.processEvents();
  if (!help.grab().save(out + QStringLiteral("/help-window.png"))) return 1;

  zendolo::ui::Tmintaillesztok matching({dialogs, errors}, help);
  matching.show();
  matching.findChild<QLineEdit*>(QStringLiteral("szoveg"))->setText(QStringLiteral("ABABCABABABD"));
  matching.findChild<QLineEdit*>(QStringLiteral("minta"))->setText(QStringLiteral("ABABD"));
  auto* matchers = matching.findChild<QComboBox*>(QStringLiteral("algvalaszt"));
  matchers->setCurrentIndex(1);
  emit matchers->activated(1);
  Click(matching, "lepesinit");
  for (int k = 0; k < 9; ++k) Click(matching, "step");
  app.processEvents();
  if (!matching.grab().save(out + QStringLiteral("/matching-window.png"))) return 1;
  return 0;
}
