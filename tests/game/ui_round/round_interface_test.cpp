/*
 * Plays a battle's interface, and parts of the station's, and measures where things stand on the
 * screen. Tests of behaviour drive conversations, choices, pauses and counters by keys, clicks and
 * direct calls, then read the singletons that hold the state. Parameterised tests of layout run
 * once for each pair of screen sizes: the fixture's constructor sets the size at launch, the shown
 * size is written to the screen service afterwards, and some frames pass before boxes are compared
 * in pixels. Several of them turn the screen and measure again, so a layout must follow the size
 * and not merely start from it.
 */
#include <array>
#include <functional>
#include <map>
#include <span>

#include "engine/input/input_state.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/camera/main_cam.h"
#include "game/core/data/device_data_so.h"
#include "game/core/data/dialogue_content_so.h"
#include "game/core/data/relic_data_so.h"
#include "game/core/data/upgrade_panel_data_so.h"
#include "game/core/flow/game_manager.h"
#include "game/core/levels/run_holders.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/settings/debug_manager.h"
#include "game/mining/devices/devices_manager.h"
#include "game/progression/money/money_manager.h"
#include "game/progression/relics/relic_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/relic_unlock_manager.h"
#include "game/truck/abilities/truck_ability_data_manager.h"
#include "game/truck/miner_truck.h"
#include "game/truck/truck_life.h"
#include "game/truck/truck_manager.h"
#include "game/truck/weapons/weapons_manager.h"
#include "game/ui_hub/departure/level_select_panel.h"
#include "game/ui_hub/departure/mining_tool_select_container.h"
#include "game/ui_hub/departure/space_child_ship.h"
#include "game/ui_hub/departure/truck_select_panel.h"
#include "game/ui_hub/focus/controller_interactive_button.h"
#include "game/ui_hub/library/relic_library_panel.h"
#include "game/ui_hub/library/weapons_data_fix_panel.h"
#include "game/ui_hub/options/game_pause_canvas.h"
#include "game/ui_hub/station/space_main_cam.h"
#include "game/ui_hub/station/space_main_canvas.h"
#include "game/ui_hub/upgrades/upgrade_container.h"
#include "game/ui_hub/upgrades/upgrade_page_mark.h"
#include "game/ui_hub/upgrades/upgrade_panel.h"
#include "game/ui_round/choice/choice_card.h"
#include "game/ui_round/choice/choice_panel.h"
#include "game/ui_round/choice/weapon_choose_panel.h"
#include "game/ui_round/dialogue/dialogue_canvas.h"
#include "game/ui_round/effects/effect_canvas.h"
#include "game/ui_round/effects/fond_new_stuff_effect_panel.h"
#include "game/ui_round/effects/overlays.h"
#include "game/ui_round/hud/ability_panel.h"
#include "game/ui_round/hud/main_canvas.h"
#include "game/ui_round/hud/mobile_canvas.h"
#include "game/ui_round/hud/money_panel.h"
#include "game/ui_round/hud/small_panels.h"
#include "game/ui_round/hud/tiles_map_panel.h"
#include "game/ui_round/hud/weapons_damage_statistics_panel.h"
#include "game/ui_round/relics/relic_display_panel.h"
#include "game/ui_round/relics/scroll_panel.h"
#include "game/ui_round/tutorial/tip_container.h"
#include "game/ui_round/wave_map/wave_map_canvas.h"
#include "support/battle_test.h"

namespace {

class RoundInterface : public BattleTest {
protected:
    static GameManager& Game() { return *GameManager::instance; }
    static DialogueCanvas& Talk() { return *DialogueCanvas::instance; }
    static int Gold() { return MoneyManager::instance->goldCount; }

    /// Every ability a first truck can take, every device, three scrolls, twenty relics and six rows of the damage
    /// meter, then the screen at the given size.
    void GainALateRun(Vec2 screen) {
        // Everything is gained before the screen takes its new size, so the panels must lay out
        // again what they already hold. Two frames later the lists are counted, because a layout
        // test with a missing slot or row would pass for the wrong reason. The assertions end this
        // helper alone, not the test that calls it.
        TruckAbilityDataManager& abilities = *TruckAbilityDataManager::instance;
        for (const auto& ability : abilities.GetTargetTruckAbilityDataSOs(100)) abilities.GetTruckAbility(ability);
        for (const auto& device : LoadAll<DeviceDataSO>("DeviceDatas"))
            DevicesManager::instance->UnlockedNewDevice(device->deviceName);
        for (const char* scroll : {"life", "upgradeAllLevel", "power"}) ScrollDataManager::instance->AddScroll(scroll);
        const auto relics = LoadAll<RelicDataSO>("RelicDatas/0_normal");
        for (const auto& relic : std::span(relics).first(20)) RelicManager::instance->AddRelic(relic->relicName);
        WeaponsDamageStatisticsPanel& meter = *WeaponsDamageStatisticsPanel::instance;
        // The button toggles, so it is pressed just when the rows are hidden; a press while they
        // show would put them away.
        if (!meter.showStatistics) meter.ShowOrHideStatisticsButtonClick();
        for (const char* weapon : {"gun", "laser", "missile", "sniper", "teslaTower", "flameThrower"})
            meter.UpdateSingleWeaponDamage(std::string(weapon) + "DamageTotal", 100, 10, 0.5f);
        Service<Screen>().size = screen;
        Frames(2);
        ASSERT_EQ(AbilityPanel::instance->containerList.size(), 15u)
            << "the truck's own ability, the six any truck may take and the eight devices pressed";
        ASSERT_EQ(ScrollPanel::instance->containerList.size(), 3u);
        ASSERT_EQ(RelicDisplayPanel::instance->containerList.size(), 20u);
        ASSERT_EQ(meter.weaponDamageSingleStatisticsContainerList.size(), 6u);
    }

    // Presses Return once for each line: with two lines, the first press brings the second line
    // and the last press ends the conversation. The number is read once, before the first press,
    // so a following conversation that becomes the current one cannot change it. Nobody may be
    // talking after the last press, so a conversation that follows must not open at once.
    void ReadToTheEnd() {
        ASSERT_TRUE(Talk().dialoguing);
        Frames();
        for (size_t line = Talk().currentDialogueContentSO->dialogues.size(); line > 0; --line) Press(Key::Return);
        ASSERT_FALSE(Talk().dialoguing);
    }
};

class TouchInterface : public RoundInterface {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the options are in place when
    // SetUp runs.
    TouchInterface() {
        options.touch = true;
        options.screenSize = {1080, 2340};
    }

