#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Zendolo");
  window.resize(700, 450);
  window.show();
  return app.exec();
}
