/*
 * Redraws the star map from the player's finds and planet progress each time it is enabled. The
 * planets table drives it: a row's position is also the index of its button and of its progress,
 * so the three must keep one order. The buttons are opened or closed first, because the roads take
 * their colour from them. PlaceMap then draws the roads and moves the world's planets, and does so
 * again when the canvas turns.
 */
#include "game/ui_hub/departure/level_select_panel.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/settings/player_prefs_manager.h"
#include "game/progression/unlocks/blue_print_and_unlock_manager.h"
#include "game/progression/unlocks/planet_progress_manager.h"
#include "game/ui_hub/departure/space_child_ship.h"
#include "game/ui_hub/focus/controller_interactive_button.h"

COMPONENT(LevelSelectPanel, Component,
          FIELDS(levelButtons, timeCrackLevelButton, firstPlanetProgressSlider, secondPlanetProgressSlider,
                 thirdPlanetProgressSlider, fourthPlanetProgressSlider, fifthPlanetProgressSlider, levelTwoUnlocked,
                 levelThreeUnlocked, levelFourthUnlocked, levelFifthUnlocked, firstPlanetTrinkGot, secondPlanetTrinkGot,
                 thirdPlanetTrinkGot, fourthPlanetTrinkGot, fifthPlanetTrinkGot, timeCrackUnlockText, roadLinePrefab,
                 roadLineList));
COMPONENT(LevelButton, Component, FIELDS(showTrinkGotText, trinkGot, picture, nameText, lockMark));

namespace {

using Map = LevelSelectPanel;
using Finds = BluePrintAndUnlockManager;

// One planet's row. The pointers to members say which slider and flags of the panel, and which
// finds of the unlock manager, belong to it, so the loops below need no case for each planet.
constexpr struct Planet {
    std::string_view nameKey;
    int wavesToConquer;
    Ref<Slider> Map::*slider;
    int Finds::*artifact;
    bool Map::*artifactGot;
    int Finds::*starMap = nullptr;  ///< The first planet needs none.
    bool Map::*unlocked = nullptr;
} planets[] = {
    {"deepBlue", 5, &Map::firstPlanetProgressSlider, &Finds::firstPlanetTrinkGot, &Map::firstPlanetTrinkGot},
    {"giantRock", 7, &Map::secondPlanetProgressSlider, &Finds::secondPlanetTrinkGot, &Map::secondPlanetTrinkGot,
     &Finds::planetMapPlanetBBluePrintGot, &Map::levelTwoUnlocked},
    {"fangPeak", 10, &Map::thirdPlanetProgressSlider, &Finds::thirdPlanetTrinkGot, &Map::thirdPlanetTrinkGot,
     &Finds::planetMapPlanetCBluePrintGot, &Map::levelThreeUnlocked},
    {"deepPit", 15, &Map::fourthPlanetProgressSlider, &Finds::fourthPlanetTrinkGot, &Map::fourthPlanetTrinkGot,
     &Finds::planetMapPlanetDBluePrintGot, &Map::levelFourthUnlocked},
    {"beastNest", 20, &Map::fifthPlanetProgressSlider, &Finds::fifthPlanetTrinkGot, &Map::fifthPlanetTrinkGot,
     &Finds::planetMapPlanetEBluePrintGot, &Map::levelFifthUnlocked},
};

// The hint in SetTimeCrackButton spells this number out in both languages, so a change here needs
// one there too.
constexpr float progressForTimeCrack = 15;
/// The map's units to a unit of the world, where the planets stand behind their places.
constexpr float unitsToTheWorld = 200;
constexpr Color underWayColor = Color::Hex(0xffc24a);

Color GreenIf(bool done) { return done ? Color::green : Color::grey; }

}  // namespace

void LevelSelectPanel::OnEnable() {
    SetLevelButtons();
    ShowPlanetProgressSliders();
    PlaceMap();
    // Opened sideways, the places take their turned poses only as the canvas is next laid out: they are placed again
    // then, while the map is still faded out.
    sideways = false;
    const auto places = node->GetAllInChildren<LevelButton>();
    for (int i = 0; i < std::ssize(places); ++i) {
        // The stored level is compared with the place's position among the children, so the
        // children must stand in level order. The flag is cleared on the other places, which
        // leaves at most one marked.
        places[i]->Get<ControllerInteractiveButton>()->navigationButton = i == PlayerPrefsManager::StoredLevel();
    }
}

void LevelSelectPanel::OnLateFrame() {
    if (CanvasTurnedFrom(*node, sideways)) PlaceMap();
}

void LevelSelectPanel::PlaceMap() {
    // Records the pose the map is placed for; OnLateFrame compares against it to see whether the
    // canvas has turned since.
    sideways = OnTurnedCanvas(*node);
    SetRoadLines();
    // Without the ship there are no planets to move, but the roads are already drawn.
    if (!SpaceChildShip::instance) return;
    const auto& planets = SpaceChildShip::instance->planets;
    // The index may reach levelButtons.size(), one past the last button, and that one stands for
    // the time crack: with five buttons, planets 0 to 4 go behind them and planet 5 behind the
    // time crack. The local list hides the table of the same name.
    for (size_t i = 0; i < planets.size() && i <= levelButtons.size(); ++i) {
        const Ref<Button> place = i < levelButtons.size() ? levelButtons[i] : timeCrackLevelButton;
        const Vec3 at = planets[i]->LocalPosition();
        // A place at x = 400 puts its planet at x = 2. The planet keeps its own depth.
        planets[i]->SetLocalPosition({Vec2(place->node->LocalPosition()) / unitsToTheWorld, at.z});
    }
}

