#include "engine/render/particle_system.h"

#include "engine/render/graphics.h"

COMPONENT(ParticleSystem, Renderer, FIELDS(playOnEnable, delay, burst, rate, duration, prewarm, destroyWhenDone, clock),
          FIELDS(radius, area, localSpace, lifetime, speed, direction, spread, gravity, drag),
          FIELDS(sprites, size, rotation, spin, faceMotion, colors, colorOverLife, sizeOverLife),
          OPERATIONS(Play, Stop, Clear), ORDER(100));

namespace {

enum class Trait { Life, Speed, Bearing, Reach, AreaX, AreaY, Sprite, Size, Rotation, Spin, Color };

/// One of a particle's own random numbers, in [0, 1).
float Roll(uint32_t seed, Trait trait) {
    uint32_t bits = seed * 0x9e3779b9u + uint32_t(trait) * 0x632be5abu;
    bits = (bits ^ bits >> 16) * 0x7feb352du;
    bits = (bits ^ bits >> 15) * 0x846ca68bu;
    return float((bits ^ bits >> 16) >> 8) / (1 << 24);
}

float Roll(uint32_t seed, Trait trait, Vec2 range) { return Lerp(range.x, range.y, Roll(seed, trait)); }

/// Also in [0, 1), but steps by the golden ratio from one particle to the next, so that no burst is lopsided.
float EvenRoll(uint32_t seed) { return float(seed * 0x9e3779b9u >> 8) / (1 << 24); }

float ScaleOf(const glm::mat2& axes) { return std::sqrt(std::abs(glm::determinant(axes))); }

/// What a unit of initial speed and a unit of steady acceleration have come to after a while under drag.
struct Flight {
    float speedLeft, distance, fall;

    Flight(float drag, float age) : speedLeft(1), distance(age), fall(age * age / 2) {
        if (drag < 0.01f) return;
        speedLeft = std::exp(-drag * age);
        distance = (1 - speedLeft) / drag;
        fall = (age - distance) / drag;
    }
};

}  // namespace

void ParticleSystem::Play() {
    for (auto system : node->GetAllInChildren<ParticleSystem>()) {
        if (!system->emitting) system->Begin();
    }
}

