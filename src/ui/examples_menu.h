#pragma once

#include <QMenu>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace zendolo::ui {

/// Adds the "Példák" submenu to menu: one item for each title (Windows-1250),
/// in order, choosing which opens the example of that index.
void AddExamplesMenu(QMenu& menu, const std::vector<std::string_view>& titles,
                     std::function<void(std::size_t)> open);

/// An example file in the examples folder beside the running program.
std::filesystem::path ExamplePath(std::string_view file);

}  // namespace zendolo::ui
