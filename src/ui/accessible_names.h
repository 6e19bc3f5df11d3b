#pragma once

#include <QWidget>

namespace zendolo::ui {

/// The windows whose controls NameControls names, each with its own table.
enum class NamedControls {
  kMainWindow,
  kGraphWindow,
  kMatchingWindow,
  kHelpWindow,
  kPseudocodeWindow,
  /// The run controls both animation windows share; the two windows' tables
  /// take these in too.
  kRunControls,
};

/// Gives every control under root the name a screen reader reads for it: a
/// control whose object name the table of `which` lists gets the text listed
/// there; any other button, check box, radio button or group box without a
/// name its caption, and a menu bar "Menüsor". Called once the window holds
/// all its controls.
void NameControls(QWidget& root, NamedControls which);

}  // namespace zendolo::ui
