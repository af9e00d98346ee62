// Became-visible and became-invisible notices on a renderer's behaviours.

#include "engine/reflect/Reg.h"
#include "engine/render/RenderCallbacks.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;

namespace {

class Watcher : public Behaviour, public IVisibilityHandler {
public:
    std::vector<std::string> notes;
    bool destroyOnVisible = false;
    void OnBecameVisible() override {
        // Records the flag as the handler sees it, and must come before the destroying below,
        // after which there is no renderer to ask.
        notes.push_back(std::string("visible ") + (GetComponent<SpriteRenderer>()->IsVisible() ? "1" : "0"));
        // Removes the renderer only. The watcher stays on the object, so its notes can still be
        // read.
        if (destroyOnVisible) DestroyImmediate(GetObject()->GetComponent<SpriteRenderer>());
    }
    void OnBecameInvisible() override { notes.push_back("invisible"); }
};

class VisibilityTest : public rtest::RenderSceneTest {
protected:
    // The watcher goes on the same object as its sprite, which is 1 x 1 unit.
    std::pair<SpriteRenderer*, Watcher*> Watched(Vector3 at) {
        SpriteRenderer* s = MakeSprite(Solid(2, 2, rtest::kRed), at, 2.0f);
        return {s, s->GetObject()->AddComponent<Watcher>()};
    }
};

TEST_F(VisibilityTest, NoticesComeWhenTheBoundsEnterAndLeaveEveryView) {
    Camera* cam = MakeCamera(1);
    // The camera sees x -1 to 1 and the sprite covers 4.5 to 5.5.
    auto [sprite, watcher] = Watched({5, 0, 0});
    Step();
    EXPECT_TRUE(watcher->notes.empty()) << "never seen: no notice";
    EXPECT_FALSE(sprite->IsVisible());

    sprite->GetTransform()->SetPosition({1.4f, 0, 0});  // its left edge (0.9) inside the view
    Step();
    EXPECT_EQ(watcher->notes, (std::vector<std::string>{"visible 1"})) << "IsVisible is already true inside";
    Step(3);
    EXPECT_EQ(watcher->notes.size(), 1u) << "once per change";

    // a second camera seeing it keeps it visible while the first loses it
    Camera* other = MakeCamera(1, {2, 0, -10});  // sees x 1..3
    cam->GetTransform()->SetPosition({-5, 0, -10});
    // The first camera now sees x -6 to -4, but the sprite's 0.9 to 1.9 still overlaps the second
    // one's view, so no notice is due.
    Step();
    EXPECT_EQ(watcher->notes.size(), 1u);
    // Leaves no enabled camera that sees the sprite.
    other->SetEnabled(false);
    Step();
    EXPECT_EQ(watcher->notes.back(), "invisible");
    EXPECT_FALSE(sprite->IsVisible());
}

TEST_F(VisibilityTest, DisablingTheRendererOrItsObjectMakesItInvisible) {
    MakeCamera(1);
    auto [sprite, watcher] = Watched({0, 0, 0});
    Step();
    sprite->SetEnabled(false);
    Step();
    EXPECT_EQ(watcher->notes, (std::vector<std::string>{"visible 1", "invisible"}));
    sprite->SetEnabled(true);
    Step();
    sprite->GetObject()->SetActive(false);
    Step();
    EXPECT_EQ(watcher->notes, (std::vector<std::string>{"visible 1", "invisible", "visible 1", "invisible"}));

    // a layer the camera does not draw is not seen
    sprite->GetObject()->SetActive(true);
    sprite->GetObject()->SetLayer(7);
    // Clears bit 7 and keeps every other layer. The object is active again and in view, so only
    // the mask holds back a fifth note.
    for (Camera* c : Camera::AllCameras()) c->cullingMask = ~(1u << 7);
    Step();
    EXPECT_EQ(watcher->notes.size(), 4u);
}

TEST_F(VisibilityTest, AHandlerMayDestroyTheRendererItIsTold) {
    MakeCamera(1);
    auto [sprite, watcher] = Watched({0, 0, 0});
    // Comes into view in the same frame as the first sprite, so it shows that destroying one
    // renderer during the notices does not lose another's.
    auto [other, otherWatcher] = Watched({0.2f, 0, 0});
    watcher->destroyOnVisible = true;
    Step();
    EXPECT_EQ(watcher->notes, (std::vector<std::string>{"visible 1"}));
    EXPECT_EQ(otherWatcher->notes, (std::vector<std::string>{"visible 1"}));
    // Asked through the watcher, since sprite points to a destroyed component by now.
    EXPECT_EQ(watcher->GetComponent<SpriteRenderer>(), nullptr);
    Step(2);
    EXPECT_EQ(watcher->notes.size(), 1u) << "a destroyed renderer sends nothing more";
    (void)sprite;
    (void)other;
}

} // namespace

// Watcher is added as a component, so it is registered with its base class under a name of its
// own.
ENG_REGISTER(VisibilityTestTypes) { eng::Reg<Watcher, eng::Behaviour>("VisibilityTest.Watcher"); }
