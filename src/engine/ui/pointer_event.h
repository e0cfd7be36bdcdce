#pragma once

#include "engine/base/math.h"

/// What the OnPointer... steps of a component are told. Positions are screen pixels from the bottom left corner.
///
/// A press goes to the nearest node, from the one under the pointer upward, with a live handler of presses, releases
/// or clicks, and reaches every such handler there. Its release goes to the same node, followed by a click if the
/// pointer is still over it. Drags go to the nearest node that handles them; when that is another node, the drag
/// cancels the click. Enter and exit reach all ancestors. A finger enters when it lands and exits when it lifts.
struct PointerEvent {
    int id = 0;  ///< Tells fingers apart.
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
};
