// The five tweens: local position, local rotation (Euler degrees), local scale, and the alpha
// or colour of the picture or label on the target object. Timing is in tween.h.
#pragma once
#include "platform/ui/tween.h"

namespace zb {

class PositionTween : public Tween {
public:
    static void bind(Binder<PositionTween>& b);
    Vec3 from, to;  // local positions, world units
protected:
    void apply(float eased) override;
};

class RotationTween : public Tween {
public:
    static void bind(Binder<RotationTween>& b);
    Vec3 from, to;  // local Euler angles, degrees
protected:
    void apply(float eased) override;
};

class ScaleTween : public Tween {
public:
    static void bind(Binder<ScaleTween>& b);
    Vec3 from{1, 1, 1}, to{1, 1, 1};  // local scale factors
protected:
    void apply(float eased) override;
};

class AlphaTween : public Tween {
public:
    static void bind(Binder<AlphaTween>& b);
    float from = 1, to = 0;  // 0 = invisible, 1 = opaque
protected:
    void apply(float eased) override;
};

class ColorTween : public Tween {
public:
    static void bind(Binder<ColorTween>& b);
    Color from, to;  // tint, alpha included
protected:
    void apply(float eased) override;
};

}  // namespace zb
