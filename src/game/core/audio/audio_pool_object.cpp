/*
 * Plays a random clip through the AudioSource on the same node, and after the release interval
 * hands the item back to its pool.
 */
#include "game/core/audio/audio_pool_object.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"

COMPONENT(AudioPoolObject, Component, FIELDS(releaseInterval, clips));

void AudioPoolObject::PlayRandomClip() {
    const auto source = Get<AudioSource>();
    source->clip = Random::Pick(clips);
    source->Play();
}

Routine AudioPoolObject::ReleaseLater() {
    co_await Seconds(releaseInterval);
    FastRelease();
}
