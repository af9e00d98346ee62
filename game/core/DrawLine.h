#pragma once
// DrawLine: draws coloured straight segments with a reusable pool of line
// renderers under `parent`. A segment takes the first pooled line that is
// switched off, or a new copy of lineInstance; Clean switches every pooled line
// off again, keeping the pool. Lines already under `parent` when the component
// is created join the pool.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class LineRenderer;
}

// One segment: world points with useWorldSpace, else local to the line's object.
struct DrawLineVO {
    eng::Vector3 from{0};
    eng::Vector3 to{0};
    eng::Color color = eng::Color::White();
};

class DrawLine : public BaseObject {
public:
    eng::Ref<eng::SceneObject> lineInstance;                  // copied for each new line
    std::shared_ptr<const eng::Template> lineInstanceAsset;  // copied when lineInstance is empty
    eng::Ref<eng::Transform> parent;                         // where the lines live (missing: the scene root)
    eng::MaterialPtr material;                               // given to each line when set
    bool useWorldSpace = false;
    float thick = 0.1f;          // width at both ends
    std::string sortLayerName;   // SortingLayerAttribute; empty: "Default"
    int sortOrder = 0;

    // Draws one segment; nothing (with a warning) when no line can be had.
    void DrawLineBy(const DrawLineVO& vo);
    void DrawByPoints(const std::vector<DrawLineVO>& segments);
    // Switches every pooled line off.
    void Clean();
    // The pool, in the order the lines joined it.
    const std::vector<eng::Ref<eng::LineRenderer>>& CachedLines() const { return cacheLines; }

    void OnAwake() override;

private:
    eng::LineRenderer* TakeLine();

    std::vector<eng::Ref<eng::LineRenderer>> cacheLines;
};
