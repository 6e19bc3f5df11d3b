#pragma once

#include <QTranslator>

namespace zendolo::ui {

/// Qt's own texts (the buttons of the standard dialogs, the file dialog) in
/// Hungarian while this lives. Without Qt's Hungarian translation on the
/// machine they stay as Qt has them, and nothing is said.
class QtTranslation {
 public:
  QtTranslation();
  ~QtTranslation();
  QtTranslation(const QtTranslation&) = delete;
  QtTranslation& operator=(const QtTranslation&) = delete;

  /// Whether the translation was found and is in use.
  bool Loaded() const { return loaded_; }

 private:
  QTranslator translator_;
  bool loaded_ = false;
};

}  // namespace zendolo::ui
