// The engine sample run headless through the runner, as `gloamkite --headless
// --scene EngineSample --input FILE` runs it: a scripted tap beside the button
// does nothing, a tap on it plays the click sound into the mix, and the
// timeline's screenshots show the scene.

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/device/Device.h"
#include "engine/platform/SampleClickSound.h"
#include "engine/render/ImageFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "tests/engine/platform/SampleSupport.h"

#include <cmath>
#include <fstream>

namespace eng {
namespace {

using sampletest::SampleRun;

struct Layout {
    Rect button, title, korean;
};

// Where the sample puts its pieces at the design size, from a scratch world.
Layout SampleLayout(const std::string& content, const std::string& dataDir) {
    Screen::SetSize(1080, 1920);
    WorldConfig cfg;
    cfg.contentRoot = content;
    cfg.dataDir = dataDir;
    World w(cfg);
    EXPECT_TRUE(SceneManager::LoadScene("EngineSample"));
    w.Step();
    return {sampletest::ScreenRect(sampletest::kButton), sampletest::ScreenRect(sampletest::kTitle),
            sampletest::ScreenRect(sampletest::kKorean)};
}

float Peak(const std::vector<float>& s, size_t from, size_t to) {
    float peak = 0;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST_F(SampleRun, HeadlessTimelineTapPlaysTheClickAndWritesTheScreenshots) {
    const Layout at = SampleLayout(content, (root / "scratch").string());
    const Vector2 onButton = at.button.center();
    const Vector2 beside = {at.button.xMax() + 120, at.button.center().y};  // open sky, no raycast target
    ASSERT_LT(beside.x, 1080);

    const std::string timeline = (root / "tap.json").string();
    std::ofstream(timeline) << R"({"events": [
        {"frame": 2, "screenshot": "before.png"},
        {"frame": 5, "tap": [)" << beside.x << ", " << beside.y << R"(]},
        {"frame": 10, "tap": [)" << onButton.x << ", " << onButton.y << R"(]},
        {"frame": 20, "screenshot": "tap.png"}], "end": 22})";

    // The runner's own capture writes the files; around it the test listens to
    // the mix from the first screenshot on and looks at the sample at the second.
    struct Seen {
        bool checked = false;
        int clicks = -1;
        bool playing = false;
        std::vector<float> mix;
        int64_t captureFrame = 0, checkFrame = 0;
    } seen;
    auto write = Runner::CaptureHook();
    ASSERT_TRUE(write);
    Runner::CaptureHook() = [&](const std::string& path) {
        SilentAudioOutput* silent = AudioEngine::Current() ? AudioEngine::Current()->Silent() : nullptr;
        if (!silent) ADD_FAILURE() << "a headless run plays through the silent device";
        else if (path.ends_with("before.png")) {
            silent->SetCapture(true);
            seen.captureFrame = Time::FrameCount();
        } else {
            SceneObject* button = SceneObject::Find(sampletest::kButton);
            auto* sound = button ? button->GetComponent<SampleClickSound>() : nullptr;
            auto* source = button ? button->GetComponent<AudioSource>() : nullptr;
            if (sound && source) {
                seen.clicks = sound->Clicks();
                seen.playing = source->IsPlaying();
            }
            seen.mix = silent->Captured();
            seen.checkFrame = Time::FrameCount();
            seen.checked = true;
        }
        return write(path);
    };

    RunOptions o = Options();
    o.headless = true;
    o.inputFile = timeline;
    o.screenshotDir = root.string();
    EXPECT_EQ(Runner::Run(o), 0);
    EXPECT_EQ(log.Count(LogType::Warning), 0) << "the sample loads cleanly";

    ASSERT_TRUE(seen.checked);
    EXPECT_EQ(seen.clicks, 1) << "only the tap on the button clicks";
    EXPECT_TRUE(seen.playing) << "the quarter-second click still sounds 9 frames later";
    // 800 stereo frames a frame at 48000 Hz: silence until the click (frame 11), then the click.
    const size_t perFrame = 800 * 2;
    const size_t clickAt = (size_t)(11 - seen.captureFrame - 1) * perFrame;
    ASSERT_GT(seen.mix.size(), clickAt + perFrame);
    EXPECT_EQ(Peak(seen.mix, 0, clickAt - perFrame), 0.0f) << "nothing sounded before the click";
    EXPECT_GT(Peak(seen.mix, clickAt - perFrame, seen.mix.size()), 0.2f) << "the click is in the mix";

    for (const char* file : {"before.png", "tap.png"}) EXPECT_TRUE(std::filesystem::exists(root / file)) << file;
    auto picture = ImageFile::ReadPng((root / "tap.png").string());
    ASSERT_TRUE(picture.Ok()) << picture.Error();
    ASSERT_EQ(picture->Width(), 1080);
    ASSERT_EQ(picture->Height(), 1920);
    sampletest::ExpectSampleShown(*picture, 1.0f, at.button, at.title, at.korean);
}

} // namespace
} // namespace eng
