/*
 * Fills a submenu from a list of titles and turns an example's file name into a path.
 */
#include "examples_menu.h"

#include <string>

#include "encoding.h"
#include "files/examples.h"
#include "platform.h"
#include "window_style.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

void AddExamplesMenu(QMenu& menu, const std::vector<std::string_view>& titles,
                     std::function<void(std::size_t)> open) {
  QMenu* examples = menu.addMenu(ToQString(ui_text::kExamplesMenu));
  examples->setObjectName(QStringLiteral("Pldk1"));
  for (std::size_t k = 0; k < titles.size(); ++k) {
    // Object names count from 1 and the callback's index from 0: the first title becomes Plda1 and
    // opens 0.
    const std::string name = "Plda" + std::to_string(k + 1);
    // Each item keeps its own copy of open, so whatever that captures must outlive the menu.
    AddAction(*examples, name.c_str(), ToQString(titles[k]), [open, k] { open(k); });
  }
}

std::filesystem::path ExamplePath(std::string_view file) {
  const std::string relative = std::string(kExamplesFolder) + "/" + std::string(file);
  return ToPath(HelpPagePath(relative.c_str()));
}

}  // namespace zendolo::ui
