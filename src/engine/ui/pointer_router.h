#pragma once

#include <vector>

#include "engine/scene/component.h"

struct Pointer;

/// The node or its nearest ancestor on which a live component has one of these handlers; empty if there is none.
Ref<Node> NearestHandler(Ref<Node> node, std::initializer_list<Handler> handlers);

/// Follows the mouse and each finger from frame to frame and delivers their events, as PointerEvent describes.
class PointerRouter {
public:
    void Update();

private:
    struct Track {
        int id;
        Vec2 position;
        Vec2 pressPosition;
        std::vector<Ref<Node>> hovered;  ///< The node under the pointer, then its ancestors.
        Ref<Node> pressed;
        Ref<Node> dragged;
    };

    static void Follow(Track& track, const Pointer& pointer);
    static void Hover(Track& track, Ref<Node> target, const PointerEvent& event);
    static void Drag(Track& track, const PointerEvent& event);
    static void Release(Track& track, Ref<Node> target, const PointerEvent& event);

    std::vector<Track> tracks;
};
