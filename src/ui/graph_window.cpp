/*
 * Builds the graph window and turns its clicks, menu items and mouse moves into calls on graph_
 * and run_. Work on the graph is wrapped in guard_, which also holds Repaint, the one place that
 * brings buttons, lists, pseudocode and picture in line with the state. Mouse presses on the sheet
 * edit the graph, except while a question is open, when they answer it. A file is loaded into a
 * separate graph first and shown only once it has loaded.
 */
#include "graph_window.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QMenuBar>

#include "accessible_names.h"
#include "algorithms/algorithm_items.h"
#include "algorithms/results_file.h"
#include "encoding.h"
#include "examples_menu.h"
#include "files/examples.h"
#include "graph_file_load.h"
#include "export/pictures.h"
#include "export_picture.h"
#include "help_window.h"
#include "qt_colour.h"
#include "text/convert.h"
#include "files/safe_file.h"
#include "text/seged.h"
#include "text/ui_texts.h"
#include "window_style.h"

namespace zendolo::ui {

namespace {

constexpr TColor kContainerBack = 0xAAFFFF;

// The sheet's size before scaling. The canvas, Panel1 and Image1 all take it, so they change
// together.
constexpr int kSheetWidth = 700;
constexpr int kSheetHeight = 350;

}  // namespace

TForm1::TForm1(Platform platform, TForm2& help, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      help_(help),
      central_(this),
      Label5(ToQString(ui_text::kSheetCaption), &central_),
      Panel1(&central_),
      canvas_(kSheetWidth, kSheetHeight),
      Image1(canvas_, &Panel1),
      Panel2(&central_),
      RadioGroup1(ToQString(ui_text::kEditOperationsCaption),
                  {ToQString(ui_text::kNoOperation), ToQString(ui_text::kVertexEditing),
                   ToQString(ui_text::kEdgeEditing), ToQString(ui_text::kStartVertexChoice)},
                  &Panel2),
      RadioGroup2(ToQString(ui_text::kEdgeKindCaption),
                  {ToQString(ui_text::kWeighted), ToQString(ui_text::kUnweighted)}, &Panel2),
      elsulyfelirat(ToQString(ui_text::kNextWeightCaption), &Panel2),
      kovelsuly(&Panel2),
      Label8(ToQString(ui_text::kNextVertexCaption), &Panel2),
      kovel(&Panel2),
      Button2(ToQString(ui_text::kIncrease), &Panel2),
      Button3(ToQString(ui_text::kDecrease), &Panel2),
      Label1(ToQString(ui_text::kAlgorithmCaption), &Panel2),
      algvalaszt(&Panel2),
      Label2(ToQString(ui_text::kDelayCaption), &Panel2),
      Label3(ToQString(ui_text::kResultsCaption), &central_),
      results_(central_),
      Label6(ToQString(ui_text::kStacksCaption), &central_),
      verem(&central_),
      Label7(ToQString(ui_text::kStackCaption), &central_),
      verem2(&central_),
      Label4(ToQString(ui_text::kQueueCaption), &central_),
      sor(&central_),
      CheckBox1(ToQString(ui_text::kTwoNumbers), &central_),
      Button1(ToQString(ui_text::kDrawTree), &central_),
      run_(*this, central_, Panel2, machine_, RunState::kIdle, guard_, algvalaszt),
      tippigen(ToQString(ui_text::kGraphYes), &central_),
      tippnem(ToQString(ui_text::kGraphNo), &central_),
      pszeudokod_(*this, Image1, QStringLiteral("Form1/pszeudokod"), [this] { RefreshPseudocode(); }),
      content_(*this),
      typingKeys_(this),
      guard_(platform.errors, this, [this] { Repaint(); }),
      exports_({*this, platform.dialogs, guard_, [this] { return DelayFromText(FromQString(run_.DelayText())); }},
               graph_, *this, kResultsBack) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(ToQString(ui_text::kGraphWindowTitle));
  BuildLayout();
  content_.Hold(central_, [this](double scale) { Rescaled(scale); });
  // Sets undo_ and redo_, which Repaint uses without a check, so it has to come before FormCreate
  // and its guarded work.
  BuildMenu();
  Connect();
  FormCreate();
  NameControls(*this, NamedControls::kGraphWindow);
}

// Done in the body, while the canvas, lists and other members still exist; they are destroyed
// after it.
TForm1::~TForm1() { graph_.ReleaseGraph(); }

// Places the controls at their unscaled positions and sets their fonts, colours and tips.
// Positions count from a control's parent, so those of the controls in Panel2 start at the panel's
// corner.
void TForm1::BuildLayout() {
  // Child widgets inherit this font; the edits, combo boxes and queue that get a larger one below
  // keep their own.
  central_.setFont(WindowFont(8, true));
  Place(Label5, "Label5", {0, 0, 0, 0});
  Place(Panel1, "Panel1", {0, 16, kSheetWidth, kSheetHeight});
  Place(Image1, "Image1", {0, 0, kSheetWidth, kSheetHeight});
  Place(Panel2, "Panel2", {0, 376, 705, 145});
  Place(RadioGroup1, "RadioGroup1", {0, 16, 185, 113});
  Place(RadioGroup2, "RadioGroup2", {192, 16, 110, 49});
  Place(elsulyfelirat, "elsulyfelirat", {192, 88, 0, 0});
  Place(kovelsuly, "kovelsuly", {192, 104, 57, 24});
  Place(Label8, "Label8", {272, 88, 0, 0});
  Place(kovel, "kovel", {272, 104, 57, 24});
  Place(Button2, "Button2", {336, 96, 33, 17});
  Place(Button3, "Button3", {336, 120, 33, 17});
  Place(Label1, "Label1", {304, 16, 0, 0});
  Place(algvalaszt, "algvalaszt", {304, 32, 385, 24});
  Place(Label2, "Label2", {408, 96, 0, 0});
  Place(Label3, "Label3", {712, 0, 0, 0});
  Place(results_.d, "d", {712, 16, 193, 249});
  Place(results_.pi, "pi", {712, 272, 193, 249});
  Place(Label6, "Label6", {912, 0, 0, 0});
  Place(verem, "verem", {912, 16, 49, 249});
  // Below its list: there is no room above it for a caption.
  Place(Label7, "Label7", {912, 526, 0, 0});
  Place(verem2, "verem2", {911, 272, 49, 249});
  Place(Label4, "Label4", {600, 528, 0, 0});
  Place(sor, "sor", {600, 544, 361, 28});
  // CheckBox1 and Button1 are children of central_ though they lie over Panel2, so their positions
  // count from central_: 440 falls between the panel's 376 and 521.
  Place(CheckBox1, "CheckBox1", {304, 440, 408, 17});
  Place(Button1, "Button1", {552, 480, 129, 25});
  run_.Place({.start = {40, 536, 73, 25}, .stop = {144, 536, 73, 25}, .folytat = {88, 576, 73, 25},
              .lepesinit = {272, 536, 89, 25}, .step = {272, 576, 89, 25}, .vissza = {192, 576, 73, 25},
              .reset = {432, 552, 75, 25}, .tippelj = {600, 580, 89, 17}, .delay = {408, 112, 65, 24},
              .score = {704, 580, 0, 0}, .question = {8, 612, 330, 17}, .answer = {8, 638, 953, 34},
              .stepLine = {8, 674, 953, 28}},
             {ToQString(ui_text::kGraphStartTip), ToQString(ui_text::kGraphLepesinitTip),
              ToQString(ui_text::kGraphStepTip).arg(kRightArrowSign), ToQString(ui_text::kGraphResetTip),
              ToQString(ui_text::kGraphTippeljTip), ToQString(ui_text::kGraphQuestionTip)});
  Place(tippigen, "tippigen", {344, 608, 57, 25});
  Place(tippnem, "tippnem", {408, 608, 57, 25});
  tippigen.setToolTip(ToQString(ui_text::kGraphYesTip));
  tippnem.setToolTip(ToQString(ui_text::kGraphNoTip));
  run_.stepLine.Describe(Image1);
  run_.AnswerWith({.yes = &tippigen, .no = &tippnem});
  // The delay list in its panel after the algorithm list, as the keyboard goes round them.
  QWidget::setTabOrder(&algvalaszt, &run_.kesleltetes);
  // The controls reach 961 to the right (600 + 361) and 702 down (674 + 28); the remaining height
  // leaves room for the menu bar.
  resize(975, 730);

  for (QLabel* label : {&Label5, &Label1, &Label2, &Label3, &Label6, &Label7, &Label4}) SetTextColour(*label, kCaptionColour);
  SetTextColour(CheckBox1, kCaptionColour);
  for (QLineEdit* edit : {&kovelsuly, &kovel}) edit->setFont(WindowFont(10, true));
  for (QComboBox* combo : {&algvalaszt, &run_.kesleltetes}) combo->setFont(WindowFont(10, true));
  // kovel and sor only display values. The next label changes through Button2 and Button3, which
  // ask graph_ to do it.
  kovel.setReadOnly(true);
  sor.setReadOnly(true);
  sor.setFont(WindowFont(12, true));
  SetBaseColour(sor, kContainerBack);
  ShowStack(verem, veremModel_, kContainerBack);
  ShowStack(verem2, verem2Model_, kContainerBack);

  algvalaszt.setEditable(true);
  // Typed text must not become a new item, because an index in this list stands for the same index
  // in kAlgorithmItems.
  algvalaszt.setInsertPolicy(QComboBox::NoInsert);
  for (const AlgorithmItem& item : kAlgorithmItems) algvalaszt.addItem(ToQString(item.text));
  // The list's type is written out because the pointers are of different widget classes, from
  // which none could be deduced.
  for (QWidget* edit : std::initializer_list<QWidget*>{&kovelsuly, &kovel, &sor, &algvalaszt, &run_.kesleltetes}) {
    typingKeys_.Watch(*edit);
  }

  Button1.setToolTip(ToQString(ui_text::kDrawTreeTip));
  Button2.setToolTip(ToQString(ui_text::kIncreaseTip));
  Button3.setToolTip(ToQString(ui_text::kDecreaseTip));
}

// The order matters: the canvas takes the new scale first, Image1 then follows it, and the redraw
// at the end fills the canvas at that scale. The screen's pixel ratio goes in too, so the picture
// stays sharp on dense displays.
void TForm1::Rescaled(double scale) {
  canvas_.SetScale(scale, Image1.devicePixelRatioF());
  Image1.Rescaled();
  ScaleStack(verem, veremModel_, scale);
  ScaleStack(verem2, verem2Model_, scale);
  guard_.Run([this] { graph_.Redraw(); });
}

// Builds both menus. The object names are fixed identifiers apart from the shown texts, so a
// changed caption does not change them.
void TForm1::BuildMenu() {
  QMenu* file = menuBar()->addMenu(ToQString(ui_text::kMenu));
  file->setObjectName(QStringLiteral("File1"));
  QMenu* newGraph = file->addMenu(ToQString(ui_text::kNewGraphMenu));
  newGraph->setObjectName(QStringLiteral("j1"));
  AddAction(*newGraph, "Irnytott1", ToQString(ui_text::kDirectedItem), [this] { Irnytott1Click(); })
      .setShortcut(Qt::CTRL | Qt::Key_N);
  AddAction(*newGraph, "Irnytatlan1", ToQString(ui_text::kUndirectedItem), [this] { Irnytatlan1Click(); });
  AddExamplesMenu(*file, GraphExampleTitles(), [this](std::size_t k) { OpenExample(k); });
  AddAction(*file, "Megnyit1", ToQString(ui_text::kOpenItem), [this] { Megnyit1Click(); })
      .setShortcut(Qt::CTRL | Qt::Key_O);
  QMenu* save = file->addMenu(ToQString(ui_text::kSaveMenu));
  save->setObjectName(QStringLiteral("Ments1"));
  AddAction(*save, "Grfmentse1", ToQString(ui_text::kSaveGraphItem), [this] { Grfmentse1Click(); })
      .setShortcut(Qt::CTRL | Qt::Key_S);
  AddAction(*save, "Grfmentsekpknt1", ToQString(ui_text::kSaveGraphPictureItem),
            [this] { Grfmentsekpknt1Click(); });
  AddAction(*save, "Eredmnyekfjlba1", ToQString(ui_text::kGraphResultsItem),
            [this] { Eredmnyekfjlba1Click(); });
  // The exports join the save menu after the window's own items; the order of the calls is the
  // order in the menu.
  exports_.AddTo(*save);
  AddAction(*file, "Pszeudokd1", ToQString(ui_text::kPseudocodeItem), [this] { Pszeudokd1Click(); });
  AddAction(*file, "Sg1", ToQString(ui_text::kHelpItem), [this] { Sg1Click(); }).setShortcut(Qt::Key_F1);
  QMenu* edit = menuBar()->addMenu(ToQString(ui_text::kEditMenu));
  edit->setObjectName(QStringLiteral("Szerkeszts1"));
  // Kept in a member, as redo_ is, because Repaint switches the action on and off.
  undo_ = &AddAction(*edit, "Visszavons1", ToQString(ui_text::kUndoItem),
                     [this] { guard_.Run([this] { graph_.UndoEdit(); }); });
  undo_->setShortcut(QKeySequence::Undo);
  redo_ = &AddAction(*edit, "Mgis1", ToQString(ui_text::kRedoItem), [this] { guard_.Run([this] { graph_.RedoEdit(); }); });
  // The desktop's own redo key too; a key listed twice would be ambiguous and do nothing.
  QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::Key_Y)};
  for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
    if (!redoKeys.contains(key)) redoKeys << key;
  }
  // Replaces the whole list of keys at once. Ctrl+Y stands first, so it is the one the menu shows.
  redo_->setShortcuts(redoKeys);
}

