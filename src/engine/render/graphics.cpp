#include "engine/render/graphics.h"

#include <climits>

#include "engine/render/camera.h"
#include "engine/render/gl/gl_device.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

Graphics::Graphics() = default;

Graphics::~Graphics() = default;

Frame& Graphics::BuildFrame() {
    frame.size = Screen::Size();
    frame.overlay.Reset({{0, 0}, frame.size}, frame.size);

    std::vector<Camera*> inOrder = cameras;
    std::ranges::stable_sort(inOrder, {}, [](Camera* camera) { return std::pair(!camera->target, camera->order); });
    const Ref<Camera> main = Camera::Main();
    frame.passes.resize(inOrder.size());
    for (size_t i = 0; i < inOrder.size(); ++i) {
        Camera& camera = *inOrder[i];
        Frame::Pass& pass = frame.passes[i];
        pass.target = camera.target.Get();
        pass.clear = pass.target || main == &camera ? std::optional(camera.background) : std::nullopt;
        // A camera that is rolled sees beyond the corners of its upright view.
        const Pose& pose = camera.node->DrawnPose();
        const float roll = AngleOf(pose.axes[0]);
        const float reach = 1 + std::abs(std::sin(roll * radiansPerDegree)) * (camera.Aspect() + 1 / camera.Aspect());
        pass.shapes.Reset(Bounds::Around(pose.origin, camera.ViewSize() * reach), camera.PixelSize() * reach);
        Collect(camera, pass.shapes);
        if (roll != 0) pass.shapes.Turn(-roll, Bounds::Around(pose.origin, camera.ViewSize()));
    }
    return frame;
}

void Graphics::Collect(const Camera& camera, DrawList& list) {
    visible.clear();
    for (Renderer* renderer : renderers) {
        if (renderer->color.a <= 0 || !camera.layers.Has(renderer->node->GetLayer())) continue;
        if (!renderer->MayShowIn(list.View())) continue;
        const int64_t order = renderer->mask == Masking::Write ? INT_MIN : renderer->order;
        visible.push_back({order << 32 | renderer->serial, renderer});
    }
    std::ranges::sort(visible, {}, &Visible::key);
    for (const auto& [key, renderer] : visible) {
        list.SetMasking(renderer->mask);
        renderer->Guarded([&list, renderer = renderer] { renderer->Draw(list); });
    }
}

void Graphics::Present() { Device().Draw(frame); }

Picture Graphics::Capture() { return Device().Capture(frame); }

GlDevice& Graphics::Device() {
    if (!device) device = std::make_unique<GlDevice>();
    return *device;
}

void Graphics::Add(Renderer& renderer) {
    renderer.slot = renderers.size();
    renderers.push_back(&renderer);
}

void Graphics::Remove(Renderer& renderer) {
    renderers[renderer.slot] = renderers.back();
    renderers.back()->slot = renderer.slot;
    renderers.pop_back();
}
