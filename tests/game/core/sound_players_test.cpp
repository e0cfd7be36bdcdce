/*
 * Plays sounds and music in the "Menu" scene and checks what can be heard as time passes. Pooled
 * effects run on game time, while playlists run on real time, so the tests set the time scale to 0
 * to tell the two apart. The music tests switch modes on the one BGMPlayerManager and compare the
 * volumes of its sources, some in the middle of a fade and some after it.
 */
#include "engine/audio/audio_source.h"
#include "game/core/audio/audio_manager.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/core/audio/bgm_player_manager.h"
#include "game/core/settings/game_options_manager.h"
#include "support/game_test.h"

namespace {

class SoundPlayers : public GameTest {
protected:
    void SetUp() override { Start("Menu"); }

    static AudioObjectPoolManager& Pools() { return *AudioObjectPoolManager::instance; }
    static BGMPlayerManager& Music() { return *BGMPlayerManager::instance; }
    // A stopped source may keep its volume, so it counts as 0 here.
    static float Heard(Ref<AudioSource> source) { return source->IsPlaying() ? source->volume : 0; }
};

TEST_F(SoundPlayers, EveryPoolPlaysClipsThatEndBeforeTheyAreCutOff) {
// SOUND_POOLS applies this macro to its pools and yields their addresses with trailing commas;
// tileDestroyAudioPool is put in by hand.
#define ADDRESS(pool, ...) &Pools().pool,
    for (SoundPool* pool : {&Pools().tileDestroyAudioPool, SOUND_POOLS(ADDRESS)}) {
        const auto item = pool->Take();
        EXPECT_TRUE(item->Get<AudioSource>()->IsPlaying()) << item->node->name;
        for (const auto clip : item->clips) EXPECT_LE(clip->Length(), item->releaseInterval) << clip->Path();
    }
}

TEST_F(SoundPlayers, PooledSoundReturnsAfterASecondOfGameTime) {
    SoundPool& pool = Pools().weaponSniperAudioPool;
    const auto item = pool.Take();
    // Wait goes on in real time, but the sound's release timer stands still at scale 0.
    Time::SetScale(0);
    Wait(2);
    EXPECT_FALSE(pool.IsFree(item));
    Time::SetScale(1);
    Wait(1.1f);
    EXPECT_EQ(pool.Take(), item);
    // Taking the item again restarts its second, so after 0.9 s it is still in use.
    Wait(0.9f);
    EXPECT_FALSE(pool.IsFree(item));
}

TEST_F(SoundPlayers, TileBreaksFallSilentFromTheThirteenthOn) {
    const auto takeVolume = [] { return Pools().tileDestroyAudioPool.Take()->Get<AudioSource>()->volume; };
    // Takes 1 to 12 play at volume 1, and 13 to 15 at 0.
    for (int i = 1; i <= 15; ++i) EXPECT_EQ(takeVolume(), i < 13 ? 1 : 0) << i;
    Wait(1.1f);
    EXPECT_EQ(takeVolume(), 1);
    // Sixteen takes leave 15 entries, so the list does not grow with each take.
    EXPECT_EQ(Pools().activeTileDestroyedAudioList.size(), 15);
}

TEST_F(SoundPlayers, OneShotCleansUpAndAnUnknownNamePlaysNothing) {
    const auto manager = AudioManager::instance;
    manager->PlayGameSound("noSuchSound");
    EXPECT_FALSE(manager->GetInChildren<AudioSource>());
    manager->PlayGameSoundWithPitch("mineralGot", 1.5f);
    const auto source = manager->GetInChildren<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->pitch, 1.5f);
    // At pitch 1.5 the sound ends after two thirds of the clip's length, so this wait is long
    // enough; the reference then turns false because its object is gone.
    Wait(source->clip->Length() + 0.1f);
    EXPECT_FALSE(source);
}

TEST_F(SoundPlayers, MusicCrossFadesWithTheWaves) {
    const auto dig = Music().bgmAudioSource, fight = Music().fightBGMAudioSource, hub = Music().spaceBGMAudioSource;
    EXPECT_EQ(Heard(hub), 0.25f);
    Music().PlayPlanetBGMs();
    Wait(2.6f);
    EXPECT_EQ(Vec3(Heard(dig), Heard(fight), Heard(hub)), Vec3(0.5f, 0, 0));

    Music().EnterFightMode();
    Wait(1);
    // The product is above 0 only while both tracks sound, which is the middle of the fade.
    EXPECT_GT(Heard(dig) * Heard(fight), 0);
    Wait(1.6f);
    EXPECT_EQ(Vec2(Heard(dig), Heard(fight)), Vec2(0, 0.5f));

    Music().AllBGMFadeOut();
    // Two frames let the fade-out begin, so that PlaySpaceBGM has to take over from a fade still
    // running.
    Frames(2);
    Music().PlaySpaceBGM();
    Wait(1);
    EXPECT_EQ(Vec3(Heard(dig), Heard(fight), Heard(hub)), Vec3(0, 0, 0.25f)) << "an old fade must not mute the hub";
}

TEST_F(SoundPlayers, OnlyTheLatestPlaylistMovesOnAndOnRealTime) {
    const auto tick = Load<AudioClip>("GameSounds/victory"), tock = Load<AudioClip>("GameSounds/defeat");
    Music().digBGMsList = Music().fightBGMsList = {tick, tock};
    Music().EnterFightMode();
    Music().EnterMiningMode();
    Time::SetScale(0);
    Wait(tick->Length() + 0.1f);
    EXPECT_EQ(Music().bgmAudioSource->clip, tock);
    EXPECT_EQ(Music().fightBGMAudioSource->clip, tick);
    // The 0.1 s of margin carries over from the wait above, and the list wraps round to its first
    // clip.
    Wait(tock->Length());
    EXPECT_EQ(Music().bgmAudioSource->clip, tick);
}

TEST_F(SoundPlayers, MusicCarriesOnAfterGamblingAndAfterBeingSwitchedOff) {
    const auto dig = Music().bgmAudioSource;
    Music().PlayPlanetBGMs();
    Wait(3);
    Music().PlayGamblingBGM();
    Wait(1);
    EXPECT_EQ(Vec2(Heard(dig), Heard(Music().gamblingBGMAudioSource)), Vec2(0, 1));
    Music().EndGamblingBGM();
    EXPECT_EQ(Vec3(Heard(dig), Heard(Music().gamblingBGMAudioSource), Heard(Music().spaceBGMAudioSource)),
              Vec3(0.5f, 0, 0));
    // Three seconds had played before the gambling, so the track was held there and neither
    // restarted nor ran on.
    EXPECT_NEAR(dig->Playhead(), 3, 0.1f);

    GameOptionsManager::instance->noBGM = true;
    Music().LoadGameOptions();
    Music().EnterFightMode();
    Wait(3);
    EXPECT_EQ(Vec2(Heard(dig), Heard(Music().fightBGMAudioSource)), Vec2(0, 0));
    GameOptionsManager::instance->noBGM = false;
    Music().LoadGameOptions();
    // The fight mode entered while music was off takes effect at once, with no fade to wait for.
    EXPECT_EQ(Vec2(Heard(dig), Heard(Music().fightBGMAudioSource)), Vec2(0, 0.5f));
}

}  // namespace
