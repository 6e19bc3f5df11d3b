// Time from starting a process to its first painted window: the program's own
// start-up beside an empty Qt Widgets program and beside one that shows a single
// word, in turns within one run. It runs itself once per start, as "--empty",
// "--word" or "--program", and prints the README's figures for the platform in
// QT_QPA_PLATFORM (offscreen unless set).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "program.h"

extern char** environ;

namespace {

/// Ends the process once the first window has been painted and put on
/// screen, telling the starting process on standard output.
class FirstPaint final : public QObject {
 public:
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && target->isWidgetType()) {
      seen_ = true;
      QTimer::singleShot(0, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return false;
  }

 private:
  bool seen_ = false;
};

/// Runs a program made by start, once the application object exists, until
/// its first window has been painted.
template <class Start>
int UntilFirstPaint(int argc, char** argv, Start start) {
  QApplication app(argc, argv);
  FirstPaint paint;
  app.installEventFilter(&paint);
  const auto started = start();
  return app.exec();
}

/// A maximised window of one kind, shown.
template <class Window, class... Args>
std::unique_ptr<Window> Shown(Args&&... args) {
  auto window = std::make_unique<Window>(std::forward<Args>(args)...);
  window->showMaximized();
  return window;
}

/// Starts this program with one argument and returns the seconds until it
/// says it has painted; negative when it failed.
double TimeToFirstPaint(const char* self, const char* kind) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string selfArg = self;
  std::string kindArg = kind;
  char* const args[] = {selfArg.data(), kindArg.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return -1;
  }
  char line[16] = {};
  const ssize_t got = read(out[0], line, sizeof line - 1);
  const auto painted = std::chrono::steady_clock::now();
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (got <= 0 || std::strncmp(line, "painted", 7) != 0) return -1;
  return std::chrono::duration<double>(painted - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc > 1 ? argv[1] : "";
  if (kind == "--empty") return UntilFirstPaint(argc, argv, [] { return Shown<QWidget>(); });
  // What any window that shows text pays, its fonts looked up and the word
  // laid out, on a platform that does that only then.
  if (kind == "--word") return UntilFirstPaint(argc, argv, [] { return Shown<QLabel>(QStringLiteral("Témakörök")); });
  if (kind == "--program") return UntilFirstPaint(argc, argv, [] { return std::make_unique<zendolo::ui::Program>(std::nullopt); });
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  char path[4096] = {};
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return 1;
  constexpr int kTurns = 21;
  std::vector<double> empty;
  std::vector<double> word;
  std::vector<double> program;
  TimeToFirstPaint(path, "--program");  // the files read from disk once, for all three
  for (int k = 0; k < kTurns; ++k) {
    empty.push_back(TimeToFirstPaint(path, "--empty"));
    word.push_back(TimeToFirstPaint(path, "--word"));
    program.push_back(TimeToFirstPaint(path, "--program"));
    if (empty.back() < 0 || word.back() < 0 || program.back() < 0) {
      std::fputs("a start did not paint its window\n", stderr);
      return 1;
    }
  }
  const double e = Median(empty);
  const double w = Median(word);
  const double p = Median(program);
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  std::printf("\n## Start-up on %s (medians of %d turns)\n\n| Measure | Value | Aim |\n|---|---|---|\n",
              platform.constData(), kTurns);
  std::printf("| Start to the first painted window, %s: the program / an empty Qt Widgets program | %.1f ms / %.1f ms = %.2f | <= 1.2 |\n",
              platform.constData(), p * 1e3, e * 1e3, p / e);
  std::printf("| Start to the first painted window, %s: the program / a window of one word | %.1f ms / %.1f ms = %.2f | |\n",
              platform.constData(), p * 1e3, w * 1e3, p / w);
  return 0;
}
