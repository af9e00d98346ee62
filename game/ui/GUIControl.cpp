/*
 * Requests travel from a ScreenName through LookUp to a screen, which is then told to show or
 * close. For windows the request itself does not edit the shown list: the windows report back
 * through their static events, and the handlers wired by Subscribe update the list and the current
 * window. Scenes have no such feedback; ChangeSceneUI sets currentScene directly. All state is
 * static and the tables and layer parents come from Init, so a look-up before Init finds no
 * configuration.
 */
#include "game/ui/GUIControl.h"

#include "game/core/VeskTool.h"
#include "game/ui/VeskScene.h"
#include "game/ui/VeskWindow.h"

#include "engine/device/Device.h"
#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/ResetRegistry.h"

#include <algorithm>
#include <type_traits>

using namespace eng;

// What differs between the scene and the window look-up.
template <>
struct GUIControl::Kind<VeskScene> {
    // Returned by reference, so the erase and insert in LookUp act on the manager's own map and
    // not on a copy.
    static auto& Cache() { return cacheScenes; }
    static auto& Cfgs() { return cacheSceneCfgs; }
    static constexpr ScreenLayer layer = ScreenLayer::SceneLayer;
    static const std::string& Folder() { return screenProperty.sceneFolder; }
    static SceneObject* Parent() { return screenProperty.sceneLayerParent.Get(); }
    static constexpr const char* noComponent = "预制未添加VeskScene脚本!";
};

// Has to offer the same members as the scene version, since LookUp is written once against both.
template <>
struct GUIControl::Kind<VeskWindow> {
    static auto& Cache() { return cacheWindows; }
    static auto& Cfgs() { return cacheWindowCfgs; }
    static constexpr ScreenLayer layer = ScreenLayer::WindowLayer;
    static const std::string& Folder() { return screenProperty.windowFolder; }
    static SceneObject* Parent() { return screenProperty.windowLayerParent.Get(); }
    static constexpr const char* noComponent = "预制未添加VeskWindow脚本!";
};

namespace {

// Destroyed, or on its way out at the end of this frame.
bool Gone(const Object* o) { return !o || o->IsDestroyRequested(); }

// A screen is gone when either the component or the object carrying it is. The component is tested
// first, so GetObject is never called on null.
bool GoneScreen(const VeskScreen* s) { return Gone(s) || Gone(s->GetObject()); }

} // namespace

// ---- set-up -------------------------------------------------------------------

void GUIControl::Init(ScreenProperty property) {
    // The tables must be empty before they are filled: CacheCfgs drops names already present, so
    // rows of an earlier Init would win over the new ones.
    Reset();
    screenProperty = std::move(property);
    // The rows are read from screenProperty because property has just been moved from.
    CacheCfgs(cacheSceneCfgs, screenProperty.sceneCfgs);
    CacheCfgs(cacheWindowCfgs, screenProperty.windowCfgs);
    Subscribe(true);
}

// Only forgets: no screen is closed or destroyed here, and handlers that others added to the
// manager's own four events stay subscribed.
void GUIControl::Reset() {
    Subscribe(false);
    currentScene = ScreenName::None;
    currentWindow = ScreenName::None;
    showWindowList.clear();
    cacheScenes.clear();
    cacheWindows.clear();
    cacheSceneCfgs.clear();
    cacheWindowCfgs.clear();
    screenProperty = ScreenProperty{};
}

void GUIControl::Subscribe(bool on) {
    const VeskWindow::WindowStateHandle::Handler state(&GUIControl::OnWindowStateHandle);
    const VeskWindow::WindowShowingHandle::Handler showing(&GUIControl::OnWindowShowingHandle);
    const VeskWindow::WindowClosingHandle::Handler closing(&GUIControl::OnWindowClosingHandle);
    const Action lowMemory(&GUIControl::OnLowMemoryCallback);
    // Removing first, also when switching on, keeps each handler registered once however often
    // this runs. It relies on handlers built from the same function comparing equal.
    VeskWindow::On_WindowStateHandle.Remove(state);
    VeskWindow::On_WindowShowingHandle.Remove(showing);
    VeskWindow::On_WindowClosingHandle.Remove(closing);
    Device::LowMemory().Remove(lowMemory);
    if (!on) return;
    VeskWindow::On_WindowStateHandle.Add(state);
    VeskWindow::On_WindowShowingHandle.Add(showing);
    VeskWindow::On_WindowClosingHandle.Add(closing);
    Device::LowMemory().Add(lowMemory);
}

