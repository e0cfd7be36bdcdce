/*
 * Follows the save slot from first launch to damaged files, comparing the text on disk, the record
 * parsed from it and the values held by the running managers. LaunchWithSlot plants a text and
 * starts the game on it, while BuyInHub makes a purchase that is meant to last. Tests that put a
 * failing disk into the Files service replace it with a plain one before they check that saving
 * works again.
 */
#include "engine/base/json.h"
#include "game/core/levels/data_manager.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/labs/lab_data_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "support/data_test.h"
#include "support/failing_disk.h"

namespace {

class SaveSlotTest : public DataTest {
protected:
    DataPersistenceManager& Save() { return *DataPersistenceManager::instance; }
    GameData OnDisk() { return FromJson<GameData>(ReadFile("gameData.json")); }

    void LaunchWithSlot(const std::string& text) {
        // Quitting saves, so it has to come before the planted text is written.
        Quit();
        WriteFile("gameData.json", text);
        Launch();
    }

    // The order matters: the level rises for the run, is then made permanent, and only after that
    // is the slot written. The stem may belong to either manager, so both are told to keep their
    // levels.
    void BuyInHub(const std::string& stem) {
        DataManager::instance->UpdateLevel(stem + "Level");
        DataManager::instance->SaveAllLevelsPermanent();
        LabDataManager::instance->SaveAllLevelsPermanent();
        Save().SaveData();
    }
};

TEST_F(SaveSlotTest, FirstLaunchWritesTheStartingBluePrints) {
    const std::string text = ReadFile("gameData.json");
    EXPECT_TRUE(text.starts_with("{\n    \"playerRoundTime\": 0,\n    \"diamondCount\": 0,\n")) << text;
    EXPECT_TRUE(Contains(text, R"(
    "openScenePlayed": false,
    "unlockedBluePrintList": {
        "keys": [
            "weaponGunBluePrintGot",)"));
    EXPECT_TRUE(text.ends_with("\"playerPrefsList\": {\n        \"keys\": [],\n        \"values\": []\n    }\n}\n"));
    // A new slot lists just the blueprints owned from the start.
    EXPECT_EQ(OnDisk().unlockedBluePrintList.values, std::deque<bool>(11, true));

    Save().SaveData();
    const GameData saved = OnDisk();
    // After a save the list names all 58 blueprints, but still only 11 are owned.
    EXPECT_EQ(std::ranges::count(saved.unlockedBluePrintList.values, true), 11);
    EXPECT_EQ(saved.moneyDataList.keys,
              (Names{"diamondCount", "redDiamondCount", "greenDiamondCount", "blueDiamondCount"}));
    EXPECT_EQ(saved.unlockedBluePrintList.keys.size(), 58u);
    const std::pair<const IntDictionary&, size_t> sizes[] = {{saved.diamondSpentList, 34},
                                                             {saved.weaponDataFixLevelList, 34},
                                                             {saved.baseDataLevelList, 17},
                                                             {saved.labDataPermanentLevelList, 29},
                                                             {saved.weaponDataPermanentLevelList, 30},
                                                             {saved.weaponGroupBDataPermanentLevelList, 11},
                                                             {saved.weaponGroupCDataPermanentLevelList, 11}};
    for (const auto& [list, size] : sizes) EXPECT_EQ(list.keys.size(), size) << list.keys.at(0);
}

TEST_F(SaveSlotTest, ASlotCopiedWithoutItsSettingsLoadsAndKeepsUnknownKeys) {
    std::filesystem::remove(Service<Files>().Path("settings.json"));
    // The slot mixes known and unknown names, and baseDataLevelList has one value more than it has
    // keys; the surplus 77 does not get the slot turned away.
    LaunchWithSlot(R"({ "fromTheFuture": [{}], "playerExperienceTotal": 12,
        "unlockedBluePrintList": {"keys": ["weaponSniperBluePrintGot", "hatGot"], "values": [true, true]},
        "baseDataLevelList": {"keys": ["jetpack", "truckLifeMaxLevelPermanent"], "values": [9, 2, 77]},
        "moneyDataList": {"keys": ["diamondCount"], "values": [40]}})");
    EXPECT_EQ(BluePrintAndUnlockManager::instance->weaponSniperBluePrintGot, 1);
    // The starting blueprints belong to new records only and are not added to a slot that lacks
    // them.
    EXPECT_EQ(BluePrintAndUnlockManager::instance->weaponGunBluePrintGot, 0);
    // The permanent level 2 gives 10 + 2 × 5 = 20.
    EXPECT_EQ(DataManager::instance->truckLifeMaxValue, 20);
    EXPECT_EQ(MoneyManager::instance->diamondCount, 40);

    Save().SaveData();
    EXPECT_EQ(OnDisk().playerExperienceTotal, 12);
    // Names that no manager knows are written back with their values.
    EXPECT_TRUE(OnDisk().unlockedBluePrintList.Get("hatGot"));
    EXPECT_EQ(OnDisk().baseDataLevelList.Get("jetpack"), 9);
    EXPECT_EQ(OnDisk().baseDataLevelList.Get("miningSpeedLevelPermanent"), 0);
}

TEST_F(SaveSlotTest, PermanentLevelsSurviveScenesSlotsAndRestarts) {
    // One figure from each of three managers, so a level lost by any of them shows. Level 0 gives
    // 10, 1 and 2, and level 1 gives 15, 2 and 3.
    const auto expectBought = [](int level) {
        EXPECT_EQ(DataManager::instance->truckLifeMaxValue, 10 + 5 * level);
        EXPECT_EQ(LabDataManager::instance->diamondAutoSpawnerCountValue, 1 + level);
        EXPECT_EQ(WeaponsDataFixManager::instance->gunDamageFixPrice, 2 + level);
    };
    NextScene();  // The purchase is made with a manager that the launch did not know.
    BuyInHub("truckLifeMax");
    BuyInHub("diamondAutoSpawnerCount");
    WeaponsDataFixManager::instance->UpdateLevel("gunDamageFixLevel");
    // No save is asked for here; the change of scene has to carry the fix level over.
    WeaponsDataFixManager::instance->SetData();
    DataManager::instance->UpdateLevel("truckLifeMaxLevel");  // For this run only.
    NextScene();
    // The level raised for the run alone is gone, or the first figure would be 20.
    expectBought(1);

    BluePrintAndUnlockManager::instance->EquipLab("bank");
    MoneyManager::instance->AddDiamondInSpace(5);
    Save().ChooseSlot(2);
    // The new slot starts from nothing, although the managers held bought levels a moment before.
    expectBought(0);
    EXPECT_EQ(BluePrintAndUnlockManager::instance->labBankEquipped, 0);
    EXPECT_EQ(MoneyManager::instance->diamondCount, 0);
    EXPECT_FALSE(ReadFile("gameData2.json").empty());

    Save().ChooseSlot(0);
    // The first slot was left with its purchases and the 5 diamonds intact.
    expectBought(1);
    EXPECT_EQ(MoneyManager::instance->diamondCount, 5);
    Launch();
    expectBought(1);

    Save().ResetData();
    expectBought(0);
    // The reset must have reached the disk, or this launch would bring the levels back.
    Launch();
    expectBought(0);
}

TEST_F(SaveSlotTest, AnUnsavedResetOutlivesItsScene) {
    BuyInHub("truckLifeMax");
    DataManager::instance->ResetAllLevels();
    // The slot still holds the bought level, and the new scene must not fetch it from there.
    NextScene();
    EXPECT_EQ(DataManager::instance->truckLifeMaxLevel, 0);
}

TEST_F(SaveSlotTest, WhicheverOperationFailsTheSlotHoldsTheOldRecordOrTheNew) {
    int failures = 0;
    // Each round lets the failure strike one operation later than the last. The loop ends with the
    // first save that gets through before its failure is due.
    for (bool failed = true; failed; failures += failed) {
        SCOPED_TRACE(failures);
        Save().SaveData();
        // The slot on disk now holds the old count and memory holds one more.
        const int old = MoneyManager::instance->diamondCount++;
        // The plain pointer is kept for asking HasFailed later. Files owns the disk and destroys
        // it when the next one is put in, so the question must come before that.
        auto* disk = new FailingDisk(failures, true);
        Service<Files>().disk.reset(disk);
        Save().SaveData();
        failed = disk->HasFailed();
        Service<Files>().disk = std::make_unique<Disk>();

        EXPECT_EQ(TakeErrors().size(), failed ? 1u : 0u);
        const int stored = OnDisk().moneyDataList.Get("diamondCount");
        // A save without failure must leave the new count; a failed one may leave either, but
        // nothing else.
        EXPECT_TRUE(stored == old + 1 || (failed && stored == old));
        Save().LoadData();  // The start of a run must not go back to a file that is behind.
        EXPECT_EQ(MoneyManager::instance->diamondCount, old + 1);
    }
    // Makes sure that the loop has gone through several operations and did not end early.
    EXPECT_GE(failures, 4);
}

TEST_F(SaveSlotTest, DamagedSlotsAreSetAsideAndAFreshRecordBegun) {
    // Texts that are cut short, empty, of the wrong kind or nested too deeply, and records with
    // values that do not fit. 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, and the last
    // two have a key without a value and a key given twice.
    const Names texts = {
        ReadFile("gameData.json").substr(0, 300),
        "",
        "[]",
        "\xff\xfe{}",
        std::string(200000, '['),
        "{\"extra\":" + std::string(100000, '[') + std::string(100000, ']') + "}",
        R"({"playerRoundTime": "3"})",
        R"({"playerRoundTime": 4294967297})",
        R"({"playerExperienceTotal": 1e60})",
        R"({"openScenePlayed": 1})",
        R"({"moneyDataList": [1]})",
        R"({"moneyDataList": {"keys": ["diamondCount", "b"], "values": [5]}})",
        R"({"moneyDataList": {"keys": ["diamondCount", "diamondCount"], "values": [5, 6]}})",
    };
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i].substr(0, 80));
        LaunchWithSlot(texts[i]);
        EXPECT_EQ(TakeErrors().size(), 1u);
        EXPECT_TRUE(Save().handler.WasSetAside());
        EXPECT_EQ(MoneyManager::instance->diamondCount, 0);
        EXPECT_EQ(BluePrintAndUnlockManager::instance->weaponGunBluePrintGot, 1);
        // The first text goes to ".damaged", the second to ".damaged2" and the last to
        // ".damaged13", so no earlier one is lost.
        EXPECT_EQ(ReadFile("gameData.json.damaged" + (i ? std::to_string(i + 1) : "")), texts[i]);
    }
}

TEST_F(SaveSlotTest, ADamagedSlotThatCannotBeMovedIsNotOverwritten) {
    struct NoSettingAside : Disk {
        bool Rename(const std::string& from, const std::string& to) override {
            // Only moves to a ".damaged" name fail. Other renames work, so an ordinary save could
            // still replace the slot if nothing held it back.
            return !Contains(to, ".damaged") && Disk::Rename(from, to);
        }
    };
    WriteFile("gameData.json", "{ precious");
    Service<Files>().disk = std::make_unique<NoSettingAside>();
    Save().LoadData();
    Save().SaveData();
    EXPECT_FALSE(TakeErrors().empty());
    EXPECT_EQ(ReadFile("gameData.json"), "{ precious");

    Service<Files>().disk = std::make_unique<Disk>();
    Save().SaveData();
    // Once the move is possible, the next save first sets the old text aside.
    EXPECT_EQ(ReadFile("gameData.json.damaged"), "{ precious");
}

}  // namespace
