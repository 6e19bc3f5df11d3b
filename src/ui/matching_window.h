#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QIntValidator>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "animation_keys.h"
#include "cp1250_validator.h"
#include "draw/racs.h"
#include "export_menu.h"
#include "draw/rajz.h"
#include "guard.h"
#include "image_view.h"
#include "line_list_model.h"
#include "line_list_view.h"
#include "list_follower.h"
#include "matching/illesztes.h"
#include "matching/window.h"
#include "platform.h"
#include "pseudocode_window.h"
#include "scaled_content.h"
#include "sheet_canvas.h"
#include "tip_line.h"

namespace zendolo::ui {

class TForm2;

/// The pattern-matching window: a text, a pattern and an alphabet typed in,
/// a string-matching algorithm animated comparison by comparison on a grid of
/// letter cells. Every handler reads its controls, calls the matching state,
/// applies a control set and repaints; the rules live in the core.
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

  void SetIdleControls() { Apply(illesztes::kIdleControls); }
  void SetRunningControls() { Apply(illesztes::kRunningControls); }
  void SetStoppedControls() { Apply(illesztes::kStoppedControls); }
  void SetSteppingControls() { Apply(illesztes::kSteppingControls); }

 private:
  void BuildLayout();
  /// The drawing and the stacks at a new scale of the content.
  void Rescaled(double scale);
  void StyleControls();
  void BuildEdits();
  void BuildMenu();
  void Connect();
  void Apply(const illesztes::ControlSet& set);
  void RefreshStepButtons();
  void RefreshPseudocode();
  void FormCreate();
  void Repaint();
  void Redraw();
  void StartRun(bool stepMode);
  void LoadInput();
  void CharacterRefused(const QString& character);

  void startClick();
  void lepesinitClick();
  void stepClick();
  /// One step of the run, as the timer makes it: no question asked.
  void MakeStep();
  /// "Tippelj!": asks the number the next step makes, the shift or the table entry.
  void AskNumber();
  void tippkeszClick();
  void tippeljClick();
  void tablakClick();
  void visszaClick();
  void Timer1Timer();
  void stopClick();
  void folytatClick();
  void resetClick();
  void InputEdited();
  void algvalasztChange(int index);
  void kesleltetesChange(const QString& text);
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
  QComboBox kesleltetes;
  QLabel Label1;
  QComboBox algvalaszt;
  QPushButton start;
  QPushButton stop;
  QPushButton lepesinit;
  QPushButton folytat;
  QPushButton step;
  QPushButton vissza;
  QPushButton reset;
  LineListModel dModel_;
  LineListModel piModel_;
  LineListView d;
  LineListView pi;
  ListFollower dFollower_{d, dModel_};
  ListFollower piFollower_{pi, piModel_};
  QCheckBox tippelj;
  /// "Táblák lépésenként": read by the next start; off while a run is on.
  QCheckBox tablak;
  QLineEdit tipp;
  QPushButton tippkesz;
  TipLine tip_;
  QIntValidator tippValidator_;
  PseudocodeWindow pszeudokod_;
  /// After the pseudocode window, so the window is fitted to its screen before
  /// the pseudocode window, which opens with it, places itself beside it.
  ScaledContent content_;
  QTimer Timer1;
  Cp1250Validator validator_;
  TypingKeys typingKeys_;
  AnimationKeys keys_;
  /// The set in force, which "Step" follows with the question asked and
  /// "Vissza" with the state's steps to undo.
  illesztes::ControlSet controls_ = illesztes::kCreatedControls;
  Guard guard_;
  TRajzlap sheet_;
  TRacs grid_;
  TIllesztes state_{dModel_};
  MatchingExports exports_;
};

}  // namespace zendolo::ui
