#pragma once

#include "engine/scene/component.h"

class Image;

/// The full-screen map of the underground. The keys "=" and "-" and the wheel zoom it, and dragging moves it.
class TilesMapPanel : public Component {
public:
    static inline Ref<TilesMapPanel> instance;

    Ref<Image> mapImage;
    float mapSize = 1;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnPointerDrag(const PointerEvent& event) override;

    void MapZoomIn() { Zoom(0.25f); }
    void MapZoomOut() { Zoom(-0.25f); }
    void CloseMapButtonClick();

private:
    /// Only as far as the map is taller than the screen.
    void CenterOnRobot();
    void Zoom(float change);

    Color background;
};
