/*
 * Draws a skeleton as a canvas graphic whose single picture must serve all its atlas pages.
 * OnPopulateMesh takes the built mesh, scales it to canvas units, multiplies in the graphic's tint
 * and, with several pages, moves the texture coordinates to where each page lies in the picture.
 * RefreshPicture makes that picture and the matching `places` table together; the texture getters
 * and the mesh step call it first, so both work from the same layout.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/skeleton/SkeletonPlayerFields.h"
#include "engine/skeleton/SkeletonSystem.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

// Adding 127 rounds to the nearest value instead of down: 255 * 255 gives 255, and 200 * 128 gives
// 25727 / 255 = 100.
uint8_t Mul8(uint8_t a, uint8_t b) { return (uint8_t)((a * b + 127) / 255); }

} // namespace

void SkeletonGraphic::Awake() {
    Graphic::Awake();
    if (skeletonData) Initialize(false);
}

void SkeletonGraphic::OnEnable() {
    Graphic::OnEnable();
    if (SkeletonSystem* s = SkeletonSystem::Current()) s->Add(this);
}

void SkeletonGraphic::OnDisable() {
    Graphic::OnDisable();
    if (SkeletonSystem* s = SkeletonSystem::Current()) s->Remove(this);
}

void SkeletonGraphic::UpdateMesh() {
    SetVerticesDirty();
    UpdateGeometry();
}

void SkeletonGraphic::RefreshPicture() const {
    const std::vector<TexturePtr>& pages = PageTextures();
    // The picture is kept while the list holds the same texture pointers. If pages exist but no
    // picture came out last time, it is tried again.
    if (pages == pictureFrom && (picture || pages.empty())) return;
    pictureFrom = pages;
    picture = nullptr;
    places.assign(pages.size(), PagePlace{});
    if (pages.size() == 1) {
        // One page is drawn as it is, and its place keeps scale 1 and offset 0.
        picture = pages[0];
        return;
    }
    if (pages.empty() || !skeletonData) return;
    // Several pages: stack them, top to bottom, into one picture.
    const std::vector<AtlasPage>& described = skeletonData->atlas.Pages();
    auto sizeOf = [&](size_t i) {
        if (pages[i]) return Vector2Int(pages[i]->Width(), pages[i]->Height());
        return i < described.size() ? Vector2Int(described[i].width, described[i].height) : Vector2Int(1, 1);
    };
    int width = 0, height = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        width = std::max(width, sizeOf(i).x);
        height += sizeOf(i).y;
    }
    if (width <= 0 || height <= 0) return;
    Bitmap stacked(width, height, Color32{255, 255, 255, 255});
    int top = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        const Vector2Int s = sizeOf(i);
        // A page without a texture keeps its area white at its described size, so the pages below
        // it do not shift.
        if (pages[i])
            for (int y = 0; y < s.y; ++y)
                std::memcpy(stacked.Row(top + y), pages[i]->image.Row(y), sizeof(Color32) * (size_t)s.x);
        // u' = u * w / W; v' = 1 - (top + (1 - v) * h) / H
        places[i].scale = {(float)s.x / width, (float)s.y / height};
        // Rows count down from the top while v counts up. For two pages 64 high, the first gets
        // scale 0.5 and offset 0.5, the second scale 0.5 and offset 0.
        places[i].offset = {0.0f, 1.0f - (float)(top + s.y) / height};
        top += s.y;
    }
    const FilterMode filter = pages[0] ? pages[0]->filter : FilterMode::Bilinear;
    picture = std::make_shared<const Texture>(std::move(stacked), filter, WrapMode::Clamp);
}

TextureView SkeletonGraphic::MainTexture() const {
    RefreshPicture();
    return picture ? picture->View() : TextureView{};
}

TexturePtr SkeletonGraphic::MainTexturePtr() const {
    RefreshPicture();
    return picture;
}

void SkeletonGraphic::OnPopulateMesh(MeshData& out) {
    const SkeletonMesh& built = BuildMesh();
    if (built.mesh.Empty()) return;
    RefreshPicture();
    const Canvas* canvas = GetCanvas();
    const float reference = canvas && canvas->referencePixelsPerUnit > 0 ? canvas->referencePixelsPerUnit : 100.0f;
    // A reference of 100 with pixelsPerUnit 50 doubles the size; a pixelsPerUnit of 0 or less
    // leaves skeleton units as they are.
    const float k = pixelsPerUnit > 0 ? reference / pixelsPerUnit : 1.0f;
    const Color32 tint = VertexColor();
    out.vertices = built.mesh.vertices;
    out.indices = built.mesh.indices;
    for (Vertex& v : out.vertices) {
        v.position *= k;
        v.color = {Mul8(v.color.r, tint.r), Mul8(v.color.g, tint.g), Mul8(v.color.b, tint.b), Mul8(v.color.a, tint.a)};
    }
    if (places.size() < 2) return;
    for (const SkeletonBatch& b : built.batches) {
        if (b.page < 0 || b.page >= (int)places.size()) continue;
        const PagePlace& p = places[b.page];
        // quads in order: four vertices for every six indices
        const size_t first = b.firstIndex / 6 * 4, last = std::min(out.vertices.size(), (size_t)(b.firstIndex + b.indexCount) / 6 * 4);
        // A batch with firstIndex 6 and indexCount 12 covers vertices 4 to 11. Each vertex may be
        // remapped only once, as the change is made in place.
        for (size_t i = first; i < last; ++i) out.vertices[i].uv = out.vertices[i].uv * p.scale + p.offset;
    }
}

} // namespace eng

ENG_REGISTER(SkeletonGraphic) {
    using eng::SkeletonGraphic;
    eng::Reg<SkeletonGraphic, eng::Graphic> reg("SkeletonGraphic");
    // "color" is the graphic's own tint.
    eng::RegisterSkeletonPlayer(reg, "skeletonColor").Method("UpdateMesh", &SkeletonGraphic::UpdateMesh);
}
