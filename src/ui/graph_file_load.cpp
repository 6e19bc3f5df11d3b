#include "graph_file_load.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "encoding.h"
#include "text/sinks.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

/// How long a load runs before its progress dialog shows.
constexpr int kQuietMs = 500;
constexpr int kPollMs = 50;
/// The dialog's bar counts thousandths of the work.
constexpr int kSteps = 1000;

/// What the worker and the user-interface thread share while a load runs.
struct LoadState {
  std::atomic<int> done{0};
  std::atomic<bool> stop{false};
  std::atomic<bool> finished{false};
};

/// Shows the progress of the load until it finishes; false when the dialog
/// was cancelled or the event loop was ended from elsewhere first.
bool ShowProgress(QWidget* owner, const std::filesystem::path& file, const LoadState& state, QEventLoop& loop) {
  const QString name = QFileInfo(QFile::decodeName(file.c_str())).fileName();
  QProgressDialog dialog(ToQString(ui_text::kOpeningFile).arg(name), ToQString(ui_text::kCancel), 0, kSteps, owner);
  dialog.setObjectName(QStringLiteral("MegnyitasFolyamat"));
  dialog.setWindowTitle(ToQString(ui_text::kOpeningTitle));
  dialog.setWindowModality(Qt::WindowModal);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  dialog.setMinimumDuration(0);
  bool cancelled = false;
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&cancelled, &loop] {
    cancelled = true;
    loop.quit();
  });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&dialog, &state] { dialog.setValue(state.done.load()); });
  poll.start(kPollMs);
  dialog.setValue(state.done.load());
  dialog.show();
  loop.exec();
  return !cancelled && state.finished.load();
}

}  // namespace

bool LoadGraphFile(QWidget* owner, const std::filesystem::path& file, bool unweighted, TGrafAlap& graph) {
  LoadState state;
  std::exception_ptr error;
  bool loaded = false;
  bool stopped = false;
  QEventLoop loop;
  {
    const std::jthread worker([&] {
      try {
        MemoryLineSink pending;
        loaded = graph.LoadFromFile(file, unweighted, pending, [&state](double done) {
          state.done.store(static_cast<int>(done * kSteps));
          return !state.stop.load();
        });
      } catch (...) {
        error = std::current_exception();
      }
      state.finished.store(true);
      QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &loop, &QEventLoop::quit);
    quiet.start(kQuietMs);
    // Clicks and keys wait until the dialog is up, and then go to it.
    if (!state.finished.load()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!state.finished.load()) stopped = !ShowProgress(owner, file, state, loop);
    state.stop.store(stopped);
  }
  if (stopped) return false;
  if (error) std::rethrow_exception(error);
  return loaded;
}

}  // namespace zendolo::ui
