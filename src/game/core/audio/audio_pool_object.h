#pragma once

#include "engine/scene/component.h"
#include "engine/scene/pool.h"

class AudioClip;

/// A reusable sound that returns to its pool by itself. Its node also carries an AudioSource.
class AudioPoolObject : public Component {
public:
    /// Belongs to the manager above this node, and so outlives it.
    Pool<AudioPoolObject>* currentObjectPool = nullptr;
    float releaseInterval = 1;  ///< Game seconds; a longer clip is cut off.
    std::vector<Ref<AudioClip>> clips;

    void PlayRandomClip();
    /// Returns to the pool now.
    void FastRelease() { currentObjectPool->Return(this); }
    /// Returns to the pool after `releaseInterval`, unless it has been returned by then.
    void CheckRelease() { Run(ReleaseLater()); }

private:
    Routine ReleaseLater();
};
