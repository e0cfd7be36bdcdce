#pragma once

#include <memory>

#include "engine/base/services.h"
#include "engine/render/frame.h"
#include "engine/render/picture.h"

class Camera;
class GlDevice;
class Renderer;

/// The service that turns the enabled cameras and renderers into pictures:
///
///     Frame& frame = graphics.BuildFrame();  // After Clocks::BeginPicture.
///     ...                                    // The interface adds to frame.overlay.
///     graphics.Present();
class Graphics {
public:
    /// Of every three particles, how many are emitted. The quality level sets it.
    int particlesInThree = 3;

    Graphics();
    ~Graphics();

    /// Culls, sorts and batches what the cameras see. It needs no graphics device.
    Frame& BuildFrame();

    /// These draw the frame just built, and need a current OpenGL ES 3 context, the same one each time.
    /// Present draws into its window, which needs a stencil buffer; Capture draws off screen.
    void Present();
    Picture Capture();

    // For renderers and cameras.

    uint32_t NextSerial() { return serials++; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(Camera& camera) { cameras.push_back(&camera); }
    void Remove(Camera& camera) { std::erase(cameras, &camera); }
    const std::vector<Camera*>& Cameras() const { return cameras; }

private:
    /// A renderer with its place in the drawing order.
    struct Visible {
        int64_t key;
        Renderer* renderer;
    };

    static int64_t KeyOf(const Renderer& renderer);
    void Collect(const Camera& camera, DrawList& list);
    /// Asks the processor to start fetching the first lines of a renderer, where its pose and looks are.
    static void Prefetch(const Renderer& renderer);
    /// Takes out the renderers removed and sorts in those added, so that the list is in drawing order.
    void Tidy();
    GlDevice& Device();

    uint32_t serials = 0;
    /// The enabled renderers by the keys that they were filed under up to `sorted`, then those enabled since. One that
    /// was disabled leaves a hole, so that the order holds; a key that changed is found when it is drawn out of order.
    std::vector<Visible> renderers;
    size_t sorted = 0;
    size_t holes = 0;
    std::vector<Camera*> cameras;
    std::vector<Visible> visible;
    Frame frame;
    std::unique_ptr<GlDevice> device;
};
