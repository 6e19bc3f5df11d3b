#pragma once

namespace zendolo {

/// One of the graph window's fixed sets of enabled controls: the nine
/// controls it switches, and whether it also takes the mouse off the drawing
/// by selecting "Nincs művelet". Every other control stays enabled. "Vissza"
/// (`vissza`) is only allowed by its set: it is enabled when the set allows it
/// and a step of the run can be undone (StepBackEnabled). So is "Tippelj!"
/// (`tippelj`): when the chosen algorithm's steps pick something to guess
/// (TippeljEnabled).
struct GraphControlSet {
  bool RadioGroup1;
  bool algvalaszt;
  bool start;
  bool stop;
  bool folytat;
  bool lepesinit;
  bool step;
  bool reset;
  bool vissza;
  bool tippelj;
  bool noEditing;
};

/// Whether "Vissza" is enabled: allowed by the set in force and a step to undo.
constexpr bool StepBackEnabled(const GraphControlSet& set, bool canStepBack) {
  return set.vissza && canStepBack;
}

/// Whether "Tippelj!" is enabled: allowed by the set in force, and the chosen
/// algorithm's steps pick a vertex or an edge (not Bellman-Ford's or Floyd's).
constexpr bool TippeljEnabled(const GraphControlSet& set, bool algorithmPicks) {
  return set.tippelj && algorithmPicks;
}

// The idle set allows "Vissza" for the ending step of a run that finished on
// its own; before any run, and after Reset, a new graph or an edit, there is
// nothing to undo.
// "Tippelj!" can be ticked while nothing runs and while the run is stepped by
// hand; a timed run asks nothing.
//                                              Radio  alg    start  stop   folyt  lepes  step   reset  vissza tipp   noEdit
inline constexpr GraphControlSet kIdleControls{true, true, true, false, false, true, false, false, true, true, false};
inline constexpr GraphControlSet kRunningControls{false, false, false, true, false, false, false, false, false, false,
                                                  true};
inline constexpr GraphControlSet kStoppedControls{false, false, false, false, true, false, false, true, true, false,
                                                  true};
inline constexpr GraphControlSet kSteppingControls{false, false, false, false, false, false, true, true, true, true,
                                                   true};

}  // namespace zendolo
