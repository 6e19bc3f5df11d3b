// Draws the help pages' pictures with the program's own windows, offscreen:
// each window with numbered marks on the parts its page explains, and each
// worked example (opened through "Menü → Példák") at its start, half way and
// at its end. Run by docs/screenshots.sh, which names the output folder.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "files/examples.h"
#include "platform.h"
#include "program_windows.h"

namespace {

using zendolo::ui::ProgramWindows;

/// A part of a window to mark: a control's object name and its number.
struct Mark {
  const char* control;
  int number;
};

QWidget& Control(QWidget& window, const char* name) {
  QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
  if (!widget) throw std::runtime_error(std::string("no control ") + name);
  return *widget;
}

/// The window as it shows, with a numbered red disc in each marked part's
/// top-right corner, where its text leaves room.
QImage Marked(QWidget& window, const std::vector<Mark>& marks) {
  QImage image = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(13);
  painter.setFont(font);
  const qreal ratio = image.devicePixelRatio();
  for (const Mark& mark : marks) {
    QWidget& part = Control(window, mark.control);
    const QPoint at = part.mapTo(&window, QPoint(part.width(), 0)) * ratio;
    const QRect disc(at.x() - 23, at.y() + 1, 22, 22);
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0xC0, 0x00, 0x00));
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QString::number(mark.number));
  }
  return image;
}

/// The image cut to what differs from its top-left pixel, with a margin.
QImage Trimmed(const QImage& image) {
  const QRgb background = image.pixel(0, 0);
  QRect used;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) used |= QRect(x, y, 1, 1);
    }
  }
  return used.isNull() ? image : image.copy(used.adjusted(-6, -6, 6, 6) & image.rect());
}

void Save(const QImage& image, const QString& file) {
  if (!image.save(file)) throw std::runtime_error("cannot save " + file.toStdString());
}

void Click(QWidget& window, const char* name) {
  static_cast<QPushButton&>(Control(window, name)).click();
}

void Choose(QWidget& window, const std::string& action) {
  QAction* item = window.findChild<QAction*>(QString::fromStdString(action));
  if (!item) throw std::runtime_error("no menu item " + action);
  item->trigger();
}

/// The file's name without its extension: "bfs" of "bfs.grf".
QString Stem(std::string_view file) {
  return QString::fromLatin1(file.data(), static_cast<qsizetype>(file.find('.')));
}

/// Each graph example's drawing after its start, half way and at its end.
void GraphExamples(ProgramWindows& windows, const QString& out) {
  zendolo::ui::TForm1& graph = windows.Form1();
  graph.show();
  for (std::size_t k = 0; k < zendolo::kGraphExamples.size(); ++k) {
    Choose(graph, "Plda" + std::to_string(k + 1));
    Click(graph, "lepesinit");
    std::vector<QImage> steps{graph.Picture().copy()};
    while (!graph.Graph().Finished && steps.size() < 1000) {
      Click(graph, "step");
      steps.push_back(graph.Picture().copy());
    }
    const QString stem = out + QStringLiteral("/") + Stem(zendolo::kGraphExamples[k].file);
    Save(steps.front(), stem + QStringLiteral("_eleje.png"));
    Save(steps[steps.size() / 2], stem + QStringLiteral("_kozepe.png"));
    // The ending step may repaint every vertex white: the end is the last step before it.
    Save(steps[steps.size() > 2 ? steps.size() - 2 : steps.size() - 1], stem + QStringLiteral("_vege.png"));
  }
  Choose(graph, "Plda1");
  Click(graph, "lepesinit");
  for (int k = 0; k < 2; ++k) Click(graph, "step");
  QApplication::processEvents();
  Save(Marked(graph, {{"Image1", 1}, {"RadioGroup1", 2}, {"RadioGroup2", 3}, {"kovelsuly", 4}, {"kovel", 5},
                      {"algvalaszt", 6}, {"kesleltetes", 7}, {"start", 8}, {"d", 9}, {"pi", 10},
                      {"verem", 11}, {"verem2", 12}, {"sor", 13}, {"CheckBox1", 14}, {"Button1", 15}}),
       out + QStringLiteral("/grafablak.png"));
}

/// Each matching example's grid at its end, and the window half way through one.
void MatchingExamples(ProgramWindows& windows, const QString& out) {
  zendolo::ui::Tmintaillesztok& matching = windows.mintaillesztok();
  matching.show();
  QWidget& grid = Control(matching, "Image1");
  for (std::size_t k = 0; k < zendolo::kMatchingExampleFiles.size(); ++k) {
    Choose(matching, "Plda" + std::to_string(k + 1));
    Click(matching, "lepesinit");
    QWidget& step = Control(matching, "step");
    for (int steps = 0; step.isEnabled() && steps < 1000; ++steps) Click(matching, "step");
    QApplication::processEvents();
    Save(Trimmed(grid.grab().toImage()),
         out + QStringLiteral("/") + Stem(zendolo::kMatchingExampleFiles[k]) + QStringLiteral("_vege.png"));
  }
  Choose(matching, "Plda2");
  Click(matching, "lepesinit");
  for (int k = 0; k < 5; ++k) Click(matching, "step");
  QApplication::processEvents();
  Save(Marked(matching, {{"szoveg", 1}, {"minta", 2}, {"ABC", 3}, {"tippelj", 4}, {"kesleltetes", 5},
                         {"algvalaszt", 6}, {"start", 7}, {"d", 8}, {"Image1", 9}}),
       out + QStringLiteral("/mintaablak.png"));
}

void MainWindow(ProgramWindows& windows, const QString& out) {
  windows.FoAblak.showNormal();
  windows.FoAblak.resize(520, 180);
  QApplication::processEvents();
  Save(Marked(windows.FoAblak, {{"MainMenu1", 1}}), out + QStringLiteral("/foablak.png"));
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = QString::fromLocal8Bit(argv[1]);
  zendolo::ui::QtDialogs dialogs;
  zendolo::ui::QtErrorDisplay errors;
  ProgramWindows windows({dialogs, errors});
  try {
    MainWindow(windows, out);
    GraphExamples(windows, out);
    MatchingExamples(windows, out);
  } catch (const std::exception& e) {
    qCritical("%s", e.what());
    return 1;
  }
  return 0;
}
