/*
 * Keeps added functions under ids and runs them after the object's modifier components; AppendKey
 * walks both in the same order as Apply, so the key reflects what would run.
 */
#include "engine/ui/MeshModifierList.h"

#include "engine/scene/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

int MeshModifierList::Add(MeshModifierFunction fn) {
    if (!fn) return 0;
    int id = nextId++;
    entries.push_back({id, std::move(fn)});
    return id;
}

void MeshModifierList::Remove(int id) {
    std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
}

void MeshModifierList::AppendKey(const SceneObject* object, MeshKey& key) const {
    if (object)
        for (const auto& c : object->Components())
            if (dynamic_cast<IMeshModifier*>(c.get()) && c->IsActiveAndEnabled()) key.Add(c.get());
    for (const Entry& e : entries) key.Add(e.id);
}

void MeshModifierList::Apply(SceneObject* object, MeshData& mesh) const {
    if (object) {
        // Held as Refs so the loop can notice a component destroyed by an earlier modifier; one
        // that was merely disabled meanwhile still runs.
        std::vector<Ref<Component>> mods;
        for (const auto& c : object->Components())
            if (dynamic_cast<IMeshModifier*>(c.get()) && c->IsActiveAndEnabled()) mods.emplace_back(c.get());
        for (const Ref<Component>& m : mods)
            if (Component* c = m.Get()) dynamic_cast<IMeshModifier*>(c)->ModifyMesh(mesh);
    }
    // Copied so that a function may change the list while running. The copy follows the component
    // pass, so functions added by a component run this time.
    std::vector<MeshModifierFunction> fns;
    for (const Entry& e : entries) fns.push_back(e.fn);
    for (const MeshModifierFunction& f : fns) f(mesh);
}

} // namespace eng
