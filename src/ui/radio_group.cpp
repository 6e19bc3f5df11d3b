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
    if (checked && handler_) handler_(id);
  });
}

void RadioGroup::SetIndex(int i) {
  if (i >= 0 && i < static_cast<int>(items_.size())) Item(i).setChecked(true);
}

void RadioGroup::resizeEvent(QResizeEvent* event) {
  QGroupBox::resizeEvent(event);
  const int top = QFontMetrics(font()).height() + 2;
  const int rows = static_cast<int>(items_.size());
  const int rowHeight = rows > 0 ? (height() - top - 4) / rows : 0;
  for (int k = 0; k < rows; ++k) {
    Item(k).setGeometry(8, top + k * rowHeight, width() - 12, rowHeight);
  }
}

}  // namespace zendolo::ui
