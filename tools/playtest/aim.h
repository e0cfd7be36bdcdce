#pragma once

// Where on the screen a player would point to press something.

#include "engine/scene/node.h"

/// The nodes, active or not, whose path is `path` or ends in "/" and `path`. Throws if there is none.
std::vector<Ref<Node>> NodesAt(std::string_view path);

/// The middle of the first match that a press would reach. These throw, saying why, if none would be reached.
Vec2 AimAtLabel(std::string_view label);
Vec2 AimAtNode(std::string_view path);
