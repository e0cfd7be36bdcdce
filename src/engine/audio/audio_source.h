#pragma once

#include "engine/audio/spectrum.h"
#include "engine/scene/component.h"

class AudioClip;
class Voice;

/// Plays one clip at a time, on real time. The fields may change at any moment and are heard from the frame's end.
/// Its progress follows the engine's clock and not the device, so the game runs the same with and without sound.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    float volume = 1;  ///< Heard as 0 to 1.
    float pitch = 1;   ///< A factor on speed and frequency, heard up to 3.
    bool loop = false;
    /// The distance from the listener at which it has faded to nothing; it is panned too. At 0 it has no position.
    float range = 0;
    bool playOnEnable = false;
    /// Being disabled stops a source, unless this is set: then it only pauses, and a Play meanwhile waits as well.
    bool resumeOnEnable = false;

    /// Plays `clip` from its start. Without a clip it stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return playing && Live(); }
    /// Seconds into the clip.
    float Playhead() const { return float(playhead); }
    /// The clip's spectrum at the playhead, whatever the volume; all 0 unless playing. See MeasureSpectrum.
    void GetSpectrum(std::span<float> bands, SpectrumWindow window = SpectrumWindow::Hann);

    void OnEnable() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void Sound(float heardPitch);

    Ref<AudioClip> playing;
    double playhead = 0;
    bool wantsVoice = false;
    std::shared_ptr<Voice> voice;
    std::shared_ptr<OggReader> analysed;
};
