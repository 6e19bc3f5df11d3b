#include "matching_window.h"

#include <QKeySequence>
#include <QMenuBar>
#include <QStatusBar>

#include "accessible_names.h"
#include "encoding.h"
#include "examples_menu.h"
#include "files/examples.h"
#include "help_window.h"
#include "run/matching_machine.h"
#include "run/question.h"
#include "export/pictures.h"
#include "export_picture.h"
#include "text/convert.h"
#include "text/ui_texts.h"
#include "files/safe_file.h"
#include "window_style.h"

namespace zendolo::ui {

namespace {

const FileDialogKind kResultsDialog{ToQString(ui_text::kResultsFilter), QStringLiteral("txt")};

constexpr TColor kMaroon = 0x000080;
constexpr TColor kResultsBack = 0xAAFFD2;

constexpr int kSheetSide = 600;
constexpr int kGridSize = TIllesztes::kGridSize;
constexpr int kEditFontPixels = 16;
/// How long the note on a refused character stays in the status line.
constexpr int kNoteMilliseconds = 8000;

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
  combo.setInsertPolicy(QComboBox::NoInsert);
}

}  // namespace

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
      Label2(QStringLiteral("Késleltetés (ms)"), &Panel2),
      kesleltetes(&Panel2),
      Label1(ToQString(ui_text::kAlgorithmCaption), &Panel2),
      algvalaszt(&Panel2),
      start(QStringLiteral("Start"), &central_),
      stop(QStringLiteral("Stop"), &central_),
      lepesinit(QStringLiteral("Lépésenként"), &central_),
      folytat(QStringLiteral("Folytat"), &central_),
      step(QStringLiteral("Step"), &central_),
      vissza(QStringLiteral("Vissza"), &central_),
      reset(QStringLiteral("Reset"), &central_),
      d(&central_),
      pi(&central_),
      tippelj(QStringLiteral("Tippelj!"), &central_),
      tablak(ToQString(ui_text::kTablesStepByStep), &central_),
      tipp(&central_),
      tippkesz(QStringLiteral("Tippelek"), &central_),
      tip_(central_, {&tipp, &tippkesz}),
      tippValidator_(0, kGridSize, this),
      pszeudokod_(*this, Image1, QStringLiteral("mintaillesztok/pszeudokod"), [this] { RefreshPseudocode(); }),
      content_(*this),
      Timer1(this),
      validator_([this](const QString& character) { CharacterRefused(character); }, this),
      typingKeys_(this),
      keys_(*this, {start, stop, folytat, lepesinit, step, vissza, reset}),
      guard_(platform.errors, this, [this] { Repaint(); }),
      exports_({*this, platform.dialogs, guard_,
                [this] { return DelayFromText(FromQString(kesleltetes.currentText())); }},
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

Tmintaillesztok::~Tmintaillesztok() { Timer1.stop(); }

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
  Place(kesleltetes, "kesleltetes", {8, 24, 65, 24});
  Place(Label1, "Label1", {112, 8, 0, 0});
  Place(algvalaszt, "algvalaszt", {112, 24, 153, 24});
  Place(start, "start", {632, 104, 73, 25});
  Place(stop, "stop", {736, 104, 73, 25});
  Place(lepesinit, "lepesinit", {832, 104, 89, 25});
  Place(folytat, "folytat", {680, 144, 73, 25});
  Place(step, "step", {832, 144, 89, 25});
  Place(vissza, "vissza", {760, 144, 65, 25});
  Place(reset, "reset", {846, 172, 75, 25});
  Place(d, "d", {632, 200, 289, 249});
  Place(pi, "pi", {632, 456, 289, 249});
  Place(tippelj, "tippelj", {524, 20, 88, 20});
  Place(tablak, "tablak", {392, 56, 180, 20});
  Place(tip_.question, "tippkerdes", {16, 716, 209, 17});
  Place(tipp, "tipp", {232, 712, 49, 24});
  Place(tippkesz, "tippkesz", {288, 712, 81, 25});
  Place(tip_.score, "tippek", {632, 716, 0, 0});
  Place(tip_.answer, "tippvalasz", {16, 742, 905, 34});
  Timer1.setObjectName(QStringLiteral("Timer1"));
  statusBar()->setObjectName(QStringLiteral("StatusBar1"));
  resize(936, 830);
}

