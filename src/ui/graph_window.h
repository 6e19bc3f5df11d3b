#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QPushButton>

#include "algorithms/graf.h"
#include "animation_keys.h"
#include "edit_sink.h"
#include "export_menu.h"
#include "guard.h"
#include "image_view.h"
#include "line_list_model.h"
#include "platform.h"
#include "pseudocode_window.h"
#include "scaled_content.h"
#include "sheet_canvas.h"
#include "radio_group.h"
#include "result_lists.h"
#include "run/graph_machine.h"
#include "run_controls.h"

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
  LineSink& DList() override { return results_.dModel; }
  LineSink& PiList() override { return results_.piModel; }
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
  void RunEnded() override { run_.Controller().RunEnded(); }

 private:
  void BuildLayout();
  /// The drawing and the stacks at a new scale of the content.
  void Rescaled(double scale);
  void BuildMenu();
  void Connect();
  void RefreshPseudocode();
  void FormCreate();
  void Repaint();

  /// A standing question takes the drawing's left button: a vertex, or an
  /// edge's two ends; otherwise the mouse edits the graph.
  bool Asking() const { return run_.Controller().State() == RunState::kAsking; }
  void ImageMouseDown(MouseButton button, int x, int y);
  void ImageMouseUp(MouseButton button, int x, int y);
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
  QLabel Label3;
  ResultLists results_;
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
  /// Over the engine declared last: the machine only keeps it until the first action.
  GraphMachine machine_{graph_};
  RunControlsView run_;
  QPushButton tippigen;
  QPushButton tippnem;
  PseudocodeWindow pszeudokod_;
  /// "Szerkesztés → Visszavonás" and "Mégis".
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  /// After the pseudocode window, so the window is fitted to its screen before
  /// the pseudocode window, which opens with it, places itself beside it.
  ScaledContent content_;
  TypingKeys typingKeys_;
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
