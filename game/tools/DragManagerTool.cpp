/*
 * Sets up a drag manager over a tree of panels, either in the live scene or in a scene's JSON
 * text. CreateMainDragManager instantiates the manager template and bakes it against content.
 * BakeSceneText builds a temporary scene from the text, bakes that and writes the results back
 * into the parsed document. Both rely on Bake for the computed values, and FileMap ties the built
 * objects to their JSON nodes.
 */
#include "game/tools/DragManagerTool.h"

#include "game/level/DragManagerInfi.h"
#include "game/level/StreamerParent.h"
#include "game/level/WrapContentPropertyInfi.h"
#include "game/level/BaseEventReceiver.h"

#include "engine/core/Log.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/Reg.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"

#include <cmath>
#include <map>

// Sections: authoring; the offline bake (the built tree matched to the file, then
// the computed values written into the file).

// ---- authoring --------------------------------------------------------------------

void DragManagerTool::ReName(eng::Transform* parent) {
    if (!parent) return;
    for (size_t i = 0; i < parent->ChildCount(); ++i) {
        eng::SceneObject* root = parent->GetChild(i)->GetObject();
        // Numbers follow child order from 0, so the third panel becomes "[Streamer]Item (2)". A
        // panel without children is renamed itself and nothing more.
        root->SetName("[Streamer]Item (" + std::to_string(i) + ")");
        if (eng::SceneObject* first = root->GetChild(0)) first->SetName("Item");
    }
}

void DragManagerTool::Bake(eng::Transform* panels, WrapContentPropertyInfi& holder, DragManagerInfi& controller) {
    // The order of these steps matters: the holder has its content before it builds its item list,
    // and the controller has its holder before Init. BakeSceneText reads the resulting lists from
    // both straight after this call.
    ReName(panels);
    holder.SetContent(panels);
    holder.AddItemList();
    controller.wrapSceneProperty = &holder;
    controller.Init();
}

void DragManagerTool::CreateMainDragManager() {
    // Removes the manager of the last run first, so repeated calls do not pile up copies.
    if (eng::SceneObject* old = mainManager.Get()) eng::DestroyImmediate(old);
    auto t = eng::Resources::Load<eng::Template>(MainManagerPerfab);
    if (!t) {
        eng::Log::Warning("DragManagerTool: no template \"" + MainManagerPerfab + "\"", this);
        return;
    }
    eng::SceneObject* made = eng::Instantiate(*t, GetObject()->GetParent());
    mainManager = made;
    wrapContentProperty = made->GetComponentInChildren<WrapContentPropertyInfi>(true);
    dragManager = made->GetComponentInChildren<DragManagerInfi>(true);
    if (!wrapContentProperty || !dragManager) {
        eng::Log::Warning("DragManagerTool: the template holds no streamed holder and controller", this);
        // The new instance stays in the scene and in mainManager, so the next call replaces it.
        return;
    }
    Bake(content.Get(), *wrapContentProperty, *dragManager);
}

// ---- the offline bake -------------------------------------------------------------

namespace {

// Links built objects and components to the JSON nodes they came from, and hands out ids for
// references between nodes. The node pointers lead into the parsed document, which must outlive
// the map and must not move those nodes while they are in use.
struct FileMap {
    std::map<const eng::SceneObject*, eng::Json*> objects;
    std::map<const eng::Component*, eng::Json*> components;
    int64_t nextId = 1;

    // Raises nextId above every integer id in the subtree, on objects and components alike: ids 3,
    // 7 and 5 leave it at 8. All roots must be noted before the first Ref, or a new id could
    // repeat one already in the file.
    void Note(const eng::Json& node) {
        if (const eng::Json* id = node.Find("id"); id && id->IsInt()) nextId = std::max(nextId, id->AsInt() + 1);
        for (const eng::Json& c : node["components"].GetItems())
            if (const eng::Json* id = c.Find("id"); id && id->IsInt()) nextId = std::max(nextId, id->AsInt() + 1);
        for (const eng::Json& ch : node["children"].GetItems()) Note(ch);
    }

