#pragma once

#include <memory>

#include "engine/scene/node.h"

/// Copies a tree of nodes through the field tables.
class Cloner {
public:
    /// The copy has no parent and has not been woken. References into the original now point into the copy.
    static std::unique_ptr<Node> Copy(const Node& original);

private:
    static Node* CopyTree(const Node& original);
    static void RemapTree(Node& copy);
    static void RemapFields(const ClassInfo& info, void* owner);
    static void Remap(const Type& type, void* value);
    static Handle Counterpart(Handle handle);
    static void Forget(const Node& original);
};
