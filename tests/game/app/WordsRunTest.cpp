// The narration of LevelWorld's panels 7-10, played headless through
// content/input/words.json from a fresh data folder, in English and then with
// the system locale zh_CN.UTF-8. At each screenshot the run's own scene is
// read: the caption part typed, the staggered row mid-fade, the curved row
// mid-scroll, the falling row below its home.

#include "AppTestSupport.h"

#include "game/text_effects/GravityWordEffect.h"
#include "game/text_effects/MeshTypeWritter.h"
#include "game/text_effects/StaggerWordEffect.h"
#include "game/text_effects/WordBezier.h"
#include "game/text_effects/WordTool.h"

#include "engine/platform/Runner.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/WorldTextMesh.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

using namespace eng;

namespace {

// What the screenshots showed, read from the scene at the moment each was taken.
struct Seen {
    // -1 stands for not read. If the shot was not taken or the object is missing, the lower bound
    // of 1 in ExpectMidEffect fails.
    int typed = -1, typedOf = -1;              // characters shown of the caption
    int fading = 0, staggerWords = 0;          // stagger words with alpha inside 0..1
    float curveFactor = -1;                    // the curve's progress
    int curvedAway = 0;                        // letters off the curve's start
    int fallen = 0, fallWords = 0;             // words below their home
    // Keyed by the bare file name, without the folder.
    std::map<std::string, bool> shots;
};

// Gives null if either the object or the component is missing. Read then leaves the defaults in
// place, and the checks fail instead of the run crashing.
template <class T>
T* On(const char* name) {
    SceneObject* o = SceneObject::Find(name);
    return o ? o->GetComponent<T>() : nullptr;
}

void Read(const std::string& file, Seen& seen) {
    if (file.find("words-typing") != std::string::npos) {
        if (auto* w = On<MeshTypeWritter>("Caption")) {
            // Counts characters and not bytes, so that the Chinese caption can be compared with
            // the number of entries in textArry.
            seen.typed = Utf8::Length(w->GetComponent<WorldTextMesh>()->GetText());
            seen.typedOf = (int)w->textArry.size();
        }
    } else if (file.find("words-stagger") != std::string::npos) {
        if (auto* s = On<StaggerWordEffect>("Stagger"))
            for (const Ref<SceneObject>& w : s->wordsList) {
                const float a = WordTool::GetColor(w.Get()).a;
                ++seen.staggerWords;
                // Exactly 0 is a word that has not begun and exactly 1 one that is done; neither
                // counts as fading.
                if (a > 0 && a < 1) ++seen.fading;
            }
    } else if (file.find("words-bezier") != std::string::npos) {
        if (auto* b = On<WordBezier>("CurveRow")) {
            seen.curveFactor = b->factor;
            for (const Ref<Transform>& t : b->targetList)
                if (t && glm::distance(t->LocalPosition(), b->StartPosition()) > 0.1f) ++seen.curvedAway;
        }
    } else if (file.find("words-drop") != std::string::npos) {
        // Stops at the shorter of the two lists, since a word without a recorded home has nothing
        // to be compared with.
        if (auto* g = On<GravityWordEffect>("Fall"))
            for (size_t i = 0; i < g->wordsList.size() && i < g->initWordPos.size(); ++i) {
                ++seen.fallWords;
                if (g->wordsList[i]->GetTransform()->LocalPosition().y < g->initWordPos[i].y - 0.5f) ++seen.fallen;
            }
    }
}

// Changes the LC_ALL variable and the runner's capture hook for the whole process, and puts both
// back before returning.
Seen Play(const std::filesystem::path& dir, const char* locale) {
    Seen seen;
    std::optional<std::string> oldLcAll;
    // Copies the text, because the pointer from getenv may become invalid with the setenv below.
    // An empty optional means that the variable was not set.
    if (const char* v = std::getenv("LC_ALL")) oldLcAll = v;
    setenv("LC_ALL", locale, 1);
    auto& capture = Runner::CaptureHook();
    // A copy of the earlier hook. The wrapper calls this one, as calling through the reference
    // would call itself without end.
    const auto shoot = capture;
    capture = [&](const std::string& path) {
        // Reads the scene before the picture is taken, while it is still in the state the
        // screenshot shows.
        Read(path, seen);
        seen.shots[std::filesystem::path(path).filename().string()] = true;
        return shoot ? shoot(path) : false;
    };
    apptest::ResetRunState();
    RunOptions opts;
    opts.headless = true;
    opts.contentRoot = (gktest::SourceDir() / "content").string();
    opts.dataDir = (dir / "data").string();
    opts.scene = "MainScene";
    opts.inputFile = (gktest::SourceDir() / "content/input/words.json").string();
    opts.screenshotDir = dir.string();
    const int status = Runner::Run(opts);
    apptest::ResetRunState();
    // The wrapper refers to the local result, so it must not stay installed after the return.
    capture = shoot;
    if (oldLcAll) setenv("LC_ALL", oldLcAll->c_str(), 1);
    else unsetenv("LC_ALL");
    // ASSERT cannot be used in a function that returns a value; after a failure the result is
    // still handed back and checked.
    EXPECT_EQ(status, 0) << locale;
    return seen;
}

void ExpectMidEffect(const Seen& seen, const char* locale) {
    for (const char* shot : {"words-typing.png", "words-stagger.png", "words-bezier.png", "words-drop.png"})
        EXPECT_TRUE(seen.shots.count(shot)) << locale << " " << shot;
    EXPECT_GE(seen.typed, 1) << locale << ": the caption has begun";
    EXPECT_LE(seen.typed, seen.typedOf - 1) << locale << ": and is not done";
    EXPECT_GT(seen.staggerWords, 0) << locale;
    // More than half of the words must be in motion: 6 of 10, or 3 of 5, as the division rounds
    // down.
    EXPECT_GT(seen.fading, seen.staggerWords / 2) << locale << ": the row is mid-slide";
    EXPECT_GT(seen.curveFactor, 0) << locale;
    EXPECT_LT(seen.curveFactor, 1) << locale << ": mid-scroll";
    EXPECT_GT(seen.curvedAway, 0) << locale << ": letters stand along the curve";
    // Without this, a row that was never read would pass the next check with 0 equal to 0.
    EXPECT_GT(seen.fallWords, 0) << locale;
    EXPECT_EQ(seen.fallen, seen.fallWords) << locale << ": the link dropped the row";
}

} // namespace

TEST(WordsRun, ThePanelsNarrateInEnglishAndInChinese) {
    const std::filesystem::path en = gktest::MakeTempDir("words-en");
    ExpectMidEffect(Play(en, "en_US.UTF-8"), "en_US.UTF-8");
    // A folder of its own, so the second run does not find the progress saved by the first.
    const std::filesystem::path zh = gktest::MakeTempDir("words-zh");
    ExpectMidEffect(Play(zh, "zh_CN.UTF-8"), "zh_CN.UTF-8");
    std::error_code ec;
    // With an error code passed in, a failed clean-up is ignored and does not throw.
    std::filesystem::remove_all(en, ec);
    std::filesystem::remove_all(zh, ec);
}
