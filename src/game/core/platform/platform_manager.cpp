/*
 * Picks the interface variant once, from the application's touch flag, in the instance that
 * KeepFirst accepts.
 */
#include "game/core/platform/platform_manager.h"

#include "engine/app/application.h"
#include "engine/scene/scene.h"

COMPONENT(PlatformManager, Component, ORDER(-800), FIELDS(thisPlatform));

void PlatformManager::OnCreate() {
    if (KeepFirst(instance, this))
        thisPlatform = Service<Application>().touch ? PlatformEnum::mobile : PlatformEnum::PC;
}