    // Pairs each built object with its node and each component with the node of the
    // same type and rank on that object.
    void Match(const eng::SceneObject* o, eng::Json& node) {
        objects[o] = &node;
        if (node.Has("components")) {
            std::map<std::string, int> seen;
            auto& comps = node.GetMembers();
            // The search through the members yields a pointer that can be written through later;
            // the Has test above ensures it is found.
            eng::Json* list = nullptr;
            for (auto& [k, v] : comps)
                if (k == "components") list = &v;
            for (eng::Json& c : list->GetItems()) {
                const std::string type = c["type"].AsString();
                // Rank counts earlier nodes of the same type on this object. The second node of a
                // type has rank 1, passes one built component of that type and pairs with the
                // next.
                int rank = seen[type]++;
                for (const auto& comp : o->Components()) {
                    if (comp->Type().name != type) continue;
                    if (rank-- == 0) {
                        components[comp.get()] = &c;
                        break;
                    }
                }
            }
        }
        if (!node.Has("children")) return;
        eng::Json* kids = nullptr;
        for (auto& [k, v] : node.GetMembers())
            if (k == "children") kids = &v;
        // Children pair by index up to the shorter of the two lists, so the built order must be
        // that of the file.
        for (size_t i = 0; i < kids->Size() && i < o->ChildCount(); ++i) Match(o->GetChild(i), kids->GetItems()[i]);
    }

    eng::Json Ref(eng::Json* node) {
        if (!node) return eng::Json();
        if (const eng::Json* id = node->Find("id"); id && id->IsInt()) return Obj(id->AsInt());
        // A node without an integer id gets the next free one, stored in the node itself, so later
        // references to it reuse the same number.
        const int64_t id = nextId++;
        node->Set("id", id);
        return Obj(id);
    }
    static eng::Json Obj(int64_t id) {
        eng::Json j = eng::Json::MakeObject();
        j.Set("ref", id);
        return j;
    }
};

// Five decimals, worked out in double: 0.1f, which is really 0.10000000149, is written as 0.1, and
// 1.234567 as 1.23457.
double Round(float v) { return std::round((double)v * 1e5) / 1e5; }

eng::Json Floats(const std::vector<float>& list) {
    eng::Json a = eng::Json::MakeArray();
    for (float v : list) a.Push(Round(v));
    return a;
}

eng::Json Vec(eng::Vector3 v) {
    eng::Json a = eng::Json::MakeArray();
    a.Push(Round(v.x));
    a.Push(Round(v.y));
    a.Push(Round(v.z));
    return a;
}

// Writes names, positions and panel indices of the subtree into its nodes.
void WritePanel(FileMap& map, const eng::SceneObject* o) {
    // The lookup gives null for an object that has no node; nothing is written for it, but its
    // children are still visited.
    if (eng::Json* node = map.objects[o]) {
        node->Set("name", o->GetName());
        // The transform is copied, changed and set back, so its keys other than position survive.
        eng::Json t = node->Has("transform") ? (*node)["transform"] : eng::Json::MakeObject();
        t.Set("position", Vec(o->GetTransform()->LocalPosition()));
        node->Set("transform", t);
    }
    for (StreamerParent* sp : o->GetComponents<StreamerParent>())
        if (eng::Json* c = map.components[sp]) c->Set("$id", sp->id);
    for (size_t i = 0; i < o->ChildCount(); ++i) WritePanel(map, o->GetChild(i));
}

} // namespace

