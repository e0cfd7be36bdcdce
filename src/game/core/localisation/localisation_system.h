#pragma once

#include "engine/scene/component.h"

/// The player's language, and the three tables of texts in "TextAsset/". Kept across scenes.
class LocalisationSystem : public Component {
public:
    enum class Language { English, Chinese };

    static inline Ref<LocalisationSystem> instance;

    /// Change it with `SetLanguage`.
    Language language = Language::English;

    static bool IsChinese() { return instance && instance->language == Language::Chinese; }
    /// For data that carries both of its texts.
    static std::string Pick(std::string_view english, std::string_view chinese) {
        return std::string(IsChinese() ? chinese : english);
    }

    /// The key's text in the base, the interface or the upgrade table; empty if the table lacks it.
    static const std::string& GetLocalisedValue(std::string_view key);
    static const std::string& GetUILocalisedValue(std::string_view key);
    static const std::string& GetUpgradeAssetValue(std::string_view key);

    void OnCreate() override;

    /// Stores the choice and brings every localised label up to date.
    void SetLanguage(Language chosen);
};
