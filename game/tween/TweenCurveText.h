#pragma once
// TweenCurveText: animates the bend strength of a text-bending effect (plain
// interpolation). The effect is the component in `curveEffect`, or, when that
// names another component, the first component of its object that implements
// ICurveStrength. Without one the tween writes nothing.

#include "game/tween/VeskTweener.h"

#include "engine/scene/Component.h"
#include "engine/core/Ref.h"

// What the tween needs of a text-bending effect: its strength, read and written.
// Writing a new value rebuilds the text's mesh; writing the current one does nothing.
class ICurveStrength {
public:
    virtual ~ICurveStrength() = default;
    virtual float strength() const = 0;
    virtual void SetStrength(float value) = 0;
};

class TweenCurveText : public VeskTweener {
public:
    float from = 0;
    float to = 1;
    eng::Ref<eng::Component> curveEffect;

    // The effect's strength; 0 without an effect.
    float value() const;
    void SetValue(float v);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    ICurveStrength* Effect() const;
};