// Repeats are looked for within one map, so a name may stand in both the scene and the window
// table. Rows A, None, A, B leave two entries, A with the resourceName of its first row and B.
void GUIControl::CacheCfgs(std::map<ScreenName, ScreenCfg>& cfgs, const std::vector<ScreenCfg>& rows) {
    for (const ScreenCfg& row : rows) {
        if (row.screenName == ScreenName::None) {
            Log::Error("不能设置ScreenName为None!");
            continue;
        }
        if (cfgs.count(row.screenName)) {
            // the first registration stays
            Log::Error("重复注册ScreenName：" + ScreenNameText(row.screenName));
            continue;
        }
        cfgs[row.screenName] = row;
    }
}

// ---- scenes -------------------------------------------------------------------

void GUIControl::ChangeSceneUI(ScreenName state, Args arg) {
    if (state == currentScene) return;
    const ScreenName old = currentScene;
    currentScene = state;
    if (old != ScreenName::None)
        if (VeskScene* scene = GetScene(old)) scene->CloseScreen();
    // When the look-up fails nothing is shown, yet state remains current and the event below is
    // still raised.
    if (state != ScreenName::None)
        if (VeskScene* scene = GetScene(state)) scene->ShowScreen(std::move(arg));
    // Both arguments are locals, so a hook that changes the scene again during the steps above
    // does not alter the pair reported here. The event of such a nested change is raised before
    // this one.
    On_SceneChangeHandle.Raise(old, state);
}

ScreenName GUIControl::CurrentSceneName() { return currentScene; }

VeskScene* GUIControl::CurrentScene() { return currentScene == ScreenName::None ? nullptr : GetScene(currentScene); }

// ---- windows ------------------------------------------------------------------

void GUIControl::OpenWindow(ScreenName name, bool closeCurrent, Args arg) {
    if (closeCurrent) CloseCurrentWindow();
    ChangeWindow(name, true, arg);
}

void GUIControl::CloseWindow(ScreenName name) { ChangeWindow(name, false, {}); }

// With no window shown currentWindow is None, which ChangeWindow ignores, so this needs no check
// of its own.
void GUIControl::CloseCurrentWindow() { CloseWindow(currentWindow); }

void GUIControl::OpenOrCloseWindow(ScreenName name) {
    // A window in its close motion is still listed, so a toggle at that moment goes to CloseWindow
    // and does not reopen it.
    if (IsWindowShow(name)) CloseWindow(name);
    else OpenWindow(name);
}

void GUIControl::CloseAllWindows() {
    // Iterates over a copy, because closing a window can remove names from showWindowList and
    // invalidate iterators into it.
    const std::vector<ScreenName> windows = showWindowList;
    for (ScreenName name : windows) CloseWindow(name);
}

bool GUIControl::IsWindowShow(ScreenName name) {
    return std::find(showWindowList.begin(), showWindowList.end(), name) != showWindowList.end();
}

ScreenName GUIControl::CurrentWindowName() { return currentWindow; }

VeskWindow* GUIControl::CurrentWindow() { return currentWindow == ScreenName::None ? nullptr : GetWindow(currentWindow); }

const std::vector<ScreenName>& GUIControl::CurrentWindowList() { return showWindowList; }

void GUIControl::ChangeWindow(ScreenName name, bool show, const Args& arg) {
    if (name == ScreenName::None) return;
    // The look-up runs for closing as well as for showing, so closing a registered window that is
    // not cached finds or creates it first.
    VeskWindow* window = GetWindow(name);
    if (!window) return;
    if (show) window->ShowScreen(arg);
    else window->CloseScreen();
}

// A window already listed keeps its place, so showing it again does not make it current: with [A,
// B], showing A leaves B last.
void GUIControl::AddShowWindow(ScreenName name) {
    if (!IsWindowShow(name)) showWindowList.push_back(name);
}

void GUIControl::RemoveShowWindow(ScreenName name) { std::erase(showWindowList, name); }

