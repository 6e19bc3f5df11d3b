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
    cp1250::Text(u8"Lépésenkénti futásban a Step előbb megkérdezi, hová tolódik a minta");
inline constexpr auto kMatchingShiftTip =
    cp1250::Text(u8"A minta új eltolása: hány betűvel áll jobbra a szöveg elejétől");
inline constexpr auto kMatchingSendShift = cp1250::Text(u8"Tippelek");
inline constexpr auto kMatchingSendShiftTip =
    cp1250::Text(u8"A beírt eltolás elküldése, majd a lépés végrehajtása (Enter)");

// The graph window.

// The pattern-matching window.

// The main window.

// The help and pseudocode windows.

// File dialogs, exports and examples.

// Accessible names of controls that show no text of their own.

}  // namespace zendolo::ui_text
