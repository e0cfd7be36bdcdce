/*
 * Answers text lookups from three tables and keeps the chosen language in the settings. Each
 * lookup goes through one shared set of tables, and a table reads its file when it is first asked.
 * Both languages are loaded together, so a change of language needs no reading, only a refresh of
 * the labels.
 */
#include "game/core/localisation/localisation_system.h"

#include "engine/base/settings.h"
#include "engine/scene/scene.h"
#include "game/core/localisation/csv_loader.h"
#include "game/core/localisation/localised_labels.h"

COMPONENT(LocalisationSystem, Component, ORDER(-800), FIELDS(language), OPERATIONS(SetLanguage));

namespace {

using Language = LocalisationSystem::Language;

#ifdef __ANDROID__
constexpr Language defaultLanguage = Language::Chinese;
#else
constexpr Language defaultLanguage = Language::English;
#endif

/// One table in both languages, read on its first use.
class Table {
public:
    explicit Table(const char* fileName) : fileName(fileName) {}

    const std::string& Find(std::string_view key) {
        // Gives a missing key something lasting to refer to, as the result is returned by
        // reference.
        static const std::string none;
        if (!isInit) Init();
        const auto& texts = LocalisationSystem::IsChinese() ? localisedCH : localisedEN;
        const auto found = texts.find(key);
        return found == texts.end() ? none : found->second;
    }

private:
    void Init() {
        // Raised before loading, so a table that lacks a language column is not read again on each
        // lookup.
        isInit = true;
        CSVLoader loader{fileName};
        loader.LoadCSV();
        localisedEN = loader.GetDictionaryValues("en");
        localisedCH = loader.GetDictionaryValues("ch");
    }

    const char* fileName;
    bool isInit = false;
    CSVLoader::Dictionary localisedEN, localisedCH;
};

struct Tables {
    Table base{"baseAsset.csv"}, ui{"uiAsset.csv"}, upgrade{"upgradeAsset.csv"};
};

}  // namespace

const std::string& LocalisationSystem::GetLocalisedValue(std::string_view key) {
    return Service<Tables>().base.Find(key);
}

const std::string& LocalisationSystem::GetUILocalisedValue(std::string_view key) {
    return Service<Tables>().ui.Find(key);
}

const std::string& LocalisationSystem::GetUpgradeAssetValue(std::string_view key) {
    return Service<Tables>().upgrade.Find(key);
}

void LocalisationSystem::OnCreate() {
    if (!KeepFirst(instance, this)) return;
    const int languageIndex = Service<Settings>().GetInt("language", int(defaultLanguage));
    // Any stored number other than that of Chinese becomes English, so an unknown value cannot
    // reach the enum.
    language = languageIndex == int(Language::Chinese) ? Language::Chinese : Language::English;
}

void LocalisationSystem::SetLanguage(Language chosen) {
    // Set before the labels are refreshed, because they ask for the current language while
    // building their text.
    language = chosen;
    Service<Settings>().SetInt("language", int(language));
    for (auto label : FindAllInScene<LocalisedLabel>()) label->GetText();
}
