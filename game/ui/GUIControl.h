#pragma once
// GUIControl: the static manager of the game's screens. It turns a ScreenName
// into a screen object through two designer tables (scenes and windows), finds
// it under its interface layer or creates it from its template
// ("<folder>/<resourceName>" under resources/), caches it, shows and closes it
// on request, keeps the ordered list of shown windows and raises four events.
//
// Scenes: exactly one is current; ChangeSceneUI closes the old one, shows the new
// one, then raises On_SceneChangeHandle(old, new). Windows: the shown list holds
// the windows that have begun showing and not yet finished closing, oldest
// first; the last one is the current window. A closing window stays listed
// (and IsWindowShow) until its close motion ends.
//
// Cached screens live until low memory (OnLowMemoryCallback) drops the idle ones.
// A cached screen destroyed by anyone else counts as absent and is looked up
// afresh; a listed window found so leaves the shown list (it will never report
// closed). A placed screen object is activated only when it is shown.
//
// Main thread only. Event handlers run inside the operation that raises them and
// may re-enter the manager; the list and the current window are always updated
// before the matching event is raised.

#include "game/ui/ScreenName.h"
#include "game/ui/VeskScreen.h"

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class VeskScene;
class VeskWindow;

class GUIControl {
public:
    GUIControl() = delete;

    using Args = VeskScreen::Args;

    // The layer FindScreenObject searches.
    enum class ScreenLayer : int32_t { WindowLayer = 0, SceneLayer = 1 };

    // One row of a screen table: the object's name under its layer, which is also
    // its template's file name in the folder, and the name it is registered under.
    struct ScreenCfg {
        std::string resourceName;
        ScreenName screenName = ScreenName::None;
    };

    // What Init gets from the application manager.
    struct ScreenProperty {
        std::vector<ScreenCfg> sceneCfgs;
        std::vector<ScreenCfg> windowCfgs;
        eng::Ref<eng::SceneObject> sceneLayerParent;   // scene templates are created under it
        eng::Ref<eng::SceneObject> windowLayerParent;  // window templates are created under it
        std::string sceneFolder;   // resource folder of scene templates
        std::string windowFolder;  // resource folder of window templates
    };

    using SceneChangeHandle = eng::Event<ScreenName, ScreenName>;  // (oldState, newState)
    using WindowChangeHandle = eng::Event<>;
    using WindowShowingHandle = eng::Event<>;
    using WindowClosingHandle = eng::Event<>;

    // After the old scene was told to close and the new one to show.
    static inline SceneChangeHandle On_SceneChangeHandle;
    // Each time the current window is recomputed (a window began showing or
    // finished closing), also when it did not change.
    static inline WindowChangeHandle On_WindowChangeHandle;
    // A window began showing; the list and the current window are already updated.
    static inline WindowShowingHandle On_WindowShowingHandle;
    // A window began closing; it is still listed (and current when it was last).
    static inline WindowClosingHandle On_WindowClosingHandle;

    // ---- set-up ----
    // Keeps the record, registers both tables (logging "不能设置ScreenName为None!" for a
    // None row and "重复注册ScreenName：" + name for a repeated one, which is dropped),
    // follows the window events and subscribes the low-memory clean-up to the
    // engine's low-memory notice. Called once per run; a second call starts over
    // (tables, caches, shown list and current scene are replaced).
    static void Init(ScreenProperty property);
    // Forgets everything and unsubscribes, as before Init (tests, a new world).
    static void Reset();

    // ---- scenes ----
    // Makes `state` the current scene; nothing (and no event) when it already is.
    // currentScene changes first, so the closing scene's hooks read the new name.
    static void ChangeSceneUI(ScreenName state, Args arg = {});
    static ScreenName CurrentSceneName();
    // The current scene through GetScene; nullptr for None.
    static VeskScene* CurrentScene();

    // ---- windows ----
    static void OpenWindow(ScreenName name) { OpenWindow(name, false, {}); }
    // With closeCurrent the current window is closed first; then `name` is shown with arg.
    static void OpenWindow(ScreenName name, bool closeCurrent, Args arg);
    static void CloseWindow(ScreenName name);
    static void CloseCurrentWindow();
    static void OpenOrCloseWindow(ScreenName name);
    // Closes the windows listed when called, oldest first.
    static void CloseAllWindows();
    static bool IsWindowShow(ScreenName name);
    static ScreenName CurrentWindowName();
    // The current window through GetWindow; nullptr for None.
    static VeskWindow* CurrentWindow();
    // The live shown list, oldest first (read only; it changes as windows open and close).
    static const std::vector<ScreenName>& CurrentWindowList();

    // ---- look-up ----
    // The cached screen, else the object of that name under its layer (offsets
    // reset, put last among its siblings, not activated), else a copy of its
    // template; nullptr with an error line when the name is not registered
    // ("未找到配置：" + name), the template is missing ("未找到预制:" + path) or the
    // object has no screen component ("预制未添加VeskScene脚本!" / "预制未添加VeskWindow脚本!").
    // Pointers are valid for the current call only.
    static VeskScene* GetScene(ScreenName sceneName);
    static VeskWindow* GetWindow(ScreenName windowName);
    static const ScreenCfg* GetSceneCfg(ScreenName name);
    static const ScreenCfg* GetWindowCfg(ScreenName name);
    // The direct child named `name` of the scene or window layer; nullptr when none
    // (objects already being destroyed do not count).
    static eng::SceneObject* FindScreenObject(const std::string& name, ScreenLayer screenLayer);
    // A canvas rectangle gets zero offsets (stretches over its parent); any other
    // transform gets the local position (0, 0, 0).
    static void ResetPosition(eng::Transform* target);

    // Low memory: destroys the cached scenes other than the current one and the
    // cached windows that are not listed, when they are fully closed and have no
    // show waiting. Their entries go; they are looked up afresh when next needed.
    static void OnLowMemoryCallback();

private:
    template <class T>
    struct Kind;

    template <class T>
    static T* LookUp(ScreenName name);
    static const ScreenCfg* GetCfg(const std::map<ScreenName, ScreenCfg>& cfgs, ScreenName name);
    static void CacheCfgs(std::map<ScreenName, ScreenCfg>& cfgs, const std::vector<ScreenCfg>& rows);
    static void ChangeWindow(ScreenName name, bool show, const Args& arg);
    static void AddShowWindow(ScreenName name);
    static void RemoveShowWindow(ScreenName name);
    static void UpdateCurrentWindow();
    static void OnWindowShowingHandle(ScreenName name);
    static void OnWindowClosingHandle(ScreenName name);
    static void OnWindowStateHandle(ScreenName name, bool isShow);
    static void Subscribe(bool on);
    static void CleanUICache();
    static void CleanViewCache();
    static void CleanWindowCache();
    static void CleanView(ScreenName name);
    static void CleanWindow(ScreenName name);

    static inline ScreenName currentScene = ScreenName::None;
    static inline ScreenName currentWindow = ScreenName::None;
    static inline std::vector<ScreenName> showWindowList;
    static inline std::map<ScreenName, eng::Ref<VeskScene>> cacheScenes;
    static inline std::map<ScreenName, eng::Ref<VeskWindow>> cacheWindows;
    static inline std::map<ScreenName, ScreenCfg> cacheSceneCfgs;
    static inline std::map<ScreenName, ScreenCfg> cacheWindowCfgs;
    static inline ScreenProperty screenProperty;
};
