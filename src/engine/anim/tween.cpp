/*
 * Builds tweens as State records in the Tweens service and hands back ids wrapped in Tween. The
 * node functions choose a property and a mask of its parts, then go through TweenProperty, while
 * shakes and punches go through Swing, which supplies offsets instead of a target. Start values
 * are not read here but when the tween begins in Tweens::Update, so options chained right after
 * creation are in place before the first value is written.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tweens.h"
#include "engine/base/random.h"

namespace {

using Of = Property::Of;

// Edits the tween if it can still be found and returns the same handle either way, so a chain on
// an ended tween, or on id 0, does nothing. Ids are counted from 1, so 0 is never found.
template <class Change>
Tween Changed(uint64_t id, Change change) {
    if (Tweens::State* state = Service<Tweens>().Find(id)) change(*state);
    return Tween(id);
}

// The fourth number is only filler: the masks passed in this file leave w out.
Tween TweenNode(NodeRef target, Of of, uint8_t parts, Vec3 to, float seconds) {
    return TweenProperty(target, Property::OfNode(target.node, of, parts), Vec4(to, 0), seconds);
}

// Frames the offsets with zeros, so the motion leaves from rest and ends there. Tweens::Stop
// relies on the last zero to put a begun shake back. Two offsets make three stretches of equal
// time, each eased on its own.
Tween Swing(NodeRef target, Of of, float seconds, std::vector<Vec4> swings) {
    swings.insert(swings.begin(), Vec4(0));
    swings.emplace_back(0);
    return Tween(Service<Tweens>().Add({.owner = target.node,
                                        .seconds = seconds,
                                        .property = Property::OfNode(target.node, of),
                                        .swings = std::move(swings),
                                        .ease = Ease::InOutSine}));
}

Tween Shake(NodeRef target, Of of, float seconds, float strength, float vibrato, float randomness) {
    // At 10 swings a second, half a second gives 5; very short shakes still get 2.
    const int count = std::max(2, static_cast<int>(vibrato * seconds));
    // An angle has only the first of the two axes, so its shake sets out near that one.
    float heading = of == Of::Angle ? 180 * Random::Int(0, 2) + Random::Real(30, 60) : Random::Real(0, 360);
    std::vector<Vec4> swings;
    for (int left = count; left > 0; --left) {
        // Fades in a straight line: with strength 1 and 5 swings the lengths are 1, 0.8, 0.6, 0.4
        // and 0.2. Strength is a float and comes first, so the division is not an integer one.
        swings.emplace_back(DirectionOf(heading) * (strength * left / count), 0);
        heading += 180 + Random::Real(-randomness, randomness);
    }
    return Swing(target, of, seconds, std::move(swings));
}

Tween Punch(NodeRef target, Of of, Vec3 offset, float seconds) {
    // Over 0.3 seconds this goes out by the offset, back past rest by a quarter of it, and home,
    // 0.1 seconds each.
    return Swing(target, of, seconds, {Vec4(offset, 0), Vec4(offset * -0.25f, 0)});
}

}  // namespace

Tween Tween::On(Clock clock) const {
    return Changed(id, [&](auto& tween) { tween.clock = clock; });
}
Tween Tween::Eased(Ease ease) const {
    return Changed(id, [&](auto& tween) { tween.ease = ease; });
}
Tween Tween::Delayed(float seconds) const {
    // The tween begins once elapsed has climbed to zero. Only then does it read its start value
    // and replace its rivals.
    return Changed(id, [&](auto& tween) { tween.elapsed = -seconds; });
}
Tween Tween::Looped(int times) const {
    return Changed(id, [&](auto& tween) { tween.legs = times; });
}
Tween Tween::BackAndForth(int legs) const {
    // With 2 legs the value goes out and returns, ending where it began; an odd count ends at the
    // target.
    return Changed(id, [](auto& tween) { tween.backAndForth = true; }).Looped(legs);
}
Tween Tween::Then(std::function<void()> call) const {
    // Holds one call, so a second Then replaces the first. If the tween was never made or is
    // already over, the call is dropped, not run.
    return Changed(id, [&](auto& tween) { tween.then = std::move(call); });
}
// Also true while the tween waits out its delay.
bool Tween::Running() const { return Service<Tweens>().Find(id) != nullptr; }
void Tween::Stop() const {
    Changed(id, [](auto& tween) { Service<Tweens>().Stop(tween); });
}

Tween TweenProperty(NodeRef owner, const Property& property, Vec4 to, float seconds) {
    return Tween(Service<Tweens>().Add({.owner = owner.node, .seconds = seconds, .property = property, .to = to}));
}

Tween TweenMove(NodeRef target, Vec3 to, float seconds) {
    return TweenNode(target, Of::Position, Property::xyz, to, seconds);
}
Tween TweenMoveX(NodeRef target, float to, float seconds) {
    // The value fills all three axes, but the mask lets only x through.
    return TweenNode(target, Of::Position, Property::x, Vec3(to), seconds);
}
Tween TweenMoveY(NodeRef target, float to, float seconds) {
    return TweenNode(target, Of::Position, Property::y, Vec3(to), seconds);
}
Tween TweenLocalMove(NodeRef target, Vec3 to, float seconds) {
    return TweenNode(target, Of::LocalPosition, Property::xyz, to, seconds);
}
Tween TweenLocalMoveX(NodeRef target, float to, float seconds) {
    return TweenNode(target, Of::LocalPosition, Property::x, Vec3(to), seconds);
}
Tween TweenLocalMoveY(NodeRef target, float to, float seconds) {
    return TweenNode(target, Of::LocalPosition, Property::y, Vec3(to), seconds);
}
Tween TweenScale(NodeRef target, Vec3 to, float seconds) {
    return TweenNode(target, Of::Scale, Property::xyz, to, seconds);
}
Tween TweenScale(NodeRef target, float to, float seconds) { return TweenScale(target, Vec3(to), seconds); }
Tween TweenRotate(NodeRef target, float angle, float seconds) {
    // An angle is a single number, kept in the x part.
    return TweenNode(target, Of::Angle, Property::x, Vec3(angle), seconds);
}

Tween TweenColor(NodeRef target, Color to, float seconds) {
    return TweenProperty(target, Property::TintOf(target.node), ToVec4(to), seconds);
}
Tween TweenFade(NodeRef target, float alpha, float seconds) {
    // Only w, the alpha, is driven, so the colour parts keep their values.
    return TweenProperty(target, Property::TintOf(target.node, Property::w), Vec4(alpha), seconds);
}

// With a setter there is no property to read at the start, so the start value must be given here.
// The setter receives only the x part.
Tween TweenValue(NodeRef owner, float from, float to, float seconds, std::function<void(float)> set) {
    return Tween(Service<Tweens>().Add(
        {.owner = owner.node, .seconds = seconds, .setter = std::move(set), .from = Vec4(from), .to = Vec4(to)}));
}

Tween ShakePosition(NodeRef target, float seconds, float strength, float vibrato, float randomness) {
    return Shake(target, Of::LocalPosition, seconds, strength, vibrato, randomness);
}
Tween ShakeRotation(NodeRef target, float seconds, float strength, float vibrato, float randomness) {
    return Shake(target, Of::Angle, seconds, strength, vibrato, randomness);
}
Tween ShakeScale(NodeRef target, float seconds, float strength, float vibrato, float randomness) {
    return Shake(target, Of::Scale, seconds, strength, vibrato, randomness);
}
Tween PunchScale(NodeRef target, float amount, float seconds) {
    return Punch(target, Of::Scale, Vec3(amount), seconds);
}
Tween PunchPosition(NodeRef target, Vec3 offset, float seconds) {
    return Punch(target, Of::LocalPosition, offset, seconds);
}

// A component given here stands for its node, so tweens on the node's other components stop too.
void StopTweens(NodeRef target) { Service<Tweens>().StopAll(target.node); }
