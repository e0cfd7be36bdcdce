/*
 * Drives the music by fading between audio sources and stepping through two playlists. Starting a
 * clip from a playlist also schedules the next step, and a single pending call serves both
 * playlists, so starting one stops the other from advancing. Mode changes start their fades and
 * move the matching playlist on. Switching music off only deactivates the root node, so fades and
 * playlist steps are still requested as usual.
 */
#include "game/core/audio/bgm_player_manager.h"

#include "engine/anim/tween.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scene.h"
#include "game/core/settings/game_options_manager.h"
#include "game/monsters/monster_manager.h"

COMPONENT(BGMPlayerManager, Component,
          FIELDS(digBGMsList, digBGMIndex, fightBGMsList, fightBGMIndex, bossFightClip, bgmAudioSource,
                 fightBGMAudioSource, spaceBGMAudioSource, gamblingBGMAudioSource, audioSourceRoot, noBGM),
          OPERATIONS(PlaySpaceBGM, PlayPlanetBGMs, EnterFightMode, EnterMiningMode, PlayBossFightClip, PlayGamblingBGM,
                     EndGamblingBGM, OpenSceneBegin, AllBGMFadeOut, AllBGMFadeIn, LoadGameOptions));

namespace {

constexpr float runVolume = 0.5f, hubVolume = 0.25f;
constexpr float crossFade = 2.5f, fightFadeOut = 5.5f, quickFade = 0.5f;

void Fade(Ref<AudioSource> source, float volume, float seconds) {
    TweenField(source, &AudioSource::volume, volume, seconds);
}

// A fade still running would overwrite the new volume, so it is stopped first.
void SetVolume(Ref<AudioSource> source, float volume) {
    StopTweens(source);
    source->volume = volume;
}

}  // namespace

void BGMPlayerManager::OnCreate() { KeepFirst(instance, this); }

void BGMPlayerManager::OnStart() {
    if (SceneName() == "Open") EnterFightMode();
    if (SceneName() == "Menu") PlaySpaceBGM();
    LoadGameOptions();
}

void BGMPlayerManager::PlaySpaceBGM() {
    // Drops the pending playlist step, which would otherwise start a dig or fight clip under the
    // hub music.
    CancelCalls();
    for (const auto source : {bgmAudioSource, fightBGMAudioSource}) {
        source->Stop();
        source->SetActive(false);
    }
    SetVolume(spaceBGMAudioSource, hubVolume);
    spaceBGMAudioSource->Play();
}

void BGMPlayerManager::PlayPlanetBGMs() {
    digBGMIndex = Random::Int(0, std::ssize(digBGMsList));
    fightBGMIndex = Random::Int(0, std::ssize(fightBGMsList));
    // PlayFightClip cancels the step that PlayClip schedules here, and EnterMiningMode then calls
    // PlayClip again. The dig playlist so moves twice: from a random index 1 of four clips, clip 2
    // is the one that stays and the index ends at 3.
    PlayClip();
    PlayFightClip();
    for (const auto source : {bgmAudioSource, fightBGMAudioSource}) {
        // Both start silent, so that the mining fade rises from nothing.
        SetVolume(source, 0);
        source->SetActive(true);
    }
    spaceBGMAudioSource->Stop();
    EnterMiningMode();
}

void BGMPlayerManager::EnterFightMode() {
    FadeToFight();
    PlayFightClip();
}

void BGMPlayerManager::EnterMiningMode() {
    // The fight music takes 5.5 seconds to fade while the dig music rises in 2.5, so the two
    // overlap.
    Fade(fightBGMAudioSource, 0, fightFadeOut);
    bgmAudioSource->SetActive(true);
    Fade(bgmAudioSource, runVolume, crossFade);
    PlayClip();
}

void BGMPlayerManager::PlayBossFightClip() {
    FadeToFight();
    fightBGMAudioSource->clip = bossFightClip;
    fightBGMAudioSource->Play();
}

void BGMPlayerManager::PlayGamblingBGM() {
    SetGambling(true);
    SetVolume(gamblingBGMAudioSource, 1);
    gamblingBGMAudioSource->Play();
}

void BGMPlayerManager::EndGamblingBGM() { SetGambling(false); }

void BGMPlayerManager::OpenSceneBegin() {
    EnterFightMode();
    spaceBGMAudioSource->Stop();
}

void BGMPlayerManager::AllBGMFadeOut() {
    // Also while music is switched off, so that it does not blare into a cave when it is switched back on.
    for (const auto source : audioSourceRoot->GetAllInChildren<AudioSource>(Inactive::Include)) {
        if (source->node->ActiveSelf()) Fade(source, 0, quickFade);
    }
}

void BGMPlayerManager::AllBGMFadeIn() {
    const auto monsters = MonsterManager::instance;
    // A scene without a MonsterManager counts as calm and gets the dig music.
    if (monsters && monsters->thisMonsterState != MonsterManager::MonstersState::NoMonsters) return EnterFightMode();
    EnterMiningMode();
}

void BGMPlayerManager::LoadGameOptions() {
    if (GameOptionsManager::instance) noBGM = GameOptionsManager::instance->noBGM;
    audioSourceRoot->SetActive(!noBGM);
}

// Plays the clip at `index` and leaves `index` on the following one: with three clips, index 2 is
// played and becomes 0. An empty playlist throws at `at`, before the remainder by zero is reached.
void BGMPlayerManager::Advance(const std::vector<Ref<AudioClip>>& playlist, int& index, AudioSource& source,
                               void (BGMPlayerManager::*again)()) {
    source.clip = playlist.at(index);
    source.Play();
    index = (index + 1) % std::ssize(playlist);
    CancelCalls();
    // `again` is the PlayClip or PlayFightClip that led here, so each clip schedules its
    // successor.
    After(source.clip->Length(), again, Clock::Real);
}

void BGMPlayerManager::FadeToFight() {
    fightBGMAudioSource->SetActive(true);
    Fade(bgmAudioSource, 0, crossFade);
    Fade(fightBGMAudioSource, runVolume, crossFade);
}

void BGMPlayerManager::SetGambling(bool on) {
    for (const auto source : {bgmAudioSource, fightBGMAudioSource, spaceBGMAudioSource}) source->SetActive(!on);
    gamblingBGMAudioSource->SetActive(on);
}
