#include "scaled_content.h"

#include <QEvent>
#include <QLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cmath>

#include "tool_placement.h"
#include "window_style.h"

namespace zendolo::ui {

namespace {

/// The scales Ctrl++ and Ctrl+- step through.
constexpr std::array<double, 13> kSteps{0.5, 0.67, 0.75, 0.8, 0.9, 1.0, 1.1, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};
/// Scales this close are one.
constexpr double kSameScale = 0.001;

double Bounded(double scale, double smallest = ScaledContent::kMinScale) {
  if (!std::isfinite(scale)) return 1.0;
  return std::clamp(scale, smallest, ScaledContent::kMaxScale);
}

void Keys(QShortcut& shortcut, std::initializer_list<QKeySequence> keys, std::function<void()> action) {
  shortcut.setKeys(QList<QKeySequence>(keys));
  QObject::connect(&shortcut, &QShortcut::activated, shortcut.parent(), std::move(action));
}

}  // namespace

ScaledContent::ScaledContent(QMainWindow& window)
    : QScrollArea(&window),
      window_(window),
      zoomIn_(&window),
      zoomOut_(&window),
      actualSize_(&window),
      fullScreen_(&window) {
  setObjectName(QStringLiteral("tartalom"));
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::NoFocus);
  Keys(zoomIn_, {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
       [this] { ZoomIn(); });
  Keys(zoomOut_, {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, [this] { ZoomOut(); });
  Keys(actualSize_, {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { SetScale(1.0); });
  Keys(fullScreen_, {QKeySequence(Qt::Key_F11)},
       [this] { window_.setWindowState(window_.windowState() ^ Qt::WindowFullScreen); });
  window.installEventFilter(this);
}

ScaledContent::~ScaledContent() {
  if (QWidget* content = widget()) {
    // The controls outlive this style, and the content is a member of its window, not the scroll area's to delete.
    content->setStyle(nullptr);
    for (QWidget* control : content->findChildren<QWidget*>()) {
      if (control->style() == &style_) control->setStyle(nullptr);
    }
    takeWidget();
  }
}

void ScaledContent::Hold(QWidget& content, std::function<void(double)> rescaled) {
  layout_.emplace(content);
  design_ = layout_->Extent();
  rescaled_ = std::move(rescaled);
  content.resize(design_);
  content.setStyle(&style_);
  for (QWidget* control : content.findChildren<QWidget*>()) control->setStyle(&style_);
  setWidget(&content);
  window_.setCentralWidget(this);
}

void ScaledContent::SetScale(double scale) {
  Apply(Bounded(scale));
  // Only a scale set by hand is the window's own: one fitted to a small screen must not follow it to a big one.
  if (opened_ && NormalSize()) {
    ProgramSettings().setValue(SettingsKey(), scale_);
    FitWindow(Area());
  }
}

void ScaledContent::ZoomIn() {
  const auto next = std::find_if(kSteps.begin(), kSteps.end(), [this](double s) { return s > scale_ + kSameScale; });
  SetScale(next != kSteps.end() ? *next : kMaxScale);
}

void ScaledContent::ZoomOut() {
  const auto next =
      std::find_if(kSteps.rbegin(), kSteps.rend(), [this](double s) { return s < scale_ - kSameScale; });
  if (next != kSteps.rend()) SetScale(*next);
}

void ScaledContent::resizeEvent(QResizeEvent* event) {
  QScrollArea::resizeEvent(event);
  ShowScrollBars();
  // Sizes it gives itself are followed where they are given.
  if (!opened_ || adjusting_) return;
  if (!NormalSize()) {
    leftNormal_ = true;
    Apply(Fit(size()));
  } else if (size() == normalSize_) {
    // Back from maximised or full screen: the scale it had.
    if (leftNormal_) Apply(normalScale_);
    leftNormal_ = false;
  } else {
    leftNormal_ = false;
    Apply(Fit(size()));
    KeepNormal();
  }
}

bool ScaledContent::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &window_) {
    if (event->type() == QEvent::Show && !opened_) Open();
  }
  return QScrollArea::eventFilter(watched, event);
}

void ScaledContent::Framed() {
  if (FrameMargins(window_).isNull()) {
    // Qt tells no event when the frame arrives: look again for a while; without a window manager it never comes.
    if (++framedChecks_ < kFramedChecks) QTimer::singleShot(kFramedCheckMs, this, [this] { Framed(); });
    return;
  }
  unframed_ = false;
  // The window manager's frame came after the window was fitted: fit it again with the frame counted.
  if (NormalSize() && !Area().contains(window_.geometry())) FitWindow(Area());
}

void ScaledContent::Open() {
  const QScopedValueRollback adjusting(adjusting_, true);
  opened_ = true;
  // On a screen of more pixels than the window counts the drawing is made for them, also at scale 1.
  if (window_.devicePixelRatioF() != 1.0 && rescaled_) rescaled_(scale_);
  if (!NormalSize()) {
    Apply(Fit(size()));
    return;
  }
  const QRect area = Area();
  const double kept = Bounded(ProgramSettings().value(SettingsKey(), 1.0).toDouble());
  Apply(std::min(kept, Fit(area.size() - Chrome())));
  FitWindow(area);
}

void ScaledContent::Apply(double scale) {
  const QScopedValueRollback adjusting(adjusting_, true);
  if (layout_ && std::abs(scale - scale_) >= kSameScale) {
    scale_ = scale;
    style_.SetScale(scale);
    layout_->Apply(scale);
    widget()->resize(ContentSize(scale));
    if (rescaled_) rescaled_(scale);
  }
  ShowScrollBars();
}

double ScaledContent::Fit(QSize room) const {
  if (design_.isEmpty()) return 1.0;
  return Bounded(std::min(static_cast<double>(room.width()) / design_.width(),
                          static_cast<double>(room.height()) / design_.height()),
                 kMinFitScale);
}

QSize ScaledContent::ContentSize(double scale) const {
  return {qRound(design_.width() * scale), qRound(design_.height() * scale)};
}

QSize ScaledContent::Chrome() const {
  if (window_.layout()) window_.layout()->activate();
  return window_.size() - size();
}

QRect ScaledContent::Area() const {
  QRect area = ScreenAreaOf(bar_ && bar_->isVisible() ? *bar_->window() : window_);
  if (bar_ && bar_->isVisible()) {
    area.setTop(std::max(area.top(), bar_->mapToGlobal(QPoint(0, bar_->height())).y()));
  }
  // The frame is the window manager's; the window itself is what lies inside it.
  return area.marginsRemoved(FrameMargins(window_));
}

void ScaledContent::FitWindow(const QRect& area) {
  const QScopedValueRollback adjusting(adjusting_, true);
  const QSize chrome = Chrome();
  const QSize size = (ContentSize(scale_) + chrome).boundedTo(area.size());
  normalSize_ = size - chrome;
  normalScale_ = scale_;
  const QMargins frame = FrameMargins(window_);
  if (frame.isNull() && !unframed_ && window_.isVisible()) {
    unframed_ = true;
    framedChecks_ = 0;
    QTimer::singleShot(kFramedCheckMs, this, [this] { Framed(); });
  }
  // Placed by its frame, so a title bar the window manager adds later lies inside the area, not over the bar above it.
  const QRect room = area.marginsAdded(frame);
  QRect placed(window_.testAttribute(Qt::WA_Moved) ? window_.frameGeometry().topLeft() : room.topLeft(),
               size.grownBy(frame));
  placed.moveLeft(std::clamp(placed.left(), room.left(), room.right() - placed.width() + 1));
  placed.moveTop(std::clamp(placed.top(), room.top(), room.bottom() - placed.height() + 1));
  SetFrame(window_, placed);
}

void ScaledContent::ShowScrollBars() {
  if (!widget()) return;
  // Decided here from the room without bars: a bar once shown would otherwise
  // take the room that made it needed, and stay when the content fits exactly.
  const QSize room = contentsRect().size();
  const QSize content = widget()->size();
  const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
  bool across = content.width() > room.width();
  const bool down = content.height() > room.height() || (across && content.height() > room.height() - bar);
  across = across || (down && content.width() > room.width() - bar);
  setHorizontalScrollBarPolicy(across ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(down ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void ScaledContent::KeepNormal() {
  normalSize_ = size();
  normalScale_ = scale_;
}

bool ScaledContent::NormalSize() const {
  return !(window_.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
}

QString ScaledContent::SettingsKey() const { return window_.objectName() + QStringLiteral("/scale"); }

}  // namespace zendolo::ui
