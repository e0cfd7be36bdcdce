/*
 * Updates the camera's zoom every late frame.
 */
#include "engine/ui/fitted_view.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui.h"

COMPONENT(FittedView, Component, FIELDS(size));

void FittedView::OnLateFrame() {
    const auto camera = Get<Camera>();
    const Vec2 design = Service<Ui>().touchLayout ? Canvas::touchSize : Canvas::desktopSize;
    // At scale 1, a camera 1200 pixels high turns 5 into 5 * 1200 / 1080, about 5.56.
    camera->orthographicSize = size * camera->PixelSize().y / (design.y * Canvas::Scale());
}
