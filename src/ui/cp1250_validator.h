#pragma once

#include <QString>
#include <QValidator>
#include <functional>

namespace zendolo::ui {

/// Lets into an edit only text that Windows-1250 can hold, so what the core
/// reads is what the student typed; typed or pasted text with any other
/// character is refused whole, the edit keeps its text and the refused
/// character is reported.
class Cp1250Validator final : public QValidator {
  Q_OBJECT

 public:
  using RefusedHandler = std::function<void(const QString& character)>;

  Cp1250Validator(RefusedHandler onRefused, QObject* parent)
      : QValidator(parent), onRefused_(std::move(onRefused)) {}

  State validate(QString& input, int& pos) const override;

  /// The first character of text that Windows-1250 lacks, or an empty text.
  static QString FirstForeignCharacter(const QString& text);

 private:
  RefusedHandler onRefused_;
};

}  // namespace zendolo::ui
