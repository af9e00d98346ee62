#pragma once
// The component a tween kind drives on its own object (a camera, an image, a
// rectangle, a sprite renderer): looked up the first time it is needed and
// kept; looked up again only once it has been destroyed.

#include "engine/scene/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

template <class T>
class TweenComponentCache {
public:
    // The object's first T, nullptr when it has none.
    T* Get(const eng::Component& owner) {
        if (!looked || target.IsDangling()) {
            looked = true;
            const eng::SceneObject* o = owner.GetObject();
            target = o ? o->GetComponent<T>() : nullptr;
        }
        return target.Get();
    }

private:
    eng::Ref<T> target;
    bool looked = false;
};
