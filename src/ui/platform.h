#pragma once

#include <QString>
#include <filesystem>
#include <optional>

class QWidget;

namespace zendolo::ui {

/// What a file dialog shows: a filter in the "description|pattern" form the
/// windows declare, the extension added to a name typed without one, and the
/// folder to start in. Without a folder (or when it is gone) the dialog starts
/// in the one last used for files of its extension.
struct FileDialogKind {
  QString filter;
  QString defaultSuffix;
  std::filesystem::path folder = {};
};

/// The file dialogs, behind an interface so tests can answer them.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  /// The chosen file, or none when the dialog was cancelled. The name of a
  /// file that does not exist is returned too.
  virtual std::optional<std::filesystem::path> OpenFileName(QWidget* parent,
                                                            const FileDialogKind& dialog) = 0;
  /// The chosen file, or none when cancelled; replacing an existing file is
  /// confirmed by the dialog first.
  virtual std::optional<std::filesystem::path> SaveFileName(QWidget* parent,
                                                            const FileDialogKind& dialog) = 0;
};

/// Where an error that stopped a user action is shown.
class ErrorDisplay {
 public:
  virtual ~ErrorDisplay() = default;
  virtual void ShowError(QWidget* parent, const QString& message) = 0;
};

/// The platform services a window uses.
struct Platform {
  Dialogs& dialogs;
  ErrorDisplay& errors;
};

/// QFileDialog, with the platform's own overwrite confirmation. The folder of
/// each chosen file is kept in the settings for the next dialog of its kind.
class QtDialogs final : public Dialogs {
 public:
  std::optional<std::filesystem::path> OpenFileName(QWidget* parent,
                                                    const FileDialogKind& dialog) override;
  std::optional<std::filesystem::path> SaveFileName(QWidget* parent,
                                                    const FileDialogKind& dialog) override;
};

/// A modal message box.
class QtErrorDisplay final : public ErrorDisplay {
 public:
  void ShowError(QWidget* parent, const QString& message) override;
};

/// "description|pattern" as Qt's "description (pattern)".
QString QtNameFilter(const QString& filter);

/// A file name from a dialog as a path of this system, and back.
std::filesystem::path ToPath(const QString& fileName);
QString FromPath(const std::filesystem::path& file);

}  // namespace zendolo::ui
