// The "InputSample" scene played with its timeline (content/input/sample.json):
// what each widget shows at each screenshot, and the executable's run of it.

#include "tests/support/EngineFixture.h"

#include "game/input/InputMode.h"
#include "game/input/VeskDragInput.h"
#include "game/input/VeskInputManager.h"
#include "game/ui/VeskUISlider.h"
#include "game/ui/VeskWrapContent.h"

#include "engine/device/Device.h"
#include "engine/input/InputTimeline.h"
#include "engine/platform/Runner.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/WorldRichText.h"

#include <filesystem>
#include <map>

using namespace eng;

namespace {

// Runs on the project's own content folder, because the scene and its timeline are real content
// and not written by the test.
class InputSampleRun : public gktest::EngineTest {
protected:
    eng::WorldConfig Config() override {
        eng::WorldConfig c = EngineTest::Config();
        c.contentRoot = (gktest::SourceDir() / "content").string();
        return c;
    }
    void TearDown() override {
        // The world goes first, so its objects are destroyed before the static input state is
        // reset. That state outlives the world and would otherwise reach the next test.
        world.reset();
        GlobalInputMode::Reset();
        VeskInputManager::ResetForTests();
        EngineTest::TearDown();
    }
};

} // namespace

TEST_F(InputSampleRun, TheTimelineMovesTheSliderScrollsPastRowTenAndDropsTheItem) {
    ASSERT_TRUE(SceneManager::LoadScene("InputSample"));
    auto timeline = InputTimeline::Load((gktest::SourceDir() / "content/input/sample.json").string());
    ASSERT_TRUE(timeline) << timeline.Error();
    std::map<std::string, bool> checked;
    auto* slider = SceneObject::Find("Slider")->GetComponent<VeskUISlider>();
    auto* list = SceneObject::Find("List/Content")->GetComponent<VeskWrapContent>();
    SceneObject* item = SceneObject::Find("Item");
    SceneObject* right = SceneObject::Find("TargetRight");
    // The checks run inside this callback, when the timeline asks for a shot. It holds the test's
    // locals by reference while the system stays in the world, so the world must not step after
    // the test body ends.
    world->AddSystem(std::make_unique<TimelinePlayer>(std::move(*timeline), [&](const std::string& shot) {
        if (shot == "sample-slider.png") {
            EXPECT_FLOAT_EQ(slider->value(), 0.75f);
            EXPECT_EQ(slider->CurrentStep(), 3);
        } else if (shot == "sample-list.png") {
            int highest = 0;
            Transform* c = list->GetTransform();
            for (size_t i = 0; i < c->ChildCount(); ++i) {
                if (!c->GetChild(i)->GetObject()->ActiveSelf()) continue;
                // The row number follows a prefix of four characters. Hidden children are skipped
                // because their text need not belong to a visible row.
                const std::string text = c->GetChild(i)->GetObject()->GetComponentInChildren<WorldRichText>(true)->GetText();
                highest = std::max(highest, std::stoi(text.substr(4)));
            }
            EXPECT_GT(highest, 10);
            // Rows past 10 are shown while there are still ten children, so the list reuses its
            // children for later rows.
            EXPECT_EQ(c->ChildCount(), 10u);
        } else if (shot == "sample-drop.png") {
            EXPECT_NEAR(item->GetTransform()->Position().x, right->GetTransform()->Position().x, 1e-3f);
            EXPECT_NEAR(item->GetTransform()->Position().y, right->GetTransform()->Position().y, 1e-3f);
            EXPECT_EQ(VeskDragInput::currentDrag.Get(), nullptr);
        }
        checked[shot] = true;
    }), static_cast<eng::SystemOrder>(-1010));  // before the input state, after the timeline
    Step(240);
    // Without this a shot that never came would skip its checks and the test would still pass.
    EXPECT_EQ(checked.size(), 3u);
    EXPECT_EQ(log.Count(LogType::Error) + log.Count(LogType::Warning), 0);
}

// Uses no fixture because Runner::Run sets up its own run, so the static input state is reset by
// hand at the end.
TEST(InputSampleExecutable, RunsHeadlessWithItsTimelineAndExitsCleanly) {
    const std::filesystem::path dir = gktest::MakeTempDir("sample");
    RunOptions opts;
    opts.headless = true;
    opts.contentRoot = (gktest::SourceDir() / "content").string();
    opts.dataDir = (dir / "data").string();
    opts.scene = "InputSample";
    opts.inputFile = (gktest::SourceDir() / "content/input/sample.json").string();
    opts.screenshotDir = dir.string();
    // EXPECT and not ASSERT here and below, so that a failure still reaches the resets and the
    // removal of the folder.
    EXPECT_EQ(Runner::Run(opts), 0);
    for (const char* shot : {"sample-slider.png", "sample-list.png", "sample-drop.png"})
        EXPECT_TRUE(std::filesystem::exists(dir / shot)) << shot;
    GlobalInputMode::Reset();
    VeskInputManager::ResetForTests();
    std::error_code ec;
    // With the error code given, a folder that can't be removed does not throw and so does not
    // fail the test.
    std::filesystem::remove_all(dir, ec);
}
