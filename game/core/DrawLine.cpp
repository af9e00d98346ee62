/*
 * Draws segments with pooled line renderers, where an object's active flag is the only mark of
 * whether its line is free. Each draw takes one line, switches it on and overwrites its settings;
 * a reused line keeps its old material when none is set here. Drawing only adds segments, so a
 * redraw needs Clean first, or the old ones stay visible and the pool grows.
 */
#include "game/core/DrawLine.h"

#include "game/core/VeskTool.h"

#include "engine/reflect/Reg.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Transform.h"

using namespace eng;

void DrawLine::OnAwake() {
    BaseObject::OnAwake();
    if (Transform* p = parent.Get())
        for (size_t i = 0; i < p->ChildCount(); ++i)
            if (auto* line = p->GetChild(i)->GetObject()->GetComponent<LineRenderer>()) cacheLines.emplace_back(line);
}

LineRenderer* DrawLine::TakeLine() {
    // Destroyed lines read as null and are skipped; their entries stay in the pool.
    for (const Ref<LineRenderer>& r : cacheLines)
        if (LineRenderer* line = r.Get(); line && !line->GetObject()->ActiveSelf()) {
            // Switching it on marks the line as taken, so the next TakeLine passes over it.
            line->GetObject()->SetActive(true);
            return line;
        }
    SceneObject* under = parent ? parent->GetObject() : nullptr;
    SceneObject* copy = nullptr;
    // A live scene template wins over the asset.
    if (SceneObject* proto = lineInstance.Get()) copy = VeskTool::Instance(proto, under);
    else if (lineInstanceAsset) copy = VeskTool::Instance(*lineInstanceAsset, under);
    if (!copy) {
        Log::Warning("DrawLine: no line template on " + (GetObject() ? GetObject()->HierarchyPath() : std::string()), this);
        return nullptr;
    }
    copy->SetActive(true);  // a template kept switched off gives switched-off copies
    LineRenderer* line = copy->GetComponent<LineRenderer>();
    // A template without a renderer still works, since its copy is given one.
    if (!line) line = copy->AddComponent<LineRenderer>();
    cacheLines.emplace_back(line);
    return line;
}

void DrawLine::DrawLineBy(const DrawLineVO& vo) {
    LineRenderer* line = TakeLine();
    if (!line) return;
    line->useWorldSpace = useWorldSpace;
    line->SetSortingLayerName(sortLayerName.empty() ? "Default" : sortLayerName);
    line->sortingOrder = sortOrder;
    if (material) line->SetMaterial(material);
    line->SetWidth(thick, thick);
    line->SetColors(vo.color, vo.color);
    line->SetPositions({vo.from, vo.to});
}

void DrawLine::DrawByPoints(const std::vector<DrawLineVO>& segments) {
    for (const DrawLineVO& vo : segments) DrawLineBy(vo);
}

void DrawLine::Clean() {
    for (const Ref<LineRenderer>& r : cacheLines)
        if (LineRenderer* line = r.Get()) line->GetObject()->SetActive(false);
}

ENG_REGISTER(DrawLine) {
    eng::Reg<DrawLine, BaseObject>("DrawLine")
        .Field("lineInstance", &DrawLine::lineInstance)
        .Field("lineInstanceAsset", &DrawLine::lineInstanceAsset)
        .Field("parent", &DrawLine::parent)
        .Field("material", &DrawLine::material)
        .Field("useWorldSpace", &DrawLine::useWorldSpace)
        .Field("thick", &DrawLine::thick)
        .Field("sortLayerName", &DrawLine::sortLayerName)
        .Field("sortOrder", &DrawLine::sortOrder)
        .Method("Clean", &DrawLine::Clean);
}
