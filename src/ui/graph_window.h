#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "algorithms/control_sets.h"
#include "algorithms/graf.h"
#include "animation_keys.h"
#include "edit_sink.h"
#include "export_menu.h"
#include "guard.h"
#include "image_view.h"
#include "line_list_model.h"
#include "line_list_view.h"
#include "list_follower.h"
#include "platform.h"
#include "pseudocode_window.h"
#include "scaled_content.h"
#include "sheet_canvas.h"
#include "radio_group.h"
#include "tip_line.h"

namespace zendolo::ui {

class TForm2;

/// The graph window: a graph drawn with the mouse and an algorithm animated
/// on it. Every handler reads its controls, calls the window's graph and
/// repaints; the rules live in the graph.
class TForm1 final : public QMainWindow, public GraphControls {
  Q_OBJECT

 public:
  TForm1(Platform platform, TForm2& help, QWidget* parent = nullptr);
  ~TForm1() override;

  const TGraf& Graph() const { return graph_; }
  /// Opens file as "Megnyitás" does once its dialog has named it.
  void OpenFile(const std::filesystem::path& file);
  /// Opens the graph example of that index (kGraphExamples) as Megnyitás
  /// would, with its start vertex and algorithm chosen.
  void OpenExample(std::size_t index);
  /// The bytes the run's step history may take (64 MB unless set); forgets the steps kept.
  void SetHistoryLimit(std::size_t bytes) { graph_.SetHistoryLimit(bytes); }
  /// The drawing as last painted, at its own size whatever the scale shown.
  const QImage& Picture() const { return canvas_.Image(); }
  /// The window opens below this bar while the bar is visible.
  void OpenBelow(const QWidget& bar) { content_.OpenBelow(bar); }

  // GraphControls.
  LineSink& DList() override { return dModel_; }
  LineSink& PiList() override { return piModel_; }
  TextSink& NextLabelEdit() override { return kovelSink_; }
  TextSink& QueueEdit() override { return sorSink_; }
  LineSink& StackList() override { return veremModel_; }
  LineSink& Stack2List() override { return verem2Model_; }
  TextSink& WeightEdit() override { return kovelsulySink_; }
  Canvas& Image() override { return canvas_; }
  void SetTreeButtonEnabled(bool enabled) override { Button1.setEnabled(enabled); }
  void SetEditModeIndex(int index) override { RadioGroup1.SetIndex(index); }
  void SetEdgeTypeIndex(int index) override { RadioGroup2.SetIndex(index); }
  void SetWeightEditVisible(bool visible) override;
  void SetIdleControls() override { Apply(kIdleControls); }

  void SetRunningControls() { Apply(kRunningControls); }
  void SetStoppedControls() { Apply(kStoppedControls); }
  void SetSteppingControls() { Apply(kSteppingControls); }

 private:
  void BuildLayout();
  /// The drawing and the stacks at a new scale of the content.
  void Rescaled(double scale);
  void BuildMenu();
  void Connect();
  void Apply(const GraphControlSet& set);
  void RefreshStepButtons();
  void RefreshTippelj();
  void RefreshPseudocode();
  void FormCreate();
  void Repaint();

  void startClick();
  void stopClick();
  void folytatClick();
  void lepesinitClick();
  void stepClick();
  /// One step of the run, as the timer makes it: no question asked.
  void MakeStep();
  void AskPick();
  void ImageMouseDown(MouseButton button, int x, int y);
  void ImageMouseUp(MouseButton button, int x, int y);
  void GuessVertex(const TCsucs* v);
  void GuessEdge(bool joinsTree);
  /// The answer is in: counts it, says why when it is wrong, and makes the step.
  void Answered(bool right, const QString& rightAnswer);
  void tippeljClick();
  void visszaClick();
  void resetClick();
  void Timer1Timer();
  void kesleltetesChange(const QString& text);
  void algvalasztChange(int index);
  void Irnytott1Click();
  void Irnytatlan1Click();
  /// The graph dialogs start in the folder of a graph opened or saved.
  FileDialogKind GraphFileDialog() const;
  void Megnyit1Click();
  /// Loads file apart and shows it in place of the graph, unless the load
  /// fails or is stopped.
  bool Open(const std::filesystem::path& file, bool unweighted);
  void Grfmentse1Click();
  void Grfmentsekpknt1Click();
  void Eredmnyekfjlba1Click();
  void Sg1Click();
  void Pszeudokd1Click();
  void Button1Click();
  void CheckBox1Click();

  Platform platform_;
  TForm2& help_;

  QWidget central_;
  QLabel Label5;
  QFrame Panel1;
  SheetCanvas canvas_;
  ImageView Image1;
  QFrame Panel2;
  RadioGroup RadioGroup1;
  RadioGroup RadioGroup2;
  QLabel elsulyfelirat;
  QLineEdit kovelsuly;
  QLabel Label8;
  QLineEdit kovel;
  QPushButton Button2;
  QPushButton Button3;
  QLabel Label1;
  QComboBox algvalaszt;
  QLabel Label2;
  QComboBox kesleltetes;
  QLabel Label3;
  LineListModel dModel_;
  LineListModel piModel_;
  LineListView d;
  LineListView pi;
  ListFollower dFollower_{d, dModel_};
  ListFollower piFollower_{pi, piModel_};
  QLabel Label6;
  LineListModel veremModel_;
  LineListModel verem2Model_;
  QListView verem;
  QLabel Label7;
  QListView verem2;
  QLabel Label4;
  QLineEdit sor;
  QCheckBox CheckBox1;
  QPushButton Button1;
  QPushButton start;
  QPushButton stop;
  QPushButton folytat;
  QPushButton lepesinit;
  QPushButton step;
  QPushButton vissza;
  QPushButton reset;
  QCheckBox tippelj;
  QPushButton tippigen;
  QPushButton tippnem;
  TipLine tip_;
  /// Kruskal's question: the vertex pressed on, then the edge chosen.
  const TCsucs* pressed_ = nullptr;
  const TCsucs* chosenFrom_ = nullptr;
  const TCsucs* chosenTo_ = nullptr;
  PseudocodeWindow pszeudokod_;
  /// "Szerkesztés → Visszavonás" and "Mégis".
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  /// After the pseudocode window, so the window is fitted to its screen before
  /// the pseudocode window, which opens with it, places itself beside it.
  ScaledContent content_;
  QTimer Timer1;
  TypingKeys typingKeys_;
  AnimationKeys keys_;
  /// The set in force, which "Step" follows with the question asked, "Vissza"
  /// with the graph's steps to undo and "Tippelj!" with the algorithm.
  GraphControlSet controls_ = kIdleControls;
  EditSink kovelSink_{kovel};
  EditSink sorSink_{sor};
  EditSink kovelsulySink_{kovelsuly};
  Guard guard_;
  /// The folder of the file the graph came from or went to; empty for a new graph.
  std::filesystem::path graphFolder_;
  TGraf graph_{*this};
  GraphExports exports_;
};

}  // namespace zendolo::ui
