/*
 * Turns a line's points into a ribbon of rungs, each a left and a right edge point with a colour
 * and a place along the sprite. Draw brings the points into the world, DrawPath merges, measures
 * and widens them, and Mitre sets the slant of the rung at each joint.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/material.h"

COMPONENT(RibbonRenderer, Renderer, FIELDS(startWidth, endWidth, startColor, endColor, sprite, tileLength));
COMPONENT(LineRenderer, RibbonRenderer, FIELDS(points, worldSpace, loop));

namespace {

constexpr float samePoint = 1e-3f;

/// From a joint to the left edge of a band that is 2 wide. A sharp turn narrows the band instead of growing a spike.
Vec2 Mitre(Vec2 incoming, Vec2 outgoing) {
    const Vec2 ahead = Normalized(incoming + outgoing);
    // At an open end one heading is zero and the other stands in for it.
    const Vec2 straight = incoming == Vec2() ? outgoing : incoming;
    if (ahead == Vec2()) return {-straight.y, straight.x};
    // A right angle divides by 0.71, which keeps the band's width through the corner. The floor of
    // 0.5 is reached at a turn of 120 degrees.
    return Vec2(-ahead.y, ahead.x) / std::max(glm::dot(ahead, straight), 0.5f);
}

}  // namespace

// The path must hold at least one point.
void RibbonRenderer::DrawPath(DrawList& list, std::vector<Vec2> path, bool closed) const {
    if (closed) path.push_back(path.front());
    const auto same = [](Vec2 a, Vec2 b) { return Distance(a, b) < samePoint; };
    path.erase(std::unique(path.begin(), path.end(), same), path.end());
    const size_t last = path.size() - 1;
    float length = 0;
    for (size_t i = 0; i < last; ++i) length += Distance(path[i], path[i + 1]);
    // This also keeps `t` from dividing by zero.
    if (last == 0 || !std::isfinite(length)) return;

    const Sprite* picture = material && material->sprite ? material->sprite.Get() : sprite.Get();
    // The solid fill fades out at its edges, so the band gains half a pixel on each side.
    const float softEdge = picture ? 0 : list.PixelSize();
    const bool joined = same(path.front(), path.back());
    const auto heading = [&](size_t from) { return Normalized(path[from + 1] - path[from]); };

    std::vector<DrawList::Rung> rungs;
    float travelled = 0;
    for (size_t i = 0; i <= last; ++i) {
        if (i > 0) travelled += Distance(path[i - 1], path[i]);
        const float t = travelled / length;
        const Vec2 incoming = i > 0 ? heading(i - 1) : joined ? heading(last - 1) : Vec2();
        const Vec2 outgoing = i < last ? heading(i) : joined ? heading(0) : Vec2();
        const Vec2 side = Mitre(incoming, outgoing) * (Lerp(startWidth, endWidth, t) + softEdge) * 0.5f;
        rungs.push_back({path[i] + side, path[i] - side, Lerp(startColor, endColor, t),
                         tileLength > 0 ? travelled / tileLength : t});
    }
    list.AddRibbon(rungs, picture, GetPaint());
}

void LineRenderer::SetPoint(int index, Vec3 point) {
    // A negative index passes this test, and at() then throws.
    if (index >= std::ssize(points)) points.resize(index + 1);
    points.at(index) = point;
}

void LineRenderer::Draw(DrawList& list) {
    const Pose pose = worldSpace ? Pose() : node->DrawnPose();
    std::vector<Vec2> path;
    path.reserve(points.size());
    for (Vec3 point : points) path.emplace_back(pose.Point(point));
    DrawPath(list, std::move(path), loop);
}