    void ExpectEveryLineToFitItsBubble() {
        for (const auto& conversation : LoadAll<DialogueContentSO>("Dialogues")) {
            for (const CharacterDialogue& line : conversation->dialogues) {
                // The words are put into the bubble's own prefab, and each line is measured there
                // without being spoken. Inactive parts are searched too, so the label is found
                // even where it is switched off. An empty string counts as a failure, since it
                // means that a line lacks one of its two languages.
                Text& label = *Talk().girlDialogueContainerPrefab->GetInChildren<Text>(Inactive::Include);
                for (const std::string& words : {line.dialogueString, line.dialogueStringCH}) {
                    label.text = words;
                    EXPECT_FALSE(words.empty() || label.Overflows()) << conversation->Name() << ": " << words;
                }
            }
        }
    }
};

TEST_F(RoundInterface, TheGoldCounterRollsByHundredsTensAndOnes) {
    MoneyPanel& panel = *MoneyPanel::instance;
    // Sets the counter to a start, gives it a target and notes the words shown after each frame
    // until it arrives. The limit of 50 frames ends the loop for a counter that does not get
    // there, and the sizes checked below then fail.
    const auto roll = [&](int from, int to) {
        panel.goldCountCurrent = from;
        panel.UpdateText(to, 0, 0);
        std::vector<std::string> shown;
        while (panel.goldCountCurrent != to && shown.size() < 50) {
            Frames();
            shown.push_back(panel.coinsCountText->text);
        }
        return shown;
    };
    const auto fall = roll(250, 0), rise = roll(0, 1000);
    // Falling from 250 takes two steps of 100 to 50, four of 10 to 10 and ten of 1 to 0, which
    // makes 16 frames. Rising to 1000 takes nine steps of 110 to 990, hundreds and tens together,
    // and ten of 1, which makes 19.
    ASSERT_EQ(fall.size(), 16u);
    EXPECT_EQ(fall[0] + " " + fall[1] + " " + fall[2], "150 50 40");
    ASSERT_EQ(rise.size(), 19u);
    EXPECT_EQ(rise[0] + " " + rise[8] + " " + rise[9], "110 990 991");
}

// Both conversations are asked for at once. The first leads to a weapon choice, and while that is
// open the second must stay silent; closing the choice lets it begin, with one line out. Once it
// is read as well, time runs at full scale and the base panels are back.
TEST_F(RoundInterface, AConversationWaitsForTheOneBeforeAndForItsChoice) {
    Talk().MonsterDeadWeaponDeliveryBegin();
    Talk().MeteorShowerBeginDialogue();
    ReadToTheEnd();
    Wait(1.5f);
    ASSERT_TRUE(WeaponChoosePanel::instance);
    EXPECT_FALSE(Talk().dialoguing);

    ClickLabel("Close");
    EXPECT_EQ(Talk().currentDialogueContentSO->Name(), "meteorShowerBegin");
    EXPECT_EQ(Talk().dialogueIndex, 1);
    ReadToTheEnd();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(MainCanvas::instance->basePanelsRoot->Active());
}

// Escape and the pad's X are tried at two moments, during the conversation and a second after it,
// when its choice is due. Each time the scale must stay 0, since a menu that resumed play here
// would let the battle run on beneath an open panel.
TEST_F(RoundInterface, TheMenuKeyDoesNotResumeBeneathAConversationOrAChoice) {
    Talk().MonsterDeadWeaponDeliveryBegin();
    Press(Key::Escape);
    Press(PadButton::X);
    EXPECT_EQ(Time::Scale(), 0);
    ReadToTheEnd();
    Wait(1);
    Press(Key::Escape);
    Press(PadButton::X);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(MainCanvas::instance->showUpgradePanel);
}

TEST_F(RoundInterface, TheMenuKeyAsAConversationClosesHoldsItsChoiceUntilPlayGoesOn) {
    // Whichever frame of the closing the key falls on, the weapon choice comes once the pause window is left.
    for (int frames = 10; frames <= 18; ++frames) {
        Talk().MonsterDeadWeaponDeliveryBegin();
        ReadToTheEnd();
        Frames(frames);
        Press(Key::Escape);
        Wait(0.5f);
        // Two things can have paused the game by now. If the choice is there, it holds the pause
        // and must be left alone; if it is not, Escape opened the pause window, and a second
        // Escape leaves it so that the choice can come. Either way the choice must be open 1.5 s
        // later.
        if (Game().gamePausing && !WeaponChoosePanel::instance) Press(Key::Escape);
        Wait(1.5f);
        ASSERT_TRUE(WeaponChoosePanel::instance) << frames;
        EXPECT_TRUE(WeaponChoosePanel::instance->node->Active()) << frames;
        ClickLabel("Close");
        Wait(0.5f);
        EXPECT_FALSE(Game().gamePausing) << frames;
    }
}

TEST_F(RoundInterface, TheFirstChoiceRefreshesOnceTakesOnePickAndLeadsToTheRewardRelics) {
    RelicUnlockManager::instance->thisRoundRelicList = {"anchor"};
    RelicUnlockManager::instance->thisRoundMiningDeviceList = {"anything"};
    Game().WeaponChooseBeginFast();
    Wait(0.3f);
    WeaponChoosePanel& panel = *WeaponChoosePanel::instance;
    ClickLabel("Reroll (1)");
    // Copied once the single reroll is spent. The next press finds a count of 0 and must leave the
    // list as it is, and the copy also keeps the cards at hand for the clicks below.
    const auto offer = panel.containersList;
    ClickLabel("Reroll (0)");
    ASSERT_EQ(panel.containersList, offer);

    Wait(1);
    // Two cards are clicked one after the other, and the panel may count just the first: one
    // weapon is held, and its own value, looked up by name, is set.
    const std::string picked = offer[0]->weaponName;
    offer[0]->ButtonClickDown();
    offer[2]->ButtonClickDown();
    EXPECT_EQ(WeaponsManager::instance->weaponsList.size(), 1u);
    EXPECT_TRUE(BluePrintAndUnlockManager::instance->GetEquippedValueByString(picked));
    Wait(1.1f);
    EXPECT_EQ(Talk().currentDialogueContentSO->Name(), "rewardRelicChoose");
}

TEST_F(RoundInterface, AChestOpensByKeysAlone) {
    Game().WeaponChooseBegin();
    Wait(0.5f);
    // The chest is still shut, so no card is dealt. The first Return opens it and the second, two
    // seconds later, takes a card without any click to select one.
    EXPECT_TRUE(WeaponChoosePanel::instance->containersList.empty());
    Press(Key::Return);
    Wait(2);
    Press(Key::Return);
    EXPECT_EQ(WeaponsManager::instance->weaponsList.size(), 1u);
    EXPECT_FALSE(Game().gamePausing);
}

TEST_F(RoundInterface, ASpeedChosenDuringAPauseWaitsForItsEnd) {
    Game().GamePause();
    ClickLabel("4×");
    EXPECT_EQ(Time::Scale(), 0);
    Game().GameUnPause();
    FindInScene<GameSpeedPanel>()->ChangeGameSpeedButtonClick(3);
    EXPECT_EQ(Time::Scale(), 4);
}

TEST_F(RoundInterface, TheWaveMapPaysEachOfferOnceAndSkipsWavesBeyondIt) {
    WaveMapCanvas& map = *WaveMapCanvas::instance;
    const int before = Gold();
    // Of these three waves, -1 and 99 lie beyond the map and add nothing, so the 4 gold come from
    // wave 1. None of them may leave the game paused.
    for (int wave : {-1, 1, 99}) map.ReachWave(wave);
    EXPECT_EQ(Gold(), before + 4);
    EXPECT_FALSE(Game().gamePausing);

    // With the skip switched off the map opens for wave 3. The first click takes its 6 gold and
    // changes the label; the click on the changed label must pay nothing more, so the sum stays at
    // 4 + 6 = 10 above the start.
    DebugManager::instance->skipWaveMapCanvas = false;
    Waves().waveIndex = 3;
    Game().ShowWaveMapCanvas();
    Wait(1);
    ClickLabel("领取");
    ClickLabel("已领取");
    EXPECT_EQ(Gold(), before + 4 + 6);
    ClickLabel("Continue");
    EXPECT_TRUE(Until([] { return Talk().dialoguing; }, 1)) << "the third wave brings a weapon";
}

TEST_F(RoundInterface, PopUpsPayAfterAMomentAndHitsFlashOnceASecond) {
    EffectCanvas& effects = *EffectCanvas::instance;
    const int before = Gold();
    effects.SpawnNewAddMoneyUIEffect()->SetCount(25);
    effects.SpawnNewAddDiamondUIEffect()->SetCount(3);
    effects.SpawnTruckHittedEffectMask();
    // 0.3 s in, the money is not paid and a second hit adds no second mask. 1.1 s in, the 25 gold
    // have arrived, the diamonds read 3, and a hit may flash again.
    Wait(0.3f);
    effects.SpawnTruckHittedEffectMask();
    EXPECT_EQ(FindAllInScene<TruckHittedMask>().size(), 1u);
    EXPECT_EQ(Gold(), before);
    Wait(0.8f);
    EXPECT_EQ(Gold(), before + 25);
    EXPECT_EQ(MoneyPanel::instance->diamondCountText->text, "3");
    effects.SpawnTruckHittedEffectMask();
    EXPECT_TRUE(FindInScene<TruckHittedMask>());

    FondNewStuffEffectPanel::instance->FondNewBluePrint("noSuchThing");
    EXPECT_FALSE(Game().gamePausing);
}

TEST_F(RoundInterface, EveryPopUpExplanationHidesWhatLiesBehindIt) {
    EffectCanvas& effects = *EffectCanvas::instance;
    const Vec3 middle(Service<Screen>().size / 2.f, 0);
    const std::vector<std::pair<std::string, std::function<Ref<RectTransform>()>>> kinds = {
        {"a relic's description",
         [&] {
             // This one takes its place in pixels of the screen. The two below take theirs in the
             // canvas's own units, so the middle goes through ToLocal first.
             effects.ShowDescriptionPanel(middle, "Anchor", "Hits may finish off a badly wounded monster.");
             return effects.descriptionPanel;
         }},
        {"an upgrade's explanation",
         [&] {
             effects.ShowUpgradeIntroductionPanel(effects.node->ToLocal(middle), "Digs faster.");
             return effects.upgradeIntroductionPanel;
         }},
        {"the weapons that a relic suits",
         [&] {
             effects.ShowRelicForWeaponDetailPanel(effects.node->ToLocal(middle), WeaponType::Bullet);
             return effects.relicForWeaponDetailPanel->Get<RectTransform>();
         }},
        {"a hint",
         [&] { return effects.ShowTipMidDown("Between waves, Return flies you home.")->Get<RectTransform>(); }},
    };
    // Behind the effects, over the world and the heads-up display, a sheet that can be shown and hidden.
    const auto behind = Spawn("UI/canvas");
    behind->Get<Canvas>()->order = effects.Get<Canvas>()->order - 1;
    const auto sheet = Spawn<Image>("UI/dim", behind);
    sheet->color = Color::white;
    for (const auto& [kind, show] : kinds) {
        // The panel is shown once and captured twice, without the white sheet behind it and then
        // with it, so a pixel that differs is one where the background shows through. The panel
        // gets 0.3 s to come in before the first picture, and the sheet a single frame before the
        // second.
        behind->SetActive(false);
        const Ref<RectTransform> panel = show();
        Wait(0.3f);
        const Picture over = Capture();
        behind->SetActive(true);
        Frames(1);
        const Picture sheeted = Capture();
        // Within its rounded corners, nothing changes when what lies behind it does, but for a hair of its letters'
        // edges.
        const Bounds bounds = ScreenBounds(*panel->node);
        int seen = 0;
        // Every third pixel in each direction is compared, 24 pixels in from the edges, which
        // leaves out the corners. The largest difference of the three colours counts: 200 against
        // 205 is 5 and passes, 200 against 209 is 9 and adds one to seen.
        for (int y = int(bounds.min.y) + 24; y < int(bounds.max.y) - 24; y += 3) {
            for (int x = int(bounds.min.x) + 24; x < int(bounds.max.x) - 24; x += 3) {
                const uint8_t *a = over.At(x, y), *b = sheeted.At(x, y);
                seen += std::max({std::abs(a[0] - b[0]), std::abs(a[1] - b[1]), std::abs(a[2] - b[2])}) > 8;
            }
        }
        EXPECT_EQ(seen, 0) << kind << ": pixels where what lies behind shows through";
        panel->SetActive(false);
    }
}

TEST_F(RoundInterface, TheMapNeedsTheSurveyPausesAndZoomsWithinLimits) {
    // ClickNode throws when the button cannot be clicked, which is how the test sees that the map
    // is closed to a run without the survey. The flag is then set directly, and the button is told
    // to look at it again.
    EXPECT_THROW(ClickNode("mapButton"), std::runtime_error);
    BluePrintAndUnlockManager::instance->stuffTopographicSurveyBluePrintGot = 1;
    MainCanvas::instance->UpdateShowMapButton();
    ClickNode("mapButton");
    EXPECT_TRUE(Game().gamePausing);
    for (int i = 0; i < 4; ++i) Press(Key::Minus);
    EXPECT_EQ(TilesMapPanel::instance->mapSize, 0.5f);
    ClickLabel("Close");
    EXPECT_FALSE(Game().gamePausing || Game().showingMap);
}

TEST_F(RoundInterface, AbilitySlotsLineUpDrainAndWrapTheSelection) {
    AbilityPanel& bar = *AbilityPanel::instance;
    ASSERT_EQ(bar.containerList.size(), 1u) << "the truck's own ability";
    // With one slot the shoulder button has nowhere else to go. With three, the same button goes
    // back from the first past the beginning to the last, index 2, whose key reads 3.
    Press(PadButton::LeftShoulder);
    for (int i = 0; i < 2; ++i) bar.SpawnAbilityContainer();
    Press(PadButton::LeftShoulder);
    AbilityContainer& last = *bar.containerList[2];
    EXPECT_EQ(bar.currentAbilityContainer, &last);
    EXPECT_EQ(last.abilityKeyText->text, "3");
    // The slots stand 1.2 of a slot's width apart around the middle, so three of them are at -1.2,
    // 0 and 1.2 widths.
    EXPECT_FLOAT_EQ(last.node->LocalPosition().x, 1.2f * last.Get<RectTransform>()->size.x);

    // Half a mask covers the slot's lower half. At 1.5 times its size the slot measures 135, half
    // of that is 67.5, and a mask that fills the lower half has its centre 67.5 / 2 = 33.75 below
    // the slot's.
    last.sizeMultiplier = 1.5f;
    last.RenderCDMask(0.5f);
    EXPECT_EQ(last.rectTransform->Size(), Vec2(135, 67.5f));
    EXPECT_EQ(last.rectTransform->node->LocalPosition().y, -33.75f);
}

/// The screen at launch, and the size it has once the test begins: a window may be resized, or a phone turned, in
/// between.
struct ScreenAtSize {
    Vec2 launched, shown;
};

// GoogleTest finds this by its name and argument and prints a failing case with it, in place of
// the raw bytes of the struct.
void PrintTo(const ScreenAtSize& screen, std::ostream* out) {
    *out << fmt::format("{}x{} then {}x{}", screen.launched.x, screen.launched.y, screen.shown.x, screen.shown.y);
}

// GoogleTest takes just letters, digits and underscores in these names and wants each one
// different, so a changed size reads 1920x1080Then1280x800, without spaces.
std::string NameOfScreen(const testing::TestParamInfo<ScreenAtSize>& info) {
    const ScreenAtSize& size = info.param;
    return size.launched == size.shown
               ? fmt::format("{}x{}", size.shown.x, size.shown.y)
               : fmt::format("{}x{}Then{}x{}", size.launched.x, size.launched.y, size.shown.x, size.shown.y);
}

/// A desktop's window at a size, or resized after launch.
class RoundInterfaceAtSize : public RoundInterface, public testing::WithParamInterface<ScreenAtSize> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so it can be read here,
    // ahead of SetUp.
    RoundInterfaceAtSize() { options.screenSize = GetParam().launched; }
};

