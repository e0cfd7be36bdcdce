#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/scene/node.h"

/// A tree of nodes to spawn copies of, read from YAML. Every key of a node is optional:
///
///     name: lamp            # the file's name by default
///     base: Prefab/lamp     # another template, which the other keys here override
///     active: false
///     position: [1, 2]      # local, as are rotation (degrees about z, or [x, y, z]) and scale (one number or a list)
///     layer: Monster
///     tag: Player
///     Mine: {radius: 3, lamp: glow}     # a component and its fields; `Mine#2` is a second one
///     Spin: remove                      # drops a component of the base
///     children:
///       - {name: glow, scale: 2}        # overrides the base's child of that name, or else adds a child
///       - {name: glow/core, active: false}    # overrides something deeper
///       - {name: smoke, remove: true}
///
/// A field that refers to a node or component holds a path. "." is the node itself, "./a/b" and "../a" start from it.
/// A path that starts with a name looks for the nearest node of that name: among the node's descendants, then among
/// its parent's, and so on outward.
class Template : public Resource {
public:
    static std::unique_ptr<Template> FromPath(std::string_view path);
    static std::unique_ptr<Template> FromData(Data data, std::string_view name);

    /// The original, which is in no scene and never runs: read from it, do not change it. It is built on first use,
    /// and throws then if the file is malformed.
    const Node& Root();

private:
    Data data;
    std::string rootName;
    bool building = false;
    std::unique_ptr<Node> root;
};
