/*
 * Turns a node path or a label's text into a screen point where a press would arrive. The
 * candidates are gathered in order and each is put through Obstacle; the first without one wins,
 * and if none is left the collected reasons go into the failure. The entry points that return a
 * point lay out the UI first, because bounds and pointer hits are read from that layout.
 */
#include "playtest/aim.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"

namespace {

// Walks depth first, a parent before its children, which sets the order in which matches are
// tried. The leading slash makes whole names match: "/Ok" fits "Menu/Ok" and a top-level "Ok", but
// not "BookOk".
void Collect(const Node& parent, const std::string& ending, std::vector<Ref<Node>>& found) {
    for (Node* child : parent.Children()) {
        if (!child->Dying() && ("/" + child->Path()).ends_with(ending)) found.emplace_back(child);
        Collect(*child, ending, found);
    }
}

// A node under no canvas lies in the world and is projected through the main camera; otherwise
// bounds from (100, 40) to (300, 80) give (200, 60).
Vec2 ScreenPoint(const Node& node) {
    if (!node.GetInParents<Canvas>()) return Camera::Main()->WorldToScreen(node.Position());
    const Bounds bounds = ScreenBounds(node);
    return (bounds.min + bounds.max) / 2.f;
}

bool HandlesPresses(const Node& node) {
    return std::ranges::any_of(node.Components(), [](const auto& component) {
        return component->Live() &&
               (component->Handles(Handler::OnPointerDown) || component->Handles(Handler::OnPointerUp) ||
                component->Handles(Handler::OnPointerClick));
    });
}

/// The node that is told of a press on `target`, or else `target` itself.
const Node& Receiver(Ref<Node> target) {
    for (Ref<Node> node = target; node; node = node->Parent())
        if (HandlesPresses(*node)) return *node;
    return *target;
}

/// Why a press would not reach the node; empty if it would.
std::string Obstacle(const Node& node) {
    if (!node.Active()) return "is hidden";
    const Vec2 point = ScreenPoint(node);
    if (point.x < 0 || point.y < 0 || point.x > Screen::Width() || point.y > Screen::Height()) return "is off screen";
    const Ref<Node> target = Service<Ui>().PointerTarget(point);
    if (!target) return "does not catch the pointer";
    // The press counts if it lands on something within the node, or if the node lies within
    // whatever receives it, as a caption does when its button's background catches the pointer.
    if (target->IsInside(node) || node.IsInside(Receiver(target))) return {};
    return "is covered by " + target->Path();
}

Vec2 AimAtAny(const std::vector<Ref<Node>>& nodes) {
    std::string reasons;
    for (Ref<Node> node : nodes) {
        const std::string obstacle = Obstacle(*node);
        if (obstacle.empty()) return ScreenPoint(*node);
        reasons += fmt::format("{}{} {}", reasons.empty() ? "" : "; ", node->Path(), obstacle);
    }
    Fail("{}", reasons);
}

}  // namespace

std::optional<Vec2> PressPoint(const Node& node) {
    Service<Ui>().LayOut();
    if (!Obstacle(node).empty()) return {};
    return ScreenPoint(node);
}

std::vector<Ref<Node>> NodesAt(std::string_view path) {
    std::vector<Ref<Node>> found;
    Collect(Service<Scene>().Root(), fmt::format("/{}", path), found);
    if (found.empty()) Fail("there is no node {}", path);
    return found;
}

Vec2 AimAtLabel(std::string_view label) {
    Service<Ui>().LayOut();
    std::vector<Ref<Node>> nodes;
    std::string others;
    for (Ref<Text> text : Service<Ui>().VisibleTexts()) {
        // Several labels may read the same, so all of them become candidates and a covered one
        // does not hide a reachable one.
        if (text->Shown() == label) nodes.emplace_back(text->node);
        others += fmt::format(" \"{}\"", text->Shown());
    }
    if (nodes.empty()) Fail("no label reads \"{}\"; on screen are:{}", label, others);
    return AimAtAny(nodes);
}

Vec2 AimAtNode(std::string_view path) {
    Service<Ui>().LayOut();
    return AimAtAny(NodesAt(path));
}