TEST_P(RoundInterfaceAtSize, ALateRunsAbilitySlotsStandOnTheScreenBetweenTheCornerButtons) {
    BluePrintAndUnlockManager::instance->stuffTopographicSurveyBluePrintGot = 1;
    MainCanvas::instance->UpdateShowMapButton();
    GainALateRun(GetParam().shown);
    const Bounds screen{{0, 0}, GetParam().shown};
    const auto hint = EffectCanvas::instance->ShowTipMidDown("Between waves, Return flies you home.");
    const std::vector<std::pair<std::string, Bounds>> others = {
        {"the return button", ScreenBounds(*FindInScene<TruckReturnPanel>()->returnButton->node)},
        {"the upgrade button", ScreenBounds(*MainCanvas::instance->upgradeButtonPanel)},
        {"the map button", ScreenBounds(*MainCanvas::instance->showMapButton->node)},
        {"the robot's bag", ScreenBounds(*MainCanvas::instance->robotBagPanel->node)},
        {"a hint", ScreenBounds(*hint->node)}};
    std::vector<Bounds> placed;
    for (const auto& slot : AbilityPanel::instance->containerList) {
        const Bounds bounds = ScreenBounds(*slot->node), key = ScreenBounds(*slot->abilityKeyText->node->Parent());
        const std::string name = "slot " + slot->abilityKeyText->text;
        EXPECT_TRUE(screen.Contains(bounds.min) && screen.Contains(key.max) && screen.Contains(key.min)) << name;
        for (const auto& [other, box] : others)
            EXPECT_FALSE(bounds.Overlaps(box) || key.Overlaps(box)) << name << " and " << other;
        // Each slot is compared with those placed before it, so the 15 slots make 15 × 14 / 2 =
        // 105 pairs, each taken once.
        for (const Bounds& before : placed) EXPECT_FALSE(bounds.Overlaps(before) || key.Overlaps(before)) << name;
        placed.push_back(bounds);
    }
}

const auto desktops =
    testing::Values(ScreenAtSize{{1280, 800}, {1280, 800}}, ScreenAtSize{{1920, 1080}, {1920, 1080}},
                    ScreenAtSize{{2560, 1080}, {2560, 1080}}, ScreenAtSize{{1920, 1080}, {1280, 800}});
INSTANTIATE_TEST_SUITE_P(Desktops, RoundInterfaceAtSize, desktops, NameOfScreen);

