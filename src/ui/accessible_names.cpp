/*
 * Gives the widgets inside a window the names a screen reader speaks, looked up by object name in
 * small constant tables. NameControls walks all descendants of the root and tries the table its
 * argument selects, then, for the graph and matching windows, the run controls' table as well. A
 * widget whose name is still empty after that gets its caption through DefaultNameOf. The listed
 * texts are converted with ToQString only when they are set.
 */
#include "accessible_names.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenuBar>
#include <span>
#include <string_view>

#include "encoding.h"
#include "text/ui_texts.h"

namespace zendolo::ui {

namespace {

// Both views only point at their text, so it has to outlive the tables, as string literals do.
struct AccessibleName {
  std::string_view objectName;
  std::string_view name;
};

constexpr AccessibleName kMainWindow[] = {
    {"MainMenu1", ui_text::kMainMenuName},
};

// Object names must match the widgets' exactly, case included; an entry that matches no widget is
// passed over silently.
constexpr AccessibleName kGraphWindow[] = {
    {"Image1", ui_text::kSheetCaption},
    {"kovelsuly", ui_text::kNextWeightName},
    {"kovel", ui_text::kNextVertexName},
    {"Button2", ui_text::kIncreaseName},
    {"Button3", ui_text::kDecreaseName},
    {"algvalaszt", ui_text::kAlgorithmCaption},
    {"d", ui_text::kFirstResultsName},
    {"pi", ui_text::kSecondResultsName},
    {"verem", ui_text::kStackCaption},
    {"verem2", ui_text::kSecondStackName},
    {"sor", ui_text::kQueueCaption},
};

constexpr AccessibleName kMatchingWindow[] = {
    {"Image1", ui_text::kGridName},
    {"szoveg", ui_text::kTextCaption},
    {"minta", ui_text::kPatternCaption},
    {"ABC", ui_text::kAlphabetName},
    {"algvalaszt", ui_text::kAlgorithmCaption},
    {"d", ui_text::kFirstResultsName},
    {"pi", ui_text::kSecondResultsName},
};

constexpr AccessibleName kHelpWindow[] = {
    {"WebBrowser1", ui_text::kHelpPageName},
    {"backctrl", ui_text::kHelpBackName},
    {"FrwrdCtrl", ui_text::kHelpForwardName},
    {"StopCtrl", ui_text::kHelpStopName},
};

constexpr AccessibleName kPseudocodeWindow[] = {
    {"pszeudokodLista", ui_text::kPseudocodeListName},
};

/// The run controls' buttons and check box are named by their captions.
constexpr AccessibleName kRunControls[] = {
    {"kesleltetes", ui_text::kDelayName},
    {"tipp", ui_text::kGuessedNumberName},
};

// The span points into an array of static lifetime, so the caller may keep it and no entries are
// copied.
std::span<const AccessibleName> TableOf(NamedControls which) {
  switch (which) {
    case NamedControls::kMainWindow: return kMainWindow;
    case NamedControls::kGraphWindow: return kGraphWindow;
    case NamedControls::kMatchingWindow: return kMatchingWindow;
    case NamedControls::kHelpWindow: return kHelpWindow;
    case NamedControls::kPseudocodeWindow: return kPseudocodeWindow;
    case NamedControls::kRunControls: return kRunControls;
  }
  // Reached only by a value outside the enumerators; the empty table leaves the widgets to their
  // default names.
  return {};
}

bool TakesRunControls(NamedControls which) {
  return which == NamedControls::kGraphWindow || which == NamedControls::kMatchingWindow;
}

/// The name of a control no table lists: its caption, a menu bar's own
/// name, or an empty text.
QString DefaultNameOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return button->text();
  if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) return group->title();
  if (qobject_cast<const QMenuBar*>(&widget)) return ToQString(ui_text::kMenuBarName);
  return {};
}

void NameFromTable(QWidget& widget, std::span<const AccessibleName> table) {
  // The array has to stay a local of its own, since the view below points into its buffer during
  // the search.
  const QByteArray objectName = widget.objectName().toLatin1();
  const std::string_view own(objectName.constData(), static_cast<std::size_t>(objectName.size()));
  for (const AccessibleName& entry : table) {
    if (entry.objectName == own) {
      widget.setAccessibleName(ToQString(entry.name));
      return;
    }
  }
}

}  // namespace

void NameControls(QWidget& root, NamedControls which) {
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    NameFromTable(*widget, TableOf(which));
    if (TakesRunControls(which)) NameFromTable(*widget, kRunControls);
    // Comes last so that a listed text wins over the caption. A name set before this call also
    // survives here, whereas a table entry replaces it.
    if (widget->accessibleName().isEmpty()) widget->setAccessibleName(DefaultNameOf(*widget));
  }
}

}  // namespace zendolo::ui
