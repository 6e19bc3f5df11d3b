// Draws the help pages' pictures with the program's own windows, offscreen:
// each window and tool window with small numbered discs on the parts its page
// lists under the picture, and each worked example (opened through
// "Menü → Példák") after its start, at a step half way that shows the colours
// its page names, and at its end. Run by docs/screenshots.sh, which names the
// output folder. The numbers and the steps here are the ones the pages name.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QString>
#include <QTextBrowser>
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "files/examples.h"
#include "platform.h"
#include "program_windows.h"

namespace {

using zendolo::ui::ProgramWindows;

template <class Widget = QWidget>
Widget& Control(const QWidget& window, const char* name) {
  auto* widget = window.findChild<Widget*>(QString::fromLatin1(name));
  if (!widget) throw std::runtime_error(std::string("no control ") + name);
  return *widget;
}

void Click(const QWidget& window, const char* name) { Control<QAbstractButton>(window, name).click(); }

void Choose(const QWidget& window, const std::string& action) {
  auto* item = window.findChild<QAction*>(QString::fromStdString(action));
  if (!item) throw std::runtime_error("no menu item " + action);
  item->trigger();
}

/// Where a part's number stands: inside its right-hand corners, or outside it,
/// beside it half way down, below it half way across, or above its start.
enum class Side { kTopRight, kBottomRight, kLeft, kRight, kBelow, kAboveLeft };

/// A part of a window to number, in the window's coordinates.
struct Mark {
  QRect part;
  int number;
  Side side = Side::kTopRight;
};

/// The rectangle of the named control in window's coordinates; of several,
/// the rectangle around them all.
QRect Part(const QWidget& window, std::initializer_list<const char*> names) {
  QRect around;
  for (const char* name : names) {
    const QWidget& part = Control(window, name);
    around |= QRect(part.mapTo(&window, QPoint(0, 0)), part.size());
  }
  return around;
}

/// The title of the named menu in the window's menu bar.
QRect MenuTitle(const QMainWindow& window, const char* menu) {
  const QMenuBar& bar = *window.menuBar();
  return bar.actionGeometry(Control<QMenu>(window, menu).menuAction()).translated(bar.mapTo(&window, QPoint(0, 0)));
}

constexpr int kDiscRadius = 9;

QPoint DiscCentre(const Mark& mark) {
  const QRect& r = mark.part;
  const int middle = r.top() + r.height() / 2;
  switch (mark.side) {
    case Side::kTopRight: return r.topRight() + QPoint(-kDiscRadius + 2, kDiscRadius - 2);
    case Side::kBottomRight: return r.bottomRight() + QPoint(-kDiscRadius + 2, -kDiscRadius + 2);
    case Side::kLeft: return {r.left() - kDiscRadius - 2, middle};
    case Side::kRight: return {r.right() + kDiscRadius + 3, middle};
    case Side::kBelow: return {r.left() + r.width() / 2, r.bottom() + kDiscRadius + 3};
    case Side::kAboveLeft: return {r.left() + kDiscRadius, r.top() - kDiscRadius - 1};
  }
  return r.center();
}

/// The picture with a small numbered disc (white digits on dark red, with a
/// white ring so it stands out on any colour) for each mark, kept inside it.
QImage Labelled(QImage image, const std::vector<Mark>& marks) {
  image = image.convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  QFont font = painter.font();
  font.setBold(true);
  font.setPixelSize(11);
  painter.setFont(font);
  const QSize size = image.deviceIndependentSize().toSize();
  for (const Mark& mark : marks) {
    QPoint centre = DiscCentre(mark);
    centre.setX(std::clamp(centre.x(), kDiscRadius + 1, size.width() - kDiscRadius - 2));
    centre.setY(std::clamp(centre.y(), kDiscRadius + 1, size.height() - kDiscRadius - 2));
    const QRectF disc = QRectF(centre.x() - kDiscRadius, centre.y() - kDiscRadius, 2 * kDiscRadius, 2 * kDiscRadius);
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(QColor(0xB0, 0x00, 0x00));
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    painter.drawText(disc, Qt::AlignCenter, QString::number(mark.number));
  }
  painter.end();
  return image;
}

QImage Grab(QWidget& window) {
  QApplication::processEvents();
  return window.grab().toImage();
}

void Save(const QImage& image, const QString& file) {
  if (!image.save(file)) throw std::runtime_error("cannot save " + file.toStdString());
}

/// The file's name without its extension: "bfs" of "bfs.grf".
QString Stem(std::string_view file) {
  return QString::fromLatin1(file.data(), static_cast<qsizetype>(file.find('.')));
}

/// The rectangle around what differs from the top-left pixel in any of the
/// pictures (all of one size), with a margin.
QRect UsedPart(const std::vector<QImage>& pictures, int margin) {
  QRect used;
  for (const QImage& picture : pictures) {
    const QRgb background = picture.pixel(0, 0);
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) != background) used |= QRect(x, y, 1, 1);
      }
    }
  }
  const QRect whole = pictures.front().rect();
  return used.isNull() ? whole : used.adjusted(-margin, -margin, margin, margin) & whole;
}