TEST_F(TouchInterface, TheStickDrivesInsteadOfTheKeysAndComesBackAloneAfterUpgrading) {
    // Half a second on the A key must not move the truck sideways at all, while a finger drawn 300
    // pixels to the right drives it to the right.
    Press(Key::A, 0.5f);
    EXPECT_EQ(MinerTruck::instance->Position().x, 0);
    Drag({400, 600}, {700, 600}, 1);
    EXPECT_GT(MinerTruck::instance->Position().x, 0.5f);

    // The upgrade panel takes the whole canvas with the stick away. Closing it has to bring the
    // canvas back but leave the virtual buttons hidden, so the stick returns alone.
    ClickLabel("Upgrade");
    EXPECT_FALSE(MobileCanvas::instance->node->Active());
    MainCanvas::instance->CloseUpgradePanel();
    EXPECT_TRUE(MobileCanvas::instance->node->Active());
    EXPECT_FALSE(MobileCanvas::instance->virtualButtonsRoot->Active());
}

TEST_F(TouchInterface, EveryButtonOfTheUpgradePanelIsAThumbWide) {
    ClickLabel("Upgrade");
    Wait(1);
    const auto buttons = UpgradePanel::instance->node->GetAllInChildren<ControllerInteractiveButton>();
    ASSERT_GE(buttons.size(), 6u) << "the tabs, the rows and the close button";
    for (const auto& button : buttons) {
        const Vec2 size = ScreenBounds(*button->node).Size();
        EXPECT_GE(std::min(size.x, size.y), 100) << button->node->name << " of " << size.x << " by " << size.y;
    }
}

/// The touch layout on a shorter and a taller phone, upright and held sideways, on a window widened after launch and on
/// a phone turned either way after launch.
class TouchInterfaceAtSize : public TouchInterface, public testing::WithParamInterface<ScreenAtSize> {
protected:
    TouchInterfaceAtSize() { options.screenSize = GetParam().launched; }

    /// The box in pixels around the truck's model, its weapons and its life bar, but not the light that it casts ahead.
    static Bounds TruckOnScreen() {
        const Camera& camera = *MainCam::instance->thisCamera;
        // The box starts inside out, so the first corner taken becomes both its least and its
        // greatest: (500, 900) replaces 1e9 and -1e9 alike. Each further corner can but widen it.
        Bounds box{Vec2(1e9f), Vec2(-1e9f)};
        const auto take = [&](const Node& part) {
            for (const auto& sprite : part.GetAllInChildren<SpriteRenderer>()) {
                if (sprite->node->name == "headlight") continue;
                const Bounds world = sprite->WorldBounds();
                for (const Vec2& corner : {world.min, world.max}) {
                    const Vec2 pixel(camera.WorldToScreen(Vec3(corner, 0)));
                    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
                }
            }
        };
        take(*TruckManager::instance->currentTruckSelf->node);
        take(*TruckLife::instance->lifeSliderBG);
        return box;
    }
};

TEST_P(TouchInterfaceAtSize, ALateRunsPanelsStayOnTheScreenAndClearOfEachOtherTheTruckAndTheStick) {
    GainALateRun(GetParam().shown);
    WeaponsDamageStatisticsPanel& meter = *WeaponsDamageStatisticsPanel::instance;
    // References to the live lists, because the slots and rows are measured anew each time
    // expectClear runs. The panels below are measured once, after the late run is laid out, and
    // the same boxes serve while driving and in the fight.
    const auto& slots = AbilityPanel::instance->containerList;
    const auto& rows = meter.weaponDamageSingleStatisticsContainerList;

    const Bounds screen{{0, 0}, GetParam().shown}, stick = ScreenBounds(*MobileCanvas::instance->joystickRoot);
    const Bounds scrolls = ScreenBounds(*ScrollPanel::instance->node);
    const Bounds relicIcons = ScreenBounds(*RelicDisplayPanel::instance->node);
    const Bounds meterButtons = ScreenBounds(*meter.showOrHideStatisticsButton->node);
    const Bounds returnButton = ScreenBounds(*FindInScene<TruckReturnPanel>()->returnButton->node);
    const Bounds upgradeButton = ScreenBounds(*MainCanvas::instance->upgradeButtonPanel);
    // Two hints at once, as when the robot may first be let out just as the first wave ends.
    const std::vector hints = {EffectCanvas::instance->ShowTipMidDown("Push down to let the robot out."),
                               EffectCanvas::instance->ShowTipMidDown("Between waves, Return flies you home.")};
    // Checks the whole layout at one moment. Boxes are gathered as it goes: the hints first, then
    // the meter's rows against the hints, then the slots against both, so each kind is compared
    // with those before it. An ASSERT works in this lambda because it returns nothing, and it ends
    // the lambda alone.
    const auto expectClear = [&](const char* moment) {
        SCOPED_TRACE(moment);
        const Bounds truck = TruckOnScreen();
        // Held sideways, the world is seen as on a desktop, not from as far as the narrow upright screen needs.
        const bool sideways = screen.Size().x > screen.Size().y;
        const float view = MainCam::instance->thisCamera->orthographicSize;
        // Read it as a condition: if the screen is sideways, the view is no larger than the
        // fighting size. An upright screen passes whatever its view.
        EXPECT_TRUE(!sideways || view <= MainCam::instance->cameraFightningSize) << "a view of " << view;
        const auto expectOnScreen = [&](const Bounds& bounds, const std::string& name) {
            EXPECT_TRUE(screen.Contains(bounds)) << name;
        };
        for (const Bounds& panel : {scrolls, relicIcons, meterButtons}) {
            expectOnScreen(panel, "a panel at the top");
            EXPECT_FALSE(panel.Overlaps(truck));
        }
        EXPECT_FALSE(relicIcons.Overlaps(meterButtons)) << "the relics and the damage meter's buttons";
        std::vector<Bounds> cards;
        for (const auto& hint : hints) {
            ASSERT_TRUE(hint);
            const Bounds card = ScreenBounds(*hint->node);
            expectOnScreen(card, "a hint");
            EXPECT_FALSE(card.Overlaps(truck)) << "a hint";
            for (const Bounds& other : cards) EXPECT_FALSE(card.Overlaps(other)) << "two hints";
            for (const Bounds& corner : {returnButton, upgradeButton}) EXPECT_FALSE(card.Overlaps(corner)) << "a hint";
            cards.push_back(card);
        }
        std::vector<std::pair<std::string, Bounds>> meterRows;
        for (const auto& row : rows) {
            const Bounds bounds = ScreenBounds(*row->node);
            const std::string& name = row->currentWeaponName;
            expectOnScreen(bounds, name);
            for (const Bounds& other : {stick, truck, scrolls, relicIcons, meterButtons})
                EXPECT_FALSE(bounds.Overlaps(other)) << name;
            for (const Bounds& card : cards) EXPECT_FALSE(bounds.Overlaps(card)) << name << " and a hint";
            meterRows.emplace_back(name, bounds);
        }
        Bounds all{Vec2(1e9f), Vec2(-1e9f)};
        for (const auto& slot : slots) {
            const Bounds bounds = ScreenBounds(*slot->node);
            all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
            const std::string name = "slot " + slot->abilityKeyText->text;
            expectOnScreen(bounds, name);
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 100) << name;
            for (const Bounds& other : {stick, truck, scrolls, relicIcons, meterButtons, returnButton, upgradeButton})
                EXPECT_FALSE(bounds.Overlaps(other)) << name;
            for (const auto& [other, box] : meterRows) EXPECT_FALSE(bounds.Overlaps(box)) << name << " under " << other;
            for (const Bounds& card : cards) EXPECT_FALSE(bounds.Overlaps(card)) << name << " and a hint";
        }
        // The outer columns stand as far from the screen's sides as the slots stand from each other. Held sideways, the
        // slots stand at the right alone, and the left thumb steers.
        const float between = ScreenBounds(*slots[0]->node).min.x - ScreenBounds(*slots[1]->node).max.x;
        EXPECT_NEAR(screen.max.x - all.max.x, between, 1);
        if (!sideways) {
            EXPECT_NEAR(all.min.x - screen.min.x, between, 1);
        } else {
            EXPECT_GT(all.min.x, stick.max.x);
        }
    };
    Wait(2);
    expectClear("while the truck drives");
    BeginWave("normal_a_3,mosquito_a_3,");
    Wait(3);
    expectClear("in a fight");
}

INSTANTIATE_TEST_SUITE_P(
    Phones, TouchInterfaceAtSize,
    testing::Values(ScreenAtSize{{1080, 1920}, {1080, 1920}}, ScreenAtSize{{1080, 2340}, {1080, 2340}},
                    ScreenAtSize{{1080, 1920}, {1200, 1920}}, ScreenAtSize{{1920, 1080}, {1920, 1080}},
                    ScreenAtSize{{2340, 1080}, {2340, 1080}}, ScreenAtSize{{1080, 2340}, {2340, 1080}},
                    ScreenAtSize{{2340, 1080}, {1080, 2340}}),
    NameOfScreen);

