#pragma once
// CurveEffect: bends the line of a text on its object. On every rebuild of the
// text's mesh each vertex rises by m_Curve(u) * m_Strength, u being the
// vertex's place across the span (0 at the left edge, 1 at the right): the
// span of the text's own vertices (TextArea), or of the object's rectangle
// (FullRect; the text's own span when the object has no RectTransform). A
// text whose vertices all share one x is left flat. The default curve is the
// arch 2u(1 - u), so the middle rises by half the strength.
//
// Writing a new strength or curve rebuilds the text (an interface text marks
// its vertices dirty, a world text rebuilds at once); writing the value it
// already has does nothing. The curve-text tween drives `strength`.

#include "game/tween/TweenCurve.h"
#include "game/tween/TweenCurveText.h"

#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

class CurveEffect : public eng::Behaviour, public eng::IMeshModifier, public ICurveStrength {
public:
    enum class CurveMode { TextArea = 0, FullRect = 1 };

    CurveMode m_CurveMode = CurveMode::TextArea;
    TweenCurve m_Curve = DefaultCurve();
    float m_Strength = 1;

    const TweenCurve& curve() const { return m_Curve; }
    void SetCurve(TweenCurve value);
    float strength() const override { return m_Strength; }
    void SetStrength(float value) override;

    // Local space of the text; vertices keep their order and count.
    void ModifyMesh(eng::MeshData& mesh) override;

    // Keys (0, 0, in 0, out 2) and (1, 0, in -2, out 0).
    static TweenCurve DefaultCurve();

private:
    void MarkTextDirty();
};
