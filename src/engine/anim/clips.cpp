/*
 * Turns authored data into the table that an animator plays from. ReadData reads the clips in turn
 * and lets them share one list of channels, so an index means the same property in every clip.
 * ReadClip needs the length before the keys and events that are checked against it, and the
 * trigger before the ending whose default depends on it. Bad input fails before `clips` is
 * touched; the finished table is then shared as const, which keeps pointers to its clips steady.
 */
#include "engine/anim/clips.h"

#include <sstream>

#include "engine/assets/resources.h"

namespace {

std::vector<Data> OneOrMany(const Data& data) { return data.IsList() ? data.Items() : std::vector{data}; }

std::optional<float> ParseNumber(std::string_view text) {
    float number = 0;
    return ParseValue(TypeOf<float>(), &number, text) ? std::optional(number) : std::nullopt;
}

float TimeOf(const Data& entry, float length) {
    const auto time = ParseNumber(entry.Key());
    if (!time || *time < 0 || *time > length) entry.Fail("expected a time within the clip's length");
    return *time;
}

/// Empty unless the value is a number, a vector or a colour.
std::vector<float> NumbersOf(const Data& value) {
    if (value.IsList()) return value.As<std::vector<float>>();
    // One number fills all four slots because a property takes the slot of its own part: `y` the
    // second, `alpha` the fourth. It also lets a scale of 2 set both axes.
    if (const auto number = ParseNumber(value.Text())) return std::vector(4, *number);
    if (const auto color = Color::Parse(value.Text())) return {color->r, color->g, color->b, color->a};
    return {};
}

Track ReadTrack(const Data& keys, float length) {
    Track track{.evenlySpaced = !keys.IsMap()};
    track.values = keys.IsMap() ? keys.Entries() : OneOrMany(keys);
    if (track.values.empty()) keys.Fail("expected at least one key");
    // A lone key has no gap, and the 1 avoids dividing by 0. Three listed keys over 1.2 seconds
    // fall at 0, 0.6 and 1.2.
    const size_t gaps = std::max<size_t>(track.values.size() - 1, 1);
    for (const Data& value : track.values) {
        const float time = keys.IsMap() ? TimeOf(value, length) : length * track.times.size() / gaps;
        // Times must rise strictly; the search in KeyAt relies on their order.
        if (!track.times.empty() && time <= track.times.back()) value.Fail("expected a later time than the key before");
        track.times.push_back(time);
        const std::vector<float> numbers = NumbersOf(value);
        // After the first key the number of curves can only shrink, down to the fewest numbers
        // that a key has. So every curve has a key at every time, `numbers[i]` stays in range, and
        // one sprite path among numbers leaves no curves.
        track.curves.resize(track.times.size() == 1 ? std::min<size_t>(numbers.size(), 4)
                                                    : std::min(track.curves.size(), numbers.size()));
        for (size_t i = 0; i < track.curves.size(); ++i) track.curves[i].keys.emplace_back(time, numbers[i]);
    }
    return track;
}

size_t ChannelOf(const Data& keys, std::vector<Clips::Channel>& channels) {
    const std::string& name = keys.Key();
    // Matched by the whole authored name, so a property that several clips drive under one name
    // gets a single binding.
    for (size_t i = 0; i < channels.size(); ++i) {
        if (channels[i].source.Key() == name) return i;
    }
    const size_t colon = name.find(':');
    // Without a colon the path is empty, and npos + 1 wraps to 0, which makes the whole name the
    // property.
    channels.push_back({colon == name.npos ? "" : name.substr(0, colon), name.substr(colon + 1), keys});
    return channels.size() - 1;
}

Condition ReadCondition(const Data& data) {
    using enum Condition::Test;
    std::string name, sign, number;
    // Words are split at blanks, so a sign needs a space on either side.
    std::istringstream(data.Text()) >> name >> sign >> number;
    // `moving` alone holds for anything but 0. In `not moving` the second word is the parameter,
    // and it must be 0.
    if (sign.empty()) return {name, Unequal, 0};
    if (name == "not") return {sign, Equal, 0};
    for (const auto& [text, test] : {std::pair{"==", Equal}, {"!=", Unequal}, {"<", Less}, {">", Greater}}) {
        if (const auto value = ParseNumber(number); value && sign == text) return {name, test, *value};
    }
    data.Fail("expected a parameter, `not` and a parameter, or a parameter, one of == != < > and a number");
}

void ReadEvents(const Data& events, Clip& clip) {
    for (const Data& entry : events.Entries()) {
        for (const Data& call : OneOrMany(entry)) {
            Clip::Event& event = clip.events.emplace_back(TimeOf(entry, clip.length));
            // `Spit 3` becomes the operation Spit with the argument 3.
            std::istringstream words(call.Text());
            words >> event.operation;
            for (std::string word; words >> word;) event.arguments.push_back(word);
        }
    }
    // Stable, so that events at the same time keep the order in which they were written.
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
}

void ReadEnding(const Data& data, const Data& allClips, Clip& clip) {
    using enum Clip::Ending;
    clip.next = data.Get<std::string>("then", clip.trigger.empty() ? "loop" : "back");
    // These three words mean endings even if a clip bears one of them as its name.
    clip.ending = clip.next == "loop" ? Loop : clip.next == "hold" ? Hold : clip.next == "back" ? Back : Next;
    // Looks in the raw data, because the clip named may stand further down and not have been read
    // yet.
    if (clip.ending == Next && !allClips.Find(clip.next))
        data["then"].Fail("expected loop, hold, back or a clip's name");
}

Clip ReadClip(const Data& data, const Data& allClips, std::vector<Clips::Channel>& channels) {
    data.AllowOnly({"length", "blend", "speed", "on", "when", "then", "tracks", "events"});
    Clip clip{.name = data.Key(), .length = data.Get("length", 1.f), .blend = data.Get("blend", 0.f)};
    // In this form the test refuses NaN as well.
    if (!(clip.length > 0)) data.Fail("expected a length above 0");
    clip.trigger = data.Get<std::string>("on", "");
    ReadEnding(data, allClips, clip);
    if (const Data* speed = data.Find("speed")) {
        const auto number = ParseNumber(speed->Text());
        // With a parameter the factor is 1, so that Advance multiplies by the parameter alone.
        clip.speed = number.value_or(1);
        if (!number) clip.speedParameter = speed->Text();
    }
    if (const Data* when = data.Find("when")) {
        for (const Data& condition : OneOrMany(*when)) clip.conditions.push_back(ReadCondition(condition));
    }
    if (const Data* tracks = data.Find("tracks")) {
        for (const Data& keys : tracks->Entries()) {
            clip.tracks.push_back(ReadTrack(keys, clip.length));
            clip.tracks.back().channel = ChannelOf(keys, channels);
        }
    }
    if (const Data* events = data.Find("events")) ReadEvents(*events, clip);
    return clip;
}

}  // namespace

