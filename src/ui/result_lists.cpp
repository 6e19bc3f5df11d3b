/*
 * Sets up two list views over their models with a shared background, and publishes both models in
 * one call.
 */
#include "result_lists.h"

#include "encoding.h"
#include "text/ui_texts.h"
#include "window_style.h"

namespace zendolo::ui {

FileDialogKind ResultsDialog() { return {ToQString(ui_text::kResultsFilter), QStringLiteral("txt")}; }

ResultLists::ResultLists(QWidget& parent) : d(&parent), pi(&parent) {
  ShowLines(d, dModel, kResultsBack);
  ShowLines(pi, piModel, kResultsBack);
}

void ResultLists::Publish() {
  dModel.Publish();
  piModel.Publish();
}

}  // namespace zendolo::ui
