/*
 * Registers the tutorial flag's keeper, which copies it from GameData on load and back on save.
 */
#include "game/core/records/open_scene_played_manager.h"

#include "engine/scene/scene.h"

COMPONENT(OpenScenePlayedManager, Component, ORDER(-700), FIELDS(openScenePlayed),
          OPERATIONS(ShowOpenScenePlayedEventText, ResetData));

void OpenScenePlayedManager::OnCreate() { KeepFirst(instance, this); }