/// A phone upright, held sideways, and turned after launch: a modal panel stands on the screen, and reads as large as
/// on the same phone upright.
class TouchPanelsAtSize : public TouchInterface, public testing::WithParamInterface<ScreenAtSize> {
protected:
    TouchPanelsAtSize() { options.screenSize = GetParam().launched; }

    // The base comes up at the launch size first, and then the screen changes. In the other order
    // a phone turned after launch would not be seen to turn. Two frames let the layout follow.
    void SetUp() override {
        TouchInterface::SetUp();
        Service<Screen>().size = GetParam().shown;
        Frames(2);
    }

    void ExpectOnTheScreen(const Node& part, const std::string& name) const {
        const Bounds screen{{0, 0}, GetParam().shown}, bounds = ScreenBounds(part);
        EXPECT_TRUE(screen.Contains(bounds)) << name;
    }

    /// The phone turned from how it was shown, and a second for what lays itself out again; the screen's new size.
    Vec2 Turn() {
        // Built from the parameter and not from the current size, so 1080 by 2340 becomes 2340 by
        // 1080, and a second call would ask for the same size again.
        const Vec2 turned{GetParam().shown.y, GetParam().shown.x};
        Service<Screen>().size = turned;
        Wait(1);
        return turned;
    }

    /// Whether a part is not scrolled out of the list it stands in.
    static bool Seen(const Node& part) {
        // A part outside any clipping list counts as seen. One inside counts as soon as it
        // overlaps the list's box, so a card cut off at the edge is still checked.
        const auto list = part.GetInParents<ClipRect>();
        return !list || ScreenBounds(part).Overlaps(ScreenBounds(*list->node));
    }

    /// The height in pixels of a label's letters.
    static float LetterHeight(const Text& label) {
        // The box's height in pixels over its height in units gives the pixels per unit. Type of
        // size 50 in a box 100 units high, drawn 75 pixels high, is 37.5 pixels tall. The box must
        // have some height, as it is divided by.
        return label.size * ScreenBounds(*label.node).Size().y / label.Get<RectTransform>()->Size().y;
    }

    /// The open upgrade panel's rows and buttons, as opened and once the phone is turned: on the screen, clear of each
    /// other and of the parts named, and as large as upright, in two columns when held sideways.
    void ExpectTheUpgradePanelLaidOut(std::initializer_list<const char*> parts) {
        UpgradePanel& panel = *UpgradePanel::instance;
        // As large as on the same phone upright, where a row stands at 99 % of its size in units. A screen of 16 by 9
        // is too narrow for two columns of rows as large as upright, which stand at 91 % of that.
        const bool narrow = GetParam().shown.x * 9 < GetParam().shown.y * 19 && GetParam().shown.x > GetParam().shown.y;
        // The ratio above is 19 to 9, compared without division: 1920 by 1080 gives 17280 against
        // 20520 and is narrow, 2340 by 1080 gives 21060 and is not, and an upright screen is ruled
        // out by the second half. The least size is then 0.75 × 0.9 = 0.675 pixels a unit on a
        // narrow screen and 0.75 × 0.98 = 0.735 on the others. It is settled by the size as opened
        // and holds after the turn too.
        const float upright = 1080.f / 1440 * (narrow ? 0.9f : 0.98f);
        // The boxes of the named parts go in first and each row is added after its comparisons, so
        // a row is compared with those parts and with the rows before it, but not with itself.
        const auto expectLaidOut = [&](Vec2 shown, const char* moment) {
            SCOPED_TRACE(moment);
            const Bounds screen{{0, 0}, shown};
            std::vector<std::pair<std::string, Bounds>> placed;
            for (const char* part : parts) placed.emplace_back(part, ScreenBounds(*panel.node->Find(part)));
            for (const auto& row : panel.upgradeContainerList) {
                const Bounds bounds = ScreenBounds(*row->node);
                EXPECT_TRUE(screen.Contains(bounds)) << row->upgradeDetail;
                for (const auto& [other, box] : placed)
                    EXPECT_FALSE(bounds.Overlaps(box)) << row->upgradeDetail << " and " << other;
                placed.emplace_back(row->upgradeDetail, bounds);
                // Its letters are set in the row's own units, and grow with it.
                EXPECT_GE(bounds.Size().y, AreaOf(*row->node).Size().y * upright) << row->upgradeDetail;
            }
            for (const auto& button : panel.node->GetAllInChildren<ControllerInteractiveButton>()) {
                const Bounds bounds = ScreenBounds(*button->node);
                EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 100) << button->node->name;
                // Upright, a phone of 16 by 9 is too short for a window with three rows of tabs.
                const bool tallEnough = shown.x > shown.y || shown.y * 9 > shown.x * 19;
                // The buttons have to stand on the screen just where the ratio allows it. 1080 by
                // 1920 gives 17280 against 20520, so there this passes unchecked, while 1080 by
                // 2340 and each sideways screen must contain them.
                EXPECT_TRUE(!tallEnough || screen.Contains(bounds)) << button->node->name;
            }
        };
        expectLaidOut(GetParam().shown, "as opened");
        // Held sideways, the rows stand in two columns.
        const float left = ScreenBounds(*panel.upgradeContainerList[0]->node).max.x;
        const bool sideways = GetParam().shown.x > GetParam().shown.y;
        EXPECT_EQ(ScreenBounds(*panel.upgradeContainerList[1]->node).min.x > left, sideways);

        expectLaidOut(Turn(), "turned");
    }

    /// The station, on the phone as it is shown.
    void StartHub() {
        // The shown size is written after the scene has started, as in SetUp, so it does not
        // matter which size the station came up in. Two frames let it follow.
        Start("Space");
        Service<Screen>().size = GetParam().shown;
        Frames(2);
    }

    /// The hub's choice of truck and tool before a run, with every truck unlocked.
    const TruckSelectPanel& OpenDeparture() {
        Start("Space");
        // The flags are set before the ship sets sail, since the panel is opened later and is
        // expected to hold four trucks: these three and one that needs no flag here.
        BluePrintAndUnlockManager& blueprints = *BluePrintAndUnlockManager::instance;
        blueprints.truckBerserkerBluePrintGot = blueprints.truckBeastBluePrintGot = 1;
        blueprints.truckThreeHandsBluePrintGot = 1;
        Service<Screen>().size = GetParam().shown;
        Frames(2);
        SpaceMainCanvas::instance->SetSailButton();
        Wait(1);
        ClickNode("levelSelectPanel/map/deepBlue");
        Wait(0.5f);
        const auto panel = FindInScene<TruckSelectPanel>();
        EXPECT_EQ(panel->containerList.size(), 4u);
        return *panel;
    }

    /// A finger holds the part where its name is, and hides what is below and beside it: what explains the part stands
    /// on the screen clear of it, in letters that read, and goes with the finger.
    void ExpectExplainedClearOfTheFinger(
        const Node& held, const std::string& name,
        Ref<RectTransform> explanation = EffectCanvas::instance->upgradeIntroductionPanel) {
        // The default explanation is looked up at each call and not once, so it is the panel of
        // the canvas that stands then.
        const RectTransform& tooltip = *explanation;
        // Some grow as they come, and shrink as they go.
        const auto showing = [&] { return tooltip.node->Active() && tooltip.node->LocalScale().x > 0.99f; };
        const Bounds pressed = ScreenBounds(held);
        // The finger rests 30 % of the way across: on a card from 100 to 400 pixels that is x =
        // 190, at half its height. The touch stays down while the explanation is measured and is
        // let go afterwards, so that the next part begins with no finger on the screen.
        Service<InputState>().SetTouch(0, {glm::mix(pressed.min.x, pressed.max.x, 0.3f), pressed.Center().y}, true);
        Frames(2);
        Wait(0.2f);  // What grows under the finger has grown.
        // Being active is not enough: a panel still growing at a scale of 0.5 would be measured
        // too small, and one that shrinks away would count as still there.
        ASSERT_TRUE(showing()) << name;
        ExpectOnTheScreen(*tooltip.node, name);
        EXPECT_FALSE(ScreenBounds(*tooltip.node).Overlaps(ScreenBounds(held))) << name;
        Text& text = *tooltip.GetInChildren<Text>();
        EXPECT_GE(LetterHeight(text), readable) << text.text;
        EXPECT_FALSE(text.Overflows()) << text.text;
        ExpectOnTheScreen(*text.node, text.text);
        Service<InputState>().SetTouch(0, pressed.Center(), false);
        Frames(2);
        Wait(0.2f);
        EXPECT_FALSE(showing()) << name;
    }

    /// As large as on a phone of 1080 pixels' width held upright, where the conversation's letters are 37 pixels tall.
    static constexpr float readable = 34;
};

