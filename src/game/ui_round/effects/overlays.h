#pragma once

// The small things that the EffectCanvas shows.

#include "engine/scene/component.h"
#include "game/truck/data/weapon_type.h"

class Image;
class Sprite;
class Text;
class WeaponDetailDataSO;

/// A relic's pay-out. It credits its amount as it pops up, 0.35 s after it was made.
class AddMoneyUIEffect : public Component {
public:
    enum class AddMoneyType { Gold, Diamond };

    Ref<Image> containerBG;
    Ref<Text> countText;
    int goldCount = 0;  ///< Or diamonds.
    AddMoneyType thisAddMoneyType = AddMoneyType::Gold;

    void OnCreate() override;
    void SetCount(int count);

private:
    void FadeIn();
};

/// Lists the weapons of one family, the mounted ones in green.
class RelicForWeaponDetailPanel : public Component {
public:
    WeaponType targetWeaponType = WeaponType::Empty;
    std::vector<Ref<WeaponDetailDataSO>> targetWeaponDetailList;
    Ref<Text> weaponNameTextPrefab;
    std::vector<Ref<Text>> weaponNameTextList;

    void GetTargetWeapons();
};

/// Circles the middle of the screen and points from the robot to something that waits to be fetched.
class StuffRemindIconContainer : public Component {
public:
    Ref<Image> arrow;
    Ref<Text> distanceText;
    Ref<Image> stuffIcon;
    Ref<Sprite> lootSprite, bluePrintSprite;

    /// Destroys the icon once the robot is there.
    void UpdatePos(Vec3 worldPos);
    void ShowLootSprite();
    void ShowBluePrintSprite();

private:
    void UpdateDistance(float distance);
    void UpdateArrow(Vec3 dir);
};

/// The red flash of a hit on the truck.
class TruckHittedMask : public Component {
public:
    void OnStart() override;
};