// With [A, B, C], removing B leaves C current, while removing C makes B current.
void GUIControl::UpdateCurrentWindow() {
    currentWindow = showWindowList.empty() ? ScreenName::None : showWindowList.back();
    On_WindowChangeHandle.Raise();
}

// A window without a name is not managed: it never enters the list.
void GUIControl::OnWindowShowingHandle(ScreenName name) {
    if (name == ScreenName::None) return;
    AddShowWindow(name);
    // On_WindowChangeHandle is raised inside this call, so listeners hear of the change first and
    // of the showing second.
    UpdateCurrentWindow();
    On_WindowShowingHandle.Raise();
}

void GUIControl::OnWindowClosingHandle(ScreenName name) {
    if (name == ScreenName::None) return;
    // The name is not removed here; that waits for OnWindowStateHandle with isShow false.
    On_WindowClosingHandle.Raise();
}

void GUIControl::OnWindowStateHandle(ScreenName name, bool isShow) {
    // A report of being shown needs no work, as OnWindowShowingHandle has already listed the
    // window.
    if (isShow || name == ScreenName::None) return;
    RemoveShowWindow(name);
    UpdateCurrentWindow();
}

// ---- look-up ------------------------------------------------------------------

template <class T>
T* GUIControl::LookUp(ScreenName name) {
    using K = Kind<T>;
    auto& cache = K::Cache();
    if (auto it = cache.find(name); it != cache.end()) {
        T* cached = it->second.Get();
        if (!GoneScreen(cached)) return cached;
        // destroyed behind the manager's back: look it up again
        cache.erase(it);
        // Scenes have no shown list, so a lost scene goes straight on to a new look-up and stays
        // current if it was.
        if constexpr (std::is_same_v<T, VeskWindow>) {
            // it will never report closed: a listed one leaves the list as if it had
            if (IsWindowShow(name)) {
                RemoveShowWindow(name);
                // The cache entry and the listing are both gone before this raises its event, so a
                // handler asking for the same window makes a fresh look-up and does not enter this
                // branch again.
                UpdateCurrentWindow();
                // a change handler may have looked it up already
                if (auto again = cache.find(name); again != cache.end() && !GoneScreen(again->second.Get()))
                    return again->second.Get();
            }
        }
    }
    const ScreenCfg* cfg = GetCfg(K::Cfgs(), name);
    if (!cfg) {
        Log::Error("未找到配置：" + ScreenNameText(name));
        return nullptr;
    }
    T* screen = nullptr;
    if (SceneObject* placed = FindScreenObject(cfg->resourceName, K::layer)) {
        ResetPosition(placed->GetTransform());
        screen = placed->GetComponent<T>();
        placed->SetAsLastSibling();
        // A found object without the component is left in place; only a copy made by this call is
        // destroyed on failure.
        if (!screen) {
            Log::Error(K::noComponent, placed);
            return nullptr;
        }
    } else {
        const std::string& folder = K::Folder();
        // Folder "ui/windows" with resourceName "Shop" gives "ui/windows/Shop"; an empty folder
        // gives just "Shop", with no leading slash.
        const std::string path = folder.empty() ? cfg->resourceName : folder + "/" + cfg->resourceName;
        std::shared_ptr<const Template> prefab;
        // A missing file and a failed load both leave prefab null and end in the same error line.
        if (Resources::FindResource(path, {".template.json"})) prefab = Resources::LoadTemplate(path);
        if (!prefab) {
            Log::Error("未找到预制:" + path);
            return nullptr;
        }
        SceneObject* copy = VeskTool::Instance(*prefab, K::Parent());
        if (!copy) {
            Log::Error("未找到预制:" + path);
            return nullptr;
        }
        ResetPosition(copy->GetTransform());
        screen = copy->GetComponent<T>();
        if (!screen) {
            Log::Error(K::noComponent, copy);
            // a copy nobody can use would pile up with every look-up
            Destroy(copy);
            return nullptr;
        }
    }
    // Reached only with a usable screen, so failures are not cached and the next request tries
    // again.
    cache[name] = screen;
    return screen;
}

VeskScene* GUIControl::GetScene(ScreenName sceneName) { return LookUp<VeskScene>(sceneName); }

VeskWindow* GUIControl::GetWindow(ScreenName windowName) { return LookUp<VeskWindow>(windowName); }

