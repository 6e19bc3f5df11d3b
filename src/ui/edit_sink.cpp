/*
 * Shows and reads Windows-1250 text in a line edit.
 */
#include "edit_sink.h"

#include "encoding.h"

namespace zendolo::ui {

std::string EditSink::Text() const { return FromQString(edit_.text()); }

void EditSink::SetText(std::string_view text) {
  const QString shown = ToQString(text);
  // Setting equal text would still move the cursor and clear the selection.
  if (edit_.text() != shown) edit_.setText(shown);
}

}  // namespace zendolo::ui