/// Saves an example's pictures as stem_eleje, stem_kozepe and stem_vege, all
/// cut to the same part.
void SaveExample(const std::array<QImage, 3>& pictures, const QRect& part, const QString& stem) {
  static constexpr std::array<const char*, 3> kSuffixes{"_eleje.png", "_kozepe.png", "_vege.png"};
  for (std::size_t k = 0; k < pictures.size(); ++k) {
    Save(pictures[k].copy(part), stem + QString::fromLatin1(kSuffixes[k]));
  }
}

/// The steps of a graph example drawn on its page, counted in presses of Step
/// as its page's table counts them: half way, where the colours its page
/// names show, and the end (the last step that still paints). numbers: whether
/// the vertices' numbers are shown, as for every algorithm that writes them.
struct GraphPictures {
  int middle;
  int end;
  bool numbers;
};

/// In the order of kGraphExamples.
constexpr std::array<GraphPictures, 9> kGraphPictures{{
    {2, 4, true},     // bfs: 2 is taken from the queue, 2→4 green
    {7, 11, true},    // dfs: the forward edge 1→3 fuchsia
    {2, 4, true},     // dijkstra: 3 done, 3→2 and 3→4 green
    {1, 3, true},     // bellmanford: the first pass, every edge green
    {16, 39, false},  // floyd: (2, 1, 3), the path through 2
    {2, 4, false},    // prim: 3 in the tree, 3–2 and 3–4 green
    {2, 5, true},     // kruskal: 1 and 3 joined with 2
    {8, 14, true},    // topologikus: the cross edge 2→3 green
    {16, 19, true},   // mek: the cross edge 3→2 of the reversed graph green; at the end the components coloured
}};

/// Ticks the vertices' numbers box so that it shows them: a new graph hides
/// the numbers while the box stays ticked.
void ShowNumbers(zendolo::ui::TForm1& graph) {
  auto& box = Control<QAbstractButton>(graph, "CheckBox1");
  if (box.isChecked()) box.click();
  box.click();
}

/// Each graph example's drawing after its start, half way and at its end.
void GraphExamples(ProgramWindows& windows, const QString& out) {
  zendolo::ui::TForm1& graph = windows.Form1();
  graph.show();
  for (std::size_t k = 0; k < zendolo::kGraphExamples.size(); ++k) {
    const GraphPictures& steps = kGraphPictures[k];
    Choose(graph, "Plda" + std::to_string(k + 1));
    Click(graph, "lepesinit");
    if (steps.numbers) ShowNumbers(graph);
    std::array<QImage, 3> pictures{graph.Picture().copy()};
    for (int step = 1; step <= steps.end; ++step) {
      if (graph.Graph().Finished) throw std::runtime_error("an example ended before its pictured step");
      Click(graph, "step");
      if (step == steps.middle) pictures[1] = graph.Picture().copy();
    }
    pictures[2] = graph.Picture().copy();
    SaveExample(pictures, UsedPart({pictures.begin(), pictures.end()}, 12),
                out + QStringLiteral("/") + Stem(zendolo::kGraphExamples[k].file));
  }
}

