/*
 * Builds the matrices that take world or canvas points to target pixels, and maps pixels back. The
 * camera versions share one scale for x and y, and the flip from y up to y down sits in the
 * matrices themselves.
 */
#include "engine/render/PixelSpace.h"

#include <cmath>

namespace eng::PixelSpace {

RectInt ViewportRect(const Rect& n, int width, int height) {
    // Edges are rounded, not sizes, so neighbours meet without a gap: a width of 101 split at 0.5
    // gives 0..51 and 51..101.
    const int x0 = (int)std::lround(n.x * width), x1 = (int)std::lround((n.x + n.width) * width);
    const int b0 = (int)std::lround(n.y * height), b1 = (int)std::lround((n.y + n.height) * height);
    return {x0, height - b1, std::max(0, x1 - x0), std::max(0, b1 - b0)};
}

Matrix4x4 OrthoWorldToPixels(const Matrix4x4& worldToCamera, float orthographicSize, const RectInt& viewport) {
    const float size = orthographicSize > 0.0f ? orthographicSize : 1.0f;
    // The viewport height spans 2 * size units: 1080 pixels at size 5 make 108 pixels per unit.
    const float scale = (float)viewport.height / (2.0f * size);
    Matrix4x4 toPixels(1.0f);
    toPixels[0][0] = scale;
    toPixels[1][1] = -scale;
    toPixels[3][0] = (float)viewport.x + viewport.width * 0.5f;
    toPixels[3][1] = (float)viewport.y + viewport.height * 0.5f;
    return toPixels * worldToCamera;
}

Matrix4x4 OrthoWorldToPixels(Vector2 cameraPosition, float orthographicSize, const RectInt& viewport) {
    Matrix4x4 view(1.0f);
    view[3][0] = -cameraPosition.x;
    view[3][1] = -cameraPosition.y;
    return OrthoWorldToPixels(view, orthographicSize, viewport);
}

Matrix4x4 BottomUpToPixels(int targetHeight) {
    Matrix4x4 m(1.0f);
    m[1][1] = -1.0f;
    m[3][1] = (float)targetHeight;
    return m;
}

Vector3 Apply(const Matrix4x4& m, Vector3 p) {
    Vector4 q = m * Vector4(p, 1.0f);
    return {q.x, q.y, q.z};
}

Vector3 Unapply(const Matrix4x4& m, Vector2 pixel, float z) {
    // Solve for the point whose image is (pixel, z'): invert the mapping and
    // take the world point at the asked depth along the view axis.
    const Matrix4x4 inv = glm::inverse(m);
    Vector4 a = inv * Vector4(pixel.x, pixel.y, 0.0f, 1.0f);
    Vector4 b = inv * Vector4(pixel.x, pixel.y, 1.0f, 1.0f);
    Vector3 pa(a), pb(b);
    const float dz = pb.z - pa.z;
    // A line that keeps its depth cannot be followed to z, so its x and y are used as they are.
    if (std::fabs(dz) < 1e-12f) return {pa.x, pa.y, z};
    return pa + (pb - pa) * ((z - pa.z) / dz);
}

} // namespace eng::PixelSpace
