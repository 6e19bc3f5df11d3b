#include "result_lists.h"

#include "window_style.h"

namespace zendolo::ui {

ResultLists::ResultLists(QWidget& parent) : d(&parent), pi(&parent) {
  ShowLines(d, dModel, kResultsBack);
  ShowLines(pi, piModel, kResultsBack);
}

void ResultLists::Publish() {
  dModel.Publish();
  piModel.Publish();
}

}  // namespace zendolo::ui