void LevelSelectPanel::SetLevelButtons() {
    const Finds& finds = *Finds::instance;
    for (int i = 0; const Planet& planet : planets) {
        // The index moves on here, before the label is made, so the first planet reads 1 and not
        // 0.
        const auto button = levelButtons[i++]->Get<LevelButton>();
        button->nameText->text = fmt::format("{}.{}", i, LocalisationSystem::GetUILocalisedValue(planet.nameKey));
        const bool open = !planet.starMap || finds.*planet.starMap == 1;
        // The first planet has no star map and no flag: it is open in any case, and there is
        // nothing to record.
        if (planet.unlocked) this->*planet.unlocked = open;
        this->*planet.artifactGot = finds.*planet.artifact == 1;
        button->SetOpen(open);
        (this->*planet.slider)->SetActive(open);
        // A closed place has its note hidden by SetOpen, so the text can wait until the planet
        // opens.
        if (open) button->UpdateTrinkGot(this->*planet.artifactGot);
    }
    SetTimeCrackButton();
}

void LevelSelectPanel::SetTimeCrackButton() {
    // The total is taken over the planets together, so no single one has to be conquered: at 14
    // the time crack is closed and the hint shows the 14, at 15 it opens and the hint is blank.
    const float total = PlanetProgressManager::instance->progressTotal();
    const bool open = total >= progressForTimeCrack;
    const auto button = timeCrackLevelButton->Get<LevelButton>();
    button->SetOpen(open);
    button->nameText->color = GreenIf(open);
    const std::string hint =
        LocalisationSystem::Pick("planet progress total >= 15 unlock(current: ", "星球总进度>=15解锁(当前: ");
    timeCrackUnlockText->text = open ? "" : hint + FormatNumber(total) + ")";
}

void LevelSelectPanel::ShowPlanetProgressSliders() {
    for (int i = 0; const Planet& planet : planets) {
        Slider& slider = *(this->*planet.slider);
        slider.maxValue = planet.wavesToConquer;
        slider.SetValue(PlanetProgressManager::instance->ProgressOf(i++));
        // Compares the value with the maximum, so both must be set by now.
        UpdateSlider(slider);
    }
}

void LevelSelectPanel::UpdateSlider(Slider& slider) {
    // Conquered means exactly full: on the second planet 7 of 7 turns the label and the bar green,
    // while 3 of 7 leaves a white label on an amber bar.
    const bool conquered = slider.value == slider.maxValue;
    // SetLevelButtons has already deactivated the sliders of closed planets, so their labels are
    // found only if inactive nodes are searched too.
    const auto label = slider.GetInChildren<Text>(Inactive::Include);
    const std::string& state =
        LocalisationSystem::GetUILocalisedValue(conquered ? "planetConquered" : "planetProgress");
    label->text = fmt::format("{}: {}/{}", state, slider.value, slider.maxValue);
    label->color = conquered ? Color::green : Color::white;
    slider.fill->color = conquered ? Color::green : underWayColor;
}

void LevelSelectPanel::SetRoadLines() {
    // The old roads go first, as this runs on each placing and would otherwise pile up copies.
    for (auto line : std::exchange(roadLineList, {})) line->node->DestroyNow();
    const auto join = [this](Ref<Button> a, Ref<Button> b) {
        // A road is green only when both its ends can be pressed, so SetLevelButtons must have run
        // before.
        SpawnLine(a->node->LocalPosition(), b->node->LocalPosition(), GreenIf(a->Enabled() && b->Enabled()));
    };
    // Each planet is joined to the one before it, and the time crack branches off the first: five
    // planets make four roads and one more.
    for (size_t i = 1; i < levelButtons.size(); ++i) join(levelButtons[i - 1], levelButtons[i]);
    join(levelButtons.front(), timeCrackLevelButton);
}

void LevelSelectPanel::SpawnLine(Vec3 posA, Vec3 posB, Color roadLineColor) {
    const auto line = roadLineList.emplace_back(Clone(roadLinePrefab, roadLinePrefab->node->Parent()));
    line->color = roadLineColor;
    line->SetActive(true);
    // The road is centred between the places and 100 shorter than their distance, which leaves a
    // gap of 50 at each end: places 300 apart get a road 200 long. They must stand more than 100
    // apart.
    line->Rect().SetSize({glm::length(Vec2(posB - posA)) - 100, 3});
    line->node->SetLocalPosition((posA + posB) / 2.f);
    line->node->SetLocalAngle(AngleOf(posB - posA));
}

void LevelButton::SetOpen(bool open) {
    Get<Button>()->SetEnabled(open);
    picture->color = open ? Color::white : Color::black;
    lockMark->SetActive(!open);
    // The note does not exist until UpdateTrinkGot has first run, and the time crack is not given
    // one here.
    if (showTrinkGotText) showTrinkGotText->SetActive(open);
}

void LevelButton::UpdateTrinkGot(bool got) {
    trinkGot = got;
    InitTrinkGotText();
    showTrinkGotText->text = LocalisationSystem::GetUILocalisedValue(got ? "artifactAcquired" : "artifactNotAcquired");
    showTrinkGotText->color = GreenIf(got);
}

void LevelButton::InitTrinkGotText() {
    if (showTrinkGotText) return;
    // The note starts as a copy of the name label, so it shares that label's look apart from what
    // is set here and in UpdateTrinkGot. Later calls keep the first copy.
    showTrinkGotText = Clone(nameText, node);
    showTrinkGotText->node->SetLocalPosition({0, -220, 0});
    showTrinkGotText->size = 20;
}
