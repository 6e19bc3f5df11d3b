#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>

#include "animation_keys.h"
#include "cp1250_validator.h"
#include "draw/racs.h"
#include "export_menu.h"
#include "draw/rajz.h"
#include "guard.h"
#include "image_view.h"
#include "matching/illesztes.h"
#include "matching/window.h"
#include "run/matching_machine.h"
#include "platform.h"
#include "pseudocode_window.h"
#include "result_lists.h"
#include "scaled_content.h"
#include "run_controls.h"
#include "sheet_canvas.h"

namespace zendolo::ui {

class TForm2;

/// The text, pattern and alphabet edits as a matching run's input.
class MatchingEdits final : public MatchingInput {
 public:
  MatchingEdits(const QLineEdit& text, const QLineEdit& pattern, const QLineEdit& alphabet)
      : text_(text), pattern_(pattern), alphabet_(alphabet) {}
  std::string Text() const override;
  std::string Pattern() const override;
  std::string Alphabet() const override;

 private:
  const QLineEdit& text_;
  const QLineEdit& pattern_;
  const QLineEdit& alphabet_;
};

/// The pattern-matching window: a text, a pattern and an alphabet typed in,
/// a string-matching algorithm animated comparison by comparison on a grid of
/// letter cells. Every handler reads its controls, calls the matching state or
/// the run controller, and repaints; the rules live in the core.
class Tmintaillesztok final : public QMainWindow {
  Q_OBJECT

 public:
  Tmintaillesztok(Platform platform, TForm2& help, QWidget* parent = nullptr);
  ~Tmintaillesztok() override;

  const TIllesztes& State() const { return state_; }
  /// The bytes the run's step history may take (64 MB unless set); forgets the steps kept.
  void SetHistoryLimit(std::size_t bytes) { state_.SetHistoryLimit(bytes); }
  /// Ends a run as Reset does and fills the text, the pattern, the alphabet
  /// and the algorithm from the example of that index (kMatchingExampleFiles).
  void OpenExample(std::size_t index);
  /// The grid as last painted, at its own size whatever the scale shown.
  const QImage& Picture() const { return canvas_.Image(); }
  /// The window opens below this bar while the bar is visible.
  void OpenBelow(const QWidget& bar) { content_.OpenBelow(bar); }

 private:
  void BuildLayout();
  /// The drawing and the stacks at a new scale of the content.
  void Rescaled(double scale);
  void StyleControls();
  void BuildEdits();
  void BuildMenu();
  void Connect();
  void RefreshPseudocode();
  void FormCreate();
  void Repaint();
  void Redraw();
  void CharacterRefused(const QString& character);

  void InputEdited();
  void tablakClick();
  void algvalasztChange(int index);
  void Rajzlapmentsekpknt1Click();
  void Tesztadatokmense1Click();
  void Sg1Click();
  void Pszeudokd1Click();

  Platform platform_;
  TForm2& help_;

  QWidget central_;
  SheetCanvas canvas_;
  ImageView Image1;
  QLabel Label3;
  QLabel Label4;
  QLabel Label6;
  QLabel Label5;
  QLineEdit szoveg;
  QLineEdit minta;
  QLineEdit ABC;
  QFrame Panel2;
  QLabel Label2;
  QLabel Label1;
  QComboBox algvalaszt;
  MatchingEdits edits_{szoveg, minta, ABC};
  /// Over the state and sheet declared last: the machine only keeps them until the first action.
  MatchingMachine machine_{state_, edits_, results_.piModel, sheet_, grid_};
  RunControlsView run_;
  ResultLists results_;
  /// "Táblák lépésenként": read by the next start; off while a run is on.
  QCheckBox tablak;
  QLineEdit tipp;
  QPushButton tippkesz;
  QIntValidator tippValidator_;
  PseudocodeWindow pszeudokod_;
  /// After the pseudocode window, so the window is fitted to its screen before
  /// the pseudocode window, which opens with it, places itself beside it.
  ScaledContent content_;
  Cp1250Validator validator_;
  TypingKeys typingKeys_;
  Guard guard_;
  TRajzlap sheet_;
  TRacs grid_;
  TIllesztes state_{results_.dModel};
  MatchingExports exports_;
};

}  // namespace zendolo::ui