void Tmintaillesztok::StyleControls() {
  for (QLabel* label : {&Label3, &Label4, &Label6, &Label5, &Label2, &Label1, &tip_.score}) {
    SetTextColour(*label, kMaroon);
  }
  SetTextColour(tippelj, kMaroon);
  SetTextColour(tablak, kMaroon);
  ShowLines(d, dModel_, kResultsBack);
  ShowLines(pi, piModel_, kResultsBack);

  SetUpList(algvalaszt);
  for (const MatchingAlgorithm& algorithm : kMatchingAlgorithms) algvalaszt.addItem(ToQString(algorithm.Title));
  ShowDelays(kesleltetes);
  kesleltetes.lineEdit()->setValidator(&validator_);

  start.setToolTip(QStringLiteral("Az illesztés indítása időzítve, a késleltetés szerint (Ctrl+Enter)"));
  stop.setToolTip(QStringLiteral("A futó animáció megállítása (Esc, Szóköz vagy →)"));
  folytat.setToolTip(QStringLiteral("A megállított animáció folytatása (Szóköz vagy →)"));
  lepesinit.setToolTip(QStringLiteral("Az illesztés indítása kézi léptetéssel (Enter)"));
  step.setToolTip(QStringLiteral("Egy összehasonlítás végrehajtása (Szóköz vagy →)"));
  vissza.setToolTip(StepBackToolTip(0, false));
  reset.setToolTip(QStringLiteral("A rács kiürítése (Ctrl+R)"));
  tippelj.setToolTip(QStringLiteral("Lépésenkénti futásban a Step előbb megkérdezi, hová tolódik a minta"));
  tablak.setToolTip(ToQString(ui_text::kTablesStepByStepTip));
  tippkesz.setToolTip(QStringLiteral("A beírt eltolás elküldése, majd a lépés végrehajtása (Enter)"));
}

void Tmintaillesztok::BuildEdits() {
  SetUpEdit(szoveg, illesztes::kMaxTextLength, validator_);
  SetUpEdit(minta, illesztes::kMaxPatternLength, validator_);
  SetUpEdit(ABC, illesztes::kMaxAlphabetLength, validator_);
  tipp.setValidator(&tippValidator_);
  tipp.setToolTip(QStringLiteral("A minta új eltolása: hány betűvel áll jobbra a szöveg elejétől"));
  typingKeys_.WatchConfirming(tipp);
  for (QWidget* edit : std::initializer_list<QWidget*>{&szoveg, &minta, &ABC, &kesleltetes, &algvalaszt}) {
    typingKeys_.Watch(*edit);
  }
  szoveg.setToolTip(ToQString(ui_text::kTextTip).arg(illesztes::kMaxTextLength));
  minta.setToolTip(ToQString(ui_text::kPatternTip).arg(illesztes::kMaxPatternLength));
  ABC.setToolTip(ToQString(ui_text::kAlphabetTip).arg(illesztes::kMaxAlphabetLength));
}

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
  AddExamplesMenu(*menu, MatchingExampleTitles(), [this](std::size_t k) { OpenExample(k); });
  AddAction(*menu, "Pszeudokd1", ToQString(ui_text::kPseudocodeItem), [this] { Pszeudokd1Click(); });
  AddAction(*menu, "Sg1", ToQString(ui_text::kHelpItem), [this] { Sg1Click(); })
      .setShortcut(Qt::Key_F1);
}

