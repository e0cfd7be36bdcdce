#pragma once

#include "engine/scene/action.h"
#include "engine/scene/component.h"

/// Makes the calls that a scene names once everything in it has been created, when this is first started:
/// `StartAction: {onStart: TilesManager.SpawnChunks}`.
class StartAction : public Component {
public:
    Action onStart;

    void OnStart() override { onStart.Invoke(*node); }
};
