// The shipped engine sample loads cleanly and shows its sprites.

#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderSceneFixture.h"

#include <cstdlib>

using namespace eng;

namespace {

class SampleSceneTest : public rtest::RenderSceneTest {
protected:
    WorldConfig Config() override {
        WorldConfig c = EngineTest::Config();
        c.contentRoot = (gktest::SourceDir() / "content").string();
        return c;
    }
};

TEST_F(SampleSceneTest, TheEngineSampleShowsItsSprites) {
    Screen::SetSize(108, 192);
    ASSERT_TRUE(SceneManager::LoadScene("EngineSample"));
    Step();
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0);
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_GE(RenderSystem::Current()->LastFrame().drawn, 6);
    // the sky's deep blue at the top, the hills' green at the bottom
    const Color32 top = At(54, 190), bottom = At(54, 4);
    EXPECT_GT(top.b, top.r);
    EXPECT_GT(bottom.g, bottom.r);
    if (const char* path = std::getenv("GK_SAMPLE_SHOT")) {
        EXPECT_TRUE(Graphics::WriteScreenshot(path));
    }
}

} // namespace
