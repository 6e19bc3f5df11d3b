#pragma once

#include "text/cp1250.h"

/// Every text the windows show (captions, tooltips, menu items, questions,
/// status lines, accessible names), once, as whole sentences in Windows-1250
/// bytes like the core's own messages. A sentence with a value in it keeps
/// its place holder ("%1") inside the sentence rather than being glued from
/// pieces. An English catalogue will stand beside this one.
namespace zendolo::ui_text {

// The run controls both animation windows share.

// The graph window.

// The pattern-matching window.

// The main window.

// The help and pseudocode windows.

// File dialogs, exports and examples.

// Accessible names of controls that show no text of their own.

}  // namespace zendolo::ui_text
