/*
 * Keeps the playback state of a source and drives its voice once per late frame. Play and Stop
 * only change that state; the next OnLateFrame asks AudioOutput for a voice and passes on the
 * current settings. The playhead advances whether or not there is a voice, so a voice obtained
 * later starts at the right place.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/ogg_reader.h"
#include "engine/audio/voice.h"

// Last of all, to hear what the others set in their late frame.
COMPONENT(AudioSource, Component, FIELDS(clip, volume, pitch, loop, range, playOnEnable, resumeOnEnable),
          OPERATIONS(Play, Stop), ORDER(1000));

namespace {

constexpr float lowestPitch = 0.05f, highestPitch = 3;
/// A source keeps its full volume within this share of its range.
constexpr float nearShare = 0.4f;

}  // namespace

void AudioSource::Play() {
    Stop();
    // A disabled source ignores Play, unless it resumes: then the clip is noted and starts once
    // late frames run again.
    if (!resumeOnEnable && !(Enabled() && node->Active())) return;
    playing = clip;
    wantsVoice = true;
}

void AudioSource::Stop() {
    playing = nullptr;
    playhead = 0;
    voice.reset();
    analysed.reset();
}

void AudioSource::GetSpectrum(std::span<float> bands, SpectrumWindow window) {
    if (!IsPlaying()) return void(std::ranges::fill(bands, 0));
    if (!analysed) analysed = std::make_shared<OggReader>(playing->File());
    analysed->Seek(playhead);
    MeasureSpectrum(*analysed, window, bands);
}

void AudioSource::OnEnable() {
    // A source that resumes lost its voice in OnDisable but kept its clip and playhead, so it
    // needs a new voice from there.
    wantsVoice = true;
    if (playOnEnable && !playing) Play();
}

void AudioSource::OnDisable() {
    voice.reset();
    if (!resumeOnEnable) Stop();
}

void AudioSource::OnLateFrame() {
    if (!playing) return;
    if (playhead >= playing->Length() && !loop) return Stop();
    // A loop wraps and keeps the remainder: 5.5 s into a clip of 5 s becomes 0.5 s. The length is
    // above 0, because OggReader rejects files without frames.
    playhead = std::fmod(playhead, playing->Length());

    const float heardPitch = std::clamp(pitch, lowestPitch, highestPitch);
    Sound(heardPitch);
    playhead += Time::frame * heardPitch;
}

void AudioSource::Sound(float heardPitch) {
    auto& output = Service<AudioOutput>();
    // An effect that was refused a voice stays unheard, but a loop asks again.
    if (!voice && (wantsVoice || loop)) voice = output.NewVoice(*playing, playhead);
    // One request per start: an effect refused now should not suddenly begin halfway through when
    // a voice becomes free.
    wantsVoice = false;
    if (!voice) return;

    Voice::Controls controls{.gain = std::clamp(volume, 0.f, 1.f), .pitch = heardPitch, .loop = loop};
    if (range > 0) {
        const Vec2 offset = (Vec2(Position()) - output.listener) / range;
        // With a range of 10 the gain is full up to a distance of 4, half at 7 and 0 from 10 on.
        controls.gain *= 1 - glm::smoothstep(nearShare, 1.f, glm::length(offset));
        controls.pan = std::clamp(offset.x, -1.f, 1.f);
    }
    voice->Update(controls);
}
