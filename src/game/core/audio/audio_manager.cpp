/*
 * Plays each sound on a temporary child node with its own source, so sounds can overlap. The named
 * variants only choose a folder and pass the clip on.
 */
#include "game/core/audio/audio_manager.h"

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

COMPONENT(AudioManager, Component, OPERATIONS(PlayGameSound, PlayGameSoundWithPitch, PlayNormalSound),
          OVERLOAD(PlayClip, std::string_view, float), ORDER(-100));

void AudioManager::OnLateFrame() {
    // Without a main camera, the listener stays where it was.
    if (const auto camera = Camera::Main()) Service<AudioOutput>().listener = camera->Position();
}

Ref<AudioSource> AudioManager::PlayClipAudioSource(Ref<AudioClip> clip, float volume) {
    if (!clip) return nullptr;
    const Ref<Node> sound = NewNode("", node);
    // Starts the sound where the listener is at this moment; the node does not follow it
    // afterwards.
    sound->SetPosition(Vec3(Service<AudioOutput>().listener, 0));
    sound->DestroyAfter(clip->Length());
    const auto source = sound->Add<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->Play();
    return source;
}

void AudioManager::PlayGameSoundWithPitch(std::string_view name, float pitch) {
    // TryLoad, unlike the path version of PlayClip, lets a name be missing: the empty clip yields
    // no source, hence the check before setting the pitch.
    const auto source = PlayClipAudioSource(TryLoad<AudioClip>(fmt::format("GameSounds/{}", name)), 1);
    if (source) source->pitch = pitch;
}

void AudioManager::PlayNormalSound(std::string_view name) {
    PlayClip(TryLoad<AudioClip>(fmt::format("NormalSounds/{}", name)));
}
