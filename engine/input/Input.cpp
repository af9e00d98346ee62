/*
 * Queues fed finger, key and text events and applies them once per frame in InputSystem::OnInput,
 * which rebuilds the touch list, derives mouse button 0 from finger 0 and works out the key edges.
 * The getters only read the resulting State, so those answers hold still between two input steps.
 * Acceleration and the multi-touch switch differ: their setters change them at once. The State is
 * shared by the whole process and starts afresh with every InputSystem, dropping whatever was fed
 * before.
 */
#include "engine/input/Input.h"

#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/core/ResetRegistry.h"

#include <array>
#include <map>

namespace eng {
namespace {

struct FingerEvent {
    enum Kind { Down, Move, Up } kind;
    int finger;
    Vector2 pos;
};

struct State {
    std::vector<Touch> touches;
    std::vector<FingerEvent> queued;
    std::vector<std::pair<KeyCode, bool>> queuedKeys;
    std::string queuedText;
    std::array<bool, (size_t)KeyCode::Count> keys{}, keysDown{}, keysUp{};
    std::string text;
    Vector3 acceleration{0, -1, 0};  // a phone held upright
    bool multiTouch = true;
    bool mouse0 = false, mouseDown0 = false, mouseUp0 = false;
    Vector2 mousePos{0};
};

State& S() {
    static State s;
    return s;
}

[[maybe_unused]] const bool resetRegistered = ResetRegistry::Add("Input", [] { S() = State(); });

// The pointer goes into the touches vector, so it holds only until a touch is added or the list is
// swapped.
Touch* FindTouch(int id) {
    for (auto& t : S().touches)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// Applies the fed events at the start of each frame.
class InputSystem : public WorldSystem {
public:
    InputSystem() { S() = State(); }
    void OnInput() override {
        State& s = S();
        float dt = Time::UnscaledDeltaTime();
        // finished touches leave; the others stand still until moved
        std::vector<Touch> kept;
        // An ended touch is dropped here, one step after it was marked, so the game gets a full
        // frame to see the Ended phase.
        for (auto& t : s.touches)
            if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
                t.phase = TouchPhase::Stationary;
                t.deltaPosition = {0, 0};
                t.deltaTime = dt;
                kept.push_back(t);
            }
        s.touches.swap(kept);

        std::vector<FingerEvent> later;
        std::vector<int> touched;
        // Applies the first queued event of each finger and keeps the rest in their order. A down
        // and an up fed together for finger 0 thus become Began in this frame and Ended in the
        // next; applied at once, the Began would never be seen.
        for (const FingerEvent& e : s.queued) {
            bool seen = false;
            for (int f : touched) seen |= f == e.finger;
            if (seen) {
                later.push_back(e);
                continue;
            }
            touched.push_back(e.finger);
            Touch* t = FindTouch(e.finger);
            switch (e.kind) {
            case FingerEvent::Down:
                if (t) {  // a second down without an up: move it there
                    t->deltaPosition = e.pos - t->position;
                    t->position = e.pos;
                    t->phase = TouchPhase::Moved;
                    break;
                }
                // With multi-touch off, a further finger is not listed at all, and its later moves
                // and ups stop at the null checks below.
                if (!s.multiTouch && !s.touches.empty()) break;
                s.touches.push_back(Touch{e.finger, e.pos, {0, 0}, e.pos, TouchPhase::Began, dt, 1});
                break;
            case FingerEvent::Move:
                if (!t) break;
                t->deltaPosition = e.pos - t->position;
                t->position = e.pos;
                if (t->deltaPosition != Vector2(0)) t->phase = TouchPhase::Moved;
                break;
            case FingerEvent::Up:
                if (!t) break;
                t->deltaPosition = e.pos - t->position;
                t->position = e.pos;
                t->phase = TouchPhase::Ended;
                break;
            }
        }
        s.queued.swap(later);

        // finger 0 is also the mouse
        bool was = s.mouse0;
        Touch* f0 = FindTouch(0);
        // An ended touch is still listed but no longer holds the button, so mouseUp0 is set in the
        // same frame as Ended, with mousePos at the lift point. After that the position stays
        // where it was.
        s.mouse0 = f0 && f0->phase != TouchPhase::Ended && f0->phase != TouchPhase::Canceled;
        if (f0) s.mousePos = f0->position;
        s.mouseDown0 = s.mouse0 && !was;
        s.mouseUp0 = !s.mouse0 && was;

        s.keysDown.fill(false);
        s.keysUp.fill(false);
        // Unlike fingers, keys take all their events in one step: a press and release fed together
        // set both keysDown and keysUp and leave keys false. A repeated press of a held key sets
        // no new edge.
        for (auto& [k, down] : s.queuedKeys) {
            size_t i = (size_t)k;
            if (i >= s.keys.size()) continue;
            if (down && !s.keys[i]) s.keysDown[i] = true;
            if (!down && s.keys[i]) s.keysUp[i] = true;
            s.keys[i] = down;
        }
        s.queuedKeys.clear();
        // The swap hands last frame's text to the queue, so the clear is needed to keep it from
        // coming back.
        s.text.swap(s.queuedText);
        s.queuedText.clear();
    }
};

[[maybe_unused]] const bool registered = [] {
    World::RegisterSystem(SystemOrder::Input, [](World&) { return std::make_unique<InputSystem>(); });
    return true;
}();

} // namespace

int Input::TouchCount() { return (int)S().touches.size(); }
Touch Input::GetTouch(int index) {
    auto& t = S().touches;
    return index >= 0 && index < (int)t.size() ? t[(size_t)index] : Touch{};
}
// A reference to the live list: the next input step changes it, so copy what must last longer.
const std::vector<Touch>& Input::Touches() { return S().touches; }

bool Input::GetMouseButton(int b) { return b == 0 && S().mouse0; }
bool Input::GetMouseButtonDown(int b) { return b == 0 && S().mouseDown0; }
bool Input::GetMouseButtonUp(int b) { return b == 0 && S().mouseUp0; }
Vector2 Input::MousePosition() { return S().mousePos; }

bool Input::GetKey(KeyCode k) { return (size_t)k < S().keys.size() && S().keys[(size_t)k]; }
bool Input::GetKeyDown(KeyCode k) { return (size_t)k < S().keys.size() && S().keysDown[(size_t)k]; }
bool Input::GetKeyUp(KeyCode k) { return (size_t)k < S().keys.size() && S().keysUp[(size_t)k]; }
const std::string& Input::InputString() { return S().text; }

Vector3 Input::Acceleration() { return S().acceleration; }
bool Input::MultiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }

