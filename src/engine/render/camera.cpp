/*
 * Converts between world and screen positions by their share of the view, and enters the camera
 * with Graphics while it is enabled, where Main looks for it.
 */
#include "engine/render/camera.h"

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"

// Early, so that Main is there for the OnCreate of others.
COMPONENT(Camera, Component, FIELDS(orthographicSize, layers, background, target, order), ORDER(-1000));

Ref<Camera> Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Service<Graphics>().Cameras()) {
        // Among equal orders the first in the list wins.
        if (!camera->target && (!main || camera->order < main->order)) main = camera;
    }
    return main;
}

Vec2 Camera::PixelSize() const { return target ? target->Size() : Screen::Size(); }

// For a view 10 high on 900 pixels, a point 5 above the bottom lands at 450.
Vec3 Camera::WorldToScreen(Vec3 world) const { return {(Vec2(world) - View().min) / ViewSize() * PixelSize(), 0}; }

Vec3 Camera::ScreenToWorld(Vec2 screen) const { return {View().min + screen / PixelSize() * ViewSize(), 0}; }

void Camera::OnEnable() { Service<Graphics>().Add(*this); }

void Camera::OnDisable() { Service<Graphics>().Remove(*this); }
