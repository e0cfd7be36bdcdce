/*
 * Owns the OpenAL device and context, and decides which clips get a voice. Both ways of opening go
 * through Start, and without a context NewVoice returns null. Long clips each get a streaming
 * voice of their own, while short ones share one uploaded buffer per clip path and are counted
 * against the limits. The callers own the voices; only weak references are kept here, so a voice
 * frees its place when its last owner lets go.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"

namespace {

/// Longer clips are streamed.
constexpr float longestEffect = 10;
/// The device has 256 voices; effects leave plenty for music.
constexpr size_t mostEffectVoices = 192;
/// Fifty monsters that die in one blast would otherwise drown out everything else.
constexpr size_t mostVoicesPerEffect = 8;

}  // namespace

AudioOutput::~AudioOutput() {
    if (context) {
        // The buffers are deleted while their context is still current, and the context must be
        // gone before its device is closed.
        for (const auto& [path, effect] : effects) alDeleteBuffers(1, &effect.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
}

void AudioOutput::OpenDevice() { Start(alcOpenDevice(nullptr), {}); }

void AudioOutput::OpenLoopback() {
    Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                               ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
}

void AudioOutput::Start(ALCdevice* opened, std::vector<int> attributes) {
    // The closing 0 ends the attribute list, so other attributes have to go in before it.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0});
    device = opened;
    // A device that failed to open and a context that could not be made end in the same warning.
    context = device ? alcCreateContext(device, attributes.data()) : nullptr;
    if (!context) return LogWarning("There is no sound device; the game will be silent.");
    alcMakeContextCurrent(context);
}

std::vector<Vec2> AudioOutput::Record(int frames) {
    std::vector<Vec2> samples(frames);
    alcRenderSamplesSOFT(device, samples.data(), frames);
    return samples;
}

std::shared_ptr<Voice> AudioOutput::NewVoice(const AudioClip& clip, double startSeconds) {
    if (!context) return nullptr;
    if (clip.Length() > longestEffect) return std::make_shared<Voice>(clip, startSeconds);

    size_t sounding = 0;
    for (auto& [path, effect] : effects) {
        std::erase_if(effect.voices, [](const auto& voice) { return voice.expired(); });
        sounding += effect.voices.size();
    }
    // This adds an entry on a clip's first use. Its buffer stays 0 until a voice is granted, so a
    // refused clip is not decoded.
    Effect& effect = effects[clip.Path()];
    if (sounding >= mostEffectVoices || effect.voices.size() >= mostVoicesPerEffect) return nullptr;
    if (!effect.buffer) effect.buffer = Voice::Upload(clip);
    auto voice = std::make_shared<Voice>(effect.buffer, startSeconds);
    effect.voices.push_back(voice);
    return voice;
}
