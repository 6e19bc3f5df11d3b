#pragma once

namespace zendolo {

/// One of the graph window's fixed sets of enabled controls: the eight
/// controls it switches, and whether it also takes the mouse off the drawing
/// by selecting "Nincs művelet". Every other control stays enabled.
struct GraphControlSet {
  bool RadioGroup1;
  bool algvalaszt;
  bool start;
  bool stop;
  bool folytat;
  bool lepesinit;
  bool step;
  bool reset;
  bool noEditing;
};

//                                              Radio  alg    start  stop   folyt  lepes  step   reset  noEdit
inline constexpr GraphControlSet kIdleControls{true, true, true, false, false, true, false, false, false};
inline constexpr GraphControlSet kRunningControls{false, false, false, true, false, false, false, false, true};
inline constexpr GraphControlSet kStoppedControls{false, false, false, false, true, false, false, true, true};
inline constexpr GraphControlSet kSteppingControls{false, false, false, false, false, false, true, true, true};

}  // namespace zendolo
