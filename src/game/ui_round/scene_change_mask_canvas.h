#pragma once

#include "engine/scene/component.h"

class Image;

/// The black mask behind which scenes are changed, and the story texts that follow some changes. It outlives scenes
/// and runs on real time, so that neither a pause nor the game speed can hold it up.
class SceneChangeMaskCanvas : public Component {
public:
    static inline Ref<SceneChangeMaskCanvas> instance;

    Ref<Image> maskImage;
    Ref<Image> tileMaskPrefab;
    bool spawningWall = false;
    int widthCount = 0;
    int heightCount = 0;
    Vec2 size;  ///< Of one tile of the wall.
    std::vector<Ref<Image>> tileWallList;

    void OnCreate() override;
    void OnStart() override;

    /// Fades to black, loads the scene and fades back. Ignored while an earlier change has not loaded its scene yet.
    void LoadScene(const std::string& sceneName);
    void ShowStoryText(const std::string& storyText, std::string_view nextFunctionName = {});
    void FadeIn();
    void FadeOut();

    /// Another way to hide the screen: a wall built column by column, which then tumbles down.
    void SpawnTileWall();
    void DestroyTileWall();

private:
    Routine ChangeScene(std::string sceneName);
    void TellStory();
    Routine BuildWall();

    bool changePending = false;
    RoutineId change{};
};
