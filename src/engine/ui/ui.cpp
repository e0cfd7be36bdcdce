/*
 * Runs the canvases' layout and answers what is drawn where. Drawing, hit tests and the text list
 * share one walk, ForEachGraphic, which visits graphics from back to front with the appearance
 * inherited on the way down, so what is drawn in front is also what the pointer finds first.
 */
#include "engine/ui/ui.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace {

// True when the two axes are parallel or one is zero, as at scale 0: the node covers no area and
// its pose cannot be inverted for ToLocal.
bool Flattened(const Pose& pose) { return pose.axes[0].x * pose.axes[1].y == pose.axes[0].y * pose.axes[1].x; }

bool HandlesPointer(Ref<Node> node) {
    using enum Handler;
    return bool(NearestHandler(node, {OnPointerDown, OnPointerUp, OnPointerClick, OnPointerDrag, OnPointerEnter}));
}

}  // namespace

void Ui::LayOut() {
    // Works on a copy, so the list may change while a canvas lays itself out; the check passes
    // over canvases gone by then.
    for (const Ref<Canvas>& canvas : std::vector(canvases)) {
        if (canvas) canvas->LayOut();
    }
}

void Ui::Draw(DrawList& list) const {
    ForEachGraphic([&](Graphic& graphic, const Appearance& appearance) {
        if (graphic.ShownColor(appearance).a <= 0) return;
        Pose pose = graphic.node->DrawnPose();
        pose.origin += Vec3(appearance.shift, 0);
        list.transform = pose;
        list.SetClip(appearance.clip);
        graphic.Guarded([&] { graphic.Draw(list, appearance); });
    });
    list.SetClip({});
}

Ref<Node> Ui::NodeAt(Vec2 point) const {
    Ref<Node> frontmost;
    ForEachGraphic([&](Graphic& graphic, const Appearance& appearance) {
        if (!graphic.catchesPointer || !appearance.catchesPointer) return;
        if (appearance.clip && !appearance.clip->Contains(point)) return;
        // Later graphics lie in front, so the last hit wins.
        if (AreaOf(*graphic.node).Contains(graphic.node->ToLocal({point, 0}))) frontmost = graphic.node;
    });
    return frontmost;
}

Ref<Node> Ui::PointerTarget(Vec2 point) const {
    if (const Ref<Node> node = NodeAt(point)) return node;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    for (const auto& collider : OverlapPoint(camera->ScreenToWorld(point))) {
        // Colliders without a handler let the pointer through to the next one.
        if (HandlesPointer(collider->node)) return collider->node;
    }
    return {};
}

std::vector<Ref<Text>> Ui::VisibleTexts() const {
    const Bounds screen{{0, 0}, Screen::Size()};
    std::vector<Ref<Text>> texts;
    ForEachGraphic([&](Graphic& graphic, const Appearance& appearance) {
        const auto text = Ref(&graphic).As<Text>();
        if (!text || text->text.empty() || text->ShownColor(appearance).a <= 0) return;
        const Bounds bounds = ScreenBounds(*text->node);
        // Without a clip, the screen stands in for it.
        if (bounds.Overlaps(screen) && bounds.Overlaps(appearance.clip.value_or(screen))) texts.push_back(text);
    });
    return texts;
}

void Ui::ForEachGraphic(const Visit& visit) const {
    std::vector<Ref<Canvas>> backToFront = canvases;
    // Stable, so among canvases of equal order the one enabled later is drawn in front.
    std::ranges::stable_sort(backToFront, {}, [](Ref<Canvas> canvas) { return canvas->order; });
    for (const Ref<Canvas>& canvas : backToFront) Walk(*canvas->node, {}, visit);
}

void Ui::Walk(const Node& node, Appearance appearance, const Visit& visit) {
    // Ends the walk for the descendants too.
    if (Flattened(node.WorldPose())) return;
    const std::optional<Bounds> outerClip = appearance.clip;
    // All widgets style the node before any graphic is visited, so their order on the node does
    // not matter to its graphics. The appearance is a copy, so siblings are unaffected.
    ForEachWidget(node, [&](const Widget& widget) { widget.Style(appearance); });
    Appearance own = appearance;
    // A clip set on this node applies to its children, not to its own graphics.
    own.clip = outerClip;
    ForEachWidget(node, [&](Widget& widget) {
        if (widget.Class().IsA(ClassOf<Graphic>())) visit(static_cast<Graphic&>(widget), own);
    });
    for (const Node* child : node.Children()) {
        // A nested canvas is left out here because it is walked on its own, by its order.
        if (child->ActiveSelf() && !child->Get<Canvas>()) Walk(*child, appearance, visit);
    }
}
