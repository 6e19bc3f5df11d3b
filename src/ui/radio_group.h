#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <vector>

namespace zendolo::ui {

/// A captioned group of radio buttons whose handler runs on every change of
/// the selected item, whether the user or the program made it; selecting the
/// item that is already selected runs nothing.
class RadioGroup final : public QGroupBox {
  Q_OBJECT

 public:
  RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);

  /// Selects item i (from 0), running the handler when the selection changes.
  void SetIndex(int i);
  /// The selected item, or -1 when none is.
  int Index() const { return group_.checkedId(); }
  void OnChanged(std::function<void(int)> handler) { handler_ = std::move(handler); }
  QRadioButton& Item(int i) { return *items_.at(static_cast<std::size_t>(i)); }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  QButtonGroup group_;
  std::vector<std::unique_ptr<QRadioButton>> items_;
  std::function<void(int)> handler_;
  /// The caption's height as first laid out: the margins grow and shrink with the font.
  int designedTextHeight_ = 0;
};

}  // namespace zendolo::ui
