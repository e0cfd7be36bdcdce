/*
 * Spin turns its node step by step, while oscillators and flares work from a remembered value, so
 * that rounding does not add up. Oscillator runs the wave, and its subclasses supply the property
 * and its value for each point of the wave. Flipbook and Flare start over whenever they are
 * enabled.
 */
#include "engine/anim/decorations.h"

#include "engine/base/log.h"
#include "engine/base/random.h"

COMPONENT(Spin, Component, FIELDS(speed, clock));
COMPONENT(Oscillator, Component, FIELDS(period, phase, clock));
COMPONENT(Bob, Oscillator, FIELDS(offset));
COMPONENT(Sway, Oscillator, FIELDS(angle));
COMPONENT(Pulse, Oscillator, FIELDS(amount));
COMPONENT(Glimmer, Oscillator, FIELDS(faintest));
COMPONENT(Flipbook, Component, FIELDS(frames, rate, loop, randomStart, clock));
COMPONENT(Flare, Component, FIELDS(seconds, from, to, clock));
COMPONENT(Lifetime, Component, FIELDS(seconds));

void Spin::OnFrame() { node->Rotate(speed * Time::Delta(clock)); }

void Oscillator::OnStart() {
    target = Target();
    atRest = target.Get();
    if (phase < 0) phase = Random::Value();
}

void Oscillator::OnFrame() {
    const float seconds = Time::Delta(clock);
    if (seconds == 0 || !target.object) return;
    // Wraps the phase into one period: 0.9 plus 0.4 seconds of a 2 second period gives 0.1.
    phase = glm::fract(phase + seconds / period);
    target.Set(Swung(atRest, std::sin(2 * pi * phase)));
}

Property Bob::Target() const {
    // Only the axes that swing are written, which leaves the others free for other movers.
    const int axes = (offset.x != 0 ? Property::x : 0) | (offset.y != 0 ? Property::y : 0);
    return Property::OfNode(node, Property::Of::LocalPosition, axes);
}

Property Sway::Target() const { return Property::OfNode(node, Property::Of::Angle); }

Property Pulse::Target() const {
    const int axes = (amount.x != 0 ? Property::x : 0) | (amount.y != 0 ? Property::y : 0);
    return Property::OfNode(node, Property::Of::Scale, axes);
}

Property Glimmer::Target() const { return Property::TintOf(node, Property::w); }

void Flipbook::OnEnable() {
    position = randomStart ? Random::Value() * frames.size() : 0;
    // No frame has this index, so Show writes the sprite again.
    shown = frames.size();
    Show();
}

void Flipbook::OnFrame() {
    position += rate * Time::Delta(clock);
    Show();
}

void Flipbook::Show() {
    if (frames.empty()) return;
    // Wraps below 0 too, for a negative rate: -0.5 among 4 frames becomes 3.5.
    if (loop) position = glm::mod(position, static_cast<float>(frames.size()));
    const size_t frame = std::clamp<float>(position, 0, frames.size() - 1);
    if (std::exchange(shown, frame) == frame) return;
    for (const auto& component : node->Components()) {
        if (auto* sprite = FieldOf<Ref<Sprite>>(*component, "sprite")) {
            *sprite = frames[frame];
            return;
        }
    }
    Fail("a flipbook needs a sprite renderer or an image beside it");
}

void Flare::OnCreate() {
    // Opacity and scale are taken before the first Show, which overwrites them.
    opacity = Property::TintOf(node, Property::w);
    fullOpacity = opacity.Get();
    fullScale = node->LocalScale();
}

void Flare::OnEnable() {
    age = 0;
    Show();
}

void Flare::OnFrame() {
    // The step that passes the end is still shown, so the flare finishes at `to` and opacity 0.
    if (age >= seconds) return;
    age += Time::Delta(clock);
    Show();
}

void Flare::Show() {
    // Halfway, OutCubic gives 0.875, so between 0.5 and 1.2 the scale is 1.1125.
    node->SetLocalScale(fullScale * Lerp(from, to, Eased(Ease::OutCubic, age / seconds)));
    opacity.Set(fullOpacity * (1 - Eased(Ease::InQuad, age / seconds)));
}
