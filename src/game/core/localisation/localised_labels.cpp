/*
 * Puts text in the current language on a node's labels, or switches between two nodes. GetText is
 * the single entry point: it runs on enable, on start and after a change of language, and rebuilds
 * the result from scratch each time.
 */
#include "game/core/localisation/localised_labels.h"

#include "engine/render/world_text.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/core/localisation/localisation_system.h"

COMPONENT(LocalisedLabel, Component, OPERATIONS(GetText));
COMPONENT(TextLocaliserUI, LocalisedLabel,
          FIELDS(thisAssetType, key, additionalStringInHead, additionalStringInTail, stringOverrideEN,
                 stringOverrideCH));
COMPONENT(TextSwitch, LocalisedLabel, FIELDS(textEN, textCH));

void TextLocaliserUI::GetText() {
    const std::string text = additionalStringInHead + Translation() + additionalStringInTail;
    if (const auto label = Get<Text>()) label->text = text;
    if (const auto label = Get<WorldText>()) label->text = text;
}

std::string TextLocaliserUI::Translation() const {
    // One override is enough to bypass the key, and the language picks between the two even if its
    // own is empty.
    if (!stringOverrideEN.empty() || !stringOverrideCH.empty())
        return LocalisationSystem::Pick(stringOverrideEN, stringOverrideCH);
    switch (thisAssetType) {
        case AssetType::Base: return LocalisationSystem::GetLocalisedValue(key);
        case AssetType::UI: return LocalisationSystem::GetUILocalisedValue(key);
        case AssetType::Upgrade: return LocalisationSystem::GetUpgradeAssetValue(key);
        // Relic has no table here, so only head and tail remain.
        default: return {};
    }
}

void TextSwitch::GetText() {
    textEN->SetActive(!LocalisationSystem::IsChinese());
    textCH->SetActive(LocalisationSystem::IsChinese());
}
