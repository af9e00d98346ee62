/*
 * Builds the world that the screen tests share and records what happens in it. SetUp resets
 * GUIControl, empties the journal and creates the two layers; a test then places its screens, may
 * call InitManager with its tables, and may follow the manager's events. Everything is written to
 * one static journal, so the order of hooks, events and triggers can be compared as a single
 * string. TearDown unhooks the handlers before the base fixture takes the world down.
 */
#include "ScreenTestSupport.h"

#include "engine/reflect/Reg.h"

using namespace eng;

namespace screentest {

// The list is static and outlives a test, which is why ScreenTest::SetUp clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += (s.empty() ? "" : " ") + l;
    return s;
}

namespace {

// Plain functions rather than lambdas, so that TearDown can build a handler from the same address
// and remove the one added earlier.
void NoteChange() { Journal().push_back("manager:change"); }
void NoteShowing() { Journal().push_back("manager:showing"); }
void NoteClosing() { Journal().push_back("manager:closing"); }
void NoteScene(ScreenName from, ScreenName to) {
    Journal().push_back("manager:scene " + ScreenNameText(from) + "->" + ScreenNameText(to));
}

} // namespace

void ScreenTest::SetUp() {
    EngineTest::SetUp();
    GUIControl::Reset();
    Journal().clear();
    root = RectTransform::CreateObject("UIRoot");
    RectTransform::Ensure(root)->SetSizeDelta({1080, 1920});
    sceneLayer = RectTransform::CreateObject("SceneLayer", root);
    windowLayer = RectTransform::CreateObject("WindowLayer", root);
    // Anchors at the parent's corners with a zero size delta make each layer fill the root, here
    // 1080 x 1920.
    for (SceneObject* layer : {sceneLayer, windowLayer}) {
        RectTransform* rt = RectTransform::Ensure(layer);
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
    }
}

void ScreenTest::TearDown() {
    // Runs after every test, also when JournalManagerEvents was not called, so removing a handler
    // that was never added has to be harmless.
    GUIControl::On_WindowChangeHandle.Remove(Action(&NoteChange));
    GUIControl::On_WindowShowingHandle.Remove(Action(&NoteShowing));
    GUIControl::On_WindowClosingHandle.Remove(Action(&NoteClosing));
    GUIControl::On_SceneChangeHandle.Remove(GUIControl::SceneChangeHandle::Handler(&NoteScene));
    GUIControl::Reset();
    EngineTest::TearDown();
}

void ScreenTest::InitManager(std::vector<GUIControl::ScreenCfg> scenes, std::vector<GUIControl::ScreenCfg> windows) {
    GUIControl::ScreenProperty p;
    p.sceneCfgs = std::move(scenes);
    p.windowCfgs = std::move(windows);
    p.sceneLayerParent = sceneLayer;
    p.windowLayerParent = windowLayer;
    p.sceneFolder = "Scenes";
    p.windowFolder = "Windows";
    GUIControl::Init(std::move(p));
}

ManualMotion* ScreenTest::AddMotion(VeskScreen* screen, bool show) {
    SceneObject* host = SceneObject::Create(show ? "ShowMotion" : "CloseMotion", screen->GetObject());
    auto* m = host->AddComponent<ManualMotion>();
    if (show) screen->showEffect = m;
    else screen->closeEffect = m;
    return m;
}

void ScreenTest::WriteScreenTemplate(const std::string& folder, const std::string& objectName, const std::string& type,
                                     ScreenName name) {
    std::string components = "[]";
    // An empty type leaves the component list "[]", which gives a template without a screen. The
    // names go into the JSON unescaped, so they must not contain quotes or backslashes.
    if (!type.empty())
        components = R"([{"type": ")" + type + R"(", "screenName": ")" + ScreenNameText(name) + R"("}])";
    WriteContent("resources/" + folder + "/" + objectName + ".template.json",
                 R"({"object": {"name": ")" + objectName +
                     R"(", "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "offsetMin": [5, 6], "offsetMax": [-7, -8]},
                        "components": )" + components + "}}");
}

void ScreenTest::JournalManagerEvents() {
    GUIControl::On_WindowChangeHandle.Add(Action(&NoteChange));
    GUIControl::On_WindowShowingHandle.Add(Action(&NoteShowing));
    GUIControl::On_WindowClosingHandle.Add(Action(&NoteClosing));
    GUIControl::On_SceneChangeHandle.Add(GUIControl::SceneChangeHandle::Handler(&NoteScene));
}

} // namespace screentest

ENG_REGISTER(ScreenTestTypes) {
    using namespace screentest;
    // Each type is registered with its nearest game class as base; the Recording template in
    // between is not registered here.
    eng::Reg<ManualMotion, BaseMotion>("TestManualMotion");
    eng::Reg<RecordingScene, VeskScene>("TestRecordingScene");
    eng::Reg<RecordingWindow, VeskWindow>("TestRecordingWindow");
    eng::Reg<RecordingTrigger, TriggerObject>("TestRecordingTrigger");
}
