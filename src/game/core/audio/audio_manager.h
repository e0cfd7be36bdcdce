#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

class AudioSource;

/// Plays one-shot sounds; one per scene. A sound lasts its clip's length in game time, and ends with the scene.
/// An empty clip, or a name that names none, plays nothing.
class AudioManager : public Component {
public:
    static inline Ref<AudioManager> instance;

    void OnCreate() override { instance = this; }
    /// Keeps the listener at the main camera.
    void OnLateFrame() override;

    static std::vector<Ref<AudioClip>> TileDestroyAudioClips() { return AudioClip::AllIn("Audio/TileDestroyed"); }
    static std::vector<Ref<AudioClip>> TileDigAudioClips() { return AudioClip::AllIn("Audio/Dig"); }
    static std::vector<Ref<AudioClip>> WeaponGunAudioClips() { return AudioClip::AllIn("Audio/Weapons/gun"); }

    void PlayClip(Ref<AudioClip> clip, float volume = 1) { PlayClipAudioSource(clip, volume); }
    /// By resource path, which must name a clip.
    void PlayClip(std::string_view path, float volume = 1) { PlayClip(Load<AudioClip>(path), volume); }
    /// Returns the source, so that it can be stopped early.
    Ref<AudioSource> PlayClipAudioSource(Ref<AudioClip> clip, float volume);

    /// A clip in "GameSounds/".
    void PlayGameSound(std::string_view name) { PlayGameSoundWithPitch(name, 1); }
    void PlayGameSoundWithPitch(std::string_view name, float pitch);
    /// A clip in "NormalSounds/".
    void PlayNormalSound(std::string_view name);
};
