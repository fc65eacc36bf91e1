// The fingers and motion of Input: the touch steps raised since the last frame become this frame's
// touches at the start of the frame, and each step goes to the event system.
#include <algorithm>
#include <deque>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"

namespace platform {

namespace {
enum class Step { Down, Move, Up, Cancel };

// One step as it was raised, held in order of arrival until a frame takes it. A Cancel carries a
// zero position, which BeginFrame does not use.
struct Raised {
    int fingerId;
    Step step;
    Vector2 position;
};

// The Touch* calls of Input only append to `queued`; `touches` and the mouse fields change in
// BeginFrame alone, so reads between two frame starts agree with each other. Acceleration and the
// gyroscope bypass the queue and change at once.
struct TouchState {
    std::vector<Touch> touches;  // this frame's
    std::deque<Raised> queued;
    // Unscaled time of the last frame that applied a step. It is shared by the fingers, so a
    // touch's deltaTime counts from the last change of any finger, not of its own.
    double lastChange = 0;
    bool mouseDown = false, mouseWentDown = false, mouseWentUp = false;
    // -1 while no finger acts as the mouse.
    int mouseFinger = -1;
    Vector2 mouse{};
    Vector3 acceleration{0, 0, -1};
    Gyroscope gyro;
    bool gyroSupported = true;

    TouchState() {
        // The hook captures nothing and looks the state up again each time it runs.
        if (Engine* e = Engine::Current()) e->AddFrameHook([] { Current().BeginFrame(); });
    }

    static TouchState& Current() {
        if (Engine* e = Engine::Current()) return e->Extension<TouchState>();
        // Without an engine one static state answers instead, so the Input calls still have
        // something to read and write. Its constructor finds no engine either and registers no
        // frame hook.
        static TouchState none;
        return none;
    }

    Touch* Find(int fingerId) {
        for (auto& t : touches)
            if (t.fingerId == fingerId) return &t;
        return nullptr;
    }