void Input::FeedFingerDown(int f, Vector2 p) { S().queued.push_back({FingerEvent::Down, f, p}); }
void Input::FeedFingerMove(int f, Vector2 p) { S().queued.push_back({FingerEvent::Move, f, p}); }
void Input::FeedFingerUp(int f, Vector2 p) { S().queued.push_back({FingerEvent::Up, f, p}); }
void Input::FeedKey(KeyCode k, bool down) { S().queuedKeys.push_back({k, down}); }
void Input::FeedText(const std::string& utf8) { S().queuedText += utf8; }
void Input::SetAcceleration(Vector3 a) { S().acceleration = a; }

KeyCode Input::KeyFromName(const std::string& name) {
    static const std::map<std::string, KeyCode> names = [] {
        std::map<std::string, KeyCode> m{{"Escape", KeyCode::Escape}, {"Space", KeyCode::Space}, {"Return", KeyCode::Return},
                                         {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Delete", KeyCode::Delete},
                                         {"LeftArrow", KeyCode::LeftArrow}, {"RightArrow", KeyCode::RightArrow},
                                         {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow}};
        // Adding i to the first value relies on KeyCode listing A to Z, Alpha0 to Alpha9 and F1 to
        // F12 without gaps: i = 2 pairs "C" with A + 2.
        for (int i = 0; i < 26; ++i) m[std::string(1, (char)('A' + i))] = (KeyCode)((int)KeyCode::A + i);
        for (int i = 0; i < 10; ++i) m["Alpha" + std::to_string(i)] = (KeyCode)((int)KeyCode::Alpha0 + i);
        for (int i = 0; i < 12; ++i) m["F" + std::to_string(i + 1)] = (KeyCode)((int)KeyCode::F1 + i);
        return m;
    }();
    auto it = names.find(name);
    return it == names.end() ? KeyCode::None : it->second;
}

} // namespace eng
