#pragma once

#include "text/cp1250.h"

/// Every text the windows show (captions, tooltips, menu items, questions,
/// status lines, accessible names), once, as whole sentences in Windows-1250
/// bytes like the core's own messages. A sentence with a value in it keeps
/// its place holder ("%1") inside the sentence rather than being glued from
/// pieces. An English catalogue will stand beside this one.
namespace zendolo::ui_text {

// The run controls both animation windows share.
inline constexpr auto kRunStart = cp1250::Text(u8"Start");
inline constexpr auto kRunStop = cp1250::Text(u8"Stop");
inline constexpr auto kRunFolytat = cp1250::Text(u8"Folytat");
inline constexpr auto kRunLepesinit = cp1250::Text(u8"Lépésenként");
inline constexpr auto kRunStep = cp1250::Text(u8"Step");
inline constexpr auto kRunVissza = cp1250::Text(u8"Vissza");
inline constexpr auto kRunReset = cp1250::Text(u8"Reset");
inline constexpr auto kRunTippelj = cp1250::Text(u8"Tippelj!");
/// The tooltips' %1 is the right arrow key's sign.
inline constexpr auto kRunStopTip = cp1250::Text(u8"A futó animáció megállítása (Esc, Szóköz vagy %1)");
inline constexpr auto kRunFolytatTip = cp1250::Text(u8"A megállított animáció folytatása (Szóköz vagy %1)");
// The graph window's words for them, and its answers "Igen" and "Nem".
inline constexpr auto kGraphStartTip =
    cp1250::Text(u8"Az algoritmus indítása időzítve, lépésenként a késleltetés szerint (Ctrl+Enter)");
inline constexpr auto kGraphLepesinitTip = cp1250::Text(u8"Az algoritmus indítása kézi léptetéssel (Enter)");
inline constexpr auto kGraphStepTip = cp1250::Text(u8"Egy lépés végrehajtása (Szóköz vagy %1)");
inline constexpr auto kGraphResetTip =
    cp1250::Text(u8"A gráf visszaállítása az indítás előtti állapotba (Ctrl+R)");
inline constexpr auto kGraphTippeljTip =
    cp1250::Text(u8"Lépésenkénti futásban a Step előbb megkérdezi, melyik csúcs vagy él következik");
inline constexpr auto kGraphQuestionTip = cp1250::Text(
    u8"Kattintson a csúcsra a rajzlapon; élhez nyomja le a gombot az egyik végén, és engedje fel a másikon");
inline constexpr auto kGraphYes = cp1250::Text(u8"Igen");
inline constexpr auto kGraphNo = cp1250::Text(u8"Nem");
inline constexpr auto kGraphYesTip = cp1250::Text(u8"A választott él bekerül a fába");
inline constexpr auto kGraphNoTip = cp1250::Text(u8"A választott él nem kerül be a fába: kört zárna");
// The pattern-matching window's words for them, and its shift edit and "Tippelek".
inline constexpr auto kMatchingStartTip =
    cp1250::Text(u8"Az illesztés indítása időzítve, a késleltetés szerint (Ctrl+Enter)");
inline constexpr auto kMatchingLepesinitTip = cp1250::Text(u8"Az illesztés indítása kézi léptetéssel (Enter)");
inline constexpr auto kMatchingStepTip = cp1250::Text(u8"Egy összehasonlítás végrehajtása (Szóköz vagy %1)");
inline constexpr auto kMatchingResetTip = cp1250::Text(u8"A rács kiürítése (Ctrl+R)");
inline constexpr auto kMatchingTippeljTip =
    cp1250::Text(u8"Lépésenkénti futásban a Step előbb megkérdezi, hová tolódik a minta, a táblák építésekor pedig a tábla következő elemét");
inline constexpr auto kMatchingShiftTip =
    cp1250::Text(u8"A minta új eltolása: hány betűvel áll jobbra a szöveg elejétől; a táblák építésekor a tábla következő eleme");
inline constexpr auto kMatchingSendShift = cp1250::Text(u8"Tippelek");
inline constexpr auto kMatchingSendShiftTip =
    cp1250::Text(u8"A beírt szám elküldése, majd a lépés végrehajtása (Enter)");
/// "Vissza"'s tooltip: the action, %1 the left arrow key's sign; with steps
/// kept, one of the two sentences on how many it can undo above it.
inline constexpr auto kStepBackAction = cp1250::Text(u8"Az utolsó lépés visszavonása (%1 vagy Backspace)");
inline constexpr auto kStepBackReach = cp1250::Text(u8"Legfeljebb %1 lépés vonható vissza.");
inline constexpr auto kStepBackReachForgotten = cp1250::Text(
    u8"Legfeljebb %1 lépés vonható vissza, mert a korábbi lépéseket a program "
    u8"a memória kímélése érdekében nem őrizte meg.");

// The graph window.
inline constexpr auto kGraphWindowTitle = cp1250::Text(u8"Gráf algoritmusok animálása");
inline constexpr auto kSheetCaption = cp1250::Text(u8"Rajzlap");
inline constexpr auto kEditOperationsCaption = cp1250::Text(u8"Gráfszerkesztés műveletei");
inline constexpr auto kNoOperation = cp1250::Text(u8"Nincs művelet");
inline constexpr auto kVertexEditing = cp1250::Text(u8"Csúcs szerkesztés");
inline constexpr auto kEdgeEditing = cp1250::Text(u8"Él szerkesztés");
inline constexpr auto kStartVertexChoice = cp1250::Text(u8"Startcsúcs megadása");
inline constexpr auto kEdgeKindCaption = cp1250::Text(u8"Éltípus");
inline constexpr auto kWeighted = cp1250::Text(u8"Súlyozott");
inline constexpr auto kUnweighted = cp1250::Text(u8"Súlyozatlan");
inline constexpr auto kNextWeightCaption = cp1250::Text(u8"Köv. élsúly");
inline constexpr auto kNextVertexCaption = cp1250::Text(u8"Köv. csúcs");
inline constexpr auto kIncrease = cp1250::Text(u8"inc");
inline constexpr auto kIncreaseTip = cp1250::Text(u8"A következő csúcs címkéjének növelése");
inline constexpr auto kDecrease = cp1250::Text(u8"dec");
inline constexpr auto kDecreaseTip = cp1250::Text(u8"A következő csúcs címkéjének csökkentése");
inline constexpr auto kStacksCaption = cp1250::Text(u8"Vermek");
inline constexpr auto kStackCaption = cp1250::Text(u8"Verem");
inline constexpr auto kQueueCaption = cp1250::Text(u8"Sor");
inline constexpr auto kTwoNumbers = cp1250::Text(u8"Két, csúcshoz tartozó szám megjelenítésa (pl.: mszám,bszám)");
inline constexpr auto kDrawTree = cp1250::Text(u8"Fa kirajzolása");
inline constexpr auto kDrawTreeTip = cp1250::Text(u8"Az utolsó futás Pi fájának kirajzolása kékkel");
inline constexpr auto kNewGraphMenu = cp1250::Text(u8"Ú&j gráf");
inline constexpr auto kDirectedItem = cp1250::Text(u8"&Irányított");
inline constexpr auto kUndirectedItem = cp1250::Text(u8"Irányí&tatlan");
inline constexpr auto kOpenItem = cp1250::Text(u8"Meg&nyitás");
inline constexpr auto kSaveGraphItem = cp1250::Text(u8"&Gráf mentése");
inline constexpr auto kSaveGraphPictureItem = cp1250::Text(u8"Gráf mentése &képként");
inline constexpr auto kGraphResultsItem = cp1250::Text(u8"&Eredmények fájlba");
inline constexpr auto kEditMenu = cp1250::Text(u8"&Szerkesztés");
inline constexpr auto kUndoItem = cp1250::Text(u8"&Visszavonás");
inline constexpr auto kRedoItem = cp1250::Text(u8"&Mégis");
// What both animation windows show.
inline constexpr auto kAlgorithmCaption = cp1250::Text(u8"Algoritmus");
inline constexpr auto kDelayCaption = cp1250::Text(u8"Késleltetés (ms)");
inline constexpr auto kResultsCaption = cp1250::Text(u8"Eredmények");
inline constexpr auto kMenu = cp1250::Text(u8"&Menü");
inline constexpr auto kSaveMenu = cp1250::Text(u8"M&entés");
inline constexpr auto kPseudocodeItem = cp1250::Text(u8"&Pszeudokód");
inline constexpr auto kHelpItem = cp1250::Text(u8"&Súgó");

// The line on the step just made, under both animation windows' run controls
// and in the pseudocode windows; a timed run's recent lines in its tooltip.
inline constexpr auto kStepLineName = cp1250::Text(u8"Mi történt?");
inline constexpr auto kRecentLinesCaption = cp1250::Text(u8"Mi történt? Az utolsó lépések:");

// The pattern-matching window.
inline constexpr auto kMatchingWindowTitle = cp1250::Text(u8"Mintaillesztő algoritmusok");
inline constexpr auto kTextCaption = cp1250::Text(u8"Szöveg");
inline constexpr auto kPatternCaption = cp1250::Text(u8"Minta");
inline constexpr auto kAlphabetCaption = cp1250::Text(u8"ABC");
inline constexpr auto kTextTip = cp1250::Text(u8"A szöveg, legfeljebb %1 karakter");
inline constexpr auto kPatternTip = cp1250::Text(u8"A minta, legfeljebb %1 karakter");
inline constexpr auto kAlphabetTip =
    cp1250::Text(u8"Az ábécé (a Boyer-Moore használja), legfeljebb %1 különböző karakter");
/// The status line's note on a typed character the code page lacks.
inline constexpr auto kCharacterRefused = cp1250::Text(
    u8"A(z) „%1” karakter nem írható be: csak a közép-európai (Windows-1250) kódlap betűi használhatók.");
inline constexpr auto kSaveSheetPictureItem = cp1250::Text(u8"Rajzlap mentése &képként");
inline constexpr auto kMatchingResultsItem = cp1250::Text(u8"&Eredmények metése fájlba");
/// The check box that makes a run build its table step by step before the matcher.
inline constexpr auto kTablesStepByStep = cp1250::Text(u8"Táblák lépésenként");
inline constexpr auto kTablesStepByStepTip = cp1250::Text(
    u8"Indításkor az algoritmus előbb lépésenként felépíti a tábláját (next, utolsó előfordulás és jó "
    u8"szuffix, shift, a minta hash-értéke), csak azután illeszt");

// The main window.
/// The program's name: the main window's title, the title of its messages and of its documents.
inline constexpr auto kProgramName = cp1250::Text(u8"Zendolo");
inline constexpr auto kTopicsMenu = cp1250::Text(u8"&Témakörök");
inline constexpr auto kGraphAlgorithmsItem = cp1250::Text(u8"&Gráf algoritmusok");
inline constexpr auto kMatchingAlgorithmsItem = cp1250::Text(u8"&Mintaillesztő algoritmusok");

// The help and pseudocode windows.
inline constexpr auto kHelpWindowTitle = cp1250::Text(u8"Súgó");
inline constexpr auto kHelpBack = cp1250::Text(u8"<");
inline constexpr auto kHelpBackTip = cp1250::Text(u8"Vissza az előző oldalra");
inline constexpr auto kHelpForward = cp1250::Text(u8">");
inline constexpr auto kHelpForwardTip = cp1250::Text(u8"Előre a következő oldalra");
inline constexpr auto kHelpStop = cp1250::Text(u8"stop");
inline constexpr auto kHelpStopTip = cp1250::Text(u8"Az oldal betöltésének leállítása");
/// The page shown for a help file that is missing; %1 is the file's name.
inline constexpr auto kMissingHelpPage = cp1250::Text(
    u8"<html><body><h2>A súgóoldal nem található</h2>"
    u8"<p>Ez a fájl hiányzik:</p><p><tt>%1</tt></p>"
    u8"<p>A súgó a program mellett, a <tt>sugo</tt> mappában van; "
    u8"telepítse újra a programot, vagy másolja vissza a mappát.</p>"
    u8"</body></html>");
inline constexpr auto kPseudocodeWindowTitle = cp1250::Text(u8"Pszeudokód");

// File dialogs, exports and examples.
// A dialog's filter in the "description|pattern" form.
inline constexpr auto kResultsFilter = cp1250::Text(u8"Text File|*.txt");
inline constexpr auto kGraphFileFilter = cp1250::Text(u8"gráf (*.grf)|*.grf");
inline constexpr auto kTikzFilter = cp1250::Text(u8"TikZ (*.tex)|*.tex");
inline constexpr auto kAnimationFilter = cp1250::Text(u8"GIF animáció (*.gif)|*.gif");
inline constexpr auto kHandoutFilter = cp1250::Text(u8"PDF dokumentum (*.pdf)|*.pdf");
/// The picture formats in Qt's own filter form, one per format.
inline constexpr auto kPictureFilter =
    cp1250::Text(u8"PNG kép (*.png);;SVG rajz (*.svg);;PDF dokumentum (*.pdf);;Bitmaps (*.bmp)");
inline constexpr auto kTikzItem = cp1250::Text(u8"Gráf exportálása &TikZ-be…");
inline constexpr auto kAnimationItem = cp1250::Text(u8"Futás mentése &animációként…");
inline constexpr auto kRowsInAnimationItem = cp1250::Text(u8"&d és pi sorok az animációban");
inline constexpr auto kHandoutItem = cp1250::Text(u8"&Lépések nyomtatása PDF-be…");
/// A handout page's title: the algorithm, the start vertex, the step and the number of steps.
inline constexpr auto kHandoutTitle = cp1250::Text(u8"%1 — startcsúcs: %2 — %3. lépés / %4");
/// The same without a start vertex: the algorithm, the step and the number of steps.
inline constexpr auto kHandoutTitleNoStart = cp1250::Text(u8"%1 — startcsúcs: nincs — %2. lépés / %3");
inline constexpr auto kHandoutQueue = cp1250::Text(u8"Sor: %1");
inline constexpr auto kHandoutStack = cp1250::Text(u8"Verem: %1");
inline constexpr auto kHandoutStack2 = cp1250::Text(u8"Verem2: %1");
inline constexpr auto kExamplesMenu = cp1250::Text(u8"Pé&ldák");
/// The progress dialog of a long graph load; %1 is the file's name.
inline constexpr auto kOpeningFile = cp1250::Text(u8"%1 megnyitása…");
inline constexpr auto kOpeningTitle = cp1250::Text(u8"Megnyitás");
inline constexpr auto kCancel = cp1250::Text(u8"Mégse");
/// The error shown for a failure that says nothing of itself.
inline constexpr auto kUnknownError = cp1250::Text(u8"Ismeretlen hiba");

// Accessible names of controls that show no text of their own.
// A control with a caption is named by its caption; these name the others,
// and the few whose caption is a sign or an abbreviation.
inline constexpr auto kNextWeightName = cp1250::Text(u8"Következő élsúly");
inline constexpr auto kNextVertexName = cp1250::Text(u8"Következő csúcs címkéje");
inline constexpr auto kIncreaseName = cp1250::Text(u8"Növelés (inc)");
inline constexpr auto kDecreaseName = cp1250::Text(u8"Csökkentés (dec)");
inline constexpr auto kSecondStackName = cp1250::Text(u8"2. verem");
inline constexpr auto kFirstResultsName = cp1250::Text(u8"Eredmények, első lista");
inline constexpr auto kSecondResultsName = cp1250::Text(u8"Eredmények, második lista");
inline constexpr auto kDelayName = cp1250::Text(u8"Késleltetés ezredmásodpercben");
inline constexpr auto kGridName = cp1250::Text(u8"Illesztési rács");
inline constexpr auto kAlphabetName = cp1250::Text(u8"Ábécé");
inline constexpr auto kGuessedNumberName = cp1250::Text(u8"A tippelt szám");
inline constexpr auto kMainMenuName = cp1250::Text(u8"Főmenü");
inline constexpr auto kMenuBarName = cp1250::Text(u8"Menüsor");
inline constexpr auto kHelpPageName = cp1250::Text(u8"Súgóoldal");
inline constexpr auto kHelpBackName = cp1250::Text(u8"Vissza");
inline constexpr auto kHelpForwardName = cp1250::Text(u8"Előre");
inline constexpr auto kHelpStopName = cp1250::Text(u8"Leállítás");
inline constexpr auto kPseudocodeListName = cp1250::Text(u8"A pszeudokód sorai");

}  // namespace zendolo::ui_text
