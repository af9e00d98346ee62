/*
 * Builds scene objects from JSON, writes them back, and copies live objects by doing both in turn.
 * Building walks the tree depth first, creating or expanding each object, filling in its
 * components and collecting ids. References are resolved once the tree exists, and activation is a
 * separate last step. Writing likewise takes two passes: every object and component gets an id
 * first, so that references can point forward as well as back.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <functional>
#include <unordered_map>

namespace eng {
namespace {

bool IsReserved(std::string_view k) { return k == "type" || k == "id" || k == "enabled"; }

// State of one document being built. Ids need to be unique only within it, since each template
// expansion gets a BuildState of its own.
struct BuildState {
    LoadContext ctx;
    std::unordered_map<int64_t, Object*> ids;
    int templateDepth = 0;
};

// The content file of a template: loaded by resource path ("Windows/Tip") or by asset key (its file).
std::string TemplateFile(const Template& t) {
    // "Windows/Tip" becomes "resources/Windows/Tip.template.json"; a path that already has the
    // ending is used unchanged.
    return t.Path().ends_with(".template.json") ? t.Path() : "resources/" + t.Path() + ".template.json";
}

// A file's text for the positions in messages, read again only when a message needs one.
std::function<std::string()> SourceOf(std::string file) {
    return [file = std::move(file)] { return Resources::ReadFile(file).ValueOr(std::string()); };
}

// A field named like a reserved key ("type", "id") is written as "$" + name.
std::string FieldKey(const std::string& field) { return IsReserved(field) ? "$" + field : field; }

// Reserved members are skipped here because the callers handle them. "$type" addresses a field
// called "type", while "$speed" is looked up as written, since "speed" is not reserved. An unknown
// field only gives a warning, and the remaining fields still load.
void LoadFields(Object* target, const TypeInfo& type, const Json& node, BuildState& st) {
    for (const auto& [member, value] : node.GetMembers()) {
        if (IsReserved(member)) continue;
        const std::string_view key =
            member.size() > 1 && member[0] == '$' && IsReserved(std::string_view(member).substr(1))
                ? std::string_view(member).substr(1)
                : std::string_view(member);
        const FieldInfo* f = type.FindField(key);
        st.ctx.field = key;
        st.ctx.node = &value;
        if (!f || !f->load) {
            st.ctx.Warning("unknown field of " + type.Name());
            continue;
        }
        f->load(target, value, st.ctx);
    }
    st.ctx.field.clear();
}

void Remember(const Json& node, Object* o, BuildState& st) {
    if (const Json* id = node.Find("id")) {
        st.ctx.node = id;
        int64_t n = 0;
        // On a duplicate, emplace leaves the first holder in place, so references to that id lead
        // to the earlier object.
        if (!id->GetInt(n)) st.ctx.Error("\"id\" " + id->Dump() + " is not a whole number in range; the object gets no id");
        else if (!st.ids.emplace(n, o).second) st.ctx.Error("id " + std::to_string(n) + " is used twice");
    }
}

// Falls back to layer 0 for a number out of range, an unknown name or any other JSON kind; the
// last case is not reported.
int LayerOf(const Json& j, BuildState& st) {
    if (j.IsNumber()) {
        int64_t l = 0;
        if (j.GetInt(l, 0, 31)) return (int)l;
        st.ctx.Error("layer " + j.Dump() + " is outside 0..31; layer 0 is used");
        return 0;
    }
    if (j.IsString()) {
        int l = Layers::NameToLayer(j.AsString());
        if (l < 0) st.ctx.Error("unknown layer \"" + j.AsString() + "\"");
        return l < 0 ? 0 : l;
    }
    return 0;
}

Component* MakeComponent(const Json& c, BuildState& st) {
    const std::string& typeName = c["type"].AsString();
    st.ctx.node = c.Find("type") ? c.Find("type") : &c;
    const TypeInfo* t = Registry::Instance().FindType(typeName);
    if (!t) {
        st.ctx.Error("unknown component type \"" + typeName + "\"");
        return nullptr;
    }
    if (!t->IsA(TypeOf<Component>()) || !t->CanCreate()) {
        st.ctx.Error("\"" + typeName + "\" is not a component that can be created");
        return nullptr;
    }
    std::unique_ptr<Object> o = t->Create();
    // The IsA check above makes this cast valid. Ownership leaves as a raw pointer, so the caller
    // has to wrap it again at once, as ApplyNode does for Attach.
    return static_cast<Component*>(o.release());
}

} // namespace

// Kept as a class so that it may reach the object internals it fills in.
class SceneBuilderImpl;

// Scene names this struct as a friend, which lets Build add to its private roots. The two
// functions recurse through each other, with one Build per node.
struct BuilderAccess {
    static SceneObject* Build(const Json& node, Scene* scene, SceneObject* parent, BuildState& st);
    static void ApplyNode(SceneObject* o, const Json& node, BuildState& st, bool fromTemplate);
};

// Gives null only when the node is not a JSON object. If a template is missing, nested too deep or
// yields nothing, a plain object is made in its place and the node's own members are still
// applied.
SceneObject* BuilderAccess::Build(const Json& node, Scene* scene, SceneObject* parent, BuildState& st) {
    World* w = World::Current();
    st.ctx.node = &node;
    if (!node.IsObject()) {
        st.ctx.Error("an object must be a JSON object");
        return nullptr;
    }
    std::string savedObject = st.ctx.object;
    // the object's path in the file's tree: "Label" alone is ambiguous
    const std::string name = node["name"].AsString("GameObject");
    // A "Label" below "Panel" is reported as "Panel/Label". The saved path is put back before
    // returning, so siblings do not pile up in it.
    st.ctx.object = savedObject.empty() ? name : savedObject + "/" + name;

    SceneObject* o = nullptr;
    if (const Json* tpl = node.Find("template")) {
        st.ctx.node = tpl;
        auto t = Resources::LoadTemplate(tpl->AsString());
        if (!t) {
            st.ctx.Error("missing template \"" + tpl->AsString() + "\"");
        } else if (st.templateDepth > 16) {
            st.ctx.Error("templates nested too deep at \"" + tpl->AsString() + "\"");
        } else {
            // the template keeps its own ids; its references resolve inside it
            BuildState inner;
            inner.ctx.file = TemplateFile(*t);
            inner.ctx.root = &t->Object();
            inner.ctx.rootKey = "object";
            inner.ctx.sourceText = SourceOf(inner.ctx.file);
            inner.templateDepth = st.templateDepth + 1;
            o = Build(t->Object(), scene, parent, inner);
            // The lambda refers to the local state, so ResolveRefs has to run before this block
            // ends. It runs before the outer node's overrides are applied, keeping the template's
            // ids apart from the file's.
            inner.ctx.resolveLocal = [&inner](int64_t id) -> Object* {
                auto it = inner.ids.find(id);
                return it == inner.ids.end() ? nullptr : it->second;
            };
            inner.ctx.ResolveRefs();
        }
    }
    if (!o) {
        auto own = std::make_unique<SceneObject>(node["name"].AsString("GameObject"), w);
        o = own.get();
        o->dormant = true;
        o->parent = parent;
        // A child takes its parent's scene, whatever scene was passed in. The parent also comes
        // first as owner below, so only objects without a parent are listed among the scene's
        // roots.
        o->scene = parent ? parent->scene : scene;
        if (parent) parent->children.push_back(std::move(own));
        else if (scene) scene->roots.push_back(std::move(own));
        ApplyNode(o, node, st, false);
    } else {
        ApplyNode(o, node, st, true);
    }
    st.ctx.object = savedObject;
    return o;
}

// Serves both new objects and overrides on a template instance. A member absent from the node
// leaves the present value alone, which is how an instance keeps what its template set.
void BuilderAccess::ApplyNode(SceneObject* o, const Json& node, BuildState& st, bool fromTemplate) {
    // For a template instance this files its root under the outer document's id, so the
    // surrounding file can refer to it although the template's own ids stay hidden.
    Remember(node, o, st);
    if (const Json* n = node.Find("name")) o->name = n->AsString(o->name);
    if (const Json* t = node.Find("tag")) o->tag = t->AsString("Untagged");
    if (const Json* l = node.Find("layer")) {
        st.ctx.node = l;
        o->layer = LayerOf(*l, st);
    }
    if (const Json* a = node.Find("active")) o->activeSelf = a->AsBool(true);

    if (const Json* tr = node.Find("transform")) {
        const std::string& tn = (*tr)["type"].AsString();
        st.ctx.node = tr;
        if (!tn.empty() && tn != o->transform->Type().Name()) {
            const TypeInfo* t = Registry::Instance().FindType(tn);
            if (!t || !t->IsA(TypeOf<Transform>()) || !t->CanCreate()) {
                st.ctx.Error("\"" + tn + "\" is not a transform type");
            } else {
                std::unique_ptr<Object> x = t->Create();
                // The swap comes before Remember and LoadFields, so that the id and the field
                // values go to the new transform and not to the one replaced.
                o->ReplaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(x.release())));
            }
        }
        Remember(*tr, o->transform, st);
        LoadFields(o->transform, o->transform->Type(), *tr, st);
    }

    if (const Json* comps = node.Find("components")) {
        std::vector<bool> matched(o->components.size(), false);
        for (const Json& c : comps->GetItems()) {
            Component* target = nullptr;
            if (fromTemplate) {
                // an override names a component the template already has
                const TypeInfo* t = Registry::Instance().FindType(c["type"].AsString());
                // Starts at 1 because component 0 is the transform, handled above. Each component
                // takes at most one override: with two of the same type, the first entry of that
                // type goes to the first and the second entry to the other.
                for (size_t i = 1; t && i < o->components.size(); ++i)
                    if (!matched[i] && &o->components[i]->Type() == t) {
                        matched[i] = true;
                        target = o->components[i].get();
                        break;
                    }
            }
            if (!target) {
                Component* made = MakeComponent(c, st);
                if (!made) continue;
                target = o->Attach(std::unique_ptr<Component>(made), false);
            }
            // LoadFields passes over "enabled" as reserved, so it is applied here, and only to a
            // Behaviour; on other components it has no effect.
            if (const Json* en = c.Find("enabled"))
                if (auto* b = dynamic_cast<Behaviour*>(target)) b->enabled = en->AsBool(true);
            Remember(c, target, st);
            LoadFields(target, target->Type(), c, st);
        }
    }
    // Children listed on a template instance are added after those the template brought; they are
    // not matched against them. They share this state, so their ids belong to the same document.
    if (const Json* kids = node.Find("children"))
        for (const Json& k : kids->GetItems()) Build(k, o->scene, o, st);
}

// Returns the new roots without activating them; the caller passes them to Activate. A missing
// "objects" list gives an empty result, and entries that are not JSON objects are left out.
std::vector<SceneObject*> SceneBuilder::BuildScene(const Json& doc, Scene& scene, const std::string& file) {
    BuildState st;
    st.ctx.file = file;
    st.ctx.root = &doc;
    st.ctx.sourceText = SourceOf(file);
    std::vector<SceneObject*> roots;
    const Json* objects = doc.Find("objects");
    if (!objects || !objects->IsArray()) {
        Log::Error(file + ": a scene needs a list \"objects\"");
        return roots;
    }
    for (const Json& n : objects->GetItems())
        if (SceneObject* o = BuilderAccess::Build(n, &scene, nullptr, st)) roots.push_back(o);
    st.ctx.resolveLocal = [&st](int64_t id) -> Object* {
        auto it = st.ids.find(id);
        return it == st.ids.end() ? nullptr : it->second;
    };
    // Waits until all roots are built, so that an object can refer to one that comes later in the
    // list.
    st.ctx.ResolveRefs();
    return roots;
}

SceneObject* SceneBuilder::BuildTree(const Json& object, Scene* scene, SceneObject* parent, const std::string& file) {
    BuildState st;
    st.ctx.file = file;
    // Only a template file can be read again to find positions for messages. When a live object is
    // copied, the name passed in is that object's and there is no file behind it.
    if (file.ends_with(".template.json")) {
        st.ctx.root = &object;
        st.ctx.rootKey = "object";
        st.ctx.sourceText = SourceOf(file);
    }
    SceneObject* o = BuilderAccess::Build(object, scene, parent, st);
    st.ctx.resolveLocal = [&st](int64_t id) -> Object* {
        auto it = st.ids.find(id);
        return it == st.ids.end() ? nullptr : it->second;
    };
    st.ctx.ResolveRefs();
    return o;
}

void SceneBuilder::Activate(const std::vector<SceneObject*>& roots) {
    World* w = World::Current();
    if (!w) return;
    // Weak references are taken for all roots up front: if activating one destroys another, Get
    // gives null for it and it is skipped.
    std::vector<Ref<SceneObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (SceneObject* o = r.Get()) w->ActivateSubtree(o);
}

// ---- writing ----------------------------------------------------------------

namespace {

struct WriteState {
    std::unordered_map<const Object*, int64_t> ids;
    int64_t next = 1;
};

// Numbers an object, then its components, then its children. An object with a transform, one more
// component and a child gets 1, 2 and 3, and the child starts at 4. It must cover everything to be
// written before WriteNode runs, because the id lookups there would insert 0 for a missing entry.
void AssignIds(const SceneObject& o, WriteState& ws) {
    ws.ids[&o] = ws.next++;
    for (const auto& c : o.Components()) ws.ids[c.get()] = ws.next++;
    for (const auto& ch : o.Children()) AssignIds(*ch, ws);
}

Json WriteComponent(const Component& c, WriteState& ws, SaveContext& sc) {
    Json j = Json::MakeObject();
    j.Set("type", c.Type().Name());
    j.Set("id", ws.ids[&c]);
    if (auto* b = dynamic_cast<const Behaviour*>(&c)) j.Set("enabled", b->IsEnabled());
    for (const FieldInfo* f : c.Type().AllFields()) {
        // A field needs both directions, or the written value could not be loaded again. "enabled"
        // is left out because the line above already writes it for behaviours.
        if (!f->save || !f->load || f->name == "enabled") continue;
        j.Set(FieldKey(f->name), f->save(&static_cast<const Object&>(c), sc));
    }
    return j;
}

// Leaves out the tag, layer and active flag when they have their default values, and empty
// component and child lists. The transform has its own key, so the component list starts at index
// 1.
Json WriteNode(const SceneObject& o, WriteState& ws, SaveContext& sc) {
    Json j = Json::MakeObject();
    j.Set("id", ws.ids[&o]);
    j.Set("name", o.GetName());
    if (o.GetTag() != "Untagged") j.Set("tag", o.GetTag());
    if (o.GetLayer() != 0) j.Set("layer", o.GetLayer());
    if (!o.ActiveSelf()) j.Set("active", false);
    j.Set("transform", WriteComponent(*o.GetTransform(), ws, sc));
    Json comps = Json::MakeArray();
    for (size_t i = 1; i < o.Components().size(); ++i) comps.Push(WriteComponent(*o.Components()[i], ws, sc));
    if (comps.Size()) j.Set("components", std::move(comps));
    if (o.ChildCount()) {
        Json kids = Json::MakeArray();
        for (const auto& ch : o.Children()) kids.Push(WriteNode(*ch, ws, sc));
        j.Set("children", std::move(kids));
    }
    return j;
}

} // namespace

// References inside the tree become ids and so will point into the copy. Those leading outside are
// written as slot and generation, which identify an object only while this process runs, so the
// result suits copying and not storage.
Json SceneWriter::WriteTree(const SceneObject& root) {
    WriteState ws;
    AssignIds(root, ws);
    SaveContext sc;
    sc.writeRef = [&ws](const Object* o) -> Json {
        if (!o) return Json();
        Json r = Json::MakeObject();
        auto it = ws.ids.find(o);
        if (it != ws.ids.end()) {
            r.Set("ref", it->second);
        } else {
            Json e = Json::MakeArray();
            e.Push(Json((int64_t)o->SlotIndex()));
            e.Push(Json((int64_t)o->SlotGeneration()));
            r.Set("ext", std::move(e));
        }
        return r;
    };
    return WriteNode(root, ws, sc);
}

Json SceneWriter::WriteScene(const Scene& scene) {
    WriteState ws;
    // One numbering runs across all roots, which lets objects under different roots refer to each
    // other.
    for (const auto& r : scene.Roots()) AssignIds(*r, ws);
    SaveContext sc;
    sc.writeRef = [&ws](const Object* o) -> Json {
        if (!o) return Json();
        auto it = ws.ids.find(o);
        if (it == ws.ids.end()) return Json();  // outside the scene: not saved
        Json r = Json::MakeObject();
        r.Set("ref", it->second);
        return r;
    };
    Json objects = Json::MakeArray();
    for (const auto& r : scene.Roots()) objects.Push(WriteNode(*r, ws, sc));
    Json doc = Json::MakeObject();
    doc.Set("objects", std::move(objects));
    return doc;
}

// ---- instantiate ------------------------------------------------------------

SceneObject* Instantiate(const SceneObject* original, SceneObject* parent, bool keepWorld) {
    World* w = World::Current();
    if (!w || !original) {
        Log::Error("Instantiate: the original is missing");
        return nullptr;
    }
    // Copying by way of JSON means that only component fields with both save and load functions
    // are carried over; other runtime state starts fresh.
    Json tree = SceneWriter::WriteTree(*original);
    Scene* scene = parent ? parent->GetScene() : w->ActiveScene();
    SceneObject* copy = SceneBuilder::BuildTree(tree, scene, parent, original->GetName());
    if (!copy) return nullptr;
    copy->SetName(original->GetName() + "(Clone)");
    // Under a parent, and without keepWorld, the copy keeps its written local placement relative
    // to the new parent. Otherwise it is moved to the original's world position and rotation;
    // scale is not adjusted. This happens before Activate, so code run on activation sees the
    // final place.
    if (keepWorld || !parent) {
        copy->GetTransform()->SetPosition(original->GetTransform()->Position());
        copy->GetTransform()->SetRotation(original->GetTransform()->Rotation());
    }
    SceneBuilder::Activate({copy});
    return copy;
}

// Unlike a copy of a live object, the result keeps the name and placement given in the template.
SceneObject* Instantiate(const Template& t, SceneObject* parent) {
    World* w = World::Current();
    if (!w) return nullptr;
    Scene* scene = parent ? parent->GetScene() : w->ActiveScene();
    SceneObject* o = SceneBuilder::BuildTree(t.Object(), scene, parent, TemplateFile(t));
    if (o) SceneBuilder::Activate({o});
    return o;
}

} // namespace eng
