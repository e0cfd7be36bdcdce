#pragma once

// The hub's weapon library: a card for each weapon, grouped by grade, with the lasting tuning rows of those found.

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

class Button;
class Image;
class Slider;
class Text;
class WeaponDetailDataSO;
class WeaponsDataFixManager;

/// One tuning entry of a weapon, such as its damage: level, factor now and next, and a button that buys a level.
class DataFixContainer : public Component {
public:
    static constexpr int maxLevel = 40;

    std::string dataFixName;       ///< "gunDamage"
    std::string dataFixValueName;  ///< "gunDamageFixLevel", set by the card that makes the row.
    int level = 0;
    float currentValue = 1, nextValue = 1;
    int price = 0;
    Ref<Slider> slider;
    Ref<Text> detailText, priceText;
    Ref<Button> upgradeButton;

    void OnStart() override;

    /// Reads the entry from the tuning manager and shows it.
    void GetData();
    /// Buys one level; does nothing at the top level or without enough diamonds.
    void UpgradeButtonClick();
};

/// A weapon's card. A weapon whose blueprint is not found shows as locked and has no rows.
class WeaponsDataFixContainer : public Component {
public:
    std::string weaponName;
    Ref<Image> weaponIconImage;
    Ref<Text> weaponNameText, weaponTypeText, weaponDetailText;
    Ref<WeaponDetailDataSO> currentWeaponDetailDataSO;
    Ref<DataFixContainer> containerPrefab;
    std::vector<Ref<DataFixContainer>> containerList;
    bool weaponUnlocked = false;
    float dataFixContainerGap = 50;

    void ShowWeaponDetail();
    void SpawnDataFixContainers();
};

/// Lays the cards out in rows under a heading per grade; the wheel and two buttons scroll them, without bounds.
class WeaponsDataFixPanel : public Component {
public:
    static inline Ref<WeaponsDataFixPanel> instance;

    Ref<WeaponsDataFixContainer> containerPrefab;
    std::vector<Ref<WeaponsDataFixContainer>> containerList;
    int rowContainersCount = 3;
    /// Spacings are screen pixels, scaled by the screen's width when the panel starts.
    float distanceHorizontal = 600;
    float distanceVertical = 400;
    float singleMoveDistanceVertical = 300;
    Ref<Node> containersRoot;
    Ref<Node> weaponsGroupSeparaterPrefab;  ///< Also the first heading.
    std::vector<Ref<Node>> separatersList;
    float scrollWheelValue = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void SpawnContainers();
    void PageUpButton();
    void PageDownButton();

private:
    void Scroll(float pixels);
    float PageHeight() const;  ///< In screen pixels.
    /// A spacing in screen pixels as the canvas is scaled now.
    float Rescaled(float pixels) const;
    /// Stands the first card and the first heading where the rows begin, upright or sideways.
    void PlaceFirst();

    float scrolledY = 0;  ///< Where the content glides to.
    Tween scrollTween;
    /// On a phone held sideways, on a canvas that turns, the cards stand as on a desktop, in the window's units.
    bool sideways = false;         ///< How the cards stand now.
    Vec3 firstCard, firstHeading;  ///< Where they stand upright.
    float spacingScale = 1;        ///< The canvas's scale when the spacings were turned into pixels.
};
