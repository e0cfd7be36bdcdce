#pragma once

#include "engine/base/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/scene/time.h"

/// Throws out short-lived sprites. An effect of several layers is a node with one system on each child.
///
///     ParticleSystem: {sprites: fx/spark, burst: 12, lifetime: [0.2, 0.4], speed: [4, 9], drag: 5, faceMotion: true}
///
/// A range is [least, most] or one number. Lengths, speeds and `direction` are local, so the node's pose scales and
/// aims the whole effect. A particle's flight is a formula of its age and number: it costs nothing until it is drawn,
/// and takes nothing from the game's random source.
class ParticleSystem : public Renderer {
public:
    // When
    bool playOnEnable = true;
    float delay = 0;
    int burst = 0;                 ///< Particles at the start.
    float rate = 0;                ///< Particles a second from then on.
    float duration = 0;            ///< Seconds for which `rate` lasts; 0 is until Stop.
    bool prewarm = false;          ///< Starts as if it had been playing for a while.
    bool destroyWhenDone = false;  ///< Destroys the node once this and the systems below it have played out.
    Clock clock = Clock::Game;

    // Where from
    float radius = 0;
    Vec2 area;                ///< A box around the node.
    bool localSpace = false;  ///< Particles move with the node instead of staying behind.

    // Flight
    Vec2 lifetime{0.5f};  ///< Range.
    Vec2 speed{1};        ///< Range. Negative speeds with a `radius` draw particles inward.
    float direction = 90;
    float spread = 360;  ///< Degrees of the fan around `direction`.
    float gravity = 0;   ///< Down in the world; negative rises.
    float drag = 0;      ///< Speed decays by a factor e in 1 / drag seconds.

    // Look
    std::vector<Ref<Sprite>> sprites;  ///< Each particle takes one.
    Vec2 size{0.3f};                   ///< Range: the sprite's width.
    Vec2 rotation;                     ///< Range, in degrees.
    Vec2 spin;                         ///< Range, in degrees a second.
    bool faceMotion = false;           ///< The sprite's x axis points along its flight.
    Gradient colors;                   ///< Each particle takes one colour from it.
    Gradient colorOverLife;
    Curve sizeOverLife{{{0, 1}}};

    /// These act on every system on the node and below it. Play restarts only those that are not emitting;
    /// Stop lets the particles live out their lives.
    void Play();
    void Stop();
    void Clear();
    bool Emitting() const { return emitting; }
    int ParticleCount() const;

    void OnEnable() override;
    void OnLateFrame() override;
    bool MayShowIn(const Bounds&) override { return !particles.empty() && !sprites.empty(); }
    void Draw(DrawList& list) override;

private:
    /// What a particle's number makes of it, worked out when it is first drawn: from then on, drawing it again only
    /// follows its age.
    struct Traits {
        float life;
        uint32_t sprite;  ///< Its place in `sprites`.
        Vec2 heading;     ///< Local.
        float launchSpeed;
        Vec2 start;  ///< Local, from the node.
        float turn, spinRate, width;
        Color tint;
    };
    struct Particle {
        double born;
        uint32_t seed;
        bool known = false;  ///< Whether `traits` has been worked out.
        Vec2 origin;         ///< The node's position and axes at birth.
        glm::mat2 axes;
        Traits traits{};
        /// Of `axes`, worked out with `traits`: the angle of the first and the scale.
        float axesAngle = 0, axesScale = 0;
    };

    void Begin();
    void Emit(float delta);
    bool PlayedOut() const { return hasPlayed && !emitting && particles.empty(); }
    float LifeOf(const Particle& particle) const;
    Traits TraitsOf(uint32_t seed) const;
    /// `holder` is the node's drawn pose for particles in local space, else null.
    void DrawParticle(DrawList& list, const Particle& particle, float age, Paint paint, const Pose* holder) const;

    std::vector<Particle> particles;  ///< Oldest first.
    double time = 0;                  ///< Runs while the system is enabled.
    double emissionStart = 0;
    int64_t emitted = 0;  ///< Since `emissionStart`.
    uint32_t births = 0;
    bool emitting = false;
    bool hasPlayed = false;
    std::optional<Vec2> lastPosition;
};
