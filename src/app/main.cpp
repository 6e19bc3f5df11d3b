/*
 * Creates Qt's application object before the program, then runs the event loop.
 */
#include <QApplication>

#include "program.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const zendolo::ui::Program program(zendolo::ui::FileArgument(argc, argv));
  return app.exec();
}
