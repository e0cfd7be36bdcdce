/*
 * Turns launch options into a running engine: it finds the folders, checks the scene's name and
 * fills in the services. Start then loads the scene, and BuildPicture draws whatever state the
 * latest frame left.
 */
#include "engine/app/launch.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>

#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/template_variant.h"
#include "engine/ui/ui.h"

namespace {

std::filesystem::path TakePath(char* path, std::string_view what) {
    if (!path) Fail("cannot find {} ({})", what, SDL_GetError());
    // SDL allocated the string, so SDL_free releases it, after the returned path has copied it.
    const std::unique_ptr<char, void (*)(void*)> owned(path, SDL_free);
    return std::filesystem::path(path).parent_path();  // Without the final separator.
}

Engine::Options EngineOptions(const LaunchOptions& options) {
    std::filesystem::path home = TakePath(SDL_GetBasePath(), "the program's folder");
    // From /usr/bin, an installed folder of ../share/game gives /usr/share/game.
    if (!options.installedFolder.empty() && !std::filesystem::exists(home / "baked"))
        home = (home / options.installedFolder).lexically_normal();
    Engine::Options engine{.bakedFolder = home / "baked", .seed = options.seed};
    for (const std::string& folder : options.assetFolders) engine.assetFolders.push_back(home / folder);
    return engine;
}

std::string SceneNames() {
    std::string names;
    for (const std::string& path : Service<AssetFolders>().List("Scenes", ".yaml"))
        names += (names.empty() ? "" : ", ") + path.substr(path.find('/') + 1);
    return names;
}

}  // namespace

// The Engine base is built first, as the scene lookup needs its asset folders.
Launch::Launch(const LaunchOptions& options) : Engine(EngineOptions(options)), firstScene(options.scene) {
    if (!Scene::Exists(firstScene)) Fail("there is no scene \"{}\"; the scenes are {}", firstScene, SceneNames());
    Service<Files>().folder = options.dataFolder;
    Service<Screen>().size = options.screenSize;
    Service<Application>().touch = Service<Ui>().touchLayout = Service<TemplateVariant>().touch = options.touch;
}

void Launch::Start() {
    LoadScene(firstScene);
    Service<Scene>().EndFrame();
    // A failed load is recognised by its outcome: the current scene is not the one asked for.
    if (SceneName() != firstScene) Fail("the game's files are damaged: the scene {} cannot be loaded", firstScene);
    Service<Ui>().LayOut();
}

void Launch::BuildPicture(float blend) {
    // The blend is set before the frame is built; the interface is then drawn into that frame's
    // overlay.
    Service<Clocks>().BeginPicture(blend);
    Service<Ui>().Draw(Service<Graphics>().BuildFrame().overlay);
}

std::filesystem::path UserFolder(const std::string& game) {
    return TakePath(SDL_GetPrefPath("", game.c_str()), "a folder for saved games");
}
