#pragma once

#include "engine/scene/component.h"

/// Something on screen that follows the language: it is brought up to date when shown and when the language changes.
class LocalisedLabel : public Component {
public:
    void OnEnable() override { GetText(); }
    void OnStart() override { GetText(); }

    virtual void GetText() = 0;
};

/// Fills the label on its node, in the interface or in the world, from a key or from a pair of texts of its own.
class TextLocaliserUI : public LocalisedLabel {
public:
    enum class AssetType { Base, UI, Relic, Upgrade };

    AssetType thisAssetType = AssetType::UI;
    std::string key;
    std::string additionalStringInHead;
    std::string additionalStringInTail;
    /// If either is set, these are used instead of the key.
    std::string stringOverrideEN;
    std::string stringOverrideCH;

    void GetText() override;
    /// The text in the current language, without head and tail.
    std::string Translation() const;
};

/// Shows one of two nodes by language.
class TextSwitch : public LocalisedLabel {
public:
    Ref<Node> textEN;
    Ref<Node> textCH;

    void GetText() override;
};
