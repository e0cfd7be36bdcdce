#pragma once

// Where on the screen a player would point to press something.

#include <optional>

#include "engine/scene/node.h"

/// The nodes, active or not, whose path is `path` or ends in "/" and `path`. Throws if there is none.
std::vector<Ref<Node>> NodesAt(std::string_view path);

/// Where a press on the node would reach it; empty if it is hidden or covered.
std::optional<Vec2> PressPoint(const Node& node);

/// The middle of the first match that a press would reach. These throw, saying why, if none would be reached.
Vec2 AimAtLabel(std::string_view label);
Vec2 AimAtNode(std::string_view path);
