#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/math.h"

class AudioClip;
class Voice;
struct ALCcontext_struct;
struct ALCdevice_struct;

/// Where sound goes: `Service<AudioOutput>()`. Until it is opened nothing is heard, and sources behave just the same.
class AudioOutput {
public:
    static constexpr int loopbackRate = 48000;

    /// Where sources that have a range are heard from.
    Vec2 listener{};

    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    ~AudioOutput();

    /// Opens the system's sound device. Without one it warns, and the game stays silent.
    void OpenDevice();
    /// Opens a device that plays nothing, but can be listened to with Record.
    void OpenLoopback();
    /// The next frames of the loopback device, as pairs of a left and a right sample.
    std::vector<Vec2> Record(int frames);

    /// Null without a device, and for an effect that would be lost in the din anyway.
    std::shared_ptr<Voice> NewVoice(const AudioClip& clip, double startSeconds);

private:
    struct Effect {
        unsigned buffer = 0;
        std::vector<std::weak_ptr<Voice>> voices;
    };

    void Start(ALCdevice_struct* opened, std::vector<int> attributes);

    ALCdevice_struct* device = nullptr;
    ALCcontext_struct* context = nullptr;
    std::map<std::string, Effect> effects;
};
