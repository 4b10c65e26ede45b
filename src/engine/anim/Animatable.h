/// What a component offers so that tweens and clips can change more than its object's transform.
#pragma once

#include "base/Math.h"

namespace vx {

class Tintable {
public:
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;

protected:
    ~Tintable() = default;
};

/// The opacity of an object with all under it.
class Fadable {
public:
    virtual float Alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;

protected:
    ~Fadable() = default;
};

}  // namespace vx
