#pragma once

#include <QLineEdit>

#include "text/sinks.h"

namespace zendolo::ui {

/// An edit as the core's text display.
class EditSink final : public TextSink {
 public:
  explicit EditSink(QLineEdit& edit) : edit_(edit) {}
  std::string Text() const override;
  void SetText(std::string_view text) override;

 private:
  QLineEdit& edit_;
};

}  // namespace zendolo::ui
