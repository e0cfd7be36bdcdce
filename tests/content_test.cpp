// The content check: it walks everything under assets/ and src/game/, so new content is covered without a new test.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/render/fonts.h"
#include "engine/render/rich_text.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/core/localisation/localisation_system.h"
#include "game/core/localisation/localised_labels.h"
#include "support/game_test.h"

namespace fs = std::filesystem;

namespace {

struct SourceFile {
    std::string name, text;
};

class Content : public GameTest {
protected:
    // Starts the game on the assets folder itself. Sources also relies on this, since it finds the
    // source tree from the first authored folder.
    Content() {
        options.assetFolders = {"assets"};
        Start();
    }

    static const AssetFolders& Folders() { return Service<AssetFolders>(); }

    /// The files with those endings below a folder of the source tree.
    static std::vector<SourceFile> Sources(std::string_view folder, const std::set<fs::path>& endings) {
        std::vector<SourceFile> files;
        // The step up from the canonical assets folder reaches the directory that holds both
        // assets and src, so the result does not hang on the working directory.
        for (const auto& entry :
             fs::recursive_directory_iterator(fs::canonical(Folders().authored[0]) / ".." / folder)) {
            if (!endings.contains(entry.path().extension())) continue;
            std::ostringstream text;
            text << std::ifstream(entry.path()).rdbuf();
            files.push_back({entry.path().filename(), text.str()});
        }
        return files;
    }

    /// Calls visit(file name, first group) for each match in the game's code, comments and includes aside.
    template <class Visit>
    static void SearchCode(const std::regex& pattern, Visit visit) {
        for (const SourceFile& file : Sources("src/game", {".cpp", ".h"})) {
            for (std::string_view line : Split(file.text, '\n')) {
                // Both patterns searched for need a quote, so lines without one are dropped before
                // the slower regex runs.
                if (!Contains(line, "\"") || line.starts_with("#include") || Trimmed(line).starts_with("//")) continue;
                for (std::cregex_iterator at(line.begin(), line.end(), pattern), end; at != end; ++at) {
                    visit(file.name, (*at)[1].str());
                }
            }
        }
    }

    // A document is a data asset if at least one top-level key names a class derived from
    // Resource. Find gives null for keys that are no class, and those are passed over.
    static bool IsDataAsset(const Data& document) {
        return std::ranges::any_of(document.Entries(), [](const Data& entry) {
            const ClassInfo* info = ClassInfo::Find(entry.Key());
            return info && info->IsA(ClassOf<Resource>());
        });
    }

    /// Loads every YAML file, and returns the templates and scenes among them.
    static std::vector<Ref<Template>> LoadEverything() {
        std::vector<Ref<Template>> templates;
        for (const std::string& path : Folders().List("", ".yaml")) {
            if (path == "layers" || path.starts_with("Animations/")) continue;  // Read by the templates that name them.
            // A fault is recorded against the test and the walk goes on, so one run names every
            // file that fails to load.
            try {
                if (IsDataAsset(*Service<Resources>().Document(path))) {
                    Load<Resource>(path);
                } else {
                    // Root() is called before the template is listed, so a template whose root
                    // throws never reaches the callers, who use Root() freely.
                    Load<Template>(path)->Root();
                    templates.push_back(Load<Template>(path));
                }
            } catch (const std::exception& fault) {
                ADD_FAILURE() << fault.what();
            }
        }
        return templates;
    }

    /// Code may also name a folder, or the start of paths that it completes.
    static bool Resolves(const std::string& path, const std::vector<std::string>& authored) {
        // The last test accepts unfinished paths: "a/b" passes if some authored file is called
        // "a/b1.png".
        return TryLoad<Sprite>(path) || TryLoad<AudioClip>(path) || !AudioClip::AllIn(path).empty() ||
               std::ranges::any_of(authored, [&](const std::string& file) { return file.starts_with(path); });
    }

    /// Where the words themselves stand on the screen, aligned in their box as they are drawn.
    static Bounds WordsOnScreen(Text& text) {
        Bounds box = ScreenBounds(*text.node);
        const Vec2 area = AreaOf(*text.node).Size();
        // A box without area has no scale to compute and would divide by zero below.
        if (area.x <= 0 || area.y <= 0) return box;
        // The layout is measured in the node's own units, so it is scaled to the screen and capped
        // at the box. An area of 200x50 shown as 100x25 turns words of 80x20 into 40x10; with an
        // anchor of (0.5, 0.5) they then start 30 and 7.5 in from the box's corner.
        const Vec2 words = glm::min(text.Layout().size * box.Size() / area, box.Size());
        const Vec2 corner = box.min + (box.Size() - words) * AnchorPoint(text.align);
        return {corner, corner + words};
    }

    struct Layout {
        bool touch;
        Vec2 size;
    };
    // Three landscape sizes with the ordinary interface, from narrow to very wide, and one tall
    // portrait size with the touch interface.
    static constexpr Layout layouts[] = {
        {false, {1920, 1080}}, {false, {1280, 800}}, {false, {2560, 1080}}, {true, {1080, 2340}}};

