/*
 * Refuses text with a character Windows-1250 cannot encode, testing one code point at a time and
 * stopping at the first failure.
 */
#include "cp1250_validator.h"

#include "text/cp1250.h"

namespace zendolo::ui {

QValidator::State Cp1250Validator::validate(QString& input, int&) const {
  const QString foreign = FirstForeignCharacter(input);
  if (foreign.isEmpty()) return Acceptable;
  if (onRefused_) onRefused_(foreign);
  return Invalid;
}

QString Cp1250Validator::FirstForeignCharacter(const QString& text) {
  // UCS-4 joins surrogate pairs, so such a character is reported whole.
  for (const char32_t c : text.toUcs4()) {
    unsigned char byte = 0;
    if (!cp1250::FromCodePoint(c, byte)) return QString::fromUcs4(&c, 1);
  }
  return {};
}

}  // namespace zendolo::ui
