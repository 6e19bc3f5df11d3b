#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <optional>

#include "platform.h"

namespace zendolo::ui::test_support {

/// Dialogs answered from a queue (a file name, or none for a cancel) and
/// errors recorded instead of shown, so no window blocks an offscreen run.
class ScriptedPlatform final : public Dialogs, public ErrorDisplay {
 public:
  void Answer(std::optional<std::filesystem::path> file) { answers.push_back(std::move(file)); }

  std::optional<std::filesystem::path> OpenFileName(QWidget*, const FileDialogKind& dialog) override {
    return Next(dialog);
  }
  std::optional<std::filesystem::path> SaveFileName(QWidget*, const FileDialogKind& dialog) override {
    return Next(dialog);
  }
  void ShowError(QWidget*, const QString& message) override { errors << message; }

  Platform AsPlatform() { return {*this, *this}; }

  std::deque<std::optional<std::filesystem::path>> answers;
  QStringList errors;
  QStringList filtersAsked;
  /// The folder each dialog was asked to start in, empty for its last one.
  QStringList foldersAsked;

 private:
  std::optional<std::filesystem::path> Next(const FileDialogKind& dialog) {
    filtersAsked << dialog.filter + QStringLiteral(" ") + dialog.defaultSuffix;
    foldersAsked << FromPath(dialog.folder);
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

}  // namespace zendolo::ui::test_support
