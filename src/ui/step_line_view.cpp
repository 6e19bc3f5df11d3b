#include "step_line_view.h"

#include <QAccessible>
#include <QStringList>

#include "encoding.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

StepLineView::StepLineView(QWidget& parent, QWidget& described) : label(&parent), described_(described) {
  label.setObjectName(QStringLiteral("mitortent"));
  // A name would stand in for the sentence itself: a screen reader reads a label's name instead of its text.
  label.setAccessibleDescription(ToQString(ui_text::kStepLineName));
  label.setWordWrap(true);
  label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
  label.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void StepLineView::Show(const std::string& line, const std::vector<std::string>& recent) {
  QStringList lines;
  for (const std::string& l : recent) lines << ToQString(l);
  const QString tip = lines.size() > 1 ? ToQString(ui_text::kRecentLinesCaption) + QLatin1Char('\n') +
                                             lines.join(QLatin1Char('\n'))
                                       : QString();
  if (label.toolTip() != tip) label.setToolTip(tip);
  const QString text = ToQString(line);
  if (text == label.text()) return;
  label.setText(text);
  described_.setAccessibleDescription(text);
  QAccessibleEvent changed(&described_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace zendolo::ui