TEST_P(TouchPanelsAtSize, EveryButtonOfThePauseWindowAndItsOptionsIsAThumbWide) {
    Game().MenuButtonDown();
    ClickLabel("Options");
    const auto canvas = FindInScene<GamePauseCanvas>();
    ASSERT_TRUE(canvas);
    const auto buttons = canvas->node->GetAllInChildren<Button>();
    ASSERT_GE(buttons.size(), 9u) << "the window's tabs, the options' tabs, the toggles, the stick choice and apply";
    for (const auto& button : buttons) {
        const Vec2 size = ScreenBounds(*button->node).Size();
        EXPECT_GE(std::min(size.x, size.y), 100) << button->node->name << " of " << size.x << " by " << size.y;
    }
    ExpectOnTheScreen(*canvas->node->Find("window"), "the window");
}

TEST_P(TouchPanelsAtSize, AConversationReadsAsLargeAsUprightAboveItsPrompt) {
    Talk().MonsterDeadWeaponDeliveryBegin();
    Wait(0.5f);
    // One tap brings the second line while the first stays, so both bubbles are up when they are
    // compared with the prompt.
    ClickLabel("Tap to continue");
    Wait(0.5f);
    ASSERT_EQ(Talk().dialogueList.size(), 2u);
    const Text& prompt = *Talk().backdrop->Find("prompt")->Get<Text>();
    for (const auto& line : Talk().dialogueList) {
        const Text& text = *line->GetInChildren<Text>();
        EXPECT_FALSE(ScreenBounds(*text.node).Overlaps(ScreenBounds(*prompt.node)));
        ExpectOnTheScreen(*text.node, "a line");
        EXPECT_GE(LetterHeight(text), readable) << "a line";
    }
    ExpectOnTheScreen(*prompt.node, "the prompt");
    EXPECT_GE(LetterHeight(prompt), readable) << "the prompt";
}

TEST_P(TouchPanelsAtSize, EveryChoicePanelsCardsReadAsLargeAsUprightAndItsButtonsAreAThumbWide) {
    // On a phone of 1080 pixels' width held upright, a unit of the design is this many pixels. Held sideways, a screen
    // of 16 by 9 is a little narrow for two columns of weapons, which stand at 97 % of that, as far from its sides as
    // the other cards.
    constexpr float upright = 1080.f / 1440 * 0.965f, sideMargin = 7;
    const std::vector<std::pair<std::string, std::function<void()>>> panels = {
        {"weapons", [&] { Game().WeaponChooseBeginFast(); }},
        {"relics", [&] { Game().RelicChooseBegin(1); }},
        {"five relics", [&] { Game().RelicChooseBegin(2); }},
        {"devices", [&] { Game().DeviceChooseBegin(); }},
        {"truck abilities", [&] { Game().TruckAbilityChooseBegin(); }},
        {"trinkets", [&] { Game().TrinketChooseBegin(); }},
    };
    for (const auto& [name, open] : panels) {
        SCOPED_TRACE(name);
        open();
        Wait(0.5f);
        // Found by its base type, so one loop serves all six kinds. The scene should hold a single
        // choice panel for that, which is why each one is destroyed at the end of its round.
        const auto panel = FindInScene<ChoicePanel>();
        ASSERT_TRUE(panel);
        // The chest's lid is opened.
        panel->SpawnContainers();
        Wait(1.5f);
        std::vector<Bounds> cards;
        for (const auto& marker : panel->node->GetAllInChildren<ControllerInteractiveButton>()) {
            if (marker->Enabled()) cards.push_back(ScreenBounds(*marker->node));
        }
        std::vector<Bounds> faces;
        for (const auto& card : panel->node->GetAllInChildren<ChoiceCard>()) faces.push_back(ScreenBounds(*card->node));
        // Held sideways, the cards keep clear of the screen's sides.
        const bool sideways = GetParam().shown.x > GetParam().shown.y;
        for (const Bounds& face : faces) {
            // The margin is 7 pixels at each side, so on a screen 2340 wide a card may reach from
            // 7 to 2333. Upright, the condition passes without looking at the card.
            EXPECT_TRUE(!sideways || (face.min.x >= sideMargin && face.max.x <= GetParam().shown.x - sideMargin))
                << "a card from " << face.min.x << " to " << face.max.x;
        }
        EXPECT_GE(cards.size(), 3u);
        for (size_t i = 0; i < cards.size(); ++i) {
            for (size_t j = i + 1; j < cards.size(); ++j) EXPECT_FALSE(cards[i].Overlaps(cards[j])) << "two cards";
        }
        // Held sideways, the title stands on one line across the wide screen, the weapons' long one too.
        Text& title = *panel->node->Find("title")->Get<Text>();
        EXPECT_TRUE(!sideways || title.Layout().lineCount == 1) << title.text;
        for (const auto& text : panel->node->GetAllInChildren<Text>()) {
            // Empty labels have no letters to measure, and LetterHeight divides by the height that
            // is tested here.
            if (text->text.empty() || text->Get<RectTransform>()->Size().y <= 0) continue;
            ExpectOnTheScreen(*text->node, text->text);
            // The factor is 0.75 pixels a unit less 3.5 % of slack, 0.72375, so type of size 40
            // must be at least 28.95 pixels tall.
            EXPECT_GE(LetterHeight(*text), text->size * upright) << text->text;
        }
        for (const auto& button : panel->node->GetAllInChildren<Button>()) {
            if (!button->Enabled()) continue;
            const Bounds bounds = ScreenBounds(*button->node);
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 100)
                << button->node->name << " of " << bounds.Size().x << " by " << bounds.Size().y;
            ExpectOnTheScreen(*button->node, button->node->name);
            // A button that belongs to a card lies on it by design. Just those directly under the
            // node named buttons have to keep off the cards.
            if (button->node->Parent()->name != "buttons") continue;
            for (const Bounds& card : faces) EXPECT_FALSE(bounds.Overlaps(card)) << button->node->name << " on a card";
        }
        // Turned the other way while the cards are out, they line up again and stay on the screen.
        const Vec2 shown = GetParam().shown;
        // The screen is turned in the middle of the choice, with no new deal in between, so the
        // cards that are out must move.
        Service<Screen>().size = {shown.y, shown.x};
        Frames(2);
        const Bounds turned{{0, 0}, {shown.y, shown.x}};
        for (const auto& marker : panel->node->GetAllInChildren<ControllerInteractiveButton>()) {
            if (!marker->Enabled()) continue;
            const Bounds card = ScreenBounds(*marker->node);
            EXPECT_TRUE(turned.Contains(card)) << "a card, turned";
        }
        Service<Screen>().size = shown;
        panel->node->DestroyNow();
        Frames(2);
    }
}

TEST_P(TouchPanelsAtSize, TheUpgradePanelsRowsReadAsLargeAsUprightInTwoColumnsAndLineUpAgainWhenTurned) {
    // Every weapon's tab, and the page with the most rows.
    for (const char* weapon : {"gun", "missile", "laser", "boomerange", "welding", "flameThrower", "iceThrower", "gear",
                               "topGun", "teslaTower", "electronicPoint", "horizontalWave", "sniper", "lightningBall",
                               "thanosFinger", "topLightning", "gasolineBarrel"})
        BluePrintAndUnlockManager::instance->EquipWeapon(weapon);
    // Opened after the 17 weapons are equipped, so that it comes up with all their tabs, which
    // have to leave room for the rows.
    MainCanvas::instance->ShowUpgradePanel();
    Wait(1);
    ASSERT_EQ(UpgradePanel::instance->upgradeContainerList.size(), 5u);
    ExpectTheUpgradePanelLaidOut({"purse", "life", "close"});
}

TEST_P(TouchPanelsAtSize, TheHubsUpgradePanelStandsAsTheRunsDoes) {
    StartHub();
    SpaceMainCanvas::instance->UpgradeButton();
    Wait(1);
    ASSERT_EQ(UpgradePanel::instance->upgradeContainerList.size(), 4u);
    ExpectTheUpgradePanelLaidOut({"purse", "ledger", "reallocate", "close"});
}

