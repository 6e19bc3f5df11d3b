/*
 * Draws a graph run as a landscape A4 PDF, one page for each state that ReplayRun stops at. The
 * replay moves the live graph and writes to its controls, and the callback draws whatever they
 * hold at that moment, so a page has to be drawn inside the callback and not afterwards. One
 * painter stays open over the whole document. Positions are pixels at 96 dpi, with the sheet at
 * the top left, the containers beside it, and the pseudocode and rows below. The PDF is built in
 * memory and returned as bytes.
 */
#include "export_handout.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "encoding.h"
#include "export/pictures.h"
#include "export/replay.h"
#include "export_canvas.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

/// The page in 96-dpi pixels, as the window draws, and where its parts go.
constexpr int kDpi = 96;
constexpr int kMargin = 40;
// Measured from the paper's top edge and not from the margin: 76 - 40 leaves 36 pixels for the
// title line.
constexpr int kSheetTop = 76;
constexpr int kColumnGap = 24;

QFont Font(int points, bool bold = false, bool fixed = false) {
  QFont font = QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::GeneralFont);
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

// An algorithm code without a known algorithm gives an empty name. Without a start vertex another
// text is used, so the label is read only when there is a vertex. The values go in by a single arg
// call, so a % sign within a label is not taken for a place to fill.
QString Title(const TGraf& graph, int32_t k, int32_t n) {
  const GraphAlgorithm* const algorithm = AlgorithmOfCode(graph.AlgorithmCode);
  const QString name = algorithm ? ToQString(algorithm->item) : QString();
  const QString step = QString::number(k);
  const QString steps = QString::number(n);
  if (!graph.StartVertex) return ToQString(ui_text::kHandoutTitleNoStart).arg(name, step, steps);
  return ToQString(ui_text::kHandoutTitle).arg(name, ToQString(graph.StartVertex->Label), step, steps);
}

QStringList Lines(const LineSink& list) {
  QStringList lines;
  for (int i = 0; i < list.Count(); ++i) lines << ToQString(list.Line(i));
  return lines;
}

QString Joined(const LineSink& list) { return Lines(list).join(QStringLiteral("  ")); }

/// Lines from the top of box down, as many as fit; the last ones when fromEnd.
void DrawLines(QPainter& painter, const QStringList& lines, QRect box, bool fromEnd) {
  // Measured for the painter's own device, since the PDF's resolution may differ from the
  // screen's.
  const QFontMetrics metrics(painter.font(), painter.device());
  // Whole lines only: a box 100 high with lines of 15 takes 6. A negative height gives 0, and
  // nothing is drawn.
  const auto fit = static_cast<qsizetype>(std::max(0, box.height() / metrics.height()));
  // With 20 lines of which 6 fit, fromEnd starts at index 14 and draws 14 to 19; otherwise 0 to 5
  // are drawn.
  const qsizetype first = fromEnd ? std::max<qsizetype>(0, lines.size() - fit) : 0;
  int y = box.top();
  for (qsizetype i = first; i < lines.size() && i < first + fit; ++i, y += metrics.height()) {
    // drawText places the baseline, so the ascent is added to keep the whole line below y.
    painter.drawText(QPoint(box.left(), y + metrics.ascent()),
                     metrics.elidedText(lines[i], Qt::ElideRight, box.width()));
  }
}

void DrawPseudocode(QPainter& painter, const TGraf& graph, QRect box) {
  painter.setPen(Qt::black);
  painter.setFont(Font(8, false, true));
  // Taken once from the plain font and used for the bold lines too, so the line pitch stays even.
  const QFontMetrics metrics(painter.font(), painter.device());
  const std::vector<int32_t> marked = graph.LastLines();
  int y = box.top();
  int32_t number = 0;
  for (const std::string& line : GraphPseudocodeLines(graph.AlgorithmCode)) {
    // number goes up before it is compared, so the first line counts as 1, and it has to go up for
    // unmarked lines as well.
    const bool isMarked = std::find(marked.begin(), marked.end(), ++number) != marked.end();
    // Filled before the text is drawn, or the bar would cover it.
    if (isMarked) painter.fillRect(QRect(box.left(), y, box.width(), metrics.height()), QColor(0xFF, 0xF0, 0x9C));
    painter.setFont(Font(8, isMarked, true));
    const QString text = (isMarked ? QStringLiteral("» ") : QStringLiteral("  ")) + ToQString(line);
    painter.drawText(QPoint(box.left(), y + metrics.ascent()), metrics.elidedText(text, Qt::ElideRight, box.width()));
    y += metrics.height();
  }
}

