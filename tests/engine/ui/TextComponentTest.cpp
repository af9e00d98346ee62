/*
 * Checks the text components for canvas and world use: the layout and mesh they build, the mesh
 * modifiers, preferred sizes, link lookup and loading from JSON. Tests assign public fields and
 * then call a getter, which has to notice the change and bring the layout or mesh up to date
 * itself; only the last test steps the world. Vertex counts are four per visible character, so the
 * expected sizes can be worked out from the text.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextGenerator.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/TextServices.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include "UiTestSupport.h"

using namespace eng;

namespace {

class TextComponents : public uitest::UiTest {
protected:
    // Works for any component with text and fontSize fields, so the plain and the rich label share
    // one setup.
    template <class T>
    T* CanvasLabel(const std::string& text, Rect r) {
        SceneObject* o = Element("Label", r);
        T* t = o->AddComponent<T>();
        t->text = text;
        t->fontSize = 20;
        return t;
    }
};

// Shifts every vertex up by 5 units.
class Lift : public Behaviour, public IMeshModifier {
public:
    // Runs on the finished mesh. The layout keeps its own unshifted corners, which is why the
    // tests can compare the two.
    void ModifyMesh(MeshData& mesh) override {
        for (Vertex& v : mesh.vertices) v.position.y += 5;
    }
};

Vector2 Centre(const Rect& r) { return r.center(); }

} // namespace

TEST_F(TextComponents, MeshHasOneQuadPerVisibleCharacterInCornerOrder) {
    auto* label = CanvasLabel<CanvasText>("ab c\n<b>d</b>", {0, 0, 200, 60});
    const TextLayout& layout = label->GetLayout();
    EXPECT_EQ(label->VisibleCharacterCount(), 4);  // the space, the line break and the tags draw nothing
    EXPECT_EQ(label->LineCount(), 2);
    const MeshData& mesh = label->GetMesh();
    // Four visible characters give 4 * 4 = 16 vertices and, at two triangles each, 4 * 6 = 24
    // indices.
    ASSERT_EQ(mesh.vertices.size(), 16u);
    ASSERT_EQ(mesh.indices.size(), 24u);
    int quad = 0;
    for (const TextCharacter& c : layout.characters) {
        if (!c.visible) continue;
        // Quads are numbered over visible characters only, so a character's place in the text
        // can't be used to find its vertices. The assert stops the test before a wrong number is
        // used as an index.
        ASSERT_EQ(c.quad, quad);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(mesh.vertices[(size_t)(4 * quad + k)].position, c.vertices[(size_t)k]);
        const Vector2* v = c.vertices.data();
        EXPECT_LT(v[0].y, v[1].y);  // bottom-left below top-left
        EXPECT_LT(v[1].x, v[2].x);  // top-left left of top-right
        EXPECT_GT(v[2].y, v[3].y);  // top-right above bottom-right
        quad++;
    }
    // Lines count from 0, so d on the second line has 1.
    EXPECT_EQ(layout.characters.back().line, 1);
    // the colour is the graphic's
    label->color = Color(1, 0, 0, 0.5f);
    // Half alpha becomes 0.5 * 255 = 127.5, rounded up to 128.
    EXPECT_EQ(label->GetMesh().vertices[0].color, (Color32{255, 0, 0, 128}));
}

TEST_F(TextComponents, RebuildsWhenTextRectOrAtlasChanges) {
    auto* label = CanvasLabel<CanvasRichText>("one", {0, 0, 200, 60});
    EXPECT_EQ(label->GetMesh().vertices.size(), 12u);
    label->text = "three";
    EXPECT_EQ(label->GetMesh().vertices.size(), 20u);
    float x0 = label->GetMesh().vertices[0].position.x;
    label->alignment = TextAlignment::UpperRight;
    EXPECT_GT(label->GetMesh().vertices[0].position.x, x0);
    label->margin = {0, 0, 50, 0};  // right margin pulls the right-aligned text in
    float right = label->GetMesh().vertices.back().position.x;
    EXPECT_LT(right, 151);
    // The version is copied as a number, because the layout behind the reference is rebuilt below.
    uint32_t before = label->GetLayout().atlasVersion;
    // Clearing the cache leaves the layout's glyphs pointing into an old atlas. Nothing on the
    // label has changed, so the version number is what tells it to rebuild.
    TextServices::Glyphs().Clear();
    EXPECT_NE(TextServices::Glyphs().Version(), before);
    EXPECT_EQ(label->GetLayout().atlasVersion, TextServices::Glyphs().Version());
    EXPECT_EQ(label->GetMesh().vertices.size(), 20u);
}

TEST_F(TextComponents, MeshModifiersRunOnEachRebuildAndEditsLastUntilIt) {
    auto* label = CanvasLabel<CanvasRichText>("hi", {0, 0, 200, 60});
    // Taken before Lift is added, so this is the unshifted height.
    float y = label->GetLayout().characters[0].vertices[0].y;
    label->GetObject()->AddComponent<Lift>();
    EXPECT_FLOAT_EQ(label->GetMesh().vertices[0].position.y, y + 5);
    // The id is the handle for taking this callback out again. It works alongside Lift, which
    // needs no registration beyond being a component on the object.
    int id = label->AddMeshModifier([](MeshData& m) { m.vertices[0].position.x = -100; });
    EXPECT_FLOAT_EQ(label->GetMesh().vertices[0].position.x, -100);
    label->RemoveMeshModifier(id);
    // Removing a modifier has to cause a rebuild too, or the old edit would still be in the mesh.
    EXPECT_NE(label->GetMesh().vertices[0].position.x, -100);

    // a per-frame vertex effect accumulates until the text rebuilds
    for (int i = 0; i < 3; ++i) label->GetMutableMesh().vertices[1].position.y += 1;
    // Hands over the edited vertices without building them again, so the three steps of 1 are
    // still there afterwards.
    label->UpdateVertexData();
    float edited = label->GetMesh().vertices[1].position.y;
    EXPECT_FLOAT_EQ(edited, label->GetLayout().characters[0].vertices[1].y + 5 + 3);
    label->text = "hi!";
    // New text throws away the 3 units of edits, while Lift runs again and adds its 5.
    EXPECT_FLOAT_EQ(label->GetMesh().vertices[1].position.y, label->GetLayout().characters[0].vertices[1].y + 5);
}

TEST_F(TextComponents, PreferredSizeIgnoresTheRectWidthButHeightWraps) {
    auto* wide = CanvasLabel<CanvasText>("hello world", {0, 0, 400, 60});
    auto* narrow = CanvasLabel<CanvasText>("hello world", {0, 0, 70, 60});
    // The preferred width is that of the unwrapped text, so rects of 400 and 70 give the same
    // answer.
    EXPECT_FLOAT_EQ(wide->PreferredWidth(), narrow->PreferredWidth());
    // Makes sure the narrow label really has to wrap. Otherwise the height check below would prove
    // nothing.
    EXPECT_GT(wide->PreferredWidth(), 70);
    float oneLine = wide->PreferredHeight();
    // Two lines against one. The slack of 0.3 line is there because the second line need not add
    // exactly the height of the first.
    EXPECT_NEAR(narrow->PreferredHeight(), 2 * oneLine, oneLine * 0.3f);
    // Measures a string other than the label's own. The label keeps its text: its preferred width
    // is used again below.
    Vector2 other = wide->GetPreferredValues("hello world hello world", 0);
    EXPECT_GT(other.x, 1.8f * wide->PreferredWidth());
    narrow->SetNativeSize();
    EXPECT_FLOAT_EQ(narrow->GetRectTransform()->GetRect().width, wide->PreferredWidth());
}

TEST_F(TextComponents, AutoSizeFitsBetweenMinAndMax) {
    auto* label = CanvasLabel<CanvasText>("A fairly long line of text", {0, 0, 120, 30});
    label->autoSize = true;
    label->minSize = 6;
    label->maxSize = 40;
    // The size of 20 set by the helper gives way to one from the range. A result below 40 shows
    // that the text was really shrunk to fit.
    float fit = label->FontSizeUsed();
    EXPECT_GE(fit, 6);
    EXPECT_LT(fit, 40);
    // The rect is 30 high; the half unit allows for rounding.
    EXPECT_LE(label->TextBounds().height, 30.5f);
}

TEST_F(TextComponents, LinkUnderAScreenPoint) {
    auto* label = CanvasLabel<CanvasRichText>("go <link=id_02>here</link> now", {10, 20, 300, 40});
    const TextLayout& layout = label->GetLayout();
    ASSERT_EQ(layout.links.size(), 1u);
    // overlay canvas: world units are screen pixels
    Vector2 onLink = Vector2(label->GetTransform()->TransformPoint(Vector3(Centre(layout.links[0].rects[0]), 0)));
    EXPECT_EQ(label->FindIntersectingLink(onLink, nullptr), 0);
    EXPECT_EQ(label->FindLinkId(onLink, nullptr), "id_02");
    const TextCharacter& g = layout.characters[0];
    Vector2 onGo = Vector2(label->GetTransform()->TransformPoint(Vector3(g.cell.center(), 0)));
    // A point on text outside the link gives -1, while the character lookup still finds the g at
    // index 0.
    EXPECT_EQ(label->FindIntersectingLink(onGo, nullptr), -1);
    EXPECT_EQ(label->FindLinkId(onGo, nullptr), "");
    EXPECT_EQ(label->FindIntersectingCharacter(onGo, nullptr), 0);
    // An index past the only link has to be answered without reading beyond the list.
    EXPECT_EQ(label->GetLinkId(7), "");
}

TEST_F(TextComponents, WorldTextMeshSitsOnItsAnchor) {
    SceneObject* o = SceneObject::Create("Sign");
    auto* t = o->AddComponent<WorldTextMesh>();
    t->text = "Hi\nthere";
    t->fontSize = 10;  // one world unit
    struct Case {
        TextAlignment anchor;
        Vector2 corner;  // which corner of the text bounds lands on the origin (0..1)
    };
    // The anchor names the part of the text that sits on the origin. With UpperLeft the text hangs
    // to the right and below: the left edge and the top edge are both at 0.
    const Case cases[] = {{TextAlignment::UpperLeft, {0, 1}}, {TextAlignment::MiddleCenter, {0.5f, 0.5f}},
                          {TextAlignment::LowerRight, {1, 0}}};
    for (const Case& c : cases) {
        t->anchor = c.anchor;
        Rect b = t->TextBounds();
        EXPECT_NEAR(b.x + b.width * c.corner.x, 0, 0.05f) << (int)c.anchor;
        EXPECT_NEAR(b.y + b.height * c.corner.y, 0, 0.05f) << (int)c.anchor;
        EXPECT_GT(b.height, 1.5f);  // two lines of about a unit and a bit
        EXPECT_LT(b.height, 3.0f);
    }
    t->characterSize = 2;
    // Doubling characterSize scales the whole layout, so a height above 1.5 becomes one above 3.
    EXPECT_GT(t->TextBounds().height, 3.0f);
    // Seven visible characters times four; the line break has no quad.
    EXPECT_EQ(t->GetMesh().vertices.size(), 28u);  // Hi + there
}

TEST_F(TextComponents, WorldRichTextLinksAndMargins) {
    SceneObject* o = SceneObject::Create("Note");
    // Away from the origin, so a lookup that forgot the object's transform would miss the link.
    o->GetTransform()->SetPosition({100, 50, 0});
    auto* t = o->AddComponent<WorldRichText>();
    t->text = "<link=id_01>tap</link> me";
    t->fontSize = 20;  // two units
    t->size = {20, 5};
    const TextLayout& layout = t->GetLayout();
    ASSERT_EQ(layout.links.size(), 1u);
    // seen through no camera, world units are screen pixels
    Vector2 p = Vector2(o->GetTransform()->TransformPoint(Vector3(layout.links[0].rects[0].center(), 0)));
    EXPECT_EQ(t->FindLinkId(p, nullptr), "id_01");
    // Three units up is well beyond half of a two-unit line, so the point is off the text.
    EXPECT_EQ(t->FindIntersectingLink(p + Vector2(0, 3), nullptr), -1);
    float left = t->TextBounds().x;
    // The 20-unit area is centred on the object, so left-aligned text starts at -10. A left margin
    // of 2 then moves it to -8.
    EXPECT_NEAR(left, -10, 0.2f);
    t->SetMargin({2, 0, 0, 0});
    EXPECT_NEAR(t->TextBounds().x, -8, 0.2f);
}

TEST_F(TextComponents, LoadFromSceneJsonWithEnumsByName) {
    LoadScene(R"({"objects": [{"name": "UI", "transform": {"type": "RectTransform"},
      "components": [{"type": "Canvas"}],
      "children": [{"name": "Title", "transform": {"type": "RectTransform", "sizeDelta": [300, 80]},
        "components": [{"type": "CanvasText", "text": "Menu", "fontSize": 32, "fontStyle": "Bold",
                        "alignment": "MiddleCenter", "horizontalOverflow": "Overflow", "color": "#FFCC00"}]},
        {"name": "Tip", "components": [{"type": "WorldRichText", "text": "x", "margin": [1, 0, 1, 0]}]}]}]})");
    auto* title = SceneObject::Find("UI/Title")->GetComponent<CanvasText>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->fontStyle, FontStyle::Bold);
    EXPECT_EQ(title->alignment, TextAlignment::MiddleCenter);
    EXPECT_EQ(title->VisibleCharacterCount(), 4);
    // The style from the component reaches the characters although the text has no bold tag.
    EXPECT_TRUE(title->GetLayout().characters[0].bold);
    Rect b = title->TextBounds();
    EXPECT_NEAR(b.center().x, 0, 1.0f);  // centred in the rect around its pivot
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

TEST_F(TextComponents, AColourChangeRecoloursWithoutALayout) {
    SceneObject* o = SceneObject::Create("Word");
    auto* t = o->AddComponent<WorldRichText>();
    t->SetText("a<color=#00FF0080>b</color>");
    // Copied by value, since the mesh is recoloured below. Vertex 4 is the first corner of b, the
    // second quad.
    const Vector2 corner = t->GetMesh().vertices[4].position;
    t->color = Color(1, 0, 0, 0.5f);
    const MeshData& mesh = t->GetMesh();
    EXPECT_EQ(mesh.vertices[0].color, (Color32{255, 0, 0, 128})) << "plain text takes the text colour";
    // The tag's alpha of 0x80 is 128, and half of that is 64.
    EXPECT_EQ(mesh.vertices[4].color, (Color32{0, 255, 0, 64})) << "a tag keeps its colour, its alpha times the text's";
    // The corner is where it was, so the colour change did not move the text.
    EXPECT_EQ(mesh.vertices[4].position, corner);
    // the same as a fresh layout under that colour
    SceneObject* fresh = SceneObject::Create("Fresh");
    auto* f = fresh->AddComponent<WorldRichText>();
    f->color = t->color;
    f->SetText(t->GetText());
    // Recolouring in place must match what a layout from scratch gives, vertex by vertex.
    for (size_t i = 0; i < mesh.vertices.size(); ++i) EXPECT_EQ(f->GetMesh().vertices[i].color, mesh.vertices[i].color) << i;
}

TEST_F(TextComponents, AWorldTextDisabledAndEnabledAgainIsDrawnOnce) {
    SceneObject* o = SceneObject::Create("Word");
    auto* t = o->AddComponent<WorldTextMesh>();
    t->SetText("x");
    // Each round takes the text off the list of drawn texts and puts it back. A leftover entry
    // would have it built more than once in a step.
    for (int i = 0; i < 3; ++i) {
        t->SetEnabled(false);
        t->SetEnabled(true);
    }
    int pushes = 0;
    // Modifiers run once per rebuild, so this callback serves as a counter.
    t->AddMeshModifier([&](MeshData&) { ++pushes; });
    world->Step();
    EXPECT_EQ(pushes, 1) << "one rebuild for the one listed text";
    EXPECT_FALSE(t->GetRenderer()->Mesh().vertices.empty());
    t->SetEnabled(false);
    // The renderer keeps its own mesh, which is checked after a step has had the chance to empty
    // it.
    world->Step();
    EXPECT_TRUE(t->GetRenderer()->Mesh().vertices.empty()) << "a disabled text draws nothing";
}