void Tmintaillesztok::Connect() {
  connect(&start, &QPushButton::clicked, this, [this] { startClick(); });
  connect(&stop, &QPushButton::clicked, this, [this] { stopClick(); });
  connect(&folytat, &QPushButton::clicked, this, [this] { folytatClick(); });
  connect(&lepesinit, &QPushButton::clicked, this, [this] { lepesinitClick(); });
  connect(&step, &QPushButton::clicked, this, [this] { stepClick(); });
  connect(&vissza, &QPushButton::clicked, this, [this] { visszaClick(); });
  connect(&reset, &QPushButton::clicked, this, [this] { resetClick(); });
  connect(&tippkesz, &QPushButton::clicked, this, [this] { tippkeszClick(); });
  connect(&tipp, &QLineEdit::returnPressed, this, [this] { tippkeszClick(); });
  connect(&tippelj, &QCheckBox::clicked, this, [this] { tippeljClick(); });
  connect(&tablak, &QCheckBox::clicked, this, [this] { tablakClick(); });
  connect(&Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });
  connect(&kesleltetes, &QComboBox::editTextChanged, this,
          [this](const QString& text) { kesleltetesChange(text); });
  connect(&algvalaszt, &QComboBox::activated, this, [this](int index) { algvalasztChange(index); });
  keys_.LeaveAfterChoosing(algvalaszt);
  for (QLineEdit* edit : {&szoveg, &minta}) connect(edit, &QLineEdit::textEdited, this, [this] { InputEdited(); });
}

void Tmintaillesztok::FormCreate() {
  guard_.Run([this] {
    sheet_.Init(&canvas_);
    state_.FontSize = 11;
    state_.Finished = true;
    state_.Paused = true;
    illesztes::InitGrid(grid_, canvas_.Width(), canvas_.Height());
    state_.ResetGrid();
    algvalaszt.setCurrentIndex(0);
    sheet_.Clear();
    grid_.Draw(sheet_);
    Apply(illesztes::kCreatedControls);
    Timer1.start(kDefaultDelay);
  });
}

void Tmintaillesztok::Apply(const illesztes::ControlSet& set) {
  algvalaszt.setEnabled(set.algvalaszt);
  start.setEnabled(set.start);
  stop.setEnabled(set.stop);
  folytat.setEnabled(set.folytat);
  lepesinit.setEnabled(set.lepesinit);
  reset.setEnabled(set.reset);
  tippelj.setEnabled(set.tippelj);
  szoveg.setReadOnly(set.editsReadOnly);
  minta.setReadOnly(set.editsReadOnly);
  tablak.setEnabled(!set.editsReadOnly);
  controls_ = set;
  RefreshStepButtons();
}

void Tmintaillesztok::RefreshStepButtons() {
  step.setEnabled(controls_.step && !tip_.Asking());
  vissza.setEnabled(illesztes::StepBackEnabled(controls_, state_.CanStepBack()));
  vissza.setToolTip(StepBackToolTip(state_.StepsKept(), state_.ForgotSteps()));
}

void Tmintaillesztok::RefreshPseudocode() {
  if (pszeudokod_.isVisible()) pszeudokod_.Show(illesztes::CurrentPseudocodeLines(state_), state_.LastLines());
}

void Tmintaillesztok::Repaint() {
  dModel_.Publish();
  piModel_.Publish();
  RefreshStepButtons();
  RefreshPseudocode();
  Image1.update();
}

void Tmintaillesztok::Redraw() { illesztes::Redraw(sheet_, grid_, state_); }

void Tmintaillesztok::LoadInput() {
  state_.Load(FromQString(szoveg.text()), FromQString(minta.text()));
  piModel_.Clear();
}

void Tmintaillesztok::StartRun(bool stepMode) {
  tip_.Cancel();
  tip_.NewRun();
  LoadInput();
  state_.Start(stepMode, FromQString(ABC.text()));
  Redraw();
}

void Tmintaillesztok::CharacterRefused(const QString& character) {
  statusBar()->showMessage(ToQString(ui_text::kCharacterRefused).arg(character), kNoteMilliseconds);
}

void Tmintaillesztok::startClick() {
  guard_.Run([this] {
    StartRun(false);
    SetRunningControls();
    stop.setFocus();
  });
}

void Tmintaillesztok::lepesinitClick() {
  guard_.Run([this] {
    StartRun(true);
    SetSteppingControls();
    step.setFocus();
  });
}