/// The steps of a matching example drawn on its page besides its start and
/// its end: one half way, where both a match and a mismatch show, in presses
/// of Step. In the order of kMatchingExampleFiles.
constexpr std::array<int, 5> kMatchingMiddles{5, 5, 5, 5, 4};

/// The grid's squares to a side.
constexpr int kGridSquares = 30;

/// The part of the grid its letters use in any of the pictures, with one
/// empty square beyond them to the right and below.
QRect UsedSquares(const std::vector<QImage>& pictures) {
  const int square = pictures.front().width() / kGridSquares;
  int columns = 0;
  int rows = 0;
  for (const QImage& picture : pictures) {
    const QRgb paper = picture.pixel(square / 2, square * (kGridSquares - 1) + square / 2);
    for (int row = 0; row < kGridSquares; ++row) {
      for (int column = 0; column < kGridSquares; ++column) {
        bool ink = false;
        for (int y = row * square + 3; y < (row + 1) * square - 2 && !ink; ++y) {
          for (int x = column * square + 3; x < (column + 1) * square - 2 && !ink; ++x) {
            ink = picture.pixel(x, y) != paper;
          }
        }
        if (ink) {
          columns = std::max(columns, column + 1);
          rows = std::max(rows, row + 1);
        }
      }
    }
  }
  return QRect(0, 0, (columns + 1) * square + 1, (rows + 1) * square + 1) & pictures.front().rect();
}

/// Each matching example's grid after its start, half way and at its end.
void MatchingExamples(ProgramWindows& windows, const QString& out) {
  zendolo::ui::Tmintaillesztok& matching = windows.mintaillesztok();
  matching.show();
  QWidget& grid = Control(matching, "Image1");
  const QWidget& step = Control(matching, "step");
  for (std::size_t k = 0; k < zendolo::kMatchingExampleFiles.size(); ++k) {
    Choose(matching, "Plda" + std::to_string(k + 1));
    Click(matching, "lepesinit");
    std::array<QImage, 3> pictures{Grab(grid)};
    for (int steps = 1; step.isEnabled(); ++steps) {
      if (steps > 1000) throw std::runtime_error("a matching example does not end");
      Click(matching, "step");
      if (steps == kMatchingMiddles[k]) pictures[1] = Grab(grid);
    }
    pictures[2] = Grab(grid);
    SaveExample(pictures, UsedSquares({pictures.begin(), pictures.end()}),
                out + QStringLiteral("/") + Stem(zendolo::kMatchingExampleFiles[k]));
  }
}

/// The Boyer-Moore example's grid four steps into building its tables, with
/// "Táblák lépésenként" ticked.
void TablePhase(ProgramWindows& windows, const QString& out) {
  zendolo::ui::Tmintaillesztok& matching = windows.mintaillesztok();
  Choose(matching, "Plda3");
  Click(matching, "tablak");
  Click(matching, "lepesinit");
  for (int k = 0; k < 4; ++k) Click(matching, "step");
  const QImage grid = Grab(Control(matching, "Image1"));
  Save(grid.copy(UsedSquares({grid})), out + QStringLiteral("/minta_tablak.png"));
  Click(matching, "reset");
  Click(matching, "tablak");
}

