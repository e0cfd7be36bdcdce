/*
 * Resolves a channel's name to one of three targets: a built-in numeric property, the node's
 * activity, or a field of a component. Numbers go through `property` and are mixed from the marked
 * value, while everything else is written only when the key changes. `blends` separates the two
 * ways, and among the switching targets a null `field` means activity. Mark has to come before the
 * Show or Rest calls that blend from its value.
 */
#include "engine/anim/binding.h"

#include "engine/assets/resources.h"

namespace {

using Of = Property::Of;

constexpr struct {
    std::string_view name;
    Of of;
    uint8_t parts;
} numericProperties[] = {
    {"position", Of::LocalPosition, Property::xy},
    {"x", Of::LocalPosition, Property::x},
    {"y", Of::LocalPosition, Property::y},
    {"angle", Of::Angle, Property::x},
    {"scale", Of::Scale, Property::xy},
    {"scaleX", Of::Scale, Property::x},
    {"scaleY", Of::Scale, Property::y},
    {"color", Of::Tint, Property::all},
    {"alpha", Of::Tint, Property::w},
};

/// Which of four floats a field of that kind has; none if it does not blend.
uint8_t PartsOf(Kind kind) {
    switch (kind) {
        case Kind::Float: return Property::x;
        case Kind::Vec2: return Property::xy;
        case Kind::Vec3: return Property::xyz;
        case Kind::Vec4:
        case Kind::Color: return Property::all;
        default: return 0;
    }
}

}  // namespace

Binding::Binding(const Clips::Channel& channel, Node& root) {
    const Ref<Node> node = channel.path.empty() ? &root : root.Find(channel.path);
    if (!node) channel.source.Fail("there is no node " + channel.path + " below " + root.Path());

    const auto known = std::ranges::find_if(numericProperties, [&](auto& row) { return row.name == channel.property; });
    if (known != std::end(numericProperties)) {
        property = known->of == Of::Tint ? Property::TintOf(node, known->parts)
                                         : Property::OfNode(node, known->of, known->parts);
    } else if (channel.property == "active") {
        blends = false;
        property.object = node;
        restText = node->ActiveSelf() ? "true" : "false";
    } else {
        BindField(channel, *node);
    }
    if (blends) rest = marked = property.Get();
}

void Binding::BindField(const Clips::Channel& channel, Node& node) {
    const std::string_view name = channel.property;
    const size_t dot = name.find('.');
    // The first component that has the field wins, in the order in which the node lists them.
    for (const auto& component : node.Components()) {
        if (dot != name.npos && component->Class().name != name.substr(0, dot)) continue;
        // Without a dot, npos + 1 wraps to 0 and the whole name is the field's. `Flare.to` asks a
        // Flare for `to`.
        field = component->Class().FindField(name.substr(dot + 1));
        if (!field) continue;

        void* address = field->Address(component.get());
        // The float pointer counts only for kinds that blend; for others, parts is 0 and the value
        // is never read through it. It points into the component, so Mark, Show and Rest test the
        // object before they use it.
        property = {Of::Field, PartsOf(field->GetType().kind), component.get(), static_cast<float*>(address)};
        blends = property.parts != 0;
        // A reference is put back by its handle, with no lookup by path.
        if (field->GetType().kind == Kind::Ref) restHandle = HandleField();
        restText = PrintValue(field->GetType(), address);
        return;
    }
    channel.source.Fail(node.Path() + " has no property " + channel.property);
}

void Binding::Check(const Track& track) {
    // A single value that is not numeric leaves the track without curves, so this catches it
    // wherever it stands.
    if (blends && track.curves.empty()) track.values.front().Fail("expected numbers, vectors or colours");
    // Activity is not tried out, as that would switch the node on and off during creation.
    if (blends || !field) return;
    // Writing each value once brings an unreadable text or a missing resource to light at
    // creation; Rest then undoes it.
    for (const Data& value : track.values) Write(value);
    Rest(1);
}

void Binding::Mark() {
    if (blends && property.object) marked = property.Get();
}

void Binding::Write(const Data& value) {
    resting = false;
    // Keys are compared by address, so one that is held over many frames is loaded or parsed once.
    if (std::exchange(shown, &value) == &value) return;
    if (!field) {
        static_cast<Node&>(*property.object).SetActive(value.As<bool>());
    } else if (const Type& type = field->GetType(); type.kind == Kind::Ref) {
        const Resource* resource = Service<Resources>().TryLoad(type.target(), value.Text());
        if (!resource) value.Fail("there is nothing at " + value.Text());
        HandleField() = resource->GetHandle();
    } else if (!ParseValue(type, field->Address(property.object.Get()), value.Text())) {
        value.Fail("expected " + Expectation(type));
    }
}

void Binding::Show(const Track& track, float time, float clipLength, float weight) {
    if (!property.object) return;
    // Switching ignores the weight: the new value appears as soon as the blend starts.
    if (!blends) return Write(track.values[track.KeyAt(time, clipLength)]);
    resting = false;
    // From a marked 2 towards 6, weight 0.25 gives 3.
    property.Set(glm::mix(marked, track.Sample(time), weight));
}

void Binding::Rest(float weight) {
    if (resting || !property.object) return;
    // Once fully at rest nothing more is written, so other code may change the value until a clip
    // drives it again. Switching values get there in one step.
    resting = !blends || weight >= 1;
    // Forgets the key, or a later Write of the same one would be skipped.
    shown = nullptr;
    if (blends) {
        property.Set(glm::mix(marked, rest, weight));
    } else if (!field) {
        static_cast<Node&>(*property.object).SetActive(restText == "true");
    } else if (field->GetType().kind == Kind::Ref) {
        HandleField() = restHandle;
    } else {
        ParseValue(field->GetType(), field->Address(property.object.Get()), restText);
    }
}