// Draws one state on the current page of the painter. The pen, brush and font are set again before
// each part, because they carry over from the part and the page before.
void DrawPage(QPainter& painter, QRect page, TGraf& graph, GraphControls& controls, int32_t k, int32_t n) {
  painter.setPen(Qt::black);
  painter.setFont(Font(14, true));
  painter.drawText(QPoint(page.left(), page.top() + QFontMetrics(painter.font(), painter.device()).ascent()),
                   Title(graph, k, n));
  const QSize sheet(graph.Sheet.Image->Width(), graph.Sheet.Image->Height());
  // The shift and the clip are for the sheet alone; restore brings back page coordinates for
  // everything after it.
  painter.save();
  painter.translate(page.left(), kSheetTop);
  painter.setClipRect(QRect(QPoint(0, 0), sheet));
  PainterCanvas canvas(painter, sheet.width(), sheet.height());
  DrawGraphPicture(graph, canvas);
  painter.restore();
  painter.setPen(QColor(Qt::gray));
  painter.setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past its rectangle, so the size is cut by one to keep
  // the frame on the sheet's edge.
  painter.drawRect(QRect(QPoint(page.left(), kSheetTop), sheet).adjusted(0, 0, -1, -1));

  // Beside the sheet the containers; under it the pseudocode, then d and pi.
  const int right = page.left() + sheet.width() + kColumnGap;
  painter.setPen(Qt::black);
  painter.setFont(Font(9));
  DrawLines(painter,
            {ToQString(ui_text::kHandoutQueue).arg(ToQString(controls.QueueEdit().Text())),
             ToQString(ui_text::kHandoutStack).arg(Joined(controls.StackList())),
             ToQString(ui_text::kHandoutStack2).arg(Joined(controls.Stack2List()))},
            QRect(right, kSheetTop, page.right() - right, sheet.height()), false);
  // A sheet 350 high puts the lower half at 76 + 350 + 16 = 442.
  const int below = kSheetTop + sheet.height() + 16;
  const int codeWidth = page.width() / 2 - kColumnGap;
  DrawPseudocode(painter, graph, QRect(page.left(), below, codeWidth, page.bottom() - below));
  painter.setPen(Qt::black);
  painter.setFont(Font(8, false, true));
  const int rowsLeft = page.left() + codeWidth + kColumnGap;
  // Two equal columns with a gap between them share what the pseudocode leaves. On a page area
  // 1043 wide from 40, the code takes 521 - 24 = 497, the rows start at 561, and each column is
  // (1082 - 561 - 24) / 2 = 248.
  const int rowsWidth = (page.right() - rowsLeft - kColumnGap) / 2;
  // Drawn from the end, so a long run loses its oldest rows and keeps the latest.
  DrawLines(painter, Lines(controls.DList()), QRect(rowsLeft, below, rowsWidth, page.bottom() - below), true);
  DrawLines(painter, Lines(controls.PiList()),
            QRect(rowsLeft + rowsWidth + kColumnGap, below, rowsWidth, page.bottom() - below), true);
}

}  // namespace

QByteArray GraphHandoutPdf(TGraf& graph, GraphControls& controls) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  {
    // The inner block ends the painter and then the writer before bytes is returned; the PDF is
    // complete only after that.
    QPdfWriter pdf(&buffer);
    pdf.setCreator(ToQString(ui_text::kProgramName));
    pdf.setTitle(ToQString(ui_text::kProgramName));
    pdf.setResolution(kDpi);
    // Without page margins the writer's width and height are those of the whole paper, so kMargin
    // is the only border. Resolution and layout are set before the painter starts and before page
    // is measured from them.
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&pdf);
    const QRect page = QRect(QPoint(0, 0), QSize(pdf.width(), pdf.height())).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    ReplayRun(graph, [&](int32_t k, int32_t n) {
      // The painter has already begun the first page, so a new one for k = 0 would leave a blank
      // page in front.
      if (k > 0) pdf.newPage();
      DrawPage(painter, page, graph, controls, k, n);
    });
  }
  return bytes;
}

}  // namespace zendolo::ui
