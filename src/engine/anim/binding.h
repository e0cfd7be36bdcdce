#pragma once

#include "engine/anim/clips.h"
#include "engine/anim/property.h"

/// Ties a channel of an animator's clips to the node or field that it names, and remembers its value at rest.
class Binding {
public:
    /// Throws, with file and line, when the channel names nothing below `root`.
    Binding(const Clips::Channel& channel, Node& root);

    /// Throws when one of the track's values does not suit the channel.
    void Check(const Track& track);
    /// Takes the present value as the one to blend from.
    void Mark();
    /// Writes the track's value, `weight` of the way from the marked one.
    void Show(const Track& track, float time, float clipLength, float weight);
    /// The same with the value at rest, until that has been reached.
    void Rest(float weight);

private:
    void BindField(const Clips::Channel& channel, Node& node);
    void Write(const Data& value);
    Handle& HandleField() const { return *static_cast<Handle*>(field->Address(property.object.Get())); }

    /// Numbers blend, through `property`. Other fields, and a node's activity, switch.
    bool blends = true;
    bool resting = true;
    Property property;
    Vec4 rest, marked;

    const Field* field = nullptr;  ///< Null for activity.
    const Data* shown = nullptr;
    std::string restText;
    Handle restHandle;
};