// The result points into the map, so it must not be kept across Reset or Init, which clear the
// tables.
const GUIControl::ScreenCfg* GUIControl::GetCfg(const std::map<ScreenName, ScreenCfg>& cfgs, ScreenName name) {
    auto it = cfgs.find(name);
    return it == cfgs.end() ? nullptr : &it->second;
}

const GUIControl::ScreenCfg* GUIControl::GetSceneCfg(ScreenName name) { return GetCfg(cacheSceneCfgs, name); }

const GUIControl::ScreenCfg* GUIControl::GetWindowCfg(ScreenName name) { return GetCfg(cacheWindowCfgs, name); }

SceneObject* GUIControl::FindScreenObject(const std::string& name, ScreenLayer screenLayer) {
    SceneObject* layer = screenLayer == ScreenLayer::SceneLayer ? screenProperty.sceneLayerParent.Get()
                                                                 : screenProperty.windowLayerParent.Get();
    // Without a live layer nothing counts as placed, and LookUp goes on to the template.
    if (Gone(layer)) return nullptr;
    // The first live match wins: a "Shop" being destroyed is passed over for a later live "Shop".
    for (const auto& child : layer->Children())
        if (child->GetName() == name && !Gone(child.get())) return child.get();
    return nullptr;
}

void GUIControl::ResetPosition(Transform* target) {
    if (!target) return;
    if (dynamic_cast<RectTransform*>(target)) VeskTool::ResetRectTransformOffset(target);
    else target->SetLocalPosition(Vector3(0.0f));
}

// ---- low memory ---------------------------------------------------------------

void GUIControl::OnLowMemoryCallback() { CleanUICache(); }

void GUIControl::CleanUICache() {
    CleanViewCache();
    CleanWindowCache();
}

namespace {

// Idle: fully closed and no show waiting for the screen to start. A closing
// screen still has its closed hooks to run.
bool Idle(const VeskScreen* s) { return s->IsClosed() && !s->IsReadyShowing(); }

} // namespace

void GUIControl::CleanViewCache() {
    // Names are collected first because CleanView erases from the map this loop walks.
    std::vector<ScreenName> names;
    for (auto& [name, ref] : cacheScenes) {
        // The gone test comes first, so Idle never receives null. It also covers the current
        // scene: if that was destroyed, its entry is dropped although the name stays current.
        const VeskScene* scene = ref.Get();
        if (GoneScreen(scene) || (name != currentScene && Idle(scene))) names.push_back(name);
    }
    for (ScreenName name : names) CleanView(name);
}

void GUIControl::CleanWindowCache() {
    std::vector<ScreenName> names;
    for (auto& [name, ref] : cacheWindows) {
        const VeskWindow* window = ref.Get();
        // Being unlisted is not enough to be dropped: Idle also keeps a window whose show is still
        // waiting.
        if (GoneScreen(window) || (!IsWindowShow(name) && Idle(window))) names.push_back(name);
    }
    for (ScreenName name : names) CleanWindow(name);
}

void GUIControl::CleanView(ScreenName name) {
    auto it = cacheScenes.find(name);
    if (it == cacheScenes.end()) return;
    // Destroys the object and not just the component. One already on its way out is not destroyed
    // again, but its entry is erased either way.
    if (VeskScene* scene = it->second.Get(); !GoneScreen(scene)) Destroy(scene->GetObject());
    cacheScenes.erase(it);
}

void GUIControl::CleanWindow(ScreenName name) {
    auto it = cacheWindows.find(name);
    if (it == cacheWindows.end()) return;
    if (VeskWindow* window = it->second.Get(); !GoneScreen(window)) Destroy(window->GetObject());
    cacheWindows.erase(it);
}

ENG_REGISTER(GUIControl) {
    // The state is static, so no object's destruction clears it; handing Reset to the registry
    // gives the engine a way to do so.
    eng::ResetRegistry::Add("GUIControl", &GUIControl::Reset);
    eng::RegisterEnum<GUIControl::ScreenLayer>("GUIControl.ScreenLayer", {{"WindowLayer", 0}, {"SceneLayer", 1}});
    eng::Reg<GUIControl::ScreenCfg>("GUIControl.ScreenCfg")
        .Field("resourceName", &GUIControl::ScreenCfg::resourceName)
        .Field("screenName", &GUIControl::ScreenCfg::screenName);
}
