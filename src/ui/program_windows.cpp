#include "program_windows.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QTimer>
#include <utility>

#include "files/examples.h"

namespace zendolo::ui {

ProgramWindows::BeforeTheMenuBar::BeforeTheMenuBar() {
  DeferredIconStyle::Install();
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}

ProgramWindows::ProgramWindows(Platform platform)
    : FoAblak([this] { ShowWindow(Form1()); }, [this] { ShowWindow(mintaillesztok()); }), platform_(platform) {}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::ShowMainWindow() { FoAblak.showMaximized(); }

template <class Window, class... Args>
Window& ProgramWindows::Make(std::unique_ptr<Window>& slot, Args&&... args) {
  slot = std::make_unique<Window>(std::forward<Args>(args)...);
  slot->setAttribute(Qt::WA_QuitOnClose, false);
  return *slot;
}

TForm2& ProgramWindows::Form2() {
  if (!help_) Make(help_).SetExampleOpener([this](const std::string& file) { OpenExample(file); });
  return *help_;
}

// The main window is maximised: the others open below its menu bar, which stays in reach.
TForm1& ProgramWindows::Form1() {
  if (!graph_) Make(graph_, platform_, Form2()).OpenBelow(*FoAblak.menuBar());
  return *graph_;
}

Tmintaillesztok& ProgramWindows::mintaillesztok() {
  if (!matching_) Make(matching_, platform_, Form2()).OpenBelow(*FoAblak.menuBar());
  return *matching_;
}

void ProgramWindows::Start(const std::optional<std::filesystem::path>& file) {
  ShowMainWindow();
  // From within the event loop, so that the windows are up behind a long
  // load or its message, and closing the main window then still ends the program.
  if (file) QTimer::singleShot(0, &FoAblak, [this, path = *file] { OpenGraphFile(path); });
}

void ProgramWindows::OpenGraphFile(const std::filesystem::path& file) {
  ShowWindow(Form1());
  Form1().OpenFile(file);
}

void ProgramWindows::OpenExample(const std::string& file) {
  if (const auto graph = GraphExampleIndex(file)) {
    ShowWindow(Form1());
    Form1().OpenExample(*graph);
  } else if (const auto matching = MatchingExampleIndex(file)) {
    ShowWindow(mintaillesztok());
    mintaillesztok().OpenExample(*matching);
  }
}

std::optional<std::filesystem::path> FileArgument(int argc, char* argv[]) {
  if (argc < 2) return std::nullopt;
  return std::filesystem::path(argv[1]);
}

}  // namespace zendolo::ui
