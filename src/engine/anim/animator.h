#pragma once

#include "engine/anim/binding.h"

/// Plays clips, one at a time, on its node and the nodes below it.
///
///     Animator:
///       clips:                        # or the path of a file that holds this map
///         idle:                       # the first clip plays when no other does
///           length: 1.2               # seconds; 1 unless stated
///           tracks:
///             body:y: [0, 0.1, 0]                   # a list is spread evenly over the clip
///             body/arm:angle: {0: 0, 0.9: 40, 1.2: 0}   # a map gives the times
///         walk:
///           when: [moving, gear > 1]  # also `not moving`, == != <; of the clips whose tests hold, the last plays
///           speed: pace               # a number, or a parameter; below 0 plays backwards
///           blend: 0.1                # seconds to ease in from the pose before
///           tracks: {sprite: [bugs/walk1, bugs/walk2]}
///         bite:
///           on: attack                # a trigger starts it, if its tests hold
///           then: back                # loop (the default), hold, back (the default with `on`), or another clip
///           events: {0.4: Bite, 0.8: [Spit 3, Rest]}    # operations of the components on the animator's node
///
/// A track is named `property`, or `path:property` for a node below. The properties are position, x, y, angle, scale,
/// scaleX, scaleY (all local), color, alpha, active, and any component's `field` or `Class.field`. Numbers, vectors and
/// colours follow a smooth curve; anything else switches. What the playing clip does not drive returns to the value it
/// had when the animator was created. Every event fires, in order, however many loops a frame crosses.
/// Deactivation rewinds the animator and keeps its parameters.
class Animator : public Component {
public:
    Clips clips;
    float speed = 1;
    Clock clock = Clock::Game;
    /// Starts the first clip at a random moment, so that a crowd does not move as one.
    bool randomStart = false;

    /// Sets a parameter: a number or a bool. Until then it is 0, or 1 as a speed.
    void Set(std::string_view parameter, float value);
    float Parameter(std::string_view parameter, float unset = 0) const;
    void Trigger(std::string_view trigger);
    /// Starts the clip from its beginning; throws if there is none of that name.
    void Play(std::string_view clip);
    bool Playing(std::string_view clip) const { return playing && playing->name == clip; }

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool TestsHold(const Clip& clip) const;
    void FollowParameters();
    void Enter(const Clip& clip);
    void Advance(float seconds);
    /// Fires the events between the present time and that one. False when one of them changed the clip.
    bool PlayTo(float target, bool includeTarget);
    void Show();

    std::vector<std::pair<std::string, float>> parameters;
    std::vector<Binding> bindings;
    const Clip* chosen = nullptr;  ///< By the parameters.
    const Clip* playing = nullptr;
    bool parametersChanged = true;
    bool finished = false;
    uint32_t entries = 0;
    float time = 0;
    float sinceEntry = 0;
};
