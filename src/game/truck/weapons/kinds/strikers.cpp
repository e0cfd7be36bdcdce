/*
 * These weapons load their stats like the others, but their shots are given monsters or a count of
 * them instead of a direction. Three of them fire through WeaponBase's Shooting, so they still
 * wait for a target in range before they strike, even when the strike reaches beyond it. The
 * welder replaces OnStep and keeps its own timer.
 */
#include "game/truck/weapons/kinds/strikers.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/scene.h"
#include "game/core/audio/audio_object_pool_manager.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_manager.h"
#include "game/truck/data/weapon_group_data_managers.h"
#include "game/truck/shots/strikes.h"

COMPONENT(TeslaTowerLuncher, WeaponBase);
COMPONENT(ThanosFingerController, WeaponBase);
COMPONENT(TopLightningController, WeaponBase);
COMPONENT(WeldingController, WeaponBase, FIELDS(weldingTimer, weldingLine, weldingPoint));

void TeslaTowerLuncher::LoadData() {
    LoadLevels("teslaTower");
    // The stat is a float and its fraction is dropped, so 3.9 still means 3 targets.
    targetCount = TruncateToInt(WeaponGroupADataManager::instance->teslaTowerLengthValue);
    FixDataByAllWeapons();
    FixDamageWithBattery();
}

void TeslaTowerLuncher::Fire() {
    SpawnBullet("teslaTowerLightning")->targetCount = targetCount;
    AudioObjectPoolManager::instance->weaponTeslaTowerAudioPool.PlayAt(Position());
}

void ThanosFingerController::LoadData() {
    LoadLevels("thanosFinger");
    FixDataByAllWeapons();
}

// The target in range only sets off the shot; the victims come from the manager's own choice and
// need not include it.
void ThanosFingerController::Fire() {
    SpawnBullet<SnapBullet>("snapBullet")->SetTargetMonsters(MonsterManager::instance->getHalfGlobalMonsters());
    AudioObjectPoolManager::instance->weaponSnapAudioPool.PlayAt(Position());
}

void TopLightningController::LoadData() {
    LoadLevels("topLightning");
    targetCount = TruncateToInt(WeaponGroupCDataManager::instance->topLightningBulletCountValue);
    FixDataByAllWeapons();
    FixDamageWithBattery();
}

// Spawns one shot per monster returned, each with the weapon's full damage. If the list is empty
// nothing is spawned, yet Shooting still restarts the timer.
void TopLightningController::Fire() {
    for (auto monster : MonsterManager::instance->getTopHeightMonsters(targetCount)) {
        const auto storm = SpawnBullet<TopLightningBullet>("topLightningBullet");
        storm->SetPosition(monster->Position());
        storm->SetTargetMonster(monster);
    }
}

void WeldingController::LoadData() {
    LoadLevels("welding");
    FixDataByAllWeapons();
}

// Never calls Shooting, so attack speed and the muzzle flash play no part. Without a target the
// tip returns to the weapon and both tip and line are switched off.
void WeldingController::OnStep() {
    GetCloestMonster();
    const bool burning = CheckTargetMonsterStillInRange();
    weldingPoint->SetPosition(burning ? targetMonster->monsterPosFixed() : Position());
    weldingPoint->SetActive(burning);
    weldingLine->SetEnabled(burning);
    // Has to follow SetPosition above, as it reads back where the tip now is.
    weldingLine->SetPoint(1, weldingPoint->LocalPosition());
    if (!burning) return;

    WeaponBodyFaceToTargetMonster();
    // The timer is kept when a target is lost, so the next one may be burned sooner than a quarter
    // of a second after it is found.
    weldingTimer += Time::step;
    if (weldingTimer <= 0.25f) return;
    weldingTimer = 0;
    DealDamage();
}

void WeldingController::DealDamage() {
    const auto weld = SpawnBullet<WeldingPoint>("weldingPoint");
    weld->SetPosition(weldingPoint->Position());
    weld->targetMonster = targetMonster;
}
