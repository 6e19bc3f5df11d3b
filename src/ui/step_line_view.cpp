#include "step_line_view.h"

#include <QStringList>

#include "encoding.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

StepLineView::StepLineView(QWidget& parent) : label(&parent) {
  // A name would stand in for the sentence itself: a screen reader reads a label's name instead of its text.
  label.setAccessibleDescription(ToQString(ui_text::kStepLineName));
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void StepLineView::Show(const std::string& line, const std::vector<std::string>& recent) {
  QStringList lines;
  for (const std::string& l : recent) lines << ToQString(l);
  // Also the line itself, which a small window may show only in part.
  const QString tip = lines.isEmpty() ? QString()
                                      : ToQString(ui_text::kRecentLinesCaption) + QLatin1Char('\n') +
                                            lines.join(QLatin1Char('\n'));
  if (label.toolTip() != tip) label.setToolTip(tip);
  const QString text = ToQString(line);
  if (text == label.text()) return;
  label.setText(text);
  // Qt announces the new description to a screen reader (DescriptionChanged).
  if (drawing_) drawing_->setAccessibleDescription(text);
}

}  // namespace zendolo::ui
