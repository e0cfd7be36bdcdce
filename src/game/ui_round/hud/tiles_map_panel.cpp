/*
 * Shows the sprite of the ground map at ten units a tile, scaled by `mapSize`, which the keys, the
 * wheel and the buttons change through Zoom. Opening sizes the picture, moves it to the robot's
 * depth and fades it in. Dragging then moves it within limits that follow from the same size and
 * scale. The tweens run on real time, so they don't depend on the game's speed.
 */
#include "game/ui_round/hud/tiles_map_panel.h"

#include "engine/anim/tween.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event.h"
#include "engine/ui/rect_transform.h"
#include "game/mining/robot/miner_robot.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/world/tiles/ground_tiles_map_manager.h"

COMPONENT(TilesMapPanel, Component, FIELDS(mapImage, mapSize), OPERATIONS(MapZoomIn, MapZoomOut, CloseMapButtonClick));

namespace {

constexpr float unitsPerTile = 10;
constexpr float frameHeight = 140;  ///< Taken by the title, and by the buttons.

}  // namespace

void TilesMapPanel::OnCreate() {
    instance = this;
    // Kept here because OnEnable makes the image clear before fading it in; read any later, the
    // colour could be lost.
    background = Get<Image>()->color;
}

void TilesMapPanel::OnEnable() {
    const GroundTilesMapManager& map = *GroundTilesMapManager::instance;
    mapImage->sprite = map.sprite;
    mapImage->Rect().SetSize(Vec2(map.mapWidth, map.mapHeight) * unitsPerTile);
    // Needs the size set just above, from which it works out the picture's height.
    CenterOnRobot();
    mapImage->color = Get<Image>()->color = Color::clear;
    TweenColor(mapImage, Color::white, 0.5f).RealTime();
    TweenColor(node, background, 0.1f).RealTime();
    // A change of nothing still scales the picture to the current `mapSize`, which is not reset on
    // opening.
    Zoom(0);
}

void TilesMapPanel::CenterOnRobot() {
    // Heights are measured from the picture's middle, with the robot's zero at the top edge. Take
    // a picture 2000 high at scale 1 and a panel 1080 high: the overhang is 1000 + 140 - 540 =
    // 600. A robot at -150 tiles gives 1000 - 1500 = -500, so the picture moves up by 500. At -190
    // tiles the result of -900 is held at -600.
    const float halfHeight = mapImage->Rect().Size().y / 2 * mapSize;
    const float overhang = std::max(halfHeight + frameHeight - AreaOf(*node).Size().y / 2, 0.f);
    const float robotHeight = halfHeight + MinerRobot::instance->Position().y * unitsPerTile * mapSize;
    mapImage->node->SetLocalPosition({0, -std::clamp(robotHeight, -overhang, overhang), 0});
}

void TilesMapPanel::OnFrame() {
    if (Input::Down(Key::Equals)) MapZoomIn();
    if (Input::Down(Key::Minus)) MapZoomOut();
    // Only the wheel's direction counts, so a fast turn within one frame is still a single step.
    if (Input::MouseWheel() > 0) MapZoomIn();
    if (Input::MouseWheel() < 0) MapZoomOut();
}

void TilesMapPanel::OnPointerDrag(const PointerEvent& event) {
    Node& picture = *mapImage->node;
    picture.Move({event.delta, 0});
    // Half the scaled size on each axis, so the panel's middle can't leave the picture. A side of
    // 2000 at scale 1.5 may move 1500 either way.
    const Vec2 reach = mapImage->Rect().Size() * (mapSize / 2);
    picture.SetLocalPosition({glm::clamp(Vec2(picture.LocalPosition()), -reach, reach), 0});
}

void TilesMapPanel::Zoom(float change) {
    // From 1, two steps out reach the lower limit and eight steps in the upper one. `mapSize`
    // takes its new value at once, while the picture follows in the tween.
    mapSize = std::clamp(mapSize + change, 0.5f, 3.f);
    TweenScale(mapImage, mapSize, 0.15f).RealTime();
}

void TilesMapPanel::CloseMapButtonClick() { MainCanvas::instance->HideMapPanel(); }