void TForm1::Connect() {
  connect(&Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
  connect(&CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
  connect(&Button2, &QPushButton::clicked, this, [this] { guard_.Run([this] { graph_.IncNextLabel(); }); });
  connect(&Button3, &QPushButton::clicked, this, [this] { guard_.Run([this] { graph_.DecNextLabel(); }); });
  // activated comes only from a choice by the user and not from setCurrentIndex, so code that sets
  // the index has to call algvalasztChange itself, as OpenExample does.
  connect(&algvalaszt, &QComboBox::activated, this, [this](int index) { algvalasztChange(index); });
  RadioGroup1.OnChanged([this](int index) { guard_.Run([this, index] { graph_.EditModeChanged(index); }); });
  RadioGroup2.OnChanged([this](int index) { guard_.Run([this, index] { graph_.EdgeTypeChanged(index); }); });
  Image1.OnMouseDown([this](MouseButton b, int x, int y) { ImageMouseDown(b, x, y); });
  Image1.OnMouseUp([this](MouseButton b, int x, int y) { ImageMouseUp(b, x, y); });
  Image1.OnMouseMove([this](int x, int y) {
    // Moves are dropped while a question is open, so the graph cannot be dragged about under it.
    if (!Asking()) guard_.Run([=, this] { graph_.MouseMove(x, y); });
  });
}

// Brings the window to its first state: vertex editing, the first algorithm, empty result lists
// and a new graph. It is one guarded call, so an error on the way ends the rest of it.
void TForm1::FormCreate() {
  guard_.Run([this] {
    // Index 1 is the second choice of the group, vertex editing; 0 is no operation.
    RadioGroup1.SetIndex(1);
    algvalaszt.setCurrentIndex(0);
    results_.dModel.Clear();
    results_.piModel.Clear();
    graph_.NewGraph(false, false);
  });
}

void TForm1::RefreshPseudocode() {
  // A hidden pseudocode window is not kept up to date. The constructor hands this method to
  // pszeudokod_ as its callback as well.
  if (pszeudokod_.isVisible()) pszeudokod_.Follow(run_.Controller());
}

// The caption and its edit are shown and hidden together, so neither is left alone.
void TForm1::SetWeightEditVisible(bool visible) {
  elsulyfelirat.setVisible(visible);
  kovelsuly.setVisible(visible);
}

// Brings the controls in line with the graph and the run. It takes its decisions from the state
// alone and not from what has just happened, so it can be called after anything, and more than
// once.
void TForm1::Repaint() {
  // Comes first, because its result decides below whether editing, undo and redo are allowed.
  const RunControls controls = run_.Refresh();
  RadioGroup1.setEnabled(controls.editing);
  // When editing is not allowed the choice falls back to no operation, so a mode picked earlier
  // does not stay selected in the disabled group.
  if (!controls.editing) SetEditModeIndex(0);
  run_.ShowStepsKept(graph_.StepsKept(), graph_.ForgotSteps());
  // Both conditions are needed: there may be edits to undo while a run is using the graph, and
  // undoing one then would change the graph under it.
  undo_->setEnabled(controls.editing && graph_.CanUndoEdit());
  redo_->setEnabled(controls.editing && graph_.CanRedoEdit());
  results_.Publish();
  veremModel_.Publish();
  verem2Model_.Publish();
  RefreshPseudocode();
  // Asks for a repaint of just the part the canvas reports as changed. It is taken last, after the
  // other displays have been refreshed.
  Image1.update(canvas_.TakeChanged());
}

// Without an open question each button goes to the graph as an edit. With one, only the left
// button counts, and the point is turned into the vertex under it.
void TForm1::ImageMouseDown(MouseButton button, int x, int y) {
  if (!Asking()) {
    guard_.Run([=, this] { graph_.MouseDown(button, x, y); });
  } else if (button == MouseButton::Left) {
    run_.Answer([=, this](RunController& run) { run.PressVertex(graph_.VertexAt({x, y})); });
  }
}

void TForm1::ImageMouseUp(MouseButton button, int x, int y) {
  if (!Asking()) {
    guard_.Run([=, this] { graph_.MouseUp(button, x, y); });
  } else if (button == MouseButton::Left) {
    // The press and the release are reported separately, each with the vertex under the pointer at
    // that moment, so run_ can tell a click on one vertex from a drag between two.
    run_.Answer([=, this](RunController& run) { run.ReleaseVertex(graph_.VertexAt({x, y})); });
  }
}

void TForm1::algvalasztChange(int index) {
  guard_.Run([this, index] {
    // A list index is not an algorithm code. AlgorithmCodeForItem translates it and is given the
    // present code as well.
    graph_.SelectAlgorithm(AlgorithmCodeForItem(index, graph_.AlgorithmCode));
  });
}

void TForm1::Irnytott1Click() {
  guard_.Run([this] {
    graph_.NewEmptyGraph(false);
    // Cleared after the new graph is made, so if making it fails the old graph's folder stays.
    graphFolder_.clear();
  });
}

void TForm1::Irnytatlan1Click() {
  guard_.Run([this] {
    graph_.NewEmptyGraph(true);
    graphFolder_.clear();
  });
}

FileDialogKind TForm1::GraphFileDialog() const {
  // The last part is the folder of the graph file opened or saved last; it is empty after a new
  // graph.
  return {ToQString(ui_text::kGraphFileFilter), QStringLiteral("grf"), graphFolder_};
}

void TForm1::Megnyit1Click() {
  guard_.Run([this] {
    // Index 0 is weighted, so any other index loads the file as unweighted. It is read before the
    // dialog opens, so the setting is the one in force when the item was chosen.
    const bool unweighted = RadioGroup2.Index() != 0;
    const auto file = platform_.dialogs.OpenFileName(this, GraphFileDialog());
    if (file) {
      Open(*file, unweighted);
    } else {
      graph_.Redraw();
    }
  });
}

void TForm1::OpenFile(const std::filesystem::path& file) {
  guard_.Run([this, &file] { Open(file, RadioGroup2.Index() != 0); });
}

// Returns false when nothing was loaded, and lets a load error pass on to the caller's guard. In
// both cases graph_ and graphFolder_ stay as they were.
bool TForm1::Open(const std::filesystem::path& file, bool unweighted) {
  // The worker thread fills this local graph and never graph_, which the window goes on drawing
  // while the event loop runs during the load.
  TGrafAlap loaded;
  if (!LoadGraphFile(this, file, unweighted, loaded)) return false;
  graph_.ShowLoadedGraph(loaded);
  graphFolder_ = file.parent_path();
  return true;
}

void TForm1::OpenExample(std::size_t index) {
  const GraphExample& example = kGraphExamples.at(index);
  // Set inside the guarded call and read after it. If Open raises an error it stays false, and the
  // selected algorithm is left alone.
  bool opened = false;
  guard_.Run([this, &example, &opened] {
    // Examples are loaded with their weights, whatever RadioGroup2 says.
    opened = Open(ExamplePath(example.file), false);
    if (opened && !example.start.empty()) {
      // The label is looked up after loading, because the vertex belongs to the new graph. An
      // example without a start label skips this.
      graph_.SetStartVertex(graph_.FindVertex(std::string(example.start)));
      graph_.Redraw();
    }
  });
  if (!opened) return;
  algvalaszt.setCurrentIndex(static_cast<int>(AlgorithmItemIndex(example.algorithm)));
  // Setting the index does not emit activated, so the change is passed on by hand. It stands
  // outside the guarded call above because algvalasztChange makes its own.
  algvalasztChange(algvalaszt.currentIndex());
}

void TForm1::Grfmentse1Click() {
  guard_.Run([this] {
    if (const auto file = platform_.dialogs.SaveFileName(this, GraphFileDialog())) {
      graph_.SaveToFile(*file);
      // Remembered only after the save has succeeded; an error leaves the earlier folder.
      graphFolder_ = file->parent_path();
    }
  });
}

void TForm1::Grfmentsekpknt1Click() {
  guard_.Run([this] {
    if (const auto file = platform_.dialogs.SaveFileName(this, PictureDialog())) {
      // The image serves PNG and BMP, and the drawing calls serve SVG and PDF, so both have to
      // show the same graph.
      SavePicture(canvas_.Image(), [this](Canvas& c) { DrawGraphPicture(graph_, c); }, *file);
    }
  });
}

void TForm1::Eredmnyekfjlba1Click() {
  guard_.Run([this] {
    if (const auto file = platform_.dialogs.SaveFileName(this, ResultsDialog())) {
      // Takes the lines from the models and not from the widgets, so the file does not depend on
      // what is scrolled into view.
      WriteLinesSafely(*file, ResultsFileLines(results_.dModel, results_.piModel));
    }
  });
}

void TForm1::Sg1Click() {
  guard_.Run([this] { help_.OpenPage(HelpPagePath("sugo/graf.html"), *this, Image1); });
}

void TForm1::Pszeudokd1Click() {
  guard_.Run([this] { pszeudokod_.Open(); });
}

void TForm1::Button1Click() { guard_.Run([this] { graph_.ShowTree(); }); }

void TForm1::CheckBox1Click() {
  guard_.Run([this] {
    // The setting is stored first, so that the redraw after it already uses it.
    graph_.SetShowNumbers(CheckBox1.isChecked());
    graph_.Redraw();
  });
}

}  // namespace zendolo::ui
