#include <QApplication>

#include "platform.h"
#include "program_windows.h"
#include "qt_translation.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const zendolo::ui::QtTranslation qtTexts;
  zendolo::ui::QtDialogs dialogs;
  zendolo::ui::QtErrorDisplay errors;
  zendolo::ui::ProgramWindows windows({dialogs, errors});
  windows.Start(zendolo::ui::FileArgument(argc, argv));
  return app.exec();
}
