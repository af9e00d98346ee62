#pragma once
// A line through its points, `startWidth` wide at the first point and
// `endWidth` at the last (world or local units), its colour going from
// startColor to endColor along its length. Points are world positions with
// useWorldSpace (the default), else local to the object. Corners are mitred
// (the mitre held to twice the width); loop closes the line. The material's
// "_MainTex" runs along the line (u 0..1 over its length, v 0..1 across).
// Fewer than two points draw nothing.

#include "engine/render/Renderer.h"

#include <vector>

namespace eng {

class LineRenderer : public Renderer {
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();

    int PositionCount() const { return (int)positions.size(); }
    // New points are at the origin; extra ones are dropped. Negative counts as 0.
    void SetPositionCount(int count);
    // Index outside 0..count-1: a warning, nothing changes (or the origin is returned).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
    const std::vector<Vector3>& GetPositions() const { return positions; }
    void SetWidth(float start, float end) { startWidth = start; endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start; endColor = end; }

    std::vector<Vector3> positions;

protected:
    bool UpdateGeometry() override;
    Matrix4x4 GeometryToWorld() const override;
};

} // namespace eng
