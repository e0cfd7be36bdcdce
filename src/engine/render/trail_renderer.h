#pragma once

#include "engine/render/line_renderer.h"

/// A band that starts at the node and follows where it has been; by default it tapers and fades toward its end.
/// It starts afresh whenever it is enabled or begins to emit again.
class TrailRenderer : public RibbonRenderer {
public:
    float time = 0.2f;  ///< Seconds of game time that it reaches back.
    bool emitting = true;

    TrailRenderer();

    /// Call it after a jump that should leave no trace.
    void Clear() { marks.clear(); }

    void OnEnable() override;
    void OnLateFrame() override;
    bool MayShowIn(const Bounds&) override { return !marks.empty(); }
    void Draw(DrawList& list) override;

private:
    struct Mark {
        Vec2 position;
        double made;
    };

    std::vector<Mark> marks;  ///< Oldest first. Only the first may be too old: the tail is drawn in toward the second.
    bool wasEmitting = false;
};