/// The main window with its one menu open, numbered: the menu and its items.
void MainWindow(ProgramWindows& windows, const QString& out) {
  QMainWindow& main = windows.FoAblak;
  main.showNormal();
  main.resize(520, 180);
  QApplication::processEvents();
  QMenu& topics = Control<QMenu>(main, "Men1");
  const QRect title = MenuTitle(main, "Men1");
  topics.popup(main.mapToGlobal(title.bottomLeft() + QPoint(0, 1)));
  QApplication::processEvents();
  const QPoint menuAt = main.mapFromGlobal(topics.pos());
  QImage image = Grab(main).convertToFormat(QImage::Format_RGB32);
  {
    QPainter painter(&image);
    painter.drawImage(menuAt, topics.grab().toImage());
  }
  const auto item = [&](const char* name) {
    return topics.actionGeometry(&Control<QAction>(main, name)).translated(menuAt);
  };
  topics.hide();
  Save(Labelled(image, {{title, 1, Side::kRight},
                        {item("Grfalgoritmusok1"), 2, Side::kRight},
                        {item("Mintaillesztalgoritmusok1"), 3, Side::kRight}}),
       out + QStringLiteral("/foablak.png"));
}

/// The graph window two steps into the breadth-first example, numbered.
void GraphWindow(ProgramWindows& windows, const QString& out) {
  zendolo::ui::TForm1& graph = windows.Form1();
  Choose(graph, "Plda1");
  Click(graph, "lepesinit");
  ShowNumbers(graph);
  for (int k = 0; k < 2; ++k) Click(graph, "step");
  Save(Labelled(Grab(graph), {{Part(graph, {"Image1"}), 1},
                              {Part(graph, {"RadioGroup1"}), 2, Side::kBottomRight},
                              {Part(graph, {"RadioGroup2"}), 3, Side::kBelow},
                              {Part(graph, {"kovelsuly"}), 4, Side::kRight},
                              {Part(graph, {"kovel"}), 5, Side::kBottomRight},
                              {Part(graph, {"Button2", "Button3"}), 6, Side::kRight},
                              {Part(graph, {"algvalaszt"}), 7, Side::kRight},
                              {Part(graph, {"kesleltetes"}), 8, Side::kRight},
                              {Part(graph, {"start", "stop", "folytat", "lepesinit", "step", "vissza", "reset"}), 9,
                               Side::kLeft},
                              {Part(graph, {"d"}), 10, Side::kBottomRight},
                              {Part(graph, {"pi"}), 11, Side::kBottomRight},
                              {Part(graph, {"verem"}), 12, Side::kBottomRight},
                              {Part(graph, {"verem2"}), 13, Side::kBottomRight},
                              {Part(graph, {"sor"}), 14, Side::kBottomRight},
                              {Part(graph, {"tippelj"}), 15, Side::kRight},
                              {Part(graph, {"CheckBox1"}), 16, Side::kLeft},
                              {Part(graph, {"Button1"}), 17, Side::kRight},
                              {MenuTitle(graph, "File1") | MenuTitle(graph, "Szerkeszts1"), 18, Side::kRight},
                              {Part(graph, {"mitortent"}), 19, Side::kAboveLeft}}),
       out + QStringLiteral("/grafablak.png"));
}

/// The pseudocode window beside the graph window as GraphWindow left it.
void PseudocodeTool(ProgramWindows& windows, const QString& out) {
  zendolo::ui::TForm1& graph = windows.Form1();
  Choose(graph, "Pszeudokd1");
  auto& window = Control<zendolo::ui::PseudocodeWindow>(graph, "pszeudokod");
  QApplication::processEvents();
  auto& list = Control<QListWidget>(window, "pszeudokodLista");
  const std::vector<int32_t> highlighted = window.Highlighted();
  if (highlighted.empty()) throw std::runtime_error("the pseudocode shows no step");
  QRect lines;
  for (const int32_t line : highlighted) {
    const QRect row = list.visualItemRect(list.item(line - 1));
    lines |= row.translated(list.viewport()->mapTo(&window, QPoint(0, 0)));
  }
  Save(Labelled(Grab(window), {{Part(window, {"pszeudokodLista"}), 1, Side::kTopRight},
                                {lines, 2, Side::kRight},
                                {Part(window, {"pszeudokodMiTortent"}), 3, Side::kBottomRight}}),
       out + QStringLiteral("/pszeudokod.png"));
  window.close();
}

