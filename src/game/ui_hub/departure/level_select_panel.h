#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Slider;
class Text;

/// The star map: five planets and the time crack, joined by roads. It is redrawn each time it is shown. On a phone held
/// sideways its canvas turns, and its places stand in two rows as on a desktop.
class LevelSelectPanel : public Component {
public:
    std::vector<Ref<Button>> levelButtons;
    Ref<Button> timeCrackLevelButton;
    Ref<Slider> firstPlanetProgressSlider, secondPlanetProgressSlider, thirdPlanetProgressSlider,
        fourthPlanetProgressSlider, fifthPlanetProgressSlider;
    bool levelTwoUnlocked = false, levelThreeUnlocked = false, levelFourthUnlocked = false, levelFifthUnlocked = false;
    bool firstPlanetTrinkGot = false, secondPlanetTrinkGot = false, thirdPlanetTrinkGot = false,
         fourthPlanetTrinkGot = false, fifthPlanetTrinkGot = false;
    Ref<Text> timeCrackUnlockText;
    Ref<Image> roadLinePrefab;
    std::vector<Ref<Image>> roadLineList;

    void OnEnable() override;
    void OnLateFrame() override;

    void SetLevelButtons();
    void ShowPlanetProgressSliders();
    void SetRoadLines();
    void UpdateSlider(Slider& slider);
    void SpawnLine(Vec3 posA, Vec3 posB, Color roadLineColor);

private:
    void SetTimeCrackButton();
    /// Joins the places by roads where they stand, and stands the world's planets behind them.
    void PlaceMap();

    bool sideways = false;  ///< How the places stand now.
};

/// One place on the star map.
class LevelButton : public Component {
public:
    Ref<Text> showTrinkGotText;  ///< Made when it is first needed.
    bool trinkGot = false;
    Ref<Image> picture;
    Ref<Text> nameText;
    Ref<Node> lockMark;

    /// A closed place is a black shape with no note, and cannot be pressed.
    void SetOpen(bool open);
    void UpdateTrinkGot(bool got);
    void InitTrinkGotText();
};
