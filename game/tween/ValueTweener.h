#pragma once
// ValueTweener<T>: the tween kinds that move one value of their object from
// `from` to `to` (alpha, width, height, fill, size, sprite width, camera size,
// volume). A kind supplies only how the value is read and written; the base
// keeps the ends, lerps them in the per-frame step (from × (1 − f) + to × f,
// with f clamped to 0..1 for the kinds that ask), and gives the Begin shortcut.

#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"

template <class T>
class ValueTweener : public VeskTweener {
public:
    T from;
    T to;

    // The value on the object now; the kind's stand-in without its component.
    virtual T value() const = 0;
    virtual void SetValue(T v) = 0;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

protected:
    // start: both ends of a new tween; clampFactor: f clamped to 0..1 before the lerp.
    explicit ValueTweener(T start, bool clampFactor = false) : from(start), to(start), mClampFactor(clampFactor) {}

    void OnUpdate(float factor, bool) override { SetValue(At(mClampFactor ? eng::Mathf::Clamp01(factor) : factor)); }
    // The value at factor f: from at 0, to at 1.
    T At(float f) const { return from * (1.0f - f) + to * f; }

    // The kinds' Begin: from the current value to `target` (VeskTweener::Begin);
    // duration <= 0 sets it at once, without finish callbacks.
    template <class K>
    static K* BeginValue(eng::SceneObject* go, float duration, T target) {
        K* comp = VeskTweener::Begin<K>(go, duration);
        if (!comp) return nullptr;
        comp->from = comp->value();
        comp->to = target;
        if (duration <= 0) comp->FinishAtOnce();
        return comp;
    }

private:
    bool mClampFactor;
};
