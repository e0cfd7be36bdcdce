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
    struct Visible {
        int64_t key;
        Renderer* renderer;
    };

    void Collect(const Camera& camera, DrawList& list);
    GlDevice& Device();

    uint32_t serials = 0;
    std::vector<Renderer*> renderers;
    std::vector<Camera*> cameras;
    std::vector<Visible> visible;
    Frame frame;
    std::unique_ptr<GlDevice> device;
};
