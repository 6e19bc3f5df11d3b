#pragma once

#include <cstdint>

namespace zendolo {

/// What "Tippelj!" asks before a step, as each algorithm's table row declares
/// it: nothing, which vertex the step picks, which edge it decides and whether
/// that edge joins the tree, or where the pattern shifts. This leaf is the one
/// piece of the run layer the engines' tables name.
enum class QuestionKind : uint8_t { kNone, kVertex, kEdgeJoinsTree, kShift };

}  // namespace zendolo
