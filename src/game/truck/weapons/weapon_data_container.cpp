/*
 * Shows a weapon's bonuses as text beside it. The speed label has two uses: a bonus percentage
 * after UpdateAdditionalDamageAndSpeed, or the attack speed itself after ShowSpeed, whichever ran
 * last.
 */
#include "game/truck/weapons/weapon_data_container.h"

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"

COMPONENT(WeaponDataContainer, Component,
          FIELDS(showSpeed, attackSpeed, additionalDamageTextMesh, additionalSpeedTextMesh, aiLearningDamageTextMesh));

static void ShowBonus(WorldText& label, float fraction) {
    // A fraction of 0.125 reads "+12.5%". Zero or less clears the text and hides the label.
    label.text = fraction > 0 ? fmt::format("+{}%", FormatNumber(fraction * 100, "#.##")) : "";
    label.SetActive(fraction > 0);
}

void WeaponDataContainer::OnCreate() {
    additionalDamageTextMesh->order = additionalSpeedTextMesh->order = 10;
    additionalSpeedTextMesh->SetActive(false);
    aiLearningDamageTextMesh->SetActive(false);
}

void WeaponDataContainer::UpdateAdditionalDamageAndSpeed(float damagePercent, float speedPercent) {
    ShowBonus(*additionalDamageTextMesh, damagePercent);
    ShowBonus(*additionalSpeedTextMesh, speedPercent);
}

void WeaponDataContainer::ShowSpeed(float speed) {
    showSpeed = true;
    attackSpeed = speed;
    ShowData();
}

void WeaponDataContainer::ShowData() {
    // `showSpeed` is set by ShowSpeed, so until then this leaves the labels alone.
    if (!showSpeed) return;
    additionalDamageTextMesh->SetActive(true);
    additionalSpeedTextMesh->SetActive(true);
    additionalSpeedTextMesh->text = FormatNumber(attackSpeed, "#.##");
}

void WeaponDataContainer::UpdateAILearningAdditionalDamage(float damageValue) {
    // Takes a plain amount, not a fraction, so no percent sign is added; at zero or below the
    // label is hidden.
    aiLearningDamageTextMesh->text = "+" + FormatNumber(damageValue);
    aiLearningDamageTextMesh->SetActive(damageValue > 0);
}
