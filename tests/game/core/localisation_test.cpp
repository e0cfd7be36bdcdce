/*
 * Checks how text tables are parsed and how labels follow the chosen language. The loader is tried
 * on a small sample held in memory and then on the game's own tables. The label test goes through
 * LocalisationSystem, whose choice has to reach labels on show, labels woken later, a reloaded
 * scene and a new launch.
 */
#include "engine/ui/text.h"
#include "game/core/localisation/csv_loader.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/localisation/localised_labels.h"
#include "support/game_test.h"

namespace {

using LocalisationTest = GameTest;
using Language = LocalisationSystem::Language;

TEST_F(LocalisationTest, TablesAreReadByTheirOwnGrammar) {
    Start("Bare");
    const CSVLoader loader{.fileName = "sample.csv", .csvFile = R"("key","en","ch"
"comma","one, two","一"
"quotes","say ""hi"" now","二"
bare, spaced ,三
"comma","ignored","四"
"short"
)"};
    // The heading is an entry like the others. Doubled quotes stay doubled, a bare cell loses its
    // leading space but keeps the trailing one, the first of two rows with the same key wins, and
    // a row without the column is left out.
    const CSVLoader::Dictionary english{
        {"key", "en"}, {"comma", "one, two"}, {"quotes", R"(say ""hi"" now)"}, {"bare", "spaced "}};
    EXPECT_EQ(loader.GetDictionaryValues("en"), english);
    EXPECT_EQ(loader.GetDictionaryValues("ch").at("bare"), "三");
    EXPECT_TRUE(loader.GetDictionaryValues("fr").empty());
    // The three readings leave a single error between them.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(LocalisationTest, EveryRowHasBothLanguagesAndAKeyOfItsOwn) {
    Start("Bare");
    for (const char* name : {"baseAsset.csv", "uiAsset.csv", "upgradeAsset.csv"}) {
        CSVLoader loader{name};
        loader.LoadCSV();
        for (const char* language : {"en", "ch"}) {
            const auto texts = loader.GetDictionaryValues(language);
            // With the heading counted as an entry, a table has as many entries as line ends. A
            // repeated key or a cut row makes the dictionary smaller.
            EXPECT_EQ(std::ssize(texts), std::ranges::count(loader.csvFile, '\n')) << name << " repeats or cuts a row";
            for (const auto& [key, text] : texts) EXPECT_FALSE(text.empty()) << name << ' ' << key;
        }
    }
}

TEST_F(LocalisationTest, LabelsFollowTheLanguageWhichOutlastsScenesAndLaunches) {
    Start("Bare");
    auto newLabel = [] {
        const Ref<Text> label = NewNode("label")->Add<Text>();
        label->node->Add<TextLocaliserUI>([](TextLocaliserUI& localiser) {
            localiser.key = "locked";
            localiser.additionalStringInTail = "!";
        });
        return label;
    };
    const Ref<Text> shown = newLabel(), hidden = newLabel();
    // Inactive during the change of language, this label has to catch up when it is shown again.
    hidden->SetActive(false);
    EXPECT_EQ(shown->text, "Locked!");
    EXPECT_EQ(LocalisationSystem::GetUILocalisedValue("noSuchKey"), "");

    LocalisationSystem::instance->SetLanguage(Language::Chinese);
    hidden->SetActive(true);
    EXPECT_EQ(shown->text, "未解锁!");
    EXPECT_EQ(hidden->text, "未解锁!");

    LoadScene("Bare");
    Frames(2);
    EXPECT_TRUE(LocalisationSystem::IsChinese());
    Restart();
    EXPECT_TRUE(LocalisationSystem::IsChinese());
}

}  // namespace
