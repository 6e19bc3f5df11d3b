#include <QApplication>

#include "graph_window.h"
#include "help_window.h"
#include "platform.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  zendolo::ui::QtDialogs dialogs;
  zendolo::ui::QtErrorDisplay errors;
  zendolo::ui::TForm2 help;
  zendolo::ui::TForm1 graphWindow({dialogs, errors}, help);
  graphWindow.show();
  return app.exec();
}