TEST_P(TouchPanelsAtSize, AnUpgradesExplanationStandsOnTheScreenClearOfTheFingerThatHoldsItsRow) {
    MainCanvas::instance->ShowUpgradePanel();
    Wait(1);
    UpgradePanel& panel = *UpgradePanel::instance;
    const auto page = std::ranges::find_if(panel.upgradePageMarkList, [](const auto& mark) {
        return mark->currentUpgradePanelDataSO->pageName == "mining";
    });
    ASSERT_NE(page, panel.upgradePageMarkList.end());
    for (const auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
        // The page is shown again after each change of language, so that its rows are filled with
        // the new words before they are measured.
        LocalisationSystem::instance->SetLanguage(language);
        (*page)->ShowThisUpgradePanelDataSO();
        Wait(1);
        int explained = 0;
        for (const auto& row : panel.upgradeContainerList) {
            // Rows without an explanation have nothing to show under a finger. The count makes
            // sure that at least one was checked in each language, or the loop could pass with
            // none.
            if (row->upgradeIntroductionString.empty()) continue;
            ++explained;
            ExpectExplainedClearOfTheFinger(*row->node, row->upgradeDetail);
        }
        EXPECT_GE(explained, 1);
    }
}

TEST_P(TouchPanelsAtSize, ATrucksExplanationAtDepartureStandsOnTheScreenClearOfTheFingerThatHoldsItsCard) {
    const TruckSelectPanel& panel = OpenDeparture();
    for (const auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
        LocalisationSystem::instance->SetLanguage(language);
        for (const auto& card : panel.containerList) ExpectExplainedClearOfTheFinger(*card->node, card->node->name);
    }
}

TEST_P(TouchPanelsAtSize,
       TheCardsAtDepartureReadAsLargeAsUprightClearOfEachOtherAndTheButtonsAndLineUpAgainWhenTurned) {
    const TruckSelectPanel& panel = OpenDeparture();
    ASSERT_EQ(panel.miningToolSelectContainerList.size(), 4u);
    const auto expectLaidOut = [&](Vec2 shown, const char* moment) {
        SCOPED_TRACE(moment);
        const Bounds screen{{0, 0}, shown};
        std::vector<std::pair<std::string, Bounds>> placed;
        // The two buttons and the chosen truck's part are placed first, then trucks and tools go
        // into one list, so that a truck is compared with the tools' cards as well and not just
        // with other trucks.
        for (const char* part : {"page/back", "page/launch", "page/chosenTruck"})
            placed.emplace_back(part, ScreenBounds(*panel.node->Find(part)));
        std::vector<Ref<Node>> cards;
        cards.reserve(panel.containerList.size() + panel.miningToolSelectContainerList.size());
        for (const auto& card : panel.containerList) cards.push_back(card->node);
        for (const auto& card : panel.miningToolSelectContainerList) cards.push_back(card->node);
        for (const auto& card : cards) {
            // The height asked of it below is 1.25 × 0.75 × 0.99, about 0.928 pixels a unit: a
            // card 200 units high must be at least 185.6 pixels high.
            const Bounds bounds = ScreenBounds(*card);
            EXPECT_TRUE(screen.Contains(bounds)) << card->name;
            for (const auto& [other, box] : placed)
                EXPECT_FALSE(bounds.Overlaps(box)) << card->name << " and " << other;
            placed.emplace_back(card->name, bounds);
            // As on a phone of 1080 pixels' width upright, where the page stands 1.25 times as large as designed.
            EXPECT_GE(bounds.Size().y, AreaOf(*card).Size().y * 1.25f * 1080 / 1440 * 0.99f) << card->name;
        }
        for (const char* button : {"page/back", "page/launch"}) {
            const Bounds bounds = ScreenBounds(*panel.node->Find(button));
            EXPECT_TRUE(screen.Contains(bounds)) << button;
        }
        // The box of the truck chosen stands around its card.
        EXPECT_LT(glm::distance(ScreenBounds(*panel.truckSelectedBox->node).Center(),
                                ScreenBounds(*panel.currentTruckSelectContainer->node).Center()),
                  1);
    };
    expectLaidOut(GetParam().shown, "as opened");
    expectLaidOut(Turn(), "turned");
}

TEST_P(TouchPanelsAtSize, TheHubsButtonsAndPurseStandOnTheScreenAThumbWideInLettersThatReadAndLineUpAgainWhenTurned) {
    StartHub();
    // The bar's seven buttons and the one that sets sail make the eight. The nodes are gathered
    // once and their boxes are taken anew in expectLaidOut, so the same buttons are followed
    // through the turn.
    const auto bar = SpaceMainCanvas::instance->buttonsPanel->GetAllInChildren<Button>();
    std::vector<Ref<Node>> buttons;
    buttons.reserve(bar.size() + 1);
    for (const auto& button : bar) buttons.push_back(button->node);
    buttons.push_back(SpaceMainCanvas::instance->truckSetSailPanel);
    ASSERT_EQ(buttons.size(), 8u);
    const auto expectLaidOut = [&](Vec2 shown, const char* moment) {
        SCOPED_TRACE(moment);
        const Bounds screen{{0, 0}, shown};
        std::vector<Bounds> placed;
        for (const auto& button : buttons) {
            const Bounds bounds = ScreenBounds(*button);
            EXPECT_TRUE(screen.Contains(bounds)) << button->name;
            EXPECT_GE(std::min(bounds.Size().x, bounds.Size().y), 100) << button->name;
            for (const Bounds& other : placed) EXPECT_FALSE(bounds.Overlaps(other)) << button->name;
            placed.push_back(bounds);
            // Upright, a caption's letters are 31 pixels tall.
            EXPECT_GE(LetterHeight(*button->GetInChildren<Text>()), 25) << button->name;
        }
        // The purse's too, at 40 pixels upright.
        for (const auto& count : {MoneyPanel::instance->coinsCountText, MoneyPanel::instance->diamondCountText}) {
            EXPECT_GE(LetterHeight(*count), 39) << count->node->name;
            const Bounds bounds = ScreenBounds(*count->node);
            EXPECT_TRUE(screen.Contains(bounds)) << count->node->name;
        }
    };
    expectLaidOut(GetParam().shown, "as launched");
    expectLaidOut(Turn(), "turned");
}

TEST_P(TouchPanelsAtSize, TheHubsSavesRecordsAndLoadoutStandOnTheScreenAndReadAsLargeAsUprightAndWhenTurned) {
    StartHub();
    SpaceMainCanvas& hub = *SpaceMainCanvas::instance;
    struct Panel {
        std::function<void()> open;
        Ref<Node> node;
        float pixels;  ///< For each unit of the type, at least.
    };
    // At least a pixel for each unit of the type, as on a desktop; the loadout's window stands a little smaller
    // upright, at 1.3 times its design.
    const Panel panels[] = {
        {[&] { hub.FilesManagerButton(); }, hub.gameFilePanel, 1},
        {[&] { hub.ShowRoundDataPanel(); }, hub.gameRoundDataPanel, 1},
        {[] { MainCanvas::instance->ShowBluePrintPanelButtonClick(); }, MainCanvas::instance->bluePrintPanel, 0.97f}};
    for (const auto& [open, panel, pixels] : panels) {
        SCOPED_TRACE(panel->name);
        open();
        Wait(1);
        // The smaller side of each button, upright and sideways.
        std::map<std::string, float> thumbs[2];
        for (const Vec2& shown : {GetParam().shown, Vec2(GetParam().shown.y, GetParam().shown.x)}) {
            Service<Screen>().size = shown;
            Wait(0.5f);
            const Bounds screen{{0, 0}, shown};
            for (const auto& text : panel->GetAllInChildren<Text>()) {
                if (text->text.empty() || text->Get<RectTransform>()->Size().y <= 0) continue;
                // A title's box is wider than the screen, and its words stand in its middle.
                const Bounds bounds = ScreenBounds(*text->node);
                if (!Seen(*text->node)) continue;
                EXPECT_TRUE(bounds.min.y >= 0 && bounds.max.y <= shown.y && screen.Contains(bounds.Center()))
                    << text->text;
                EXPECT_GE(LetterHeight(*text), text->size * pixels) << text->text;
            }
            for (const auto& button : panel->GetAllInChildren<Button>()) {
                const Bounds bounds = ScreenBounds(*button->node);
                if (!Seen(*button->node)) continue;
                EXPECT_TRUE(screen.Contains(bounds)) << button->node->Path();
                // Index 0 holds the upright sizes and index 1 the sideways ones, as the comparison
                // turns into 0 or 1. The whole path is the key, since buttons under different
                // parents may share a name.
                thumbs[shown.x > shown.y][button->node->Path()] = std::min(bounds.Size().x, bounds.Size().y);
            }
        }
        // A button whose smaller side is 120 pixels upright must have at least 108 sideways. One
        // that is seen upright but not sideways fails as well, because the map makes up a size of
        // 0 for a missing path.
        for (const auto& [button, upright] : thumbs[0]) EXPECT_GE(thumbs[1][button], upright * 0.9f) << button;
        Service<Screen>().size = GetParam().shown;
        Wait(0.5f);
        panel->SetActive(false);
    }
}

