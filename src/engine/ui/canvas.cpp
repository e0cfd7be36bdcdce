/*
 * Keeps a canvas as large as the screen and its widgets arranged. FitScreen derives size and local
 * scale from the screen; LayOut refits only when the screen has changed, then arranges the active
 * nodes and settles their rectangles.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

COMPONENT(Canvas, RectTransform, FIELDS(order, turns), ORDER(-1000));

namespace {

// At least 1 on each side, so that no scale is zero when it is divided by.
Vec2 ScreenSize() { return glm::max(Screen::Size(), 1.f); }

// Children come before their parent, so a widget can rely on what its descendants have just set.
void Arrange(Node& node) {
    // By index, since arranging a widget may add nodes. NOLINTNEXTLINE(modernize-loop-convert)
    for (size_t i = 0; i < node.Children().size(); ++i) {
        if (Node& child = *node.Children()[i]; child.ActiveSelf()) Arrange(child);
    }
    ForEachWidget(node, [](Widget& widget) { widget.Guarded([&] { widget.Arrange(); }); });
}

}  // namespace

void Canvas::OnEnable() {
    Service<Ui>().canvases.push_back(this);
    if (fittedScreen != ScreenSize()) FitScreen();
}

void Canvas::OnDisable() { std::erase(Service<Ui>().canvases, Ref(this)); }

float Canvas::Scale() {
    const Vec2 ratio = ScreenSize() / (Service<Ui>().touchLayout ? touchSize : desktopSize);
    // The smaller ratio fits both sides: 1280x1080 against 1920x1080 gives 0.667 and 1, so 0.667,
    // and the canvas becomes 1920x1620 units.
    return std::min(ratio.x, ratio.y);
}

bool Canvas::Sideways() {
    const Vec2 screen = ScreenSize();
    return Service<Ui>().touchLayout && screen.x > screen.y;
}

float Canvas::TurnedScale() {
    const Vec2 ratio = ScreenSize() / Vec2(touchSize.y, touchSize.x);
    return std::min(ratio.x, ratio.y);
}

bool Canvas::Turned() const { return turns && Sideways(); }

float Canvas::OwnScale() const { return Turned() ? TurnedScale() : Scale(); }

void Canvas::LayOut() {
    if (fittedScreen != ScreenSize()) FitScreen();
    Arrange(*node);
    Settle(*node, Inactive::Skip);
}

void Canvas::FitScreen() {
    const Ref<Node> parent = node->Parent();
    if (const auto outer = parent ? parent->GetInParents<Canvas>() : nullptr) {
        // The outer canvas goes first, because its scale is part of the world scale divided out
        // below.
        if (outer->fittedScreen != ScreenSize()) outer->FitScreen();
    }
    fittedScreen = ScreenSize();
    const float scale = OwnScale();
    size = fittedScreen / scale;
    Settle(*node);
    const float inherited = parent ? parent->WorldScale().x : 1;
    // Cancels the parent's scale: 1.5 wanted under 0.75 gives 2. A parent scaled to 0 cannot be
    // cancelled, hence the 1.
    node->SetLocalScale(inherited == 0 ? 1 : scale / inherited);
    node->SetPosition({fittedScreen * 0.5f, 0});
    node->Snap();
}

bool OnTurnedCanvas(const Node& node) {
    const auto canvas = node.GetInParents<Canvas>();
    return canvas && canvas->Turned();
}

bool CanvasTurnedFrom(const Node& node, bool sideways) {
    if (OnTurnedCanvas(node) == sideways) return false;
    node.GetInParents<Canvas>()->LayOut();
    return true;
}
