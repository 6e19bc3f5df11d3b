/*
 * Gives the windows' controls their common look and behaviour: fonts, places, colours, list boxes,
 * the delay box, menu items and the animation timer. The two list styles share ShowList and differ
 * in selection, and a stack also gets a fixed row height that ScaleStack later multiplies. Colours
 * are set on a copy of the widget's palette, so its other roles stay as they were.
 */
#include "window_style.h"

#include <QAction>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QPalette>

#include "designed_layout.h"
#include "encoding.h"
#include "qt_colour.h"
#include "text/convert.h"
#include "text/seged.h"

namespace zendolo::ui {

namespace {

constexpr int kStackRowHeight = 20;

/// What every list box shares: its lines, no editing, no eliding, its colour.
void ShowList(QAbstractItemView& view, LineListModel& model, TColor background) {
  view.setModel(&model);
  view.setTextElideMode(Qt::ElideNone);
  view.setEditTriggers(QAbstractItemView::NoEditTriggers);
  SetBaseColour(view, background);
}

}  // namespace

QFont WindowFont(int points, bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

void Place(QWidget& widget, const char* objectName, QRect place) {
  widget.setObjectName(QString::fromLatin1(objectName));
  // The place is recorded as designed, before a zero size is replaced by the natural one.
  DesignedLayout::Record(widget, place);
  if (place.width() <= 0 || place.height() <= 0) {
    widget.adjustSize();
    widget.move(place.topLeft());
  } else {
    widget.setGeometry(place);
  }
}

void SetTextColour(QWidget& widget, TColor colour) {
  QPalette palette = widget.palette();
  // Labels draw their text with WindowText and push buttons with ButtonText; setting both lets one
  // call serve either kind.
  palette.setColor(QPalette::WindowText, ToQColor(colour));
  palette.setColor(QPalette::ButtonText, ToQColor(colour));
  widget.setPalette(palette);
}

void SetBaseColour(QWidget& widget, TColor colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::Base, ToQColor(colour));
  widget.setPalette(palette);
}

void ShowLines(LineListView& view, LineListModel& model, TColor background) {
  ShowList(view, model, background);
  view.setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void ShowStack(QListView& view, LineListModel& model, TColor background) {
  ShowList(view, model, background);
  view.setUniformItemSizes(true);
  view.setSelectionMode(QAbstractItemView::SingleSelection);
  view.setFont(WindowFont(12, true));
  model.SetRowHeight(kStackRowHeight);
  view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void ScaleStack(QListView& view, LineListModel& model, double scale) {
  // A scale of 1.25 gives rows of 25 pixels. The scale applies to the designed height and not to
  // the current one, so repeated calls do not add up.
  model.SetRowHeight(qRound(kStackRowHeight * scale));
  // The rows keep the height they were laid out with until the view lays them out again.
  view.reset();
}

QSettings ProgramSettings() { return QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")); }

void ShowDelays(QComboBox& combo) {
  combo.setEditable(true);
  combo.setInsertPolicy(QComboBox::NoInsert);
  combo.setCompleter(nullptr);
  for (const std::string_view delay : kDelayItems) combo.addItem(ToQString(delay));
  // Setting the index to -1 also clears the edit text, so the default delay has to be put in
  // afterwards.
  combo.setCurrentIndex(-1);
  combo.setEditText(QString::number(kDefaultDelay));
}

QAction& AddAction(QMenu& menu, const char* objectName, const QString& text,
                   std::function<void()> handler) {
  QAction* action = menu.addAction(text);
  action->setObjectName(QString::fromLatin1(objectName));
  // With menu as the context object, the connection ends when the menu is destroyed.
  QObject::connect(action, &QAction::triggered, &menu, [handler = std::move(handler)] { handler(); });
  return *action;
}

void SetTimerDelay(QTimer& timer, int milliseconds) {
  if (milliseconds > 0) {
    // Starting a timer that already runs restarts it, so the wait for the next tick begins again
    // with the new interval.
    timer.start(milliseconds);
  } else {
    timer.stop();
  }
}

QString HelpPagePath(const char* relativePath) {
  const QByteArray program = QCoreApplication::applicationFilePath().toUtf8();
  const std::string folder = TSeged::FolderOf(std::string_view(program.constData(), static_cast<std::size_t>(program.size())));
  // Nothing is put between the two parts, so the separator has to come from the folder or from
  // relativePath.
  return QString::fromUtf8(folder.data(), static_cast<qsizetype>(folder.size())) +
         QString::fromLatin1(relativePath);
}

}  // namespace zendolo::ui
