// Every reader of the player's files and of the wave tables, fed the same good text damaged in many seeded ways.

#include "engine/base/files.h"
#include "engine/base/json.h"
#include "engine/base/settings.h"
#include "game/core/localisation/csv_loader.h"
#include "game/core/records/round_data.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/core/save/game_data.h"
#include "support/battle_test.h"
#include "support/data_test.h"
#include "support/mutator.h"

namespace {

constexpr int tries = 150;

class DamagedFilesTest : public DataTest {
protected:
    /// Whether the reader would turn the text away.
    template <class Record>
    static bool Rejects(const std::string& text) {
        try {
            FromJson<Record>(text);
            return false;
        } catch (const std::exception&) {
            return true;
        }
    }

    /// Launches on a file of that text: one that is turned away is set aside whole, never written over. A file set
    /// aside is always the one written.
    void LaunchOn(const std::string& name, const std::string& text, bool rejected) {
        Quit();
        std::error_code ignored;
        std::filesystem::remove(DataFolder() / (name + ".damaged"), ignored);
        WriteFile(name, text);
        Launch();
        TakeErrors();
        const std::string aside = ReadFile(name + ".damaged");
        if (rejected || !aside.empty()) {
            ASSERT_EQ(aside, text);
        }
    }
};

TEST_F(DamagedFilesTest, SlotsAndRunRecordsAreReadOrSetAsideWhole) {
    const std::string slot = ReadFile("gameData.json");
    const std::string record = ToJson(RoundData{3, 40, 10, 5, 123, 61});
    Mutator mutator(1);
    for (int i = 0; i < tries; ++i) {
        const std::string text = mutator.Damaged(slot);
        SCOPED_TRACE(text);
        LaunchOn("gameData.json", text, Rejects<GameData>(text));
        DataPersistenceManager::instance->SaveData();  // Huge and negative numbers are carried over as they were.
        ASSERT_TRUE(TakeErrors().empty());

        const std::string run = mutator.Damaged(record);
        SCOPED_TRACE(run);
        const RoundDataHandler handler{Service<Files>().Path("roundData.json")};
        WriteFile("roundData.json", run);
        handler.LoadData();
        TakeErrors();
        if (Rejects<RoundData>(run)) {
            ASSERT_TRUE(Service<Files>().WasSetAside(handler.filePath));
        }
        std::filesystem::remove(handler.filePath);
    }
}

TEST_F(DamagedFilesTest, SettingsAreReadOrSetAsideWhole) {
    Service<Settings>().Together([] {
        Service<Settings>().SetInt("LevelIndex", 4);
        Service<Settings>().SetFloat("musicVolume", 0.5f);
        Service<Settings>().SetString("language", "ch");
    });
    const std::string good = ReadFile("settings.json");
    Mutator mutator(2);
    for (int i = 0; i < tries; ++i) {
        const std::string text = mutator.Damaged(good);
        SCOPED_TRACE(text);
        LaunchOn("settings.json", text, false);
        Service<Settings>().SetInt("LevelIndex", Service<Settings>().GetIndex("LevelIndex", 5));
        ASSERT_TRUE(TakeErrors().empty());
    }
}

TEST_F(DamagedFilesTest, LocalisationTablesGiveWhatTheyCan) {
    CSVLoader table{"uiAsset.csv"};
    table.LoadCSV();
    Mutator mutator(3);
    for (int i = 0; i < 4 * tries; ++i) {
        CSVLoader damaged{.fileName = "damaged.csv", .csvFile = mutator.Damaged(table.csvFile)};
        for (const char* language : {"en", "ch"}) damaged.GetDictionaryValues(language);
        TakeErrors();
    }
}

using DamagedWavesTest = BattleTest;

TEST_F(DamagedWavesTest, AWaveStringOfAnyShapeEndsItsWave) {
    Mutator mutator(4);
    const std::string tooMany[] = {"normal_a_2147483647,", "walker_c_-5,/normal_a_99999999,"};
    for (int i = 0; i < tries / 5; ++i) {
        const std::string wave =
            i < std::ssize(tooMany) ? tooMany[i] : mutator.Damaged("mosquito_a_2,/walker_c_3,/normal_b_1,");
        SCOPED_TRACE(wave);
        if (i > 0) SetUp();  // The end of a wave brings choices that hold the next.
        const int before = Waves().waveIndex;
        BeginWave(wave);
        const bool ended = Until(
            [&] {
                Waves().CircleDamage({}, 1000, 1e9f);
                return Waves().waveIndex > before;
            },
            30);
        TakeErrors();
        ASSERT_TRUE(ended) << "the wave never ends";
    }
}

}  // namespace
