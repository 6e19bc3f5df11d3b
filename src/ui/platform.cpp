#include "platform.h"

#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace zendolo::ui {

namespace {

std::optional<std::filesystem::path> RunFileDialog(QWidget* parent, const FileDialogSpec& wanted,
                                                   QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QtNameFilter(wanted.filter));
  dialog.setDefaultSuffix(wanted.defaultSuffix);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return ToPath(dialog.selectedFiles().constFirst());
}

}  // namespace

std::optional<std::filesystem::path> QtDialogs::OpenFileName(QWidget* parent,
                                                             const FileDialogSpec& dialog) {
  return RunFileDialog(parent, dialog, QFileDialog::AcceptOpen);
}

std::optional<std::filesystem::path> QtDialogs::SaveFileName(QWidget* parent,
                                                             const FileDialogSpec& dialog) {
  return RunFileDialog(parent, dialog, QFileDialog::AcceptSave);
}

void QtErrorDisplay::ShowError(QWidget* parent, const QString& message) {
  QMessageBox::critical(parent, QStringLiteral("Zendolo"), message);
}

QString QtNameFilter(const QString& filter) {
  const qsizetype bar = filter.indexOf(u'|');
  if (bar < 0) return filter;
  const QString description = filter.left(bar);
  const QString pattern = filter.mid(bar + 1);
  if (description.contains(QStringLiteral("(") + pattern + QStringLiteral(")"))) return description;
  return description + QStringLiteral(" (") + pattern + QStringLiteral(")");
}

std::filesystem::path ToPath(const QString& fileName) {
  const QByteArray bytes = QFile::encodeName(fileName);
  return std::filesystem::path(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace zendolo::ui
