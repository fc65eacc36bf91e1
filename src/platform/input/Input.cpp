/*
 * Keeps the key state and the multi-touch switch. Raised presses and releases wait in a queue
 * until the engine's frame hook sorts them into the held, down and up lists, which the getters
 * then search.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"

namespace platform {

namespace {
struct InputState {
    struct Event {
        KeyCode key;
        bool press;
    };
    std::vector<KeyCode> held, down, up;
    std::vector<Event> queued;
    bool multiTouch = true;
    int hook = 0;

    InputState() {
        // The hook captures this, so the state must keep its address while the hook can run.
        if (Engine* e = Engine::Current()) hook = e->AddFrameHook([this] { BeginFrame(); });
    }

    // Turns the presses and releases raised since the last frame into this frame's down and up keys.
    void BeginFrame() {
        down.clear();
        up.clear();
        // The queue is emptied before the loop, because a postponed release is pushed back into it
        // for the next frame.
        std::vector<Event> events = std::move(queued);
        queued.clear();
        for (const Event& ev : events) {
            bool isHeld = std::find(held.begin(), held.end(), ev.key) != held.end();
            // Pressing a held key or releasing one that is not held changes nothing.
            if (ev.press && !isHeld) {
                held.push_back(ev.key);
                down.push_back(ev.key);
            } else if (!ev.press && isHeld) {
                // A release queued with its press (a tap) is let through in the next frame.
                if (std::find(down.begin(), down.end(), ev.key) != down.end()) {
                    // The key stays in held, so in the next frame, with down cleared, the release
                    // goes through.
                    queued.push_back(ev);
                    continue;
                }
                std::erase(held, ev.key);
                up.push_back(ev.key);
            }
        }
    }
};

// State belongs to the running engine; without one, a static fallback serves the calls.
InputState& S() {
    if (Engine* e = Engine::Current()) return e->Extension<InputState>();
    static InputState defaults;
    return defaults;
}

bool Contains(const std::vector<KeyCode>& v, KeyCode k) {
    return std::find(v.begin(), v.end(), k) != v.end();
}
}  // namespace

bool Input::GetKey(KeyCode key) {
    return Contains(S().held, key);
}
bool Input::GetKeyDown(KeyCode key) {
    return Contains(S().down, key);
}
bool Input::GetKeyUp(KeyCode key) {
    return Contains(S().up, key);
}
bool Input::anyKeyDown() {
    return !S().down.empty();
}
bool Input::multiTouchEnabled() {
    return S().multiTouch;
}
void Input::setMultiTouchEnabled(bool value) {
    S().multiTouch = value;
}

void Input::PressKey(KeyCode key) {
    S().queued.push_back({key, true});
}
void Input::ReleaseKey(KeyCode key) {
    S().queued.push_back({key, false});
}
void Input::TapKey(KeyCode key) {
    PressKey(key);
    ReleaseKey(key);
}

}  // namespace platform