/// The help window at the contents after a page and back, numbered.
void HelpWindow(ProgramWindows& windows, const QString& out) {
  zendolo::ui::TForm1& graph = windows.Form1();
  Choose(graph, "Sg1");
  zendolo::ui::TForm2& help = windows.Form2();
  auto& browser = Control<QTextBrowser>(help, "WebBrowser1");
  browser.setSource(QUrl(QStringLiteral("foablak.html")));
  browser.backward();
  Save(Labelled(Grab(help), {{Part(help, {"WebBrowser1"}), 1, Side::kTopRight},
                             {Part(help, {"backctrl"}), 2, Side::kLeft},
                             {Part(help, {"FrwrdCtrl"}), 3, Side::kTopRight},
                             {Part(help, {"StopCtrl"}), 4, Side::kRight}}),
       out + QStringLiteral("/sugoablak.png"));
  help.close();
}

/// The pattern-matching window five steps into the Knuth-Morris-Pratt
/// example, numbered.
void MatchingWindow(ProgramWindows& windows, const QString& out) {
  zendolo::ui::Tmintaillesztok& matching = windows.mintaillesztok();
  Choose(matching, "Plda2");
  Click(matching, "lepesinit");
  for (int k = 0; k < 5; ++k) Click(matching, "step");
  Save(Labelled(Grab(matching),
                {{Part(matching, {"szoveg"}), 1, Side::kRight},
                 {Part(matching, {"minta"}), 2, Side::kRight},
                 {Part(matching, {"ABC"}), 3, Side::kBottomRight},
                 {Part(matching, {"tippelj"}), 4, Side::kBottomRight},
                 {Part(matching, {"tablak"}), 5, Side::kLeft},
                 {Part(matching, {"kesleltetes"}), 6, Side::kRight},
                 {Part(matching, {"algvalaszt"}), 7, Side::kRight},
                 {Part(matching, {"start", "stop", "folytat", "lepesinit", "step", "vissza", "reset"}), 8, Side::kLeft},
                 {Part(matching, {"d"}), 9, Side::kBottomRight},
                 {Part(matching, {"pi"}), 10, Side::kBottomRight},
                 {Part(matching, {"Image1"}), 11, Side::kBottomRight},
                 {MenuTitle(matching, "Men1"), 12, Side::kRight},
                 {Part(matching, {"mitortent"}), 13, Side::kAboveLeft}}),
       out + QStringLiteral("/mintaablak.png"));
}

/// An error a window would show in a message box ends the run instead, once
/// the picture being drawn is done: nobody is there to close the box.
class FailingErrors final : public zendolo::ui::ErrorDisplay {
 public:
  void ShowError(QWidget*, const QString& message) override {
    if (message_.isEmpty()) message_ = message;
  }
  void ThrowIfShown() const {
    if (!message_.isEmpty()) throw std::runtime_error("the window showed an error: " + message_.toStdString());
  }

 private:
  QString message_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString out = QString::fromLocal8Bit(argv[1]);
  zendolo::ui::QtDialogs dialogs;
  FailingErrors errors;
  ProgramWindows windows({dialogs, errors});
  using Drawing = void (*)(ProgramWindows&, const QString&);
  try {
    for (const Drawing draw : {MainWindow, GraphExamples, GraphWindow, PseudocodeTool, HelpWindow, MatchingExamples,
                               TablePhase, MatchingWindow}) {
      draw(windows, out);
      errors.ThrowIfShown();
    }
  } catch (const std::exception& e) {
    qCritical("%s", e.what());
    return 1;
  }
  return 0;
}
