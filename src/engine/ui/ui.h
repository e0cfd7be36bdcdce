#pragma once

#include <functional>
#include <vector>

#include "engine/ui/pointer_router.h"
#include "engine/ui/widget.h"

class Button;
class Canvas;
class DrawList;
class Graphic;
class Text;

/// The service that takes the enabled canvases through a frame, and knows what is where on the screen.
class Ui {
public:
    /// Canvases are designed in portrait. The launch sets it before the first scene is loaded.
    bool touchLayout = false;
    /// Told whenever the pointer presses a button, so that the game can give it a sound.
    std::function<void(Button&)> buttonPressed;

    // The passes of the main loop: before the frame steps, at the frame's end, and for each picture.

    void DeliverPointerEvents() { router.Update(); }
    void LayOut();
    void Draw(DrawList& list) const;

    /// The node of the frontmost graphic that catches the pointer at a point in screen pixels; empty if none does.
    Ref<Node> NodeAt(Vec2 point) const;
    /// The same, or else the node of a world collider there that, or whose ancestor, handles pointer events.
    Ref<Node> PointerTarget(Vec2 point) const;
    /// In drawing order: the texts that are neither empty, transparent, clipped away nor off screen.
    std::vector<Ref<Text>> VisibleTexts() const;

private:
    friend class Canvas;

    using Visit = std::function<void(Graphic&, const Appearance&)>;

    void ForEachGraphic(const Visit& visit) const;
    static void Walk(const Node& node, Appearance appearance, const Visit& visit);

    std::vector<Ref<Canvas>> canvases;  ///< In the order they were enabled.
    PointerRouter router;
};
