/*
 * Builds and prepares the items of the sound pools. Taking an item switches it on, starts a random
 * clip and schedules its return, which later runs the put-away step and switches it off again.
 * Tile-break items pass through the same steps and then get a volume that depends on how many of
 * them are sounding.
 */
#include "game/core/audio/audio_object_pool_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_manager.h"

COMPONENT(AudioObjectPoolManager, Component, FIELDS(tileDestroyedAudioPrefab, activeTileDestroyedAudioList),
          ORDER(-100));

namespace {

/// From this many breaking tiles on, their volumes together stay within it.
constexpr int tileBreakBudget = 13;

}  // namespace

void AudioObjectPoolManager::OnCreate() {
    instance = this;
    // Both NewItem overloads spawn from this template, so it must be loaded before the first item
    // is taken from a pool.
    tileDestroyedAudioPrefab = Load<Template>("Prefab/poolObject_audio/tileDestroyAudio");
}

SoundPool::Steps AudioObjectPoolManager::Steps(Create create, ItemStep prepare, ItemStep putAway) {
    return {std::bind_front(create, this), std::bind_front(prepare, this), std::bind_front(putAway, this),
            OnDestroyObject};
}

Ref<AudioPoolObject> AudioObjectPoolManager::NewItem(SoundPool& pool, std::vector<Ref<AudioClip>> clips) {
    const auto item = Spawn<AudioPoolObject>(tileDestroyedAudioPrefab, node);
    // FastRelease follows this pointer without a check, so it is set before the item is handed
    // out.
    item->currentObjectPool = &pool;
    item->clips = std::move(clips);
    return item;
}

Ref<AudioPoolObject> AudioObjectPoolManager::NewItem(SoundPool& pool, std::string_view folder, float volume,
                                                     std::string_view name) {
    const auto item = NewItem(pool, AudioClip::AllIn(folder));
    item->Get<AudioSource>()->volume = volume;
    item->node->name = name;
    return item;
}

Ref<AudioPoolObject> AudioObjectPoolManager::OnCreatTileDestroyAudio() {
    return NewItem(tileDestroyAudioPool, AudioManager::TileDestroyAudioClips());
}

void AudioObjectPoolManager::OnGetObject(AudioPoolObject& item) {
    item.SetActive(true);
    item.PlayRandomClip();
    item.CheckRelease();
}

void AudioObjectPoolManager::OnGetObjectTileDestroy(AudioPoolObject& item) {
    // Switches the item on first, so that the loop below counts it too.
    OnGetObject(item);
    auto& taken = activeTileDestroyedAudioList;
    // A reused item is already in the list; a second entry would count its volume twice.
    if (std::ranges::count(taken, Ref(item.node)) == 0) taken.push_back(item.node);

    int count = 0;
    float sum = 0;
    for (const Ref<Node> sound : taken) {
        if (!sound || !sound->ActiveSelf()) continue;
        ++count;
        sum += sound->Get<AudioSource>()->volume;
    }
    // The sum still holds this item's volume from its last use. With twelve others at 1 and its
    // own at 0.4, count is 13 and sum 12.4, so it gets 0.6; had its own been 1, it would get 0.
    // With fewer than thirteen active it gets 1.
    item.Get<AudioSource>()->volume = count >= tileBreakBudget ? std::clamp(tileBreakBudget - sum, 0.f, 1.f) : 1;
}
