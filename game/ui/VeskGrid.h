#pragma once
// VeskGrid: lays its children out in cells, row by row (Horizontal), column by
// column (Vertical), or snaps each to its nearest cell (CellSnap); maxPerLine 0
// is one unbroken line. The laid-out block's `pivot` point sits at the grid's
// origin. With animateSmoothly items spring to their cells (strength 15, on
// unscaled time). The grid repositions once before its first frame (without
// springs) and then idles disabled: repositionNow or enabling it gives one more.

#include "game/core/VeskMath.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/Delegate.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class VeskGrid : public eng::Behaviour {
public:
    enum class Arrangement : int32_t { Horizontal = 0, Vertical = 1, CellSnap = 2 };
    enum class Sorting : int32_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    VeskPivot pivot = VeskPivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 1, cellHeight = 1;
    bool animateSmoothly = false;
    bool hideInactive = false;
    eng::Action onReposition;
    std::function<bool(eng::Transform*, eng::Transform*)> onCustomSort;  // true: a before b
    bool mReposition = false;
    bool mInitDone = false;

    void repositionNow(bool value);
    std::vector<eng::Transform*> GetChildList();
    eng::Transform* GetChild(int index);
    int GetIndex(eng::Transform* trans);
    void AddChild(eng::Transform* trans) { AddChild(trans, true); }
    void AddChild(eng::Transform* trans, bool sort);
    bool RemoveChild(eng::Transform* t);
    void Reposition();

    virtual void Init() { mInitDone = true; }
    virtual void Sort(std::vector<eng::Transform*>& /*list*/) {}
    virtual void ResetPosition(const std::vector<eng::Transform*>& list);

    void Start() override;
    void Update() override;
};