void Tmintaillesztok::stepClick() {
  guard_.Run([this] {
    if (tippelj.isChecked() && MatchingForecast(state_)) {
      AskNumber();
    } else {
      MakeStep();
    }
  });
}

void Tmintaillesztok::MakeStep() {
  state_.Step();
  Redraw();
  if (state_.Finished) SetIdleControls();
}

void Tmintaillesztok::AskNumber() {
  tip_.Ask(ToQString(QuestionText(MatchingForecast(state_)->kind)), {&tipp, &tippkesz});
  RefreshStepButtons();
  tipp.clear();
  tipp.setFocus();
}

void Tmintaillesztok::tippkeszClick() {
  guard_.Run([this] {
    if (!tip_.Asking() || tipp.text().isEmpty()) return;
    const int32_t guess = StrToInt(FromQString(tipp.text()));
    const std::optional<StepForecast> next = MatchingForecast(state_);
    if (!next) return;
    const int64_t right = next->kind == QuestionKind::kTableEntry ? next->entry : next->shift;
    tip_.Answer(guess == right, ToQString(next->why));
    RefreshStepButtons();
    step.setFocus();
    MakeStep();
  });
}

void Tmintaillesztok::tippeljClick() {
  guard_.Run([this] {
    tip_.SetOn(tippelj.isChecked());
  });
}

void Tmintaillesztok::tablakClick() {
  guard_.Run([this] { state_.TablesStepByStep = tablak.isChecked(); });
}

void Tmintaillesztok::visszaClick() {
  guard_.Run([this] {
    tip_.Cancel();
    const bool finished = state_.Finished;
    state_.StepBack();
    Redraw();
    if (finished) SetSteppingControls();
  });
}

void Tmintaillesztok::Timer1Timer() {
  if (!state_.Paused && !guard_.ShowingError()) guard_.Run([this] { MakeStep(); });
}

void Tmintaillesztok::stopClick() {
  guard_.Run([this] {
    state_.Paused = true;
    SetStoppedControls();
  });
}

void Tmintaillesztok::folytatClick() {
  guard_.Run([this] {
    state_.Paused = false;
    SetRunningControls();
  });
}

void Tmintaillesztok::resetClick() {
  guard_.Run([this] {
    tip_.Cancel();
    state_.ResetGrid();
    SetIdleControls();
    Redraw();
  });
}

void Tmintaillesztok::OpenExample(std::size_t index) {
  guard_.Run([this, index] {
    const MatchingExample example =
        ReadMatchingExample(ReadFileBytes(ExamplePath(kMatchingExampleFiles.at(index))));
    resetClick();
    szoveg.setText(ToQString(example.text));
    minta.setText(ToQString(example.pattern));
    ABC.setText(ToQString(example.alphabet));
    algvalaszt.setCurrentIndex(example.algorithm);
    algvalasztChange(example.algorithm);
    state_.ForgetSteps();
  });
}

void Tmintaillesztok::InputEdited() {
  guard_.Run([this] { state_.ForgetSteps(); });
}

void Tmintaillesztok::algvalasztChange(int index) {
  guard_.Run([this, index] { illesztes::SelectAlgorithm(state_, index); });
}

void Tmintaillesztok::kesleltetesChange(const QString& text) {
  guard_.Run([this, &text] { SetTimerDelay(Timer1, DelayFromText(FromQString(text))); });
}

void Tmintaillesztok::Rajzlapmentsekpknt1Click() {
  guard_.Run([this] {
    if (const auto file = platform_.dialogs.SaveFileName(this, PictureDialog())) {
      SavePicture(canvas_.Image(), [this](Canvas& c) { DrawMatchingPicture(sheet_, grid_, state_, c); }, *file);
    }
  });
}

void Tmintaillesztok::Tesztadatokmense1Click() {
  guard_.Run([this] {
    if (const auto file = platform_.dialogs.SaveFileName(this, kResultsDialog)) {
      WriteLinesSafely(*file, illesztes::ResultsFileLines(FromQString(szoveg.text()),
                                                          FromQString(minta.text()), dModel_, piModel_));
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
