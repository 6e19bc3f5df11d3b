#pragma once

#include <QWidget>

#include "draw/canvas.h"
#include "line_list_model.h"
#include "line_list_view.h"
#include "list_follower.h"
#include "platform.h"

namespace zendolo::ui {

/// The background of the result lists, in the windows and in the exports.
inline constexpr TColor kResultsBack = 0xAAFFD2;

/// The dialog that saves the result lists as a text file.
FileDialogKind ResultsDialog();

/// An animation window's result lists `d` and `pi`, each over its model, on
/// the results' background and kept on its newest row. The window places them.
class ResultLists final {
 public:
  explicit ResultLists(QWidget& parent);

  /// Shows what the last action wrote to the models.
  void Publish();

  LineListModel dModel;
  LineListModel piModel;
  LineListView d;
  LineListView pi;

 private:
  ListFollower dFollower_{d, dModel};
  ListFollower piFollower_{pi, piModel};
};

}  // namespace zendolo::ui
