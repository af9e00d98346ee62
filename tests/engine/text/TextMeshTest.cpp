/*
 * Checks the geometry built from a text layout and how modifier functions may rework it. MeshOf
 * sends the settings and shared fonts through the generator, giving four vertices and six indices
 * per visible character. The tests read that geometry directly, then run ApplyModifiers and
 * compare with a copy taken beforehand.
 */
#include "engine/text/TextMesh.h"

#include "TextTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;
using namespace eng::test;

namespace {

TextMesh MeshOf(const std::string& text) {
    GlyphCache cache;
    return TextMesh::FromLayout(TextGenerator::Generate(Settings(text), SharedFonts(), cache));
}

} // namespace

TEST(TextMesh, TwoClockwiseTrianglesPerQuad) {
    const TextMesh mesh = MeshOf("ab c");
    // The space makes no quad, so four characters give 3 quads and 18 indices.
    ASSERT_EQ(mesh.QuadCount(), 3);
    ASSERT_EQ(mesh.indices.size(), 18u);
    const std::vector<uint32_t> first(mesh.indices.begin(), mesh.indices.begin() + 6);
    EXPECT_EQ(first, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(mesh.indices[17], 8u);
    for (size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[t]].position, b = mesh.vertices[mesh.indices[t + 1]].position,
                      c = mesh.vertices[mesh.indices[t + 2]].position;
        EXPECT_LT((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x), 0) << t;  // clockwise, y up
    }
    EXPECT_EQ(mesh.rect, Rect(0, 0, 1000, 1000));
}

TEST(TextMesh, ModifiersChangeTheMeshInOrder) {
    TextMesh mesh = MeshOf("ab");
    const TextMesh original = mesh;
    // A travelling wave: every corner of character k rises by sin(0.2 + 0.5 k) * 5.
    const TextMeshModifier wave = [](TextMesh& m) {
        for (size_t i = 0; i < m.vertices.size(); ++i) m.vertices[i].position.y += std::sin(0.2f + 0.5f * (i / 4)) * 5;
    };
    const TextMeshModifier fade = [](TextMesh& m) { m.MultiplyColor({1, 1, 1, 0.5f}); };
    // The null entry is skipped, and fade still runs after it.
    ApplyModifiers(mesh, {wave, nullptr, fade});
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        EXPECT_NEAR(mesh.vertices[i].position.y - original.vertices[i].position.y, std::sin(0.2f + 0.5f * (i / 4)) * 5,
                    1e-4f);
        // Half of a full alpha of 255 is 127.5, stored as 128.
        EXPECT_EQ(mesh.vertices[i].color.a, 128);
    }
    // The taller b is character k = 1, so the top rises by sin(0.7) * 5, about 3.2.
    EXPECT_NEAR(mesh.Bounds().yMax(), original.Bounds().yMax() + std::sin(0.7f) * 5, 1e-3f);

    // A modifier that drops a quad gets consistent indices back.
    ApplyModifiers(mesh, {[](TextMesh& m) { m.vertices.resize(4); }});
    // The modifier leaves the indices alone; ApplyModifiers cuts them to fit four vertices.
    EXPECT_EQ(mesh.indices.size(), 6u);
}
