#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

class AudioClip;

/// The background music, kept across scenes: a dig and a fight playlist that cross-fade as waves begin and end, and the
/// boss, hub and gambling tracks. Fades run on game time, playlists on real time. Only the playlist that was started
/// last moves on.
class BGMPlayerManager : public Component {
public:
    static inline Ref<BGMPlayerManager> instance;

    std::vector<Ref<AudioClip>> digBGMsList;
    int digBGMIndex = 0;  ///< Of the next clip.
    std::vector<Ref<AudioClip>> fightBGMsList;
    int fightBGMIndex = 0;
    Ref<AudioClip> bossFightClip;
    Ref<AudioSource> bgmAudioSource;
    Ref<AudioSource> fightBGMAudioSource;
    Ref<AudioSource> spaceBGMAudioSource;
    Ref<AudioSource> gamblingBGMAudioSource;
    Ref<Node> audioSourceRoot;  ///< Above the four sources; inactive while music is switched off.
    bool noBGM = false;

    void OnCreate() override;
    void OnStart() override;

    void PlaySpaceBGM();
    /// Begins a run, at a random place in both playlists.
    void PlayPlanetBGMs();
    void EnterFightMode();
    void EnterMiningMode();
    /// Plays until the fight playlist would have moved on.
    void PlayBossFightClip();
    void PlayGamblingBGM();
    void EndGamblingBGM();
    void OpenSceneBegin();
    void AllBGMFadeOut();
    /// Fight or dig music, by the state of the wave.
    void AllBGMFadeIn();
    void LoadGameOptions();

    /// The next clip of the dig playlist, and of the fight playlist.
    void PlayClip() { Advance(digBGMsList, digBGMIndex, *bgmAudioSource, &BGMPlayerManager::PlayClip); }
    void PlayFightClip() {
        Advance(fightBGMsList, fightBGMIndex, *fightBGMAudioSource, &BGMPlayerManager::PlayFightClip);
    }

private:
    void Advance(const std::vector<Ref<AudioClip>>& playlist, int& index, AudioSource& source,
                 void (BGMPlayerManager::*again)());
    void FadeToFight();
    void SetGambling(bool on);
};
