#pragma once

#include <cstdint>

namespace zendolo {

/// What "Tippelj!" asks before a step, as each algorithm's table row declares
/// it: nothing, which vertex the step picks, which edge it decides and whether
/// that edge joins the tree, where the pattern shifts, or the value of the
/// next entry of the table a matching run is building. This leaf is the one
/// piece of the run layer the engines' tables name.
enum class QuestionKind : uint8_t { kNone, kVertex, kEdgeJoinsTree, kShift, kTableEntry };

}  // namespace zendolo
