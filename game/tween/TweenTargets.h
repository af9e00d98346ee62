#pragma once
// TweenTargets<V>: the components that a tween of one value kind (alpha, colour)
// can drive, each with a rank, a finder and a getter and setter. The engine
// knows nothing of the game, so the components do not implement a game
// interface; instead whoever owns a component registers how to read and write
// its value (at start-up, ENG_REGISTER in a game .cpp). A tween takes the
// lowest-ranked target present on its object the first time it needs one and
// keeps it; it looks again only once that target has been destroyed.
//
//   TweenAlpha::Targets().Add<eng::CanvasGroup>(TweenAlpha::CanvasGroupRank, "CanvasGroup",
//       [](const eng::CanvasGroup& g) { return g.alpha; },
//       [](eng::CanvasGroup& g, float a) { g.alpha = a; });

#include "engine/scene/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class V>
class TweenTargets {
public:
    struct Kind {
        int rank = 0;
        std::string name;
        std::function<eng::Component*(const eng::SceneObject&)> find;
        std::function<V(const eng::Component&)> get;
        std::function<void(eng::Component&, V)> set;
    };
    using KindPtr = std::shared_ptr<const Kind>;

    // Adds a kind after those of a lower or equal rank. Main thread, usually at start-up.
    void Add(Kind kind) {
        auto k = std::make_shared<const Kind>(std::move(kind));
        auto it = kinds.begin();
        while (it != kinds.end() && (*it)->rank <= k->rank) ++it;
        kinds.insert(it, std::move(k));
    }
    // A component type C: the object's first C is the target.
    template <class C>
    void Add(int rank, std::string name, std::function<V(const C&)> get, std::function<void(C&, V)> set) {
        Kind k;
        k.rank = rank;
        k.name = std::move(name);
        k.find = [](const eng::SceneObject& o) -> eng::Component* { return o.GetComponent<C>(); };
        k.get = [get = std::move(get)](const eng::Component& c) { return get(static_cast<const C&>(c)); };
        k.set = [set = std::move(set)](eng::Component& c, V v) { set(static_cast<C&>(c), v); };
        Add(std::move(k));
    }
    // Removes every kind of that name (tests).
    void Remove(const std::string& name) {
        std::erase_if(kinds, [&](const KindPtr& k) { return k->name == name; });
    }

    // The lowest-ranked target on o, with its kind; {nullptr, nullptr} when none.
    std::pair<eng::Component*, KindPtr> Find(const eng::SceneObject& o) const {
        for (const KindPtr& k : kinds)
            if (eng::Component* c = k->find(o)) return {c, k};
        return {nullptr, nullptr};
    }

private:
    std::vector<KindPtr> kinds;
};

// One tween's chosen target: looked up on first use, again only after it was destroyed.
template <class V>
class TweenTargetCache {
public:
    // The target on owner's object (nullptr when it has none) and how to reach its value.
    eng::Component* Get(const TweenTargets<V>& table, const eng::Component& owner) {
        if (!looked || target.IsDangling()) {
            looked = true;
            target = nullptr;
            kind = nullptr;
            if (const eng::SceneObject* o = owner.GetObject()) {
                auto [c, k] = table.Find(*o);
                target = c;
                kind = std::move(k);
            }
        }
        return target.Get();
    }
    const typename TweenTargets<V>::Kind* GetKind() const { return kind.get(); }

private:
    eng::Ref<eng::Component> target;
    typename TweenTargets<V>::KindPtr kind;
    bool looked = false;
};
