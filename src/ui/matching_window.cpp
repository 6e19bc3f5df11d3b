/*
 * Ties the edits, lists, run controls and drawing of one window to a single matching state,
 * state_. The constructor lays out and connects the controls, then FormCreate prepares the sheet
 * and the grid that later drawing needs. Handlers that change the state or write files do their
 * work through guard_, which holds the error display and the Repaint callback. Repaint brings the
 * controls, result lists, pseudocode and picture view in line with the state, while Redraw
 * rebuilds the drawing itself from state_ after a change of scale.
 */
#include "matching_window.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QStatusBar>

#include "accessible_names.h"
#include "encoding.h"
#include "examples_menu.h"
#include "files/examples.h"
#include "help_window.h"
#include "export/pictures.h"
#include "export_picture.h"
#include "text/convert.h"
#include "text/ui_texts.h"
#include "files/safe_file.h"
#include "window_style.h"

namespace zendolo::ui {

namespace {

constexpr int kSheetSide = 600;
constexpr int kGridSize = TIllesztes::kGridSize;
constexpr int kEditFontPixels = 16;
/// How long the note on a refused character stays in the status line.
constexpr int kNoteMilliseconds = 8000;

// The edit does not take ownership of the validator, which one window shares among several edits,
// so the validator has to be a member that outlives their use of it.
void SetUpEdit(QLineEdit& edit, int maxLength, QValidator& validator) {
  QFont font = edit.font();
  font.setBold(true);
  font.setPixelSize(kEditFontPixels);
  edit.setFont(font);
  edit.setMaxLength(maxLength);
  edit.setValidator(&validator);
}

void SetUpList(QComboBox& combo) {
  combo.setEditable(true);
  // Typed text never becomes a new item, so an item's index stays the index of its algorithm.
  combo.setInsertPolicy(QComboBox::NoInsert);
}

}  // namespace

// Members are built in the order the header declares them, not in the order of use. run_ is
// therefore handed guard_ before guard_ exists, and may keep the reference but not use it while
// being constructed. The same goes for the Repaint callback given to guard_, which reads state_, a
// later member. Moving a member in the header can break this without any change here.
Tmintaillesztok::Tmintaillesztok(Platform platform, TForm2& help, QWidget* parent)
    : QMainWindow(parent),
      platform_(platform),
      help_(help),
      central_(this),
      canvas_(kSheetSide, kSheetSide),
      Image1(canvas_, &central_),
      Label3(ToQString(ui_text::kTextCaption), &central_),
      Label4(ToQString(ui_text::kPatternCaption), &central_),
      Label6(ToQString(ui_text::kAlphabetCaption), &central_),
      Label5(ToQString(ui_text::kResultsCaption), &central_),
      szoveg(&central_),
      minta(&central_),
      ABC(&central_),
      Panel2(&central_),
      Label2(ToQString(ui_text::kDelayCaption), &Panel2),
      Label1(ToQString(ui_text::kAlgorithmCaption), &Panel2),
      algvalaszt(&Panel2),
      run_(*this, central_, Panel2, machine_, RunState::kCreated, guard_, algvalaszt),
      results_(central_),
      tablak(ToQString(ui_text::kTablesStepByStep), &central_),
      tipp(&central_),
      tippkesz(ToQString(ui_text::kMatchingSendShift), &central_),
      tippValidator_(0, kGridSize, this),
      pszeudokod_(*this, Image1, QStringLiteral("mintaillesztok/pszeudokod"), [this] { RefreshPseudocode(); }),
      content_(*this),
      validator_([this](const QString& character) { CharacterRefused(character); }, this),
      typingKeys_(this),
      guard_(platform.errors, this, [this] { Repaint(); }),
      exports_({*this, platform.dialogs, guard_, [this] { return DelayFromText(FromQString(run_.DelayText())); }},
               state_, sheet_, grid_) {
  setObjectName(QStringLiteral("mintaillesztok"));
  setWindowTitle(ToQString(ui_text::kMatchingWindowTitle));
  BuildLayout();
  StyleControls();
  BuildEdits();
  content_.Hold(central_, [this](double scale) { Rescaled(scale); });
  BuildMenu();
  Connect();
  FormCreate();
  NameControls(*this, NamedControls::kMatchingWindow);
}

Tmintaillesztok::~Tmintaillesztok() = default;

// The edits are read at each call and nothing is cached, so a caller gets what they hold at that
// moment.
std::string MatchingEdits::Text() const { return FromQString(text_.text()); }
std::string MatchingEdits::Pattern() const { return FromQString(pattern_.text()); }
std::string MatchingEdits::Alphabet() const { return FromQString(alphabet_.text()); }

void Tmintaillesztok::BuildLayout() {
  central_.setFont(WindowFont(8, true));
  Place(Image1, "Image1", {16, 104, kSheetSide, kSheetSide});
  Place(Label3, "Label3", {16, 0, 0, 0});
  Place(Label4, "Label4", {16, 48, 0, 0});
  Place(Label6, "Label6", {392, 0, 0, 0});
  Place(Label5, "Label5", {744, 184, 0, 0});
  Place(szoveg, "szoveg", {16, 16, 305, 28});
  Place(minta, "minta", {16, 64, 113, 28});
  Place(ABC, "ABC", {392, 16, 121, 28});
  Place(Panel2, "Panel2", {616, 2, 281, 71});
  Place(Label2, "Label2", {8, 8, 0, 0});
  Place(Label1, "Label1", {112, 8, 0, 0});
  Place(algvalaszt, "algvalaszt", {112, 24, 153, 24});
  run_.Place({.start = {632, 104, 73, 25}, .stop = {736, 104, 73, 25}, .folytat = {680, 144, 73, 25},
              .lepesinit = {832, 104, 89, 25}, .step = {832, 144, 89, 25}, .vissza = {760, 144, 65, 25},
              .reset = {846, 172, 75, 25}, .tippelj = {524, 20, 88, 20}, .delay = {8, 24, 65, 24},
              .score = {632, 716, 0, 0}, .question = {16, 716, 209, 17}, .answer = {16, 742, 905, 17},
              .stepLine = {16, 759, 905, 17}},
             {ToQString(ui_text::kMatchingStartTip), ToQString(ui_text::kMatchingLepesinitTip),
              ToQString(ui_text::kMatchingStepTip).arg(kRightArrowSign), ToQString(ui_text::kMatchingResetTip),
              ToQString(ui_text::kMatchingTippeljTip), QString()});
  Place(results_.d, "d", {632, 200, 289, 249});
  Place(results_.pi, "pi", {632, 456, 289, 249});
  Place(tablak, "tablak", {392, 56, 180, 20});
  Place(tipp, "tipp", {232, 712, 49, 24});
  Place(tippkesz, "tippkesz", {288, 712, 81, 25});
  run_.stepLine.Describe(Image1);
  run_.AnswerWith({.shift = &tipp, .sendShift = &tippkesz});
  // The keyboard goes round the controls as they were designed: the delay
  // list before the algorithm list, "Lépésenként" before "Folytat", and the
  // result lists before "Tippelj!".
  QWidget::setTabOrder(&ABC, &run_.kesleltetes);
  QWidget::setTabOrder(&run_.stop, &run_.lepesinit);
  QWidget::setTabOrder(&run_.reset, &results_.d);
  // setTabOrder moves its second widget to directly after the first, so the calls build a chain
  // and their order counts. With this call before the previous one, d would move away and leave pi
  // behind.
  QWidget::setTabOrder(&results_.d, &results_.pi);
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  resize(936, 830);
}

void Tmintaillesztok::StyleControls() {
  for (QLabel* label : {&Label3, &Label4, &Label6, &Label5, &Label2, &Label1}) SetTextColour(*label, kCaptionColour);
  SetTextColour(tablak, kCaptionColour);
  tablak.setToolTip(ToQString(ui_text::kTablesStepByStepTip));

  SetUpList(algvalaszt);
  // The items follow the order of kMatchingAlgorithms, because algvalasztChange passes the bare
  // item index on to SelectAlgorithm.
  for (const MatchingAlgorithm& algorithm : kMatchingAlgorithms) algvalaszt.addItem(ToQString(algorithm.Title));
  run_.kesleltetes.lineEdit()->setValidator(&validator_);
  tippkesz.setToolTip(ToQString(ui_text::kMatchingSendShiftTip));
}

void Tmintaillesztok::BuildEdits() {
  SetUpEdit(szoveg, illesztes::kMaxTextLength, validator_);
  SetUpEdit(minta, illesztes::kMaxPatternLength, validator_);
  SetUpEdit(ABC, illesztes::kMaxAlphabetLength, validator_);
  // The validator admits whole numbers from 0 to kGridSize, but it treats an empty edit as
  // unfinished input rather than refusing it, so whoever reads the answer must expect an empty
  // text.
  tipp.setValidator(&tippValidator_);
  tipp.setToolTip(ToQString(ui_text::kMatchingShiftTip));
  typingKeys_.WatchConfirming(tipp);
  for (QWidget* edit : std::initializer_list<QWidget*>{&szoveg, &minta, &ABC, &run_.kesleltetes, &algvalaszt}) {
    typingKeys_.Watch(*edit);
  }
  szoveg.setToolTip(ToQString(ui_text::kTextTip).arg(illesztes::kMaxTextLength));
  minta.setToolTip(ToQString(ui_text::kPatternTip).arg(illesztes::kMaxPatternLength));
  ABC.setToolTip(ToQString(ui_text::kAlphabetTip).arg(illesztes::kMaxAlphabetLength));
}

// The canvas must have its new scale before Redraw paints on it. Since the drawing is rebuilt from
// state_ rather than stretched, a change of scale can come in the middle of a run.
void Tmintaillesztok::Rescaled(double scale) {
  canvas_.SetScale(scale, Image1.devicePixelRatioF());
  Image1.Rescaled();
  guard_.Run([this] { Redraw(); });
}

void Tmintaillesztok::BuildMenu() {
  QMenu* menu = menuBar()->addMenu(ToQString(ui_text::kMenu));
  menu->setObjectName(QStringLiteral("Men1"));
  QMenu* save = menu->addMenu(ToQString(ui_text::kSaveMenu));
  save->setObjectName(QStringLiteral("Ments1"));
  AddAction(*save, "Rajzlapmentsekpknt1", ToQString(ui_text::kSaveSheetPictureItem),
            [this] { Rajzlapmentsekpknt1Click(); });
  AddAction(*save, "Tesztadatokmense1", ToQString(ui_text::kMatchingResultsItem),
            [this] { Tesztadatokmense1Click(); });
  exports_.AddTo(*save);
  // The position of a title becomes the index into kMatchingExampleFiles, so titles and files have
  // to be listed in the same order.
  AddExamplesMenu(*menu, MatchingExampleTitles(), [this](std::size_t k) { OpenExample(k); });
  AddAction(*menu, "Pszeudokd1", ToQString(ui_text::kPseudocodeItem), [this] { Pszeudokd1Click(); });
  AddAction(*menu, "Sg1", ToQString(ui_text::kHelpItem), [this] { Sg1Click(); })
      .setShortcut(Qt::Key_F1);
}

void Tmintaillesztok::Connect() {
  // activated is emitted for the user's choices only. Code that calls setCurrentIndex has to call
  // algvalasztChange itself if the state is to follow, as OpenExample does.
  connect(&algvalaszt, &QComboBox::activated, this, [this](int index) { algvalasztChange(index); });
  connect(&tablak, &QCheckBox::clicked, this, [this] { tablakClick(); });
  // textEdited likewise reports typing but not setText, so filling the edits from code does not
  // run InputEdited.
  for (QLineEdit* edit : {&szoveg, &minta}) connect(edit, &QLineEdit::textEdited, this, [this] { InputEdited(); });
}

// Sets up the resting state before the first run. The sheet needs its canvas before anything is
// drawn, and the grid is laid out from the canvas size before ResetGrid touches the state.
void Tmintaillesztok::FormCreate() {
  guard_.Run([this] {
    sheet_.Init(&canvas_);
    state_.FontSize = 11;
    state_.Finished = true;
    state_.Paused = true;
    illesztes::InitGrid(grid_, canvas_.Width(), canvas_.Height());
    state_.ResetGrid();
    // This does not emit activated, so SelectAlgorithm is not run here and state_ keeps the
    // algorithm it was built with.
    algvalaszt.setCurrentIndex(0);
    // Clearing comes first, since it would wipe out a grid already drawn.
    sheet_.Clear();
    grid_.Draw(sheet_);
  });
}

void Tmintaillesztok::RefreshPseudocode() {
  // A hidden pseudocode window is skipped, which spares the work on every repaint of a run.
  if (pszeudokod_.isVisible()) pszeudokod_.Follow(run_.Controller());
}

void Tmintaillesztok::Repaint() {
  const RunControls controls = run_.Refresh();
  // Read-only rather than disabled, so the text and the pattern can still be selected and copied
  // during a run.
  szoveg.setReadOnly(!controls.editing);
  minta.setReadOnly(!controls.editing);
  tablak.setEnabled(controls.editing);
  run_.ShowStepsKept(state_.StepsKept(), state_.ForgotSteps());
  results_.Publish();
  RefreshPseudocode();
  // update() only schedules a paint, so several calls before the next pass of the event loop end
  // in one painting.
  Image1.update();
}

void Tmintaillesztok::Redraw() { illesztes::Redraw(sheet_, grid_, state_); }

void Tmintaillesztok::CharacterRefused(const QString& character) {
  statusBar()->showMessage(ToQString(ui_text::kCharacterRefused).arg(character), kNoteMilliseconds);
}

void Tmintaillesztok::OpenExample(std::size_t index) {
  guard_.Run([this, index] {
    // The file is read and parsed before anything is changed: if that throws, the current run and
    // the edits stay as they were. An index beyond the list throws from at() in the same place.
    const MatchingExample example =
        ReadMatchingExample(ReadFileBytes(ExamplePath(kMatchingExampleFiles.at(index))));
    // Ends any run, whichever controls it enables.
    machine_.Reset();
    run_.Controller().RunEnded();
    szoveg.setText(ToQString(example.text));
    minta.setText(ToQString(example.pattern));
    ABC.setText(ToQString(example.alphabet));
    algvalaszt.setCurrentIndex(example.algorithm);
    // Called by hand because setCurrentIndex does not emit activated. It enters guard_.Run a
    // second time, inside the call already running.
    algvalasztChange(example.algorithm);
    // setText has not triggered InputEdited, so the steps kept from the previous input are dropped
    // here.
    state_.ForgetSteps();
  });
}

void Tmintaillesztok::tablakClick() {
  guard_.Run([this] { state_.TablesStepByStep = tablak.isChecked(); });
}

void Tmintaillesztok::InputEdited() {
  // The steps kept were made from the text and pattern before this edit and no longer belong to
  // what the edits show.
  guard_.Run([this] { state_.ForgetSteps(); });
}

void Tmintaillesztok::algvalasztChange(int index) {
  guard_.Run([this, index] { illesztes::SelectAlgorithm(state_, index); });
}

void Tmintaillesztok::Rajzlapmentsekpknt1Click() {
  guard_.Run([this] {
    // A cancelled dialog gives no file, and the handler ends without writing anything.
    if (const auto file = platform_.dialogs.SaveFileName(this, PictureDialog())) {
      // SavePicture receives both the finished image and a function that can draw the same state
      // on another canvas.
      SavePicture(canvas_.Image(), [this](Canvas& c) { DrawMatchingPicture(sheet_, grid_, state_, c); }, *file);
    }
  });
}

void Tmintaillesztok::Tesztadatokmense1Click() {
  guard_.Run([this] {
    if (const auto file = platform_.dialogs.SaveFileName(this, ResultsDialog())) {
      // dModel and piModel are the very models given to state_ and machine_, so the results are
      // taken from them and not computed again. The text and the pattern come from the edits as
      // they stand when saving.
      WriteLinesSafely(*file, illesztes::ResultsFileLines(FromQString(szoveg.text()),
                                                          FromQString(minta.text()), results_.dModel, results_.piModel));
    }
  });
}

void Tmintaillesztok::Sg1Click() {
  guard_.Run([this] { help_.OpenPage(HelpPagePath("sugo/minta.html"), *this, Image1); });
}

void Tmintaillesztok::Pszeudokd1Click() {
  guard_.Run([this] { pszeudokod_.Open(); });
}

}  // namespace zendolo::ui