TEST_P(TouchPanelsAtSize, TheRelicLibrarysCardsStandInItsWindowAsLargeAsUprightClearOfEachOtherAndWhenTurned) {
    StartHub();
    SpaceMainCanvas::instance->ShowRelicLibraryPanel();
    Wait(1);
    const RelicLibraryPanel& library = *FindInScene<RelicLibraryPanel>();
    const Node& window = *SpaceMainCanvas::instance->relicLibraryPanel->Find("window");
    ASSERT_GE(library.containerList.size(), 50u);
    for (const Vec2& shown : {GetParam().shown, Vec2(GetParam().shown.y, GetParam().shown.x)}) {
        Service<Screen>().size = shown;
        Wait(0.5f);
        const Bounds screen{{0, 0}, shown}, inside = ScreenBounds(window);
        EXPECT_TRUE(screen.Contains(inside)) << "the window";
        const Bounds close = ScreenBounds(*window.Find("close"));
        EXPECT_TRUE(screen.Contains(close)) << "the close button";
        // Below the title and the hint.
        std::vector<Bounds> placed = {ScreenBounds(*window.Find("title")), ScreenBounds(*window.Find("hint"))};
        for (const auto& card : library.containerList) {
            const Bounds bounds = ScreenBounds(*card->node);
            // Seen is not asked here: every card, fifty or more, has to fit into the window at
            // once.
            EXPECT_TRUE(inside.Contains(bounds)) << card->node->name;
            for (const Bounds& other : placed) EXPECT_FALSE(bounds.Overlaps(other)) << card->node->name;
            placed.push_back(bounds);
            // As on a phone of 1080 pixels' width upright.
            EXPECT_GE(bounds.Size().y, AreaOf(*card->node).Size().y * 1080 / 1440 * 0.99f) << card->node->name;
        }
    }
}

TEST_P(TouchPanelsAtSize, ThePlanetMapReadsAsLargeAsUprightWithTheWorldsPlanetsBehindItsPlacesAndWhenTurned) {
    StartHub();
    SpaceMainCanvas::instance->SetSailButton();
    Wait(2);
    const Node& map = *SpaceMainCanvas::instance->levelSelectPanel;
    const auto places = map.GetAllInChildren<LevelButton>();
    const auto& planets = SpaceChildShip::instance->planets;
    // Places and planets are matched by their position in the two lists, so these must be equally
    // long and in the same order.
    ASSERT_EQ(places.size(), planets.size());
    for (const Vec2& shown : {GetParam().shown, Vec2(GetParam().shown.y, GetParam().shown.x)}) {
        SCOPED_TRACE(shown.x > shown.y ? "sideways" : "upright");
        Service<Screen>().size = shown;
        Wait(0.5f);
        const Bounds screen{{0, 0}, shown};
        for (const auto& text : map.Find("map")->GetAllInChildren<Text>()) {
            if (text->text.empty()) continue;
            const Bounds bounds = ScreenBounds(*text->node);
            EXPECT_TRUE(bounds.min.y >= 0 && bounds.max.y <= shown.y && screen.Contains(bounds.Center())) << text->text;
            // At least a pixel for each unit of the type, as on a desktop; upright, they stand larger still.
            EXPECT_GE(LetterHeight(*text), text->size) << text->text;
        }
        // The map fades in over the planets of the world, each behind its place.
        const Camera& camera = *SpaceMainCam::instance->Get<Camera>();
        for (size_t i = 0; i < places.size(); ++i) {
            // The planet is a point of the world and the place a box of the interface. Both are
            // brought to pixels, where their centres must be less than 2 apart, and they have to
            // go on agreeing when the screen is turned.
            const Vec2 planet(camera.WorldToScreen(planets[i]->Position()));
            EXPECT_LT(glm::distance(planet, ScreenBounds(*places[i]->node).Center()), 2) << planets[i]->name;
        }
    }
}

TEST_P(TouchPanelsAtSize, TheWeaponLibrarysCardsStandInItsWindowAsLargeAsUprightClearOfEachOtherAndWhenTurned) {
    StartHub();
    SpaceMainCanvas::instance->ShowWeaponLibraryPanel();
    Wait(1);
    const WeaponsDataFixPanel& library = *WeaponsDataFixPanel::instance;
    const Node& window = *SpaceMainCanvas::instance->weaponsDataFixPanel->Find("window");
    ASSERT_EQ(library.containerList.size(), 17u);
    for (const Vec2& shown : {GetParam().shown, Vec2(GetParam().shown.y, GetParam().shown.x)}) {
        SCOPED_TRACE(shown.x > shown.y ? "sideways" : "upright");
        Service<Screen>().size = shown;
        Wait(0.5f);
        const Bounds screen{{0, 0}, shown}, inside = ScreenBounds(window);
        EXPECT_TRUE(screen.Contains(inside)) << "the window";
        std::vector<Bounds> placed;
        for (const char* button : {"close", "pageUp", "pageDown"}) {
            const Bounds bounds = ScreenBounds(*window.Find(button));
            EXPECT_TRUE(screen.Contains(bounds)) << button;
            placed.push_back(bounds);
        }
        int seen = 0;
        for (const auto& card : library.containerList) {
            // Unlike the relics, these cards may be scrolled out of the window, and those are
            // passed over. That is why the rest are counted: with none seen, the loop would pass
            // without a check.
            if (!Seen(*card->node)) continue;
            ++seen;
            const Bounds bounds = ScreenBounds(*card->node);
            for (const Bounds& other : placed) EXPECT_FALSE(bounds.Overlaps(other)) << card->weaponName;
            placed.push_back(bounds);
            // As on a phone of 1080 pixels' width upright.
            EXPECT_GE(bounds.Size().y, AreaOf(*card->node).Size().y * 1080 / 1440 * 0.99f) << card->weaponName;
        }
        EXPECT_GE(seen, 4) << "cards in the window";
    }
}

TEST_P(TouchPanelsAtSize, ARelicsDescriptionInARunAndInTheLibraryStandsClearOfTheFingerThatHoldsIt) {
    const auto relics = LoadAll<RelicDataSO>("RelicDatas/0_normal");
    for (const auto& relic : std::span(relics).first(12)) RelicManager::instance->AddRelic(relic->relicName);
    Frames(2);
    const auto& icons = RelicDisplayPanel::instance->containerList;
    ASSERT_EQ(icons.size(), 12u);
    for (const size_t i : {size_t(0), icons.size() - 1})
        ExpectExplainedClearOfTheFinger(*icons[i]->node, icons[i]->node->name,
                                        EffectCanvas::instance->descriptionPanel);

    // The battle's icons are not used from here on. The library's cards are found anew in the
    // station, and the description panel is read again from the canvas that stands now.
    StartHub();
    SpaceMainCanvas::instance->ShowRelicLibraryPanel();
    Wait(1);
    const auto& cards = FindInScene<RelicLibraryPanel>()->containerList;
    ASSERT_GE(cards.size(), 50u);
    for (const size_t i : {size_t(0), size_t(20), cards.size() - 1})
        ExpectExplainedClearOfTheFinger(*cards[i]->node, cards[i]->node->name,
                                        EffectCanvas::instance->descriptionPanel);
}

// Two phones of 2340 by 1080, one held each way, one of 1920 by 1080, the only one here that
// counts as narrow, and one turned after launch. Tests that turn the phone themselves measure the
// opposite way too.
const auto heldEitherWay =
    testing::Values(ScreenAtSize{{1080, 2340}, {1080, 2340}}, ScreenAtSize{{2340, 1080}, {2340, 1080}},
                    ScreenAtSize{{1920, 1080}, {1920, 1080}}, ScreenAtSize{{1080, 2340}, {2340, 1080}});
INSTANTIATE_TEST_SUITE_P(Held, TouchPanelsAtSize, heldEitherWay, NameOfScreen);

TEST_F(TouchInterface, EveryLineIsTranslatedAndFitsItsBubbleInBothLayouts) {
    ExpectEveryLineToFitItsBubble();
    // The option is changed before the scene starts again, so that it comes up in the desktop's
    // layout and its bubbles are measured as well.
    options.touch = false;
    Start("Planet");
    ExpectEveryLineToFitItsBubble();
}

}  // namespace