    template <class Check>
    static void InBothLanguages(Check check) {
        // Runs the check once per language and leaves the game in Chinese afterwards. The trace
        // puts the language into each failure message.
        for (auto language : {LocalisationSystem::Language::English, LocalisationSystem::Language::Chinese}) {
            SCOPED_TRACE(EnumName(language));
            LocalisationSystem::instance->SetLanguage(language);
            check();
        }
    }
};

TEST_F(Content, EverySceneTemplateAndDataAssetLoadsAndItsLabelsHaveTexts) {
    const auto templates = LoadEverything();
    InBothLanguages([&] {
        for (Ref<Template> source : templates) {
            for (auto label : source->Root().GetAllInChildren<TextLocaliserUI>(Inactive::Include)) {
                // A label with neither a key nor an override has nothing to translate and may stay
                // empty. One that has either must give words in both languages.
                const bool hasText = !(label->key + label->stringOverrideEN + label->stringOverrideCH).empty();
                EXPECT_FALSE(hasText && label->Translation().empty()) << source->Path() << ": " << label->node->Path();
            }
        }
    });
}

TEST_F(Content, EveryTemplateAlsoLoadsWithItsTouchOverrides) {
    // The constructor has already started the game without touch, so it is started again for the
    // option to take effect.
    options.touch = true;
    Start();
    // LoadEverything reports broken files itself; this guards against a walk that finds no
    // templates and so passes without checking them.
    EXPECT_FALSE(LoadEverything().empty());
}

TEST_F(Content, NoLabelLeavesItsBoxOrTheScreenInEitherLanguageOrLayout) {
    for (const Layout& layout : layouts) {
        options.touch = layout.touch;
        options.screenSize = layout.size;
        for (const std::string scene :
             {"Menu", "Open", "Space", "Planet", "Surface", "StripWorld", "Landing", "GameEnding"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, layout.size.x, layout.size.y));
            Start(scene);
            Wait(1.5f);
            InBothLanguages([&] {
                // Panels that are closed are laid out all the same, with the words they would show.
                for (auto label : FindAllInScene<TextLocaliserUI>(Inactive::Include)) label->GetText();
                for (auto text : FindAllInScene<Text>(Inactive::Include)) {
                    // A label that grows to its words does so at the next layout, also in a panel yet to open.
                    text->Arrange();
                    // The box is checked for closed panels too, but the screen edge further down
                    // only for texts in view.
                    EXPECT_FALSE(text->Overflows()) << text->node->Path() << ": " << text->Shown();
                    EXPECT_FALSE(text->Layout().splitsWord) << "a word broken in " << text->node->Path();
                }
                const Bounds screen{{0, 0}, Screen::Size()};
                for (const auto& text : Service<Ui>().VisibleTexts()) {
                    const Bounds shown = WordsOnScreen(*text);
                    EXPECT_TRUE(screen.Contains(shown)) << text->node->Path() << ": " << text->Shown();
                }
            });
        }
    }
}

TEST_F(Content, EveryButtonInViewLiesWhollyOnTheScreenInEitherLayout) {
    for (const Layout& layout : layouts) {
        options.touch = layout.touch;
        options.screenSize = layout.size;
        for (const std::string scene : {"Menu", "Open", "Space", "Planet", "Surface", "StripWorld", "GameEnding"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", scene, layout.size.x, layout.size.y));
            Start(scene);
            Wait(1.5f);
            const Bounds screen{{0, 0}, Screen::Size()};
            for (auto button : FindAllInScene<Button>()) {
                const Bounds shown = ScreenBounds(*button->node);
                // Inactive buttons, those collapsed to no width and those without a graphic show
                // nothing that could leave the screen, so they are not judged.
                if (!button->node->Active() || shown.Size().x <= 0 || !button->Get<Graphic>()) continue;
                EXPECT_TRUE(screen.Contains(shown)) << button->node->Path();
            }
        }
    }
}

TEST_F(Content, EveryResourcePathInCodeResolves) {
    const auto authored = Folders().List("", "");
    // Matches a quoted string of word characters with at least one slash: "fx/star" is taken,
    // while "star" and "fx/star.png" are not, because the pattern admits no dot.
    SearchCode(std::regex(R"#("([A-Za-z]\w+(?:/\w+)+)")#"), [&](const std::string& file, const std::string& path) {
        EXPECT_TRUE(Resolves(path, authored)) << file << ": " << path;
    });
}

TEST_F(Content, EveryKeyInCodeHasATextInBothLanguages) {
    // Pairs each lookup's name, as it is spelled in code, with the function that answers it. None
    // of the names is contained in another, so a call is checked against its own table only.
    const std::pair<std::string, const std::string& (*)(std::string_view)> tables[] = {
        {"GetLocalisedValue", LocalisationSystem::GetLocalisedValue},
        {"GetUILocalisedValue", LocalisationSystem::GetUILocalisedValue},
        {"GetUpgradeAssetValue", LocalisationSystem::GetUpgradeAssetValue},
    };
    for (const auto& table : tables) {
        // Only calls with a literal key can be found this way; a key put together at run time does
        // not match.
        SearchCode(std::regex(table.first + R"#(\("(\w+)"\))#"), [&](const std::string& file, const std::string& key) {
            // An empty text counts as a missing one.
            InBothLanguages([&] { EXPECT_NE(table.second(key), "") << file << ": " << key; });
        });
    }
}

TEST_F(Content, EveryCharacterHasAGlyph) {
    for (const char* folder : {"assets", "src/game"}) {
        // Code is read as well as assets, because it can hold text to be shown. Whole files are
        // decoded, so characters in comments need a glyph too.
        for (const SourceFile& file : Sources(folder, {".yaml", ".csv", ".cpp", ".h"})) {
            for (char32_t character : DecodeUtf8(file.text)) {
                // Plain ASCII is taken as given, which leaves the characters that a font may well
                // lack.
                if (character < 128) continue;
                EXPECT_TRUE(Service<Fonts>().HasGlyph(character))
                    << fmt::format("{}: U+{:04X}", file.name, static_cast<uint32_t>(character));
            }
        }
    }
}

}  // namespace
