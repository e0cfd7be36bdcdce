#pragma once

// Small components that make a template move without code. Each runs on game time unless given `clock: Real`.

#include "engine/anim/ease.h"
#include "engine/anim/property.h"

class Sprite;

/// Turns its node about z.
class Spin : public Component {
public:
    float speed = 90;  ///< Degrees per second.
    Clock clock = Clock::Game;

    void OnFrame() override;
};

/// The base of what swings to and fro around the value that it finds when it starts.
class Oscillator : public Component {
public:
    float period = 1;
    /// Where in its period it starts, from 0 to 1; below 0, anywhere.
    float phase = -1;
    Clock clock = Clock::Game;

    void OnStart() override;
    void OnFrame() override;

protected:
    virtual Property Target() const = 0;
    /// The value for a wave between -1 and 1.
    virtual Vec4 Swung(Vec4 rest, float wave) const = 0;

private:
    Property target;
    Vec4 atRest;
};

/// Floats its node along `offset`, that far to either side.
class Bob : public Oscillator {
public:
    Vec2 offset{0, 0.1f};

private:
    Property Target() const override;
    Vec4 Swung(Vec4 rest, float wave) const override { return rest + Vec4(offset, 0, 0) * wave; }
};

/// Rocks its node by that many degrees to either side.
class Sway : public Oscillator {
public:
    float angle = 10;

private:
    Property Target() const override;
    Vec4 Swung(Vec4 rest, float wave) const override { return rest + angle * wave; }
};

/// Swells and shrinks its node by that share of its scale, for each axis; [0.1, -0.1] squashes and stretches.
class Pulse : public Oscillator {
public:
    Vec2 amount{0.1f};

private:
    Property Target() const override;
    Vec4 Swung(Vec4 rest, float wave) const override { return rest * (1.f + Vec4(amount, 0, 0) * wave); }
};

/// Dims the sprite, image or text on its node, down to that share of its opacity.
class Glimmer : public Oscillator {
public:
    float faintest = 0.4f;

private:
    Property Target() const override;
    Vec4 Swung(Vec4 rest, float wave) const override { return rest * Lerp(faintest, 1, (wave + 1) / 2); }
};

/// Shows sprites in turn on its node's sprite renderer or image, from the first each time it is enabled.
class Flipbook : public Component {
public:
    std::vector<Ref<Sprite>> frames;
    float rate = 12;  ///< Frames per second.
    bool loop = true;
    bool randomStart = false;
    Clock clock = Clock::Game;

    void OnEnable() override;
    void OnFrame() override;

private:
    void Show();

    float position = 0;
    size_t shown = 0;
};

/// A flash or shock wave: each time it is enabled, it scales its node between two multiples of its authored scale
/// while the sprite on it fades away.
class Flare : public Component {
public:
    float seconds = 0.25f;
    float from = 0.5f, to = 1.2f;
    Clock clock = Clock::Game;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void Show();

    Property opacity;
    Vec4 fullOpacity;
    Vec3 fullScale;
    float age = 0;
};

/// Destroys its node that many seconds of game time after it starts.
class Lifetime : public Component {
public:
    float seconds = 1;

    void OnStart() override { node->DestroyAfter(seconds); }
};
