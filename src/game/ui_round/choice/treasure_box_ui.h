#pragma once

#include "engine/scene/component.h"

class AudioSource;

/// The chest of a choice panel, and a child of it. Its button starts its animation, which calls the other operations.
class TreasureBoxUI : public Component {
public:
    Ref<AudioSource> readyAudioSource;

    void Open();
    void BoxOpenReady();
    /// The lid is up: the panel deals its cards.
    void BoxOpen();
};
