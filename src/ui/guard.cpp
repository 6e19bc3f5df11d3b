/*
 * Turns the exception caught by Guard::Run into a message and shows it, with showing_ set for as
 * long as the display call lasts.
 */
#include "guard.h"

#include "encoding.h"
#include "text/errors.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

QString VisibleMessage(std::string_view bytes) {
  QString text = ToQString(bytes);
  for (QChar& c : text) {
    // A tab, 0x09, becomes U+2409; DEL lies outside that range and has its own symbol.
    if (c.unicode() < 0x20) c = QChar(char16_t(0x2400 + c.unicode()));
    else if (c.unicode() == 0x7F) c = QChar(char16_t(0x2421));
  }
  return text;
}

void Guard::Show(std::exception_ptr error) {
  QString message;
  try {
    std::rethrow_exception(error);
  } catch (const Error& e) {
    message = VisibleMessage(e.Message());
  } catch (const std::exception& e) {
    message = QString::fromLocal8Bit(e.what());
  } catch (...) {
    message = ToQString(ui_text::kUnknownError);
  }
  showing_ = true;
  errors_.ShowError(owner_, message);
  showing_ = false;
}

}  // namespace zendolo::ui
