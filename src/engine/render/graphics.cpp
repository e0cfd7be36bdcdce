#include "engine/render/graphics.h"

#include <climits>
#include <limits>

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

int64_t Graphics::KeyOf(const Renderer& renderer) {
    const int64_t order = renderer.mask == Masking::Write ? INT_MIN : renderer.order;
    return order << 32 | renderer.serial;
}

// A battle enables and disables a few hundred renderers a frame among many thousands that stay: merging those in
// costs less than sorting all that show. While the renderers that show come in drawing order, each is culled and
// drawn in one call, with what culling works out still at hand. One that is out of order undoes that drawing, and
// then all that show are culled again, listed, sorted and drawn: nothing is listed in the pictures, nearly all, that
// find the order as it was.
void Graphics::Collect(const Camera& camera, DrawList& list) {
    Tidy();
    const DrawList::Mark start = list.Marked();
    // The renderers and their nodes lie all over memory, and the game's frame has pushed them out of the caches: they
    // are fetched a few ahead, so that many are on their way at once.
    const auto ahead = [this](size_t i) { return i < renderers.size() ? renderers[i].renderer : nullptr; };
    const auto walk = [&](auto&& visit) {
        for (size_t i = 0; i < renderers.size(); ++i) {
            if (const Renderer* next = ahead(i + 16)) Prefetch(*next);
            if (const Renderer* next = ahead(i + 8)) next->node->PrefetchPose();
            if (const Renderer* next = ahead(i + 4)) next->node->PrefetchParentPose();
            Renderer* renderer = renderers[i].renderer;
            if (!renderer || renderer->color.a <= 0 || !camera.layers.Has(renderer->node->GetLayer())) continue;
            if (!visit(*renderer)) return false;
        }
        return true;
    };
    int64_t lastKey = std::numeric_limits<int64_t>::min();
    const bool inOrder = walk([&list, &lastKey](Renderer& renderer) {
        // The masking that a culled renderer sets is set again before any shape is added.
        list.SetMasking(renderer.mask);
        bool shown = false;
        renderer.Guarded([&list, &renderer, &shown] { shown = renderer.DrawIfShown(list); });
        if (!shown) return true;
        const int64_t key = KeyOf(renderer);
        if (key < lastKey) return false;
        lastKey = key;
        return true;
    });
    if (inOrder) return;
    list.Rewind(start);
    visible.clear();
    walk([this, &list](Renderer& renderer) {
        if (renderer.MayShowIn(list.View())) visible.push_back({KeyOf(renderer), &renderer});
        return true;
    });
    std::ranges::sort(visible, {}, &Visible::key);
    sorted = 0;  // An order has changed: all are sorted again.
    for (size_t i = 0; i < visible.size(); ++i) {
        if (i + 8 < visible.size()) {
            Prefetch(*visible[i + 8].renderer);
            visible[i + 8].renderer->node->PrefetchPose();
        }
        Renderer* renderer = visible[i].renderer;
        list.SetMasking(renderer->mask);
        renderer->Guarded([&list, renderer] { renderer->Draw(list); });
    }
}

void Graphics::Prefetch(const Renderer& renderer) {
    const char* const start = reinterpret_cast<const char*>(&renderer);
    for (ptrdiff_t line = 0; line < 3; ++line) __builtin_prefetch(start + 64 * line);
}

void Graphics::Tidy() {
    if (holes == 0 && sorted == renderers.size()) return;
    size_t kept = 0, keptSorted = 0;
    for (size_t i = 0; i < renderers.size(); ++i) {
        if (!renderers[i].renderer) continue;
        if (i < sorted) ++keptSorted;
        renderers[kept++] = renderers[i];
    }
    renderers.resize(kept);
    holes = 0;
    const auto refile = [](Visible& entry) { entry.key = entry.renderer->filedKey = KeyOf(*entry.renderer); };
    if (keptSorted == 0) {
        std::ranges::for_each(renderers, refile);
        std::ranges::sort(renderers, {}, &Visible::key);
    } else {
        const auto added = renderers.begin() + ptrdiff_t(keptSorted);
        std::for_each(added, renderers.end(), refile);
        std::ranges::sort(added, renderers.end(), {}, &Visible::key);
        std::ranges::inplace_merge(renderers, added, {}, &Visible::key);
    }
    sorted = renderers.size();
}

void Graphics::Present() { Device().Draw(frame); }

Picture Graphics::Capture() { return Device().Capture(frame); }

GlDevice& Graphics::Device() {
    if (!device) device = std::make_unique<GlDevice>();
    return *device;
}

void Graphics::Add(Renderer& renderer) {
    renderer.filedKey = KeyOf(renderer);
    renderers.push_back({renderer.filedKey, &renderer});
    // Without pictures, as in a scripted run, the arrivals are sorted in now and then.
    if (renderers.size() - sorted > 64 + sorted / 32) Tidy();
}

// A renderer is found by the key it was filed under, and not by its place, so that tidying the list need not visit
// every renderer to tell it where it now is.
void Graphics::Remove(Renderer& renderer) {
    const auto isIt = [&renderer](const Visible& entry) { return entry.renderer == &renderer; };
    const auto filed = std::ranges::equal_range(renderers.begin(), renderers.begin() + ptrdiff_t(sorted),
                                                renderer.filedKey, {}, &Visible::key);
    auto entry = std::ranges::find_if(filed, isIt);
    if (entry == filed.end()) entry = std::find_if(renderers.begin() + ptrdiff_t(sorted), renderers.end(), isIt);
    if (entry == renderers.end()) return;
    entry->renderer = nullptr;
    ++holes;
}
