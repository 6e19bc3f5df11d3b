#pragma once

#include <filesystem>

#include "graph/grafalap.h"

class QWidget;

namespace zendolo::ui {

/// Loads a .grf file into graph on a worker thread while the event loop runs
/// on, so every window keeps repainting. Input waits for the first half
/// second; a load that takes longer shows a window-modal progress dialog over
/// owner, and its "Mégse" stops the load. Returns false when the load was
/// stopped (graph is then to be dropped); the load's own error is raised
/// here, on the caller's thread.
bool LoadGraphFile(QWidget* owner, const std::filesystem::path& file, bool unweighted, TGrafAlap& graph);

}  // namespace zendolo::ui
