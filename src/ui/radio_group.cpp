/*
 * Numbers radio buttons from 0, lays them out by hand in equal rows and passes on selections from
 * the button group.
 */
#include "radio_group.h"

#include <QFontMetrics>

namespace zendolo::ui {

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), group_(this) {
  for (const QString& text : items) {
    auto& button = *items_.emplace_back(std::make_unique<QRadioButton>(text, this));
    group_.addButton(&button, static_cast<int>(items_.size()) - 1);
  }
  connect(&group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    // A change of selection toggles two buttons, the old one off and the new one on; testing
    // checked runs the handler once.
    if (checked && handler_) handler_(id);
  });
}

void RadioGroup::SetIndex(int i) {
  if (i >= 0 && i < static_cast<int>(items_.size())) Item(i).setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  const int textHeight = QFontMetrics(font()).height();
  if (designedTextHeight_ == 0) designedTextHeight_ = textHeight;
  // Designed at text height 16 and now at 24, a margin of 8 becomes 12.
  const auto margin = [&](int designed) { return designed * textHeight / designedTextHeight_; };
  const int top = textHeight + margin(2);
  const int rows = static_cast<int>(items_.size());
  const int rowHeight = rows > 0 ? (height() - top - margin(4)) / rows : 0;
  for (int k = 0; k < rows; ++k) {
    Item(k).setGeometry(margin(8), top + k * rowHeight, width() - margin(12), rowHeight);
  }
}

}  // namespace zendolo::ui