void ParticleSystem::Stop() {
    for (auto system : node->GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::Clear() {
    for (auto system : node->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

int ParticleSystem::ParticleCount() const {
    return int(std::ranges::count_if(particles, [&](const Particle& p) { return time - p.born < LifeOf(p); }));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    particles.clear();
    emitting = false;
    if (playOnEnable) Begin();
}

// Nothing is emitted before the frame's end, by when whoever spawned the effect has placed it.
void ParticleSystem::Begin() {
    emitting = hasPlayed = true;
    emissionStart = time + delay - (prewarm ? lifetime.y : 0);
    emitted = 0;
    lastPosition.reset();
    SetResting(Handler::OnLateFrame, false);
}

void ParticleSystem::OnLateFrame() {
    // A system's first frame does not age it: at eight times the speed, that would be half of a short life.
    const float delta = emitting && !lastPosition ? 0 : Time::Delta(clock);
    time += delta;
    if (emitting) Emit(delta);
    const auto alive = [&](const Particle& particle) { return time - particle.born < lifetime.y; };
    particles.erase(particles.begin(), std::ranges::find_if(particles, alive));
    // Most systems wait, empty, for their next burst: pictures need not visit them meanwhile, nor need this. Its clock
    // may stand still while it rests, since all that it keeps is counted from the burst that wakes it.
    SetListed(!particles.empty());
    if (!emitting && particles.empty() && !destroyWhenDone) return SetResting(Handler::OnLateFrame, true);

    if (!destroyWhenDone || !PlayedOut()) return;
    const auto busy = [](Ref<ParticleSystem> system) { return system->emitting || !system->particles.empty(); };
    if (std::ranges::none_of(node->GetAllInChildren<ParticleSystem>(), busy)) node->Destroy();
}

void ParticleSystem::Emit(float delta) {
    const Vec2 position = node->ShownPosition();
    const Vec2 previous = lastPosition.value_or(position);
    lastPosition = position;
    const double elapsed = time - emissionStart;
    if (elapsed < 0) return;

    const bool over = rate <= 0 || (duration > 0 && elapsed >= duration);
    const int64_t due = burst + (rate > 0 ? int64_t((over ? duration : elapsed) * rate) : 0);
    const int detail = Service<Graphics>().particlesInThree;
    for (; emitted < due; ++emitted) {
        if (emitted % 3 >= detail) continue;
        // Births are spread over the frame's time and path, so that a fast rocket leaves an even plume.
        const double born = emissionStart + (emitted < burst ? 0 : double(emitted - burst + 1) / rate);
        const Vec2 origin = delta > 0 ? Lerp(position, previous, float(time - born) / delta) : position;
        particles.push_back({.born = born,
                             .seed = Serial() * 7919 + births++,
                             .origin = origin,
                             .axes = glm::mat2(node->WorldPose().axes)});
    }
    if (over) emitting = false;
}

float ParticleSystem::LifeOf(const Particle& particle) const { return Roll(particle.seed, Trait::Life, lifetime); }

void ParticleSystem::Draw(DrawList& list) {
    const double shown = time - (1 - Service<Clocks>().frameBlend) * Time::Delta(clock);
    const Paint paint = GetPaint();
    const Pose* holder = localSpace ? &node->DrawnPose() : nullptr;
    for (Particle& particle : particles) {
        if (!particle.known) {
            particle.traits = TraitsOf(particle.seed);
            particle.axesAngle = AngleOf(particle.axes[0]);
            particle.axesScale = ScaleOf(particle.axes);
            particle.known = true;
        }
        DrawParticle(list, particle, std::max(float(shown - particle.born), 0.f), paint, holder);
    }
}

ParticleSystem::Traits ParticleSystem::TraitsOf(uint32_t seed) const {
    // In a full circle, particles start on the side that they fly to; those flying inward start on the rim.
    const Vec2 heading = DirectionOf(direction + (EvenRoll(seed) - 0.5f) * spread);
    const Vec2 bearing = spread >= 360 ? heading : Vec2(DirectionOf(Roll(seed, Trait::Bearing) * 360));
    const float launchSpeed = Roll(seed, Trait::Speed, speed);
    const float reach = launchSpeed < 0 ? radius : radius * std::sqrt(Roll(seed, Trait::Reach));
    return {
        .life = Roll(seed, Trait::Life, lifetime),
        .sprite = uint32_t(Roll(seed, Trait::Sprite) * float(sprites.size())),
        .heading = heading,
        .launchSpeed = launchSpeed,
        .start = bearing * reach + area * (Vec2(Roll(seed, Trait::AreaX), Roll(seed, Trait::AreaY)) - 0.5f),
        .turn = Roll(seed, Trait::Rotation, rotation),
        .spinRate = Roll(seed, Trait::Spin, spin),
        .width = Roll(seed, Trait::Size, size),
        .tint = colors.Evaluate(Roll(seed, Trait::Color)),
    };
}

void ParticleSystem::DrawParticle(DrawList& list, const Particle& particle, float age, Paint paint,
                                  const Pose* holder) const {
    const Traits& traits = particle.traits;
    const float progress = age / traits.life;
    const Sprite* sprite = sprites[traits.sprite].Get();
    if (!(progress < 1) || !sprite) return;
    const Vec2 origin = holder ? Vec2(holder->origin) : particle.origin;
    const glm::mat2 axes = holder ? glm::mat2(holder->axes) : particle.axes;

    // Those born in world space keep their axes, whose angle and scale were worked out once.
    const float scale = holder ? ScaleOf(axes) : particle.axesScale;
    const Vec2 launch = axes * traits.heading * traits.launchSpeed, pull{0, -gravity * scale};
    const Flight flight(drag, age);
    const Vec2 position = origin + axes * traits.start + launch * flight.distance + pull * flight.fall;
    const float facing = faceMotion ? AngleOf(launch * flight.speedLeft + pull * flight.distance)
                         : holder   ? AngleOf(axes[0])
                                    : particle.axesAngle;
    const float angle = facing + traits.turn + traits.spinRate * age;
    const Vec3 right = DirectionOf(angle);
    const bool mirrored = glm::determinant(axes) < 0;
    list.transform = {{right, Perpendicular(mirrored ? -right : right), Axis::forward}, Vec3(position, 0)};

    const float width = traits.width * sizeOverLife.Evaluate(progress) * scale;
    paint.color = paint.color * traits.tint * colorOverLife.Evaluate(progress);
    list.AddSprite(*sprite, sprite->AroundPivot(sprite->size * (width / sprite->size.x)), paint);
}
