/*
 * Checks the hub's three collections: the weapon library with its tunings, the relic library and
 * the loadout. Tests set unlock flags or levels in the manager singletons first and open the panel
 * afterwards, because the cards are then compared with that state. Layout is checked as grid cells
 * relative to the first card, and purchases by the diamonds left, the labels and the weapon's
 * damage in a real run.
 */
#include "engine/base/enum_names.h"
#include "engine/input/input_state.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/weapon_detail_data_so.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/save/data_persistence_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/truck/data/weapons_data_fix_manager.h"
#include "game/truck/weapons/weapon_base.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/focus/controller_select_panel.h"
#include "game/ui_hub/library/blue_print_and_unlock_panel.h"
#include "game/ui_hub/library/relic_library_panel.h"
#include "game/ui_hub/library/weapons_data_fix_panel.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "support/game_test.h"

namespace {

struct LibraryTest : GameTest {
    void SetUp() override { Start("Space"); }

    // Opens the library by its button and fetches the current instance, so call it again after
    // each Start instead of keeping the reference.
    WeaponsDataFixPanel& OpenWeapons() {
        ClickNode("buttonsPanel/weapons");
        Wait(0.5f);
        return *WeaponsDataFixPanel::instance;
    }
    // Looks the card up by weapon name and gives an empty reference when there is none. The
    // callers dereference the result directly, so the name must exist and the panel must have been
    // filled.
    Ref<WeaponsDataFixContainer> Card(std::string_view weapon) {
        for (auto card : WeaponsDataFixPanel::instance->containerList) {
            if (card->weaponName == weapon) return card;
        }
        return {};
    }
};

TEST_F(LibraryTest, WeaponsAreGroupedByGradeUnderHeadingsOnAnyScreen) {
    for (Vec2 size : {Vec2(1920, 1080), Vec2(1280, 800)}) {
        options.screenSize = size;
        Start("Space");
        const WeaponsDataFixPanel& panel = OpenWeapons();
        ASSERT_EQ(panel.containerList.size(), 17u);
        const Vec3 first = panel.containerList[0]->node->Position();
        std::vector<Vec2> cells;
        for (auto card : panel.containerList) {
            const Vec3 offset = card->node->Position() - first;
            // Dividing by the spacing turns positions into columns and rows. Y is negated because
            // it grows upwards while rows count downwards.
            cells.emplace_back(offset.x / panel.distanceHorizontal, -offset.y / panel.distanceVertical);
        }
        // Seven common, six advanced and four legendary weapons: a group starts on a fresh row, half a row lower.
        const std::vector<Vec2> expected = {{0, 0},   {1, 0},   {2, 0},   {0, 1},   {1, 1},   {2, 1},
                                            {0, 2},   {0, 3.5}, {1, 3.5}, {2, 3.5}, {0, 4.5}, {1, 4.5},
                                            {2, 4.5}, {0, 6},   {1, 6},   {2, 6},   {0, 7}};
        for (size_t i = 0; i < cells.size(); ++i) {
            EXPECT_NEAR(glm::distance(cells[i], expected[i]), 0, 1e-3f) << panel.containerList[i]->weaponName;
        }
        // One scaling only: the cards stay apart and keep to the canvas.
        const Bounds a = ScreenBounds(*panel.containerList[0]->node), b = ScreenBounds(*panel.containerList[1]->node);
        // The gap between neighbours must be above zero but under a fifth of a card's width, which
        // catches cards that are scaled twice or not at all.
        EXPECT_GT(b.min.x, a.max.x) << size.x;
        EXPECT_LT(b.min.x - a.max.x, a.Size().x * 0.2f) << size.x;
        ASSERT_EQ(panel.separatersList.size(), 3u);
        EXPECT_EQ(panel.separatersList[1]->GetInChildren<Text>()->text, "Advanced weapon");
        // The second heading stands between card 6, the last common weapon, and card 7, the first
        // advanced one.
        EXPECT_GT(panel.separatersList[1]->Position().y, panel.containerList[7]->node->Position().y);
        EXPECT_LT(panel.separatersList[1]->Position().y, panel.containerList[6]->node->Position().y);

        // One notch of the wheel moves the content up by 300 pixels on a screen 1920 wide.
        const float y = panel.containersRoot->Position().y;
        Service<InputState>().TurnWheel(-1);
        Wait(0.5f);
        // The distance scales with the screen's width: at 1280 it is 300 * 1280 / 1920 = 200
        // pixels.
        EXPECT_NEAR(panel.containersRoot->Position().y - y, 300 * size.x / 1920, 0.5f);
    }
}

TEST_F(LibraryTest, EveryLabelOfTheWeaponLibraryFitsItsBoxInEitherLanguageOrLayout) {
    for (const auto& [touch, size] : {std::pair(false, Vec2(1920, 1080)), {true, {1080, 2340}}}) {
        options.touch = touch;
        options.screenSize = size;
        for (const auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", EnumName(language), size.x, size.y));
            Start("Space");
            LocalisationSystem::instance->SetLanguage(language);
            // A tuning at its top level reads longest.
            BluePrintAndUnlockManager::instance->weaponGunBluePrintGot = 1;
            WeaponsDataFixManager::instance->gunDamageFixLevel = 40;
            // The level is written straight into its field, so SetData has to run before the panel
            // is opened and reads the tuning.
            WeaponsDataFixManager::instance->SetData();
            for (const auto& text : OpenWeapons().node->GetAllInChildren<Text>()) {
                if (text->text.empty()) continue;
                // The message gives the node's path and the text, and the trace above adds
                // language and screen size, so a failure points to one label.
                EXPECT_FALSE(text->Overflows()) << text->node->Path() << ": " << text->Shown();
            }
        }
    }
}

TEST_F(LibraryTest, ALockedWeaponShowsNothingButItsShape) {
    // Both flags are set before the library opens, one locked and one unlocked, to compare the two
    // kinds of card in one view.
    BluePrintAndUnlockManager::instance->weaponLaserBluePrintGot = 0;
    BluePrintAndUnlockManager::instance->weaponGunBluePrintGot = 1;
    OpenWeapons();
    const auto laser = Card("laser");
    for (auto text : {laser->weaponNameText, laser->weaponTypeText, laser->weaponDetailText}) {
        EXPECT_EQ(text->text, "Locked");
    }
    EXPECT_EQ(laser->weaponIconImage->color, Color::black);
    // A locked weapon offers no tuning rows, so nothing can be bought for it.
    EXPECT_TRUE(laser->containerList.empty());
    const auto gun = Card("gun");
    EXPECT_EQ(gun->weaponTypeText->text, "Bullet") << "the word the relics use for the gun's kind";
    ASSERT_EQ(gun->containerList.size(), 2u);
    EXPECT_EQ(gun->containerList[0]->dataFixValueName, "gunDamageFixLevel");
    EXPECT_EQ(gun->containerList[1]->dataFixValueName, "gunSpeedFixLevel");
    // A gun without tuning stands at 100%, and each level adds 2%. The label shows the present
    // value and the one the next level would give.
    EXPECT_EQ(gun->containerList[0]->detailText->text, "Damage tuning: 100%->102%");
    EXPECT_EQ(gun->containerList[0]->priceText->text, "2");
}

TEST_F(LibraryTest, ABoughtTuningLastsAndStrengthensTheWeaponInTheNextRun) {
    BluePrintAndUnlockManager::instance->weaponGunBluePrintGot = 1;
    Start("Space");
    // Five diamonds pay for exactly two levels, 2 + 3, which leaves nothing for the third.
    MoneyManager::instance->AddDiamondInSpace(5);
    OpenWeapons();
    ClickNode("gun/rows/gunDamageFixLevel/buy");
    ClickNode("gun/rows/gunDamageFixLevel/buy");
    ClickNode("gun/rows/gunDamageFixLevel/buy");  // 4 more would be needed: nothing happens.
    EXPECT_EQ(MoneyManager::instance->diamondCount, 0);
    EXPECT_EQ(Card("gun")->containerList[0]->detailText->text, "Damage tuning: 104%->106%");

    // Starting again makes the level come from the saved slot, not from the panel that sold it.
    Start("Space");
    EXPECT_EQ(WeaponsDataFixManager::instance->gunDamageFixLevel, 2);
    // Starts a run, waits until the tank moves, mounts the gun and returns its damage. It is
    // called once with the tuning and once without, so both figures come about in the same way.
    const auto tuned = [this] {
        Start("Planet");
        Play("until GameManager.thisGameState == TankMoving 30");
        BluePrintAndUnlockManager::instance->EquipWeapon("gun");
        WeaponsManager::instance->GetWeapons();
        Wait(1);
        return WeaponsManager::instance->Mounted("gun")->damageValue;
    };
    const float stronger = tuned();
    // The reset has to be saved, because the second call starts the game again and would otherwise
    // load the two bought levels back.
    WeaponsDataFixManager::instance->ResetAllData();
    WeaponsDataFixManager::instance->SetData();
    DataPersistenceManager::SaveSlot();
    // Two levels of 2% each make the tuned gun 1.04 times as strong.
    EXPECT_FLOAT_EQ(stronger / tuned(), 1.04f);
}

TEST_F(LibraryTest, TheTopTuningLevelIsMarkedAndSellsNothing) {
    BluePrintAndUnlockManager::instance->weaponGunBluePrintGot = 1;
    WeaponsDataFixManager::instance->gunSpeedFixLevel = 40;
    WeaponsDataFixManager::instance->SetData();
    MoneyManager::instance->AddDiamondInSpace(100);
    OpenWeapons();
    const auto row = Card("gun")->containerList[1];
    // Level 40 is the top: the slider is full, and 100% + 40 * 2% gives the 180% in the label.
    EXPECT_EQ(row->slider->value, 1);
    EXPECT_EQ(row->detailText->text, "Speed tuning: 180%(最大)");
    // There are diamonds enough for a purchase, so only the top level can be what stops it.
    ClickNode("gun/rows/gunSpeedFixLevel/buy");
    EXPECT_EQ(MoneyManager::instance->diamondCount, 100);
    EXPECT_EQ(WeaponsDataFixManager::instance->gunSpeedFixLevel, 40);
}

TEST_F(LibraryTest, RelicsAreRowsByRarityAndANewOneIsRemindedUntilPointedAt) {
    // Unlocked before the library opens, so the card must show the change made in this session.
    RelicUnlockManager::instance->UnlockRelic("compensation");
    ClickNode("buttonsPanel/relics");
    Wait(0.5f);
    const auto panel = FindInScene<RelicLibraryPanel>();
    std::map<std::string, Ref<RelicInLibraryContainer>> cards;
    for (auto card : panel->containerList) cards[card->currentRelicDataSO->relicName] = card;
    // This relic is kept out of the library altogether, not merely shown as locked.
    EXPECT_FALSE(cards.contains("allUnlocked"));
    const auto compensation = cards.at("compensation");
    EXPECT_FALSE(compensation->currentRelicDataSO->locked) << "unlocked since the slot was loaded";
    EXPECT_TRUE(compensation->remind && compensation->remindMarkImage->node->Active());

    // Thirty-seven common relics fill two rows of fifteen and part of a third; the golden ones begin the fourth.
    const Vec3 origin = panel->containerList[0]->node->LocalPosition();
    // Turns a card's offset from the first card into column and row, with y negated so that rows
    // count downwards.
    const auto cell = [&](std::string_view name) {
        const Vec3 offset = cards.at(std::string(name))->node->LocalPosition() - origin;
        return Vec2(offset.x, -offset.y) / panel->containerGap;
    };
    // Counting from zero, the 37th common relic has index 36 = 2 * 15 + 6, hence column 6 of row
    // 2. The next two names each open a new row, at 3 and 5.
    for (const auto& [name, expected] :
         {std::pair("workingGloves", Vec2(6, 2)), {"aiLearning", {0, 3}}, {"energyRouter", {0, 5}}}) {
        EXPECT_LT(glm::distance(cell(name), expected), 1e-3f) << name;
    }

    // Clicking brings the pointer over the card, which shows its text, removes the mark and takes
    // the relic off the remind list.
    ClickNode("cards/compensation");
    EXPECT_TRUE(Shows("Compensation") && Shows("Unlocked by profile level 2"));
    EXPECT_FALSE(compensation->remindMarkImage->node->Active());
    EXPECT_TRUE(RelicUnlockManager::instance->relicRemindList.empty());

    ClickNode("cards/loneWolf");
    // Name and description of a locked relic are masked, but the way to unlock it stays readable.
    EXPECT_TRUE(Shows("????") && Shows("????????\nUnlocked by profile level 17"));
    EXPECT_EQ(cards.at("loneWolf")->relicIconImage->color, Color::black);
}

TEST_F(LibraryTest, APadReadsARelicAndClosingTheLibraryPutsTheTextAway) {
    ClickNode("buttonsPanel/relics");
    Wait(0.5f);
    Play("pad down 0.15\nwait 0.2\npad a\nwait 0.2");
    const auto focus = ControllerSelectPanel::instance->currentSelectedButton;
    // The focus may be empty, so it is tested before the card is looked up on it.
    ASSERT_TRUE(focus && focus->Get<RelicInLibraryContainer>());
    EXPECT_TRUE(Shows("????")) << "the card's description";
    ClickNode("relicLibrary/window/close");
    Wait(0.5f);
    // The description must go away with the library instead of staying over the hub.
    EXPECT_FALSE(Shows("????"));
}

TEST_F(LibraryTest, TheRelicButtonIsMarkedAfterARunThatFoundRelics) {
    const auto button = FindInScene<RelicLibraryButton>();
    EXPECT_FALSE(button->exclamationMark->node->Active());
    // The list is filled by hand and OnStart called again, which saves playing a whole run to
    // reach this state.
    RelicUnlockManager::instance->thisRoundRelicList = {"compensationUnlock"};
    button->OnStart();  // As the hub starts after such a run.
    EXPECT_TRUE(button->exclamationMark->node->Active());
    ClickNode("buttonsPanel/relics");
    // Opening the library counts as having seen the finds, so the mark goes out.
    EXPECT_FALSE(button->exclamationMark->node->Active());
}

TEST_F(LibraryTest, TheLoadoutListsWhatWasFoundAndEquipsIt) {
    BluePrintAndUnlockManager& blueprints = *BluePrintAndUnlockManager::instance;
    // Clears every int field that matches "BluePrintGot", so the panel lists just the three
    // blueprints set on the next line.
    ScanFields<int>(blueprints, "BluePrintGot", [](std::string_view, int& got) { got = 0; });
    blueprints.weaponGunBluePrintGot = blueprints.weaponLaserBluePrintGot = blueprints.labBankBluePrintGot = 1;
    ClickNode("buttonsPanel/loadout");
    Wait(1.2f);
    const auto& panel = *BluePrintAndUnlockPanel::instance;
    std::vector<float> ys;
    ys.reserve(panel.containerList.size());
    for (auto card : panel.containerList) ys.push_back(card->node->LocalPosition().y);
    // The two weapons are 120 apart, and the lab follows after 150, so a new kind begins 30 lower
    // than a further card of the same kind would.
    EXPECT_EQ(ys, std::vector<float>({300, 180, 30}));
    EXPECT_EQ(panel.containerList[0]->nameText->text, "机枪");
    EXPECT_EQ(panel.containerList[2]->containerBluePrintTypeText->text, "实验室");

    ClickNode("gun/equip");
    EXPECT_EQ(blueprints.weaponGunEquipped, 1);
    EXPECT_EQ(panel.containerList[0]->stateText->text, "已装备");
    EXPECT_EQ(panel.containerList[0]->Get<RectTransform>()->Size(), Vec2(420, 77));
    // The same button takes the weapon off again, and flag and label must change together both
    // times.
    ClickNode("gun/equip");
    EXPECT_EQ(blueprints.weaponGunEquipped, 0);
    EXPECT_EQ(panel.containerList[0]->stateText->text, "未装备");

    ClickNode("tabs/labs");
    // The tab rebuilds the list, so index 0 is now the lab and it moves up to the top place at
    // 300.
    ASSERT_EQ(panel.containerList.size(), 1u);
    EXPECT_EQ(panel.containerList[0]->node->LocalPosition().y, 300);
    EXPECT_EQ(panel.showBluePrintTypeBookMarks[2]->color, Color::green);
    ClickNode("loadoutPanel/window/close");
    EXPECT_TRUE(Shows("Loadout"));
}

}  // namespace