// Returns the document with the baked values filled in. The work runs in fixed stages: build the
// scene, pair it with the nodes, bake, then copy the results over. Pairing goes by object address,
// so the renaming done in Bake does not break it.
eng::Result<std::string> DragManagerTool::BakeSceneText(const std::string& text, const std::string& file) {
    using R = eng::Result<std::string>;
    eng::Result<eng::Json> parsed = eng::Json::Parse(text);
    if (!parsed) return R::Fail(file + ": " + parsed.Error());
    eng::Json doc = *parsed;
    eng::World* world = eng::World::Current();
    if (!world) return R::Fail("the bake needs a world");
    eng::Scene* scene = world->CreateScene("Bake");
    std::vector<eng::SceneObject*> roots = eng::SceneBuilder::BuildScene(doc, *scene, file);
    eng::SceneBuilder::Activate(roots);

    FileMap map;
    eng::Json* objects = nullptr;
    for (auto& [k, v] : doc.GetMembers())
        if (k == "objects") objects = &v;
    if (!objects) return R::Fail(file + ": no \"objects\"");
    for (const eng::Json& n : objects->GetItems()) map.Note(n);
    for (size_t i = 0; i < roots.size() && i < objects->Size(); ++i) map.Match(roots[i], objects->GetItems()[i]);

    DragManagerInfi* controller = nullptr;
    // The bake counts on one controller per file; with several, the last in the map's address
    // order is taken.
    for (auto& [o, node] : map.objects)
        if (DragManagerInfi* c = o->GetComponent<DragManagerInfi>()) controller = c;
    if (!controller) return R::Fail(file + ": no DragManagerInfi");
    WrapContentPropertyInfi* holder = controller->wrapSceneProperty.Get();
    if (!holder) return R::Fail(file + ": the DragManagerInfi has no wrapSceneProperty");
    // A holder with no content set uses its own children as the panels.
    eng::Transform* panels = holder->Content() ? holder->Content() : holder->GetObject()->GetTransform();
    Bake(panels, *holder, *controller);

    for (size_t i = 0; i < panels->ChildCount(); ++i) WritePanel(map, panels->GetChild(i)->GetObject());

    eng::Json* h = map.components[holder];
    eng::Json* c = map.components[controller];
    if (!h || !c) return R::Fail(file + ": holder or controller not found in the file");
    eng::Json items = eng::Json::MakeArray();
    // An entry without an object or node still pushes a value, so itemList stays level with the
    // holder's list.
    for (auto& panel : holder->itemList) items.Push(map.Ref(map.objects[panel.Get()]));
    eng::Json positions = eng::Json::MakeArray();
    for (const eng::Vector3& p : holder->itemPosList) positions.Push(Vec(p));
    h->Set("content", map.Ref(map.objects[panels->GetObject()]));
    h->Set("itemList", items);
    h->Set("itemPosList", positions);
    h->Set("itemSpriteDifferList", Floats(holder->itemSpriteDifferList));
    h->Set("dragMaxPosList", Floats(holder->dragMaxPosList));
    h->Set("itemHaltfHightList", Floats(holder->itemHaltfHightList));
    h->Set("itemBorderTopPosYList", Floats(holder->itemBorderTopPosYList));
    c->Set("itemTopYList", Floats(controller->itemTopYList));
    eng::Json events = eng::Json::MakeArray();
    for (const ItemEvent& e : controller->eventReceivers) {
        eng::Json list = eng::Json::MakeArray();
        // Empty receivers are left out, but each event still adds its entry below, so the position
        // in eventReceivers is kept.
        for (const auto& r : e.receiverList)
            if (r) list.Push(map.Ref(map.components[r.Get()]));
        eng::Json entry = eng::Json::MakeObject();
        entry.Set("receiverList", list);
        events.Push(entry);
    }
    c->Set("eventReceivers", events);

    // The document owns its data apart from the scene, so it can be written out after the built
    // objects are gone.
    world->UnloadScene(scene);
    return R::Ok(doc.Dump(1));
}

ENG_REGISTER(DragManagerTool) {
    eng::Reg<DragManagerTool, BaseObject>("DragManagerTool")
        .Field("content", &DragManagerTool::content)
        .Field("MainManagerPerfab", &DragManagerTool::MainManagerPerfab)
        .Field("mainManager", &DragManagerTool::mainManager)
        .Field("wrapContentProperty", &DragManagerTool::wrapContentProperty)
        .Field("dragManager", &DragManagerTool::dragManager)
        .Method("CreateMainDragManager", &DragManagerTool::CreateMainDragManager);
}
