#pragma once
// VeskTool: small static helpers over the engine that nearly every part of the
// game calls. Sections: scene objects; screen, world and picking; angles and
// directions; numbers, bits, masks and text; randomness; sound and platform.
//
// Conventions: angles in degrees unless the name says radians; screen points in
// pixels with the origin at the bottom left; "the main camera" is
// eng::Camera::Main(); a layer mask of -1 is every layer. Missing arguments
// (nullptr) give empty or default results without a log line, except where said.
// Main thread only.

#include "game/core/VeskDirection.h"

#include "engine/core/Math.h"
#include "engine/reflect/Value.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class AudioClip;
class AudioListener;
class AudioSource;
class Behaviour;
class Camera;
struct Sprite;
struct Texture;
} // namespace eng

class VeskTool {
public:
    VeskTool() = delete;

    // ---- scene objects ----

    // A copy of the live object `obj` (with its subtree) under `parent` (nullptr: the
    // root of the active scene; canvas rectangles keep their anchoring), with obj's
    // local position, rotation and scale. nullptr (with a log line) when obj is missing.
    static eng::SceneObject* Instance(const eng::SceneObject* obj, eng::SceneObject* parent);
    // A new object tree from a template under `parent`, keeping the template's
    // local position, rotation and scale.
    static eng::SceneObject* Instance(const eng::Template& obj, eng::SceneObject* parent);
    // Detaches every child of `transform` and destroys it (end of frame), so the
    // transform has no children when this returns.
    static void CleanChildren(eng::Transform* transform);
    // Destroys the object or component at the end of the frame.
    static void DestroyObject(eng::Object* obj);
    template <class C>
    static void DestroyObjects(const C& objects) {
        for (const auto& o : objects) DestroyObject(Raw(o));
    }
    // A canvas rectangle gets both corner offsets (0, 0), so it stretches over its
    // anchors; any other transform, or nullptr, is left alone.
    static void ResetRectTransformOffset(eng::Transform* child);
    // state true: Activate(transform, compatibilityMode); false: Deactivate.
    static void SetActive(eng::SceneObject* go, bool state, bool compatibilityMode = true);
    // Activates the object; with compatibilityMode, when none of its direct children
    // is active in itself, each child is activated the same way (recursively).
    static void Activate(eng::Transform* t, bool compatibilityMode = false);
    static void Deactivate(eng::Transform* t);
    static void SetActiveSelf(eng::SceneObject* go, bool state);
    // Activate(child, false) or Deactivate(child) for each direct child.
    static void SetActiveChildren(eng::SceneObject* go, bool state);
    // The object exists and is active in the hierarchy.
    static bool IsActive(const eng::SceneObject* go);
    // The behaviour exists, is enabled, and its object is active in the hierarchy.
    static bool IsActive(const eng::Behaviour* behaviour);
    // child is parent or below it; false when either is missing.
    static bool IsChild(const eng::Transform* parent, const eng::Transform* child);
    // TurnOn (on) or TurnOff on each present trigger, in order.
    template <class C>
    static void TurnTriggers(const C& triggers, bool on) {
        for (const auto& t : triggers) {
            auto* p = Raw(t);
            if (!p) continue;
            if (on) p->TurnOn();
            else p->TurnOff();
        }
    }
    // The trigger flag of the object's 2D collider; with includeChildren of every
    // 2D collider on it and its active descendants.
    static void SetColliderTrigger(eng::SceneObject* go, bool trigger, bool includeChildren = false);
    // The object's own layer by name (not its children's); an unknown name logs a
    // warning and changes nothing.
    static void SetLayer(eng::SceneObject* obj, std::string_view layerName);
    // Names from the root down to obj, joined with "\"; "" for nullptr.
    static std::string GetHierarchy(const eng::SceneObject* obj);
    // The first T on the object or one of its ancestors, active or not.
    template <class T>
    static T* FindInParents(const eng::SceneObject* go) {
        for (const eng::SceneObject* o = go; o; o = o->GetParent())
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    static T* FindInParents(const eng::Transform* t) {
        return t ? FindInParents<T>(t->GetObject()) : nullptr;
    }
    // Every enabled T on an active object of the loaded scenes.
    template <class T>
    static std::vector<T*> FindActive() {
        return eng::FindObjectsOfType<T>(false);
    }
    // Calls the registered method handleName on each behaviour of the active object
    // named goName that has one (with param, or without arguments when param is
    // none); nothing, and no complaint, when there is no such object or method.
    static void OzloSendMessage(std::string_view goName, std::string_view handleName, eng::Value param = {});

    // ---- screen, world and picking (rays are unlimited) ----
    // The forms without a camera use the main camera; a camera passed as nullptr
    // is missing and gives the empty result.

    // Where the camera's ray through the screen point meets the plane z = 0; the
    // zero vector without a camera (or for a ray parallel to the plane).
    static eng::Vector3 GetWorldPos(eng::Vector2 screenPos);
    static eng::Vector3 GetWorldPos(eng::Vector2 screenPos, const eng::Camera* camera);
    static eng::Vector3 ScreenToWorldPos(eng::Vector2 screenPos);
    static eng::Vector3 ScreenToWorldPos(eng::Vector2 screenPos, const eng::Camera* camera);
    // The screen point (pixels; z: distance along the view) of a world position.
    // Without a camera: the error "Camera can not be null" and the zero vector.
    static eng::Vector3 WorldToScreenPos(eng::Vector3 pos);
    static eng::Vector3 WorldToScreenPos(eng::Vector3 pos, const eng::Camera* camera);
    // 3D pick through the screen point: the object of the nearest box collider hit.
    static eng::SceneObject* PickObject(eng::Vector2 screenPos);
    static eng::SceneObject* PickObject(eng::Vector2 screenPos, const eng::Camera* camera, int laymask = -1);
    // Every 3D hit, nearest first.
    static std::vector<eng::SceneObject*> PickObjects(eng::Vector2 screenPos);
    static std::vector<eng::SceneObject*> PickObjects(eng::Vector2 screenPos, const eng::Camera* camera, int laymask = -1);
    // 2D pick: a ray from the (x, y) of the camera ray's origin along the (x, y) of its
    // direction (for a camera looking along z that is what lies under the point).
    static eng::SceneObject* PickObject2D(eng::Vector2 screenPos);
    static eng::SceneObject* PickObject2D(eng::Vector2 screenPos, const eng::Camera* camera, int laymask = -1);
    static std::vector<eng::SceneObject*> PickObjects2D(eng::Vector2 screenPos);
    static std::vector<eng::SceneObject*> PickObjects2D(eng::Vector2 screenPos, const eng::Camera* camera,
                                                        int laymask = -1);
    // With the main camera: the 2D pick, else the 3D pick.
    static eng::SceneObject* GetPickByFinger(eng::Vector2 fingerPos, int layerMask);
    // With the main camera: every 2D hit, then every 3D hit.
    static std::vector<eng::SceneObject*> GetPicksByFinger(eng::Vector2 fingerPos, int layerMask);
    // By layer name: "" is every layer; an unknown name matches nothing.
    static eng::SceneObject* GetPickByFinger(eng::Vector2 fingerPos, std::string_view layerName);
    static std::vector<eng::SceneObject*> GetPicksByFinger(eng::Vector2 fingerPos, std::string_view layerName);
    // The main camera when its culling mask holds the layer, else the first enabled
    // camera whose mask holds it, else nullptr.
    static eng::Camera* FindCameraForLayer(int layer);
    // The view in pixels at 100 pixels per unit: (aspect x 2 x size x 100, 2 x size x 100),
    // aspect being screen width / height. A missing camera gives (0, 0).
    static eng::Vector2 GetCameraSizeInPixel(const eng::Camera* camera);
    static eng::Vector2 GetCameraSizeInPixel(float orthographicSize);
    // An opaque copy of the screen's pixels inside rect (screen pixels, origin bottom
    // left; the picture of the last rendered frame), the rect's bottom-left corner at
    // the picture's bottom-left. Pixels outside the screen are black; nullptr for an
    // empty rect, one over 16384 pixels a side, or when nothing has been rendered.
    static std::shared_ptr<const eng::Texture> CaptureScreenshot(eng::Rect rect);
    // (x, y) of the world / local position; zero for nullptr.
    static eng::Vector2 TransformToVec2(const eng::Transform* t);
    static eng::Vector2 TransformToVec2Local(const eng::Transform* t);
    static eng::Vector3 Vector2ToVector3(eng::Vector2 v) { return {v.x, v.y, 0.0f}; }

    // ---- angles and directions ----

    static float Rotation2Radian(float deg);
    static float Radian2Rotation(float rad);
    // The point turned counter-clockwise about the origin.
    static eng::Vector2 Rotation2Point(eng::Vector2 point, float deg);
    // The angle of to - from measured from the left direction: left 0, down 90,
    // right 180, up 270.
    static float PointToAnger(eng::Vector2 fromPoint, eng::Vector2 toPoint);
    // Into [0, 360).
    static float RotationBetween360(float rot);
    // The form of checkRot (c or c - 360, c in (0, 360]) nearest to rot; ties give the
    // lower one.
    static float GetNearestRotation(float rot, float checkRot);
    // The z angle that turns up (0, 1) toward dir: up 0, right -90, left 90, down -180.
    static float GetZAngleByDirection(eng::Vector2 dir);
    // Turns the transform in z toward direction (x and y angles kept); a zero
    // direction keeps the current z angle.
    static void LookAtDirection(eng::Transform* trans, eng::Vector2 direction, float zAngleOffset = 0);
    // -atan2(x, y) in degrees, plus 360.
    static float GetRotationZ(eng::Vector2 normal);
    static VeskDirection GetReverseDir(VeskDirection dir);

    // ---- numbers, bits, masks and text ----

    // Bit pos - 1 (1-based positions; the shift is taken modulo 32, so 0 is bit 31).
    static bool BitCheck(int state, int pos);
    static int BitAdd(int state, int pos);
    static int BitDel(int state, int pos);
    // Bit checkEnum (0..31) of the mask is set; false outside 0..31.
    static bool IsEnumValueInMask(int maskValue, int checkEnum);
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    static bool IsEnumValueInMask(int maskValue, E checkEnum) {
        return IsEnumValueInMask(maskValue, (int)checkEnum);
    }
    // Every bit of checkValue is set in the mask.
    static bool IsValueInMask(int maskValue, int checkValue);
    // The layer (0..31; the object's own) is in the mask or is the named layer.
    // A layer outside 0..31, an unknown name or a missing object gives false.
    static bool IsInLayerMask(const eng::SceneObject* obj, int layerMask);
    static bool IsInLayerMask(const eng::SceneObject* obj, std::string_view layerName);
    static bool IsInLayerMask(int layer, int layerMask);
    static bool IsInLayerMask(int layer, std::string_view layerName);
    // The mask with the bit of layer `value` (0..31) set / cleared; unchanged for a
    // layer outside 0..31.
    static int AddToLayerMask(int sourceLayer, int value);
    static int RemoveFromLayerMask(int sourceLayer, int value);
    // The decimal text of num with "0" put in front until it is zeroNum characters
    // long (a minus sign counts; the zeros go before it: FixZero(-5, 3) is "0-5").
    static std::string FillZero(int num, int zeroNum);
    static std::string FixZero(int num, int zeroNum);
    // "LevelA0" -> "A0": every "Level" removed from a name longer than 4 that starts
    // with it; other names unchanged.
    static std::string GetAbbreLevelName(const std::string& levelName);
    // "<null>", else the object's type name (after its last "/") + "/" + method.
    static std::string GetFuncName(const eng::Object* obj, const std::string& method);
    // The element, or a default (empty) value when index is outside 0..count-1.
    template <class T>
    static T GetValueFromArray(const std::vector<T>& array, int index) {
        if (index < 0 || (size_t)index >= array.size()) return T{};
        return array[(size_t)index];
    }

    // ---- randomness ----

    // A new generator seeded with seed (DefaultSeed() when 0): its next integer in
    // [min, max) (min when max <= min).
    static int RandomRange(int min, int max, int seed = 0);
    // The same seeding: min + (max - min) x its next number in [0, 1).
    static float RandomRange(float min, float max, int seed = 0);
    // The local time in 100 ns ticks, its upper 32 bits OR-ed into its lower 32.
    static int DefaultSeed();
    // Up to count distinct elements of list in random order (the engine's generator).
    template <class T>
    static std::vector<T> GetRandomValuesFromList(const std::vector<T>& list, int count) {
        std::vector<T> rest = list, out;
        while ((int)out.size() < count && !rest.empty()) {
            const int i = RandomIndex((int)rest.size());
            out.push_back(std::move(rest[(size_t)i]));
            rest.erase(rest.begin() + i);
        }
        return out;
    }

    // ---- sound and platform ----

    // Plays the clip once over whatever the listener's source plays, at the sound
    // volume setting x volume, with priority 50 and the pitch. The listener is the
    // first active one (remembered), else one added to the main camera (or any
    // camera). nullptr when the volume is 0.01 or less, the clip is missing or there
    // is no active listener.
    static eng::AudioSource* PlayAudio(std::shared_ptr<const eng::AudioClip> clip, float volume = 1, float pitch = 1);
    // The sound volume setting PlayAudio reads; data/'s SerializeManager installs
    // it when the program starts (full volume without it).
    static inline float (*soundVolume)() = nullptr;
    static void Quit();
    // Opens an http, https or mailto address with the desktop's handler (xdg-open,
    // without a shell, not waited for); any other address is refused with a warning.
    static void OpenURL(const std::string& url);
    // Puts the text on the desktop clipboard (wl-copy or xclip); a warning when
    // neither can be used.
    static void CopyToClipboard(const std::string& content);
    static void RevealInFinder(const std::string& /*folder*/) {}
    // Runs the program `command` directly (never through a shell) with `argument`
    // split into words (blanks separate; "..." and '...' group; \ escapes the next
    // character outside single quotes), in workingDirectory when not empty, and waits
    // for it. Returns its exit status; -1 with an error line when it cannot start or
    // is killed.
    static int ProcessCommand(const std::string& command, const std::string& argument = "",
                              const std::string& workingDirectory = "");
    // The words ProcessCommand passes for an argument text.
    static std::vector<std::string> SplitArguments(const std::string& argument);
    // The current call stack, one frame a line.
    static std::string GetCurrentStack();
    // Time scale 0 / 1.
    static void PauseTime();
    static void ContinueTime();
    // The picture resource at path as a sprite of the whole picture with pivot (0, 0);
    // nullptr when it cannot be loaded.
    static std::shared_ptr<const eng::Sprite> LoadSprite(const std::string& path);
    // A sprite of the whole texture with pivot (0.5, 0.5); nullptr for nullptr.
    static std::shared_ptr<const eng::Sprite> TextureToSprite(std::shared_ptr<const eng::Texture> texture);
    // count x round(max(smoothness, 1)) points of the Bezier curve with all the given
    // points as control points, from the first to the last. At most 65536 points.
    static std::vector<eng::Vector3> ExchangeSmoothCurve(const std::vector<eng::Vector3>& points, float smoothness);

    // How ProcessCommand, OpenURL and CopyToClipboard start programs; tests replace it.
    struct ProcessRequest {
        std::string program;            // found on PATH unless it holds a "/"
        std::vector<std::string> args;  // without the program itself
        std::string workingDirectory;   // empty: the game's own
        std::string input;              // written to the program's standard input
        bool wait = true;               // false: reaped in the background, 0 returned once started
    };
    // Returns the exit status (0 once started when not waiting), or -1 with the
    // reason in `error` when the program cannot start or is killed.
    using ProcessLauncher = std::function<int(const ProcessRequest&, std::string& error)>;
    static ProcessLauncher& Launcher();
    // The launcher the game uses: posix_spawn, no shell; standard input is the
    // request's input (or nothing), output goes where the game's goes.
    static int SpawnProcess(const ProcessRequest& request, std::string& error);

private:
    template <class P>
    static auto* Raw(P* p) { return p; }
    template <class P>
    static auto* Raw(const eng::Ref<P>& r) { return r.Get(); }
    template <class P>
    static auto* Raw(const std::unique_ptr<P>& p) { return p.get(); }
    static int RandomIndex(int count);

    static inline eng::Ref<eng::AudioListener> mListener;
};
