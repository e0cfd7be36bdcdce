#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/tintable.h"

class Material;

/// Something that cameras draw while it is enabled. Higher orders cover lower ones; among equal orders, what was made
/// later is on top, so children cover their parents and siblings follow the order in which they were written.
class Renderer : public Component, public Tintable {
public:
    Color color;
    int order = 0;
    Ref<Material> material;
    Masking mask = Masking::None;

    Renderer();

    /// Each renderer starts a cache line, in blocks of renderers of its size (LineSlots), so that those that a
    /// picture visits lie on few pages and the lines fetched ahead of each are its first.
    static void* operator new(size_t size);
    static void operator delete(void* place, size_t size) noexcept;

    void OnEnable() override;
    void OnDisable() override;
    Color GetTint() const override { return color; }
    void SetTint(Color tint) override { color = tint; }

    /// A quick test that spares sorting and drawing; when in doubt, true.
    virtual bool MayShowIn(const Bounds& view) = 0;
    /// Adds its shapes in world space. It must not change the game: a scripted run draws hardly any frames.
    virtual void Draw(DrawList& list) = 0;
    /// MayShowIn for the list's view and, if it may show, Draw, in one: a renderer whose drawing needs what its
    /// culling has just worked out, such as its drawn pose, overrides it to work that out once. False if culled.
    virtual bool DrawIfShown(DrawList& list) {
        if (!MayShowIn(list.View())) return false;
        Draw(list);
        return true;
    }

protected:
    /// While enabled, a renderer that has nothing to show for a while can leave the list that every picture goes
    /// through, and come back to its place in the drawing order when it has.
    void SetListed(bool on);
    Paint GetPaint() const;
    /// Counts the renderers made before this one.
    uint32_t Serial() const { return serial; }
    /// The upright box around a local rectangle in that pose.
    static Bounds Enclose(const Pose& pose, const Bounds& local) {
        // std::abs clears the sign bit, where glm::abs compares and branches.
        const Vec2 across = Vec2(pose.axes[0]) * local.Size().x, up = Vec2(pose.axes[1]) * local.Size().y;
        const Vec2 size{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
        return Bounds::Around(pose.Flat(local.Center()), size);
    }

private:
    friend class Graphics;

    uint32_t serial;
    int64_t filedKey = 0;  ///< The key under which Graphics keeps it.
    bool listed = false;   ///< Whether Graphics keeps it.
};