    void BeginFrame() {
        // Runs before the new steps, so a lifted or canceled touch stays readable for one whole
        // frame and its finger id is then free for a new press.
        std::erase_if(touches,
                      [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
        for (auto& t : touches) {
            t.phase = TouchPhase::Stationary;
            t.deltaPosition = {};
        }
        // One step per finger per frame: a press, the moves raised together, or a release; the rest
        // waits for the next frame.
        std::vector<int> stepped;
        // Steps held back for a finger that already had one. Down, Move and Up of one finger
        // raised together show as Began in this frame, Moved in the next and Ended in the one
        // after.
        std::deque<Raised> later;
        struct Delivery {
            int fingerId;
            Step step;
            Vector2 position;
        };
        std::vector<Delivery> deliveries;
        float dt = static_cast<float>(Time::unscaledTime() - lastChange);
        while (!queued.empty()) {
            Raised r = queued.front();
            queued.pop_front();
            bool done = std::find(stepped.begin(), stepped.end(), r.fingerId) != stepped.end();
            // Looked up anew for each step, because adding a touch below may move the vector's
            // elements.
            Touch* t = Find(r.fingerId);
            // A move may join only while nothing of the same finger waits in `later`; otherwise a
            // move raised after a release would overtake that release.
            if (done) {
                // Further moves of a finger that moved this frame join that move.
                bool joins =
                    r.step == Step::Move && t && t->phase == TouchPhase::Moved &&
                    std::none_of(later.begin(), later.end(), [&](const Raised& l) { return l.fingerId == r.fingerId; });
                if (joins) {
                    // The delta grows from the position already reached: a finger at x = 4 moved
                    // to 10 and then to 14 gets 6 + 4 = 10, the whole way since the last frame.
                    t->deltaPosition += r.position - t->position;
                    t->position = r.position;
                    // The event system hears of the joined moves once, at the final position, so
                    // the finger's delivery is updated rather than a second one added.
                    for (auto it = deliveries.rbegin(); it != deliveries.rend(); ++it)
                        if (it->fingerId == r.fingerId) {
                            it->position = r.position;
                            break;
                        }
                } else {
                    later.push_back(r);
                }
                continue;
            }
            switch (r.step) {
                case Step::Down: {
                    if (t) break;  // already down
                    // With multi-touch off a second finger's press is dropped. Its later moves and
                    // release then find no touch and are dropped too. A touch that ended in this
                    // frame still counts as present here.
                    if (!Input::multiTouchEnabled() && !touches.empty()) break;
                    Touch n;
                    n.fingerId = r.fingerId;
                    n.position = n.rawPosition = r.position;
                    n.phase = TouchPhase::Began;
                    n.deltaTime = dt;
                    touches.push_back(n);
                    stepped.push_back(r.fingerId);
                    deliveries.push_back({r.fingerId, Step::Down, r.position});
                    break;
                }
                case Step::Move:
                    // A step for a finger that is not down is dropped and does not use up the
                    // finger's turn in this frame.
                    if (!t) break;
                    t->deltaPosition = r.position - t->position;
                    t->position = r.position;
                    t->phase = TouchPhase::Moved;
                    t->deltaTime = dt;
                    stepped.push_back(r.fingerId);
                    deliveries.push_back({r.fingerId, Step::Move, r.position});
                    break;
                case Step::Up:
                case Step::Cancel:
                    if (!t) break;
                    // A release may also move the finger, while a cancel leaves it at its last
                    // known position.
                    if (r.step == Step::Up) {
                        t->deltaPosition = r.position - t->position;
                        t->position = r.position;
                    }
                    t->phase = r.step == Step::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                    t->deltaTime = dt;
                    stepped.push_back(r.fingerId);
                    deliveries.push_back({r.fingerId, r.step, t->position});
                    break;
            }
        }
        // The held steps keep their order and go ahead of whatever is raised next. This must come
        // before the event system is called, so that a step raised by a handler is not
        // overwritten.
        queued = std::move(later);
        if (!stepped.empty()) lastChange = Time::unscaledTime();

        // The first finger down on an empty screen is the mouse, until it is lifted.
        mouseWentDown = mouseWentUp = false;
        if (mouseFinger < 0) {
            // If finger 1 was the mouse and lifts while finger 2 stays down, finger 2 does not
            // take over: a new mouse finger is chosen only when every touch has just begun.
            bool allNew = std::all_of(touches.begin(), touches.end(),
                                      [](const Touch& t) { return t.phase == TouchPhase::Began; });
            if (allNew && !touches.empty()) mouseFinger = touches.front().fingerId;
            if (mouseFinger >= 0) mouseWentDown = mouseDown = true;
        }
        if (mouseFinger >= 0) {
            Touch* t = Find(mouseFinger);
            if (t) mouse = t->position;
            // A finger chosen above is still in Began, so the mouse never goes down and up in the
            // same frame. `mouse` keeps the last position after the lift.
            if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                mouseWentUp = true;
                mouseDown = false;
                mouseFinger = -1;
            }
        }

        EventSystem* es = EventSystem::current();
        // Touches and mouse are already up to date here, with or without an event system, so
        // handlers called below read this frame's state.
        if (!es) return;
        for (const Delivery& d : deliveries) {
            switch (d.step) {
                case Step::Down:
                    es->PointerPressed(d.fingerId, d.position);
                    break;
                case Step::Move:
                    es->PointerMoved(d.fingerId, d.position);
                    break;
                case Step::Up:
                    es->PointerReleased(d.fingerId, d.position);
                    break;
                case Step::Cancel:
                    es->PointerCanceled(d.fingerId);
                    break;
            }
        }
    }
};
}  // namespace

int Input::touchCount() {
    return static_cast<int>(TouchState::Current().touches.size());
}

Touch Input::GetTouch(int index) {
    auto& t = TouchState::Current().touches;
    // An index out of range gives a default Touch, with finger id 0 and phase Began, so compare
    // the index with touchCount() first.
    if (index < 0 || static_cast<size_t>(index) >= t.size()) return Touch{};
    return t[static_cast<size_t>(index)];
}

const std::vector<Touch>& Input::touches() {
    // The reference is to the live list, which the next BeginFrame changes; copy it to keep a
    // frame's touches.
    return TouchState::Current().touches;
}

Vector3 Input::mousePosition() {
    Vector2 m = TouchState::Current().mouse;
    return {m.x, m.y, 0};
}

bool Input::GetMouseButton(int button) {
    return button == 0 && TouchState::Current().mouseDown;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && TouchState::Current().mouseWentDown;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && TouchState::Current().mouseWentUp;
}

Vector3 Input::acceleration() {
    return TouchState::Current().acceleration;
}
Gyroscope& Input::gyro() {
    return TouchState::Current().gyro;
}
bool Input::supportsGyroscope() {
    return TouchState::Current().gyroSupported;
}

void Input::TouchDown(int fingerId, Vector2 position) {
    TouchState::Current().queued.push_back({fingerId, Step::Down, position});
}
void Input::TouchMove(int fingerId, Vector2 position) {
    TouchState::Current().queued.push_back({fingerId, Step::Move, position});
}
void Input::TouchUp(int fingerId, Vector2 position) {
    TouchState::Current().queued.push_back({fingerId, Step::Up, position});
}
void Input::TouchCancel(int fingerId) {
    TouchState::Current().queued.push_back({fingerId, Step::Cancel, {}});
}
void Input::SetAcceleration(Vector3 value) {
    TouchState::Current().acceleration = value;
}
void Input::SetGyroscopeSupported(bool value) {
    TouchState::Current().gyroSupported = value;
}

}  // namespace platform
