#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data.h"
#include "engine/base/curve.h"

/// The keys of one property in one clip.
struct Track {
    size_t channel = 0;  ///< Index into Clips::Table::channels.
    std::vector<float> times;
    std::vector<Data> values;
    /// The values as up to four smooth curves, if they are numbers, vectors or colours.
    std::vector<Curve> curves;
    /// A list of values that do not blend, such as sprites, gives each an equal share of the clip instead.
    bool evenlySpaced = false;

    Vec4 Sample(float time) const;
    size_t KeyAt(float time, float clipLength) const;
};

/// One test of an animator's parameter.
struct Condition {
    enum class Test { Equal, Unequal, Less, Greater };

    std::string parameter;
    Test test = Test::Unequal;
    float value = 0;

    bool HoldsFor(float actual) const;
};

/// One state of an animator; animator.h shows how it is written.
struct Clip {
    enum class Ending { Loop, Hold, Back, Next };
    struct Event {
        float time = 0;
        std::string operation;
        std::vector<std::string> arguments;
    };

    std::string name;
    float length = 1;
    float blend = 0;
    float speed = 1;
    std::string speedParameter;
    std::string trigger;
    std::vector<Condition> conditions;
    Ending ending = Ending::Loop;
    std::string next;
    std::vector<Track> tracks;
    std::vector<Event> events;  ///< In order of time.
};

/// An animator's clips, shared by its copies. In data: a map of clips by name, or the path of a file that holds one.
struct Clips {
    /// A property that at least one clip drives.
    struct Channel {
        std::string path;
        std::string property;
        Data source;  ///< For messages.
    };
    struct Table {
        std::vector<Clip> clips;
        std::vector<Channel> channels;
    };

    std::shared_ptr<const Table> table = std::make_shared<Table>();
};

void ReadData(const Data& data, Clips& clips);
