#pragma once

namespace zendolo::ui {

/// One of an animation window's fixed sets of enabled controls: the eight
/// controls it switches, and whether it also takes the mouse off the drawing.
struct ControlSet {
  bool editModes;
  bool algorithmChoice;
  bool start;
  bool stop;
  bool resume;
  bool stepByStep;
  bool step;
  bool reset;
  bool noEditing;
};

//                                          modes  alg    start  stop   resume steps  step   reset  noEdit
inline constexpr ControlSet kIdleControls{true, true, true, false, false, true, false, false, false};
inline constexpr ControlSet kRunningControls{false, false, false, true, false, false, false, false, true};
inline constexpr ControlSet kStoppedControls{false, false, false, false, true, false, false, true, true};
inline constexpr ControlSet kSteppingControls{false, false, false, false, false, false, true, true, true};

}  // namespace zendolo::ui
