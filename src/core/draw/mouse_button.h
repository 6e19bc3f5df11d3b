#pragma once

#include <cstdint>

namespace zendolo {

/// The mouse button of a press or release on the drawing image.
enum class MouseButton : uint8_t { Left, Right, Middle };

}  // namespace zendolo