Vec4 Track::Sample(float time) const {
    // A colour given as three numbers keeps an alpha of 1.
    Vec4 value(0, 0, 0, 1);
    for (size_t i = 0; i < curves.size(); ++i) value[i] = curves[i].Evaluate(time);
    return value;
}

size_t Track::KeyAt(float time, float clipLength) const {
    // Two sprites over 1 second switch at 0.5. At exactly 1 the product is 2, which is held to the
    // last index, 1.
    if (evenlySpaced) return std::min<size_t>(time / clipLength * values.size(), values.size() - 1);
    // Finds the last key at or before the time, or the first key if none has been reached. With
    // keys at 0.2 and 0.5, time 0.1 gives index 0 and time 0.5 gives index 1.
    return std::max<ptrdiff_t>(std::ranges::upper_bound(times, time) - times.begin() - 1, 0);
}

bool Condition::HoldsFor(float actual) const {
    switch (test) {
        case Test::Equal: return actual == value;
        case Test::Unequal: return actual != value;
        case Test::Less: return actual < value;
        case Test::Greater: return actual > value;
    }
    return false;
}

void ReadData(const Data& data, Clips& clips) {
    const Data* source = data.IsScalar() ? Service<Resources>().Document(data.Text()) : &data;
    if (!source) data.Fail("expected clips, or the path of a file of clips");
    auto table = std::make_shared<Clips::Table>();
    for (const Data& clip : source->Entries()) table->clips.push_back(ReadClip(clip, *source, table->channels));
    clips.table = std::move(table);
}
