/*
 * Provides the file dialogs and the error box on top of Qt, and converts between Qt's file names
 * and filesystem paths. Opening and saving share RunFileDialog, which differs only in the accept
 * mode: it picks a start folder, runs the dialog, and stores the chosen file's folder in the
 * settings, where StartFolder finds it next time.
 */
#include "platform.h"

#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include "encoding.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

// These two names decide where the settings are stored; with other names the remembered folders
// would no longer be found.
QSettings Settings() { return QSettings(QStringLiteral("Zendolo"), QStringLiteral("Zendolo")); }

// The suffix "txt" gives "dialogs/folder.txt", so all dialogs with the same extension share one
// folder.
QString LastFolderKey(const FileDialogKind& dialog) {
  return QStringLiteral("dialogs/folder.") + dialog.defaultSuffix;
}

QString StartFolder(const FileDialogKind& dialog) {
  const QString own = FromPath(dialog.folder);
  if (!own.isEmpty() && QFileInfo(own).isDir()) return own;
  const QString last = Settings().value(LastFolderKey(dialog)).toString();
  // An empty result makes RunFileDialog set no directory, which leaves the choice to QFileDialog.
  return !last.isEmpty() && QFileInfo(last).isDir() ? last : QString();
}

void RememberFolder(const FileDialogKind& dialog, const QString& chosen) {
  Settings().setValue(LastFolderKey(dialog), QFileInfo(chosen).absolutePath());
}

std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, const FileDialogKind& wanted,
                                                   QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QtNameFilter(wanted.filter));
  dialog.setDefaultSuffix(wanted.defaultSuffix);
  if (const QString folder = StartFolder(wanted); !folder.isEmpty()) dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().constFirst();
  // Reached only after a file was accepted, so cancelling keeps the folder remembered before.
  RememberFolder(wanted, chosen);
  return ToPath(chosen);
}

}  // namespace

std::optional<std::filesystem::path> QtDialogs::OpenFileName(QWidget* parent,
                                                             const FileDialogKind& dialog) {
  return RunFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> QtDialogs::SaveFileName(QWidget* parent,
                                                             const FileDialogKind& dialog) {
  return RunFileDialog(parent, dialog, QFileDialog::AcceptSave);
}

void QtErrorDisplay::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, ToQString(ui_text::kProgramName), message);
}

// "Text|*.txt" becomes "Text (*.txt)". "Text (*.txt)|*.txt" gives the same, as the pattern is not
// added twice. Without a bar the filter is returned unchanged.
QString QtNameFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(u'|');
  if (bar < 0) return filter;
  const QString description = filter.left(bar);
  const QString pattern = filter.mid(bar + 1);
  if (description.contains(QStringLiteral("(") + pattern + QStringLiteral(")"))) return description;
  return description + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

QString FromPath(const std::filesystem::path& file) {
  // This relies on a system whose native path is a string of bytes; the reference would not bind
  // to a wide one.
  const std::string& bytes = file.native();
  return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::filesystem::path ToPath(const QString& fileName) {
  const QByteArray bytes = QFile::encodeName(fileName);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zendolo::ui
