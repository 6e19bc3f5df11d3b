#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <string_view>

#include "platform.h"

class QWidget;

namespace zendolo::ui {

/// Runs a window's handlers: an exception that leaves one stops the action
/// there and is shown, and the window repaints whatever the action changed.
/// Nothing reaches Qt's event loop. This is the user interface's only catch.
class Guard {
 public:
  Guard(ErrorDisplay& errors, QWidget* owner, std::function<void()> repaint)
      : errors_(errors), owner_(owner), repaint_(std::move(repaint)) {}

  template <class Action>
  void Run(Action&& action) {
    try {
      action();
    } catch (...) {
      Show(std::current_exception());
    }
    repaint_();
  }

  /// True while an error is on screen; timer ticks wait for it to be closed
  /// rather than raise the same error again behind it.
  bool ShowingError() const { return showing_; }

 private:
  void Show(std::exception_ptr error);

  ErrorDisplay& errors_;
  QWidget* owner_;
  std::function<void()> repaint_;
  bool showing_ = false;
};

/// A core message for the screen: every byte kept, control bytes shown as
/// their visible symbols so a NUL does not cut the text short.
QString VisibleMessage(std::string_view bytes);

}  // namespace zendolo::ui
