#pragma once

#include "engine/base/color.h"

/// A component with a colour that tweens and animation clips may change. Derive from it after Component.
class Tintable {
public:
    virtual Color GetTint() const = 0;
    virtual void SetTint(Color tint) = 0;

protected:
    ~Tintable() = default;
};
