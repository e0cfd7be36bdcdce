/*
 * Records the node's past positions as timed marks in OnLateFrame, and draws them in Draw as one
 * ribbon, newest first.
 */
#include "engine/render/trail_renderer.h"

#include <ranges>

#include "engine/scene/time.h"

COMPONENT(TrailRenderer, RibbonRenderer, FIELDS(time, emitting), ORDER(100));

TrailRenderer::TrailRenderer() {
    endWidth = 0;
    endColor.a = 0;
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    Clear();
}

void TrailRenderer::OnLateFrame() {
    const double now = Time::Now();
    if (emitting && !wasEmitting) Clear();
    wasEmitting = emitting;
    // Marks get strictly rising times, even if the clock stands still, so Draw never divides by a
    // zero gap.
    if (emitting && (marks.empty() || marks.back().made < now)) marks.push_back({node->ShownPosition(), now});

    const auto firstAlive = std::ranges::find_if(marks, [&](const Mark& mark) { return mark.made > now - time; });
    if (firstAlive == marks.end()) {
        Clear();
    } else if (firstAlive != marks.begin()) {
        // Keeps one expired mark for the tail: at 1.0 with `time` 0.2, marks made at 0.75, 0.79
        // and 0.82 lose only the first.
        marks.erase(marks.begin(), firstAlive - 1);
    }
}

void TrailRenderer::Draw(DrawList& list) {
    std::vector<Vec2> path;
    path.reserve(marks.size());
    for (const Mark& mark : marks | std::views::reverse) path.push_back(mark.position);
    if (emitting) path.front() = node->DrawnPose().origin;
    if (marks.size() > 1) {
        const double expired = Time::Now() - time - marks[0].made;
        // With those numbers the tail lies 0.01 / 0.03, a third of the way, from the mark of 0.79
        // toward that of 0.82.
        path.back() = Lerp(path.back(), path[path.size() - 2], float(expired / (marks[1].made - marks[0].made)));
    }
    DrawPath(list, std::move(path), false);
}
