/*
 * Adds the export items to the save menus of both windows and carries them out. A chosen item goes
 * through SaveAs, which asks for a file inside the window's guard and starts the export only when
 * one is named. The export then makes the file's whole content in memory before a safe writer
 * receives it. The two classes hold references to the window's state and their menu actions
 * capture this, so the window's state must outlive them and they must not be moved once AddTo has
 * run.
 */
#include "export_menu.h"

#include "export/tikz.h"
#include "encoding.h"
#include "export_handout.h"
#include "export_run.h"
#include "files/safe_file.h"
#include "image_file.h"
#include "window_style.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

const FileDialogKind kTikzDialog{ToQString(ui_text::kTikzFilter), QStringLiteral("tex")};
const FileDialogKind kAnimationDialog{ToQString(ui_text::kAnimationFilter), QStringLiteral("gif")};
const FileDialogKind kHandoutDialog{ToQString(ui_text::kHandoutFilter), QStringLiteral("pdf")};

/// Runs save with the file the dialog names, inside the window's guard.
void SaveAs(const ExportWindow& w, const FileDialogKind& dialog,
            const std::function<void(const std::filesystem::path&)>& save) {
  // The dialog and the work share one guarded call, so an error from either reaches the guard. A
  // cancelled dialog gives no file and ends the call without saving.
  w.guard.Run([&] {
    if (const auto file = w.dialogs.SaveFileName(&w.window, dialog)) save(*file);
  });
}

}  // namespace

GraphExports::GraphExports(ExportWindow window, TGraf& graph, GraphControls& controls, TColor rowsBackground)
    : window_(std::move(window)), graph_(graph), controls_(controls), rowsBackground_(rowsBackground) {}

void GraphExports::AddTo(QMenu& save) {
  AddAction(save, "GrfexportlsaTikZbe1", ToQString(ui_text::kTikzItem), [this] { Tikz(); });
  AddAction(save, "Futsmentseanimciknt1", ToQString(ui_text::kAnimationItem), [this] { Animation(); });
  // The item does nothing when clicked; its check mark is the setting, which Animation reads later
  // through withRows_. That pointer is null until here, but Animation is reached only through the
  // menu action added above.
  withRows_ = &AddAction(save, "dspisorokazanimciban1", ToQString(ui_text::kRowsInAnimationItem), [] {});
  withRows_->setCheckable(true);
  AddAction(save, "LpseknyomtatsaPDFbe1", ToQString(ui_text::kHandoutItem), [this] { Handout(); });
}

void GraphExports::Tikz() {
  SaveAs(window_, kTikzDialog, [this](const std::filesystem::path& file) { WriteFileSafely(file, TikzPicture(graph_)); });
}

void GraphExports::Animation() {
  SaveAs(window_, kAnimationDialog, [this](const std::filesystem::path& file) {
    const int delay = window_.delay();
    // Refers to the live lists and copies none of their lines: the replay rewrites them, so each
    // frame shows the rows of its own state.
    const RunRows rows{controls_.DList(), controls_.PiList(), rowsBackground_};
    // A null pointer asks for frames of the sheet alone.
    WriteBytesSafely(file, GraphRunGif(graph_, delay, withRows_->isChecked() ? &rows : nullptr));
  });
}

void GraphExports::Handout() {
  SaveAs(window_, kHandoutDialog,
         [this](const std::filesystem::path& file) { WriteBytesSafely(file, GraphHandoutPdf(graph_, controls_)); });
}

MatchingExports::MatchingExports(ExportWindow window, TIllesztes& state, const TRajzlap& sheet, const TRacs& grid)
    : window_(std::move(window)), state_(state), sheet_(sheet), grid_(grid) {}

void MatchingExports::AddTo(QMenu& save) {
  AddAction(save, "Futsmentseanimciknt1", ToQString(ui_text::kAnimationItem), [this] { Animation(); });
}

void MatchingExports::Animation() {
  SaveAs(window_, kAnimationDialog, [this](const std::filesystem::path& file) {
    // Read after the dialog has closed, and once, so the whole animation has one delay.
    const int delay = window_.delay();
    WriteBytesSafely(file, MatchingRunGif(state_, sheet_, grid_, delay));
  });
}

}  // namespace zendolo::ui
